/*
 * Keeps its own copy of the shader's name and gives no renderer shader unless a subclass does.
 */
#include "engine/shaders/NSBShader.h"

#include "engine/main/object/NiOwnedText.h"

NSBShader::NSBShader(const char* name) : m_pcName(NiCopyText(name)) {}

NSBShader::~NSBShader() = default;

void NSBShader::SetName(const char* name)
{
    m_pcName = NiCopyText(name);
}

NiShader* NSBShader::GetD3DShader(NiRenderer*, uint32_t)
{
    return nullptr;
}
