/*
 * A shader library base that finds no shader for any request and answers every library value with
 * 0.
 */
#include "engine/renderer/NiShaderLibBase.h"

#include "engine/main/object/NiOwnedText.h"

NiShaderLibBase::NiShaderLibBase(const char* name) : m_pcName(NiCopyText(name)) {}

NiShaderLibBase::~NiShaderLibBase() = default;

NiShader* NiShaderLibBase::GetShader(NiRenderer*, const char*, uint32_t)
{
    return nullptr;
}

uint32_t NiShaderLibBase::GetLibraryValue(uint32_t, void*)
{
    return 0;
}
