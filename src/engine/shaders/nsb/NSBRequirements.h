#pragma once
// What one implementation of a binary shader needs of the hardware.

#include "engine/shaders/nsb/NSBGeometryNeeds.h"

#include <cstdint>

class NiBinaryShaderStream;

class NSBRequirements
{
public:
    bool SaveBinary(NiBinaryShaderStream& stream) const;
    bool LoadBinary(NiBinaryShaderStream& stream);

    // Direct3D version tokens; 0 for none.
    uint32_t m_uiPSVersion = 0;
    uint32_t m_uiVSVersion = 0;
    uint32_t m_uiUserVersion = 0;
    uint32_t m_uiPlatformFlags = 0;
    bool m_bUsesNiRenderState = false;
    bool m_bUsesNiLightState = false;
    NSBGeometryNeeds m_kGeometry;
    bool m_bSoftwareVPFallback = false;
    bool m_bSoftwareVPRequired = false;
};
