#pragma once
// The description of a shader library's shaders, which a library hands to
// tools and the shader creator: the shaders' descriptions and the version
// ranges and platforms of them all.

#include "engine/renderer/shaderdesc/NiShaderDesc.h"

#include <cstdint>
#include <vector>

class NiShaderLibraryDesc : public NiShaderRequirementDesc
{
public:
    // Refuses a null description.
    bool AddShaderDesc(NiShaderDesc* description);
    uint32_t GetShaderCount() const { return static_cast<uint32_t>(m_kShaders.size()); }
    NiShaderDesc* GetShaderDesc(uint32_t index) const;

private:
    std::vector<NiShaderDescPtr> m_kShaders;
};

using NiShaderLibraryDescPtr = NiRefPtr<NiShaderLibraryDesc>;
