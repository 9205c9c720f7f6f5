/*
 * Keeps shader descriptions in the order added; since null is refused, a null lookup result means
 * the index is out of range.
 */
#include "engine/renderer/shaderdesc/NiShaderLibraryDesc.h"

bool NiShaderLibraryDesc::AddShaderDesc(NiShaderDesc* description)
{
    if (!description)
    {
        return false;
    }
    m_kShaders.emplace_back(description);
    return true;
}

NiShaderDesc* NiShaderLibraryDesc::GetShaderDesc(uint32_t index) const
{
    return index < m_kShaders.size() ? m_kShaders[index].Get() : nullptr;
}
