/*
 * Keeps the two texts in arrays it owns and one reference to the constant table, which the
 * destructor drops by setting null.
 */
#include "engine/renderer/NiD3DHLSLProgramFields.h"

#include "engine/main/object/NiOwnedText.h"
#include "platform/d3dx9/D3DX9Shader.h"

NiD3DHLSLProgramFields::~NiD3DHLSLProgramFields()
{
    SetConstantTable(nullptr);
}

void NiD3DHLSLProgramFields::SetEntryPoint(const char* entryPoint)
{
    m_pcEntryPoint = NiCopyText(entryPoint);
}

void NiD3DHLSLProgramFields::SetShaderTarget(const char* target)
{
    m_pcShaderTarget = NiCopyText(target);
}

void NiD3DHLSLProgramFields::SetConstantTable(ID3DXConstantTable* table)
{
    // Releasing first could destroy the very table about to be stored.
    if (table == m_pkConstantTable)
    {
        return;
    }
    if (m_pkConstantTable)
    {
        m_pkConstantTable->Release();
    }
    m_pkConstantTable = table;
}
