#pragma once
// What one effect technique is to the engine, read from its annotations and
// passes: the shader it implements and its implementation number, the shader
// versions its passes need and how it wants to be run.

#include "platform/d3dx9/effects/D3DX9Effect.h"

#include <cstdint>
#include <string>

class NiD3DXEffectTechniqueDesc
{
public:
    // Binormal and tangent methods of the "nbtmethod" annotation.
    static constexpr uint32_t NBT_NONE = 0;
    static constexpr uint32_t NBT_NDL = 0x1000;
    static constexpr uint32_t NBT_MAX = 0x2000;
    static constexpr uint32_t NBT_ATI = 0x3000;

    // False when the technique has no description.
    bool Create(ID3DXBaseEffect* effect, D3DXHANDLE technique);

    std::string m_kTechniqueName;
    std::string m_kShaderName;
    std::string m_kDescription;
    uint32_t m_uiImplementation = 0;
    uint32_t m_uiPixelShaderVersion = 0;
    uint32_t m_uiVertexShaderVersion = 0;
    uint32_t m_uiUserVersion = 0;
    uint32_t m_uiBonesPerPartition = 0;
    uint32_t m_uiNBTMethod = NBT_NONE;
    bool m_bUsesNiRenderState = false;
    bool m_bUsesNiLightState = false;
    bool m_bSoftwareVPRequired = false;
    bool m_bSoftwareVPFallback = false;

private:
    void ReadAnnotation(ID3DXBaseEffect* effect, D3DXHANDLE annotation, const char* name);
};
