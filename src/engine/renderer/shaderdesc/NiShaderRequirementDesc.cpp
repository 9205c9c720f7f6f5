#include "engine/renderer/shaderdesc/NiShaderRequirementDesc.h"

#include "engine/renderer/shaderdesc/NiBinaryShaderStream.h"

void NiShaderRequirementDesc::Widen(uint32_t& low, uint32_t& high, uint32_t version)
{
    if (version < low)
    {
        low = version;
    }
    if (version > high)
    {
        high = version;
    }
}

void NiShaderRequirementDesc::AddPixelShaderVersion(uint32_t version)
{
    Widen(m_uiMinPixelShaderVersion, m_uiMaxPixelShaderVersion, version);
}

void NiShaderRequirementDesc::AddVertexShaderVersion(uint32_t version)
{
    Widen(m_uiMinVertexShaderVersion, m_uiMaxVertexShaderVersion, version);
}

void NiShaderRequirementDesc::AddUserVersion(uint32_t version)
{
    Widen(m_uiMinUserVersion, m_uiMaxUserVersion, version);
}

void NiShaderRequirementDesc::WidenTo(const NiShaderRequirementDesc& other)
{
    AddPixelShaderVersion(other.m_uiMinPixelShaderVersion);
    AddPixelShaderVersion(other.m_uiMaxPixelShaderVersion);
    AddVertexShaderVersion(other.m_uiMinVertexShaderVersion);
    AddVertexShaderVersion(other.m_uiMaxVertexShaderVersion);
    AddUserVersion(other.m_uiMinUserVersion);
    AddUserVersion(other.m_uiMaxUserVersion);
    AddPlatformFlags(other.m_uiPlatformFlags);
}

bool NiShaderRequirementDesc::SaveBinary(NiBinaryShaderStream& stream) const
{
    return NiShaderDescBase::SaveBinary(stream) && stream.WriteU32(m_uiMinPixelShaderVersion) &&
           stream.WriteU32(m_uiMaxPixelShaderVersion) &&
           stream.WriteU32(m_uiMinVertexShaderVersion) &&
           stream.WriteU32(m_uiMaxVertexShaderVersion) && stream.WriteU32(m_uiMinUserVersion) &&
           stream.WriteU32(m_uiMaxUserVersion) && stream.WriteU32(m_uiPlatformFlags) &&
           stream.WriteU32(m_uiBonesPerPartition) && stream.WriteU32(m_uiBinormalTangentMethod) &&
           stream.WriteBool(m_bSoftwareVPFallback) && stream.WriteBool(m_bSoftwareVPRequired);
}

bool NiShaderRequirementDesc::LoadBinary(NiBinaryShaderStream& stream)
{
    return NiShaderDescBase::LoadBinary(stream) && stream.ReadU32(m_uiMinPixelShaderVersion) &&
           stream.ReadU32(m_uiMaxPixelShaderVersion) &&
           stream.ReadU32(m_uiMinVertexShaderVersion) &&
           stream.ReadU32(m_uiMaxVertexShaderVersion) && stream.ReadU32(m_uiMinUserVersion) &&
           stream.ReadU32(m_uiMaxUserVersion) && stream.ReadU32(m_uiPlatformFlags) &&
           stream.ReadU32(m_uiBonesPerPartition) && stream.ReadU32(m_uiBinormalTangentMethod) &&
           stream.ReadBool(m_bSoftwareVPFallback) && stream.ReadBool(m_bSoftwareVPRequired);
}
