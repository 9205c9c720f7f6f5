#include "engine/renderer/shaderdesc/NiShaderRequirementDesc.h"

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

template <class Self, class Io> bool NiShaderRequirementDesc::TransferFields(Self& self, Io io)
{
    return io.U32(self.m_uiMinPixelShaderVersion) && io.U32(self.m_uiMaxPixelShaderVersion) &&
           io.U32(self.m_uiMinVertexShaderVersion) && io.U32(self.m_uiMaxVertexShaderVersion) &&
           io.U32(self.m_uiMinUserVersion) && io.U32(self.m_uiMaxUserVersion) &&
           io.U32(self.m_uiPlatformFlags) && io.U32(self.m_uiBonesPerPartition) &&
           io.U32(self.m_uiBinormalTangentMethod) && io.Bool(self.m_bSoftwareVPFallback) &&
           io.Bool(self.m_bSoftwareVPRequired);
}

template bool NiShaderRequirementDesc::TransferFields(const NiShaderRequirementDesc&,
                                                      NiBinaryShaderWriter);
template bool NiShaderRequirementDesc::TransferFields(NiShaderRequirementDesc&,
                                                      NiBinaryShaderReader);
