#include "engine/renderer/shaderdesc/NiShaderLibBase.h"

#include "engine/main/object/NiOwnedText.h"

// An empty name, as a null one, leaves the library unnamed.
NiShaderLibBase::NiShaderLibBase(const char* name)
    : m_pcName(name && *name ? NiCopyText(name) : nullptr)
{
}

NiShaderLibBase::~NiShaderLibBase() = default;

NiShader* NiShaderLibBase::GetShader(NiRenderer*, const char*, uint32_t)
{
    return nullptr;
}

uint32_t NiShaderLibBase::GetLibraryValue(uint32_t, void*)
{
    return 0;
}
