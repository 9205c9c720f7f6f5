/*
 * Writes and reads the hardware needs of one implementation as a flat run of fields without names
 * or tags. The order is therefore the format, and both methods must keep it alike.
 */
#include "engine/shaders/nsb/NSBRequirements.h"

#include "engine/renderer/shaderdesc/NiBinaryShaderStream.h"

bool NSBRequirements::SaveBinary(NiBinaryShaderStream& stream) const
{
    return stream.WriteU32(m_uiPSVersion) && stream.WriteU32(m_uiVSVersion) &&
           stream.WriteU32(m_uiUserVersion) && stream.WriteU32(m_uiPlatformFlags) &&
           stream.WriteBool(m_bUsesNiRenderState) && stream.WriteBool(m_bUsesNiLightState) &&
           stream.WriteU32(m_kGeometry.m_uiBonesPerPartition) &&
           stream.WriteU32(m_kGeometry.m_uiBoneMatrixRegisters) &&
           stream.WriteU32(m_kGeometry.m_uiBoneCalcMethod) &&
           stream.WriteU32(m_kGeometry.m_uiBinormalTangentMethod) &&
           stream.WriteBool(m_bSoftwareVPFallback) && stream.WriteBool(m_bSoftwareVPRequired);
}

// Relies on the stream's version being set beforehand. A failed read leaves the fields before it
// already overwritten.
bool NSBRequirements::LoadBinary(NiBinaryShaderStream& stream)
{
    if (!stream.ReadU32(m_uiPSVersion) || !stream.ReadU32(m_uiVSVersion) ||
        !stream.ReadU32(m_uiUserVersion) || !stream.ReadU32(m_uiPlatformFlags) ||
        !stream.ReadBool(m_bUsesNiRenderState) || !stream.ReadBool(m_bUsesNiLightState) ||
        !stream.ReadU32(m_kGeometry.m_uiBonesPerPartition) ||
        !stream.ReadU32(m_kGeometry.m_uiBoneMatrixRegisters) ||
        !stream.ReadU32(m_kGeometry.m_uiBoneCalcMethod) ||
        !stream.ReadU32(m_kGeometry.m_uiBinormalTangentMethod))
    {
        return false;
    }
    // The two software vertex processing flags exist from version 1.7 on. A 1.6 file ends this
    // record here, and a fresh object keeps both as false.
    if (stream.GetVersion() < 0x00010007)
    {
        return true;
    }
    return stream.ReadBool(m_bSoftwareVPFallback) && stream.ReadBool(m_bSoftwareVPRequired);
}
