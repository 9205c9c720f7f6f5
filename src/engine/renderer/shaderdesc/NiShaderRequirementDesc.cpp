/*
 * Merges requirements and holds the single field list used for both saving and loading.
 */
#include "engine/renderer/shaderdesc/NiShaderRequirementDesc.h"

void NiShaderRequirementDesc::WidenTo(const NiShaderRequirementDesc& other)
{
    // Only the ranges and platforms are merged; bones, tangent method and the software flags keep
    // this object's values.
    m_kPixelShaderVersions.Add(other.m_kPixelShaderVersions);
    m_kVertexShaderVersions.Add(other.m_kVertexShaderVersions);
    m_kUserVersions.Add(other.m_kUserVersions);
    AddPlatformFlags(other.m_uiPlatformFlags);
}

template <class Self, class Io> bool NiShaderRequirementDesc::TransferFields(Self& self, Io io)
{
    // This order is the record layout, so moving a field changes the format. The chain stops at
    // the first failure, and a failed read leaves the later fields as they were.
    return io.U32(self.m_kPixelShaderVersions.m_uiMin) &&
           io.U32(self.m_kPixelShaderVersions.m_uiMax) &&
           io.U32(self.m_kVertexShaderVersions.m_uiMin) &&
           io.U32(self.m_kVertexShaderVersions.m_uiMax) && io.U32(self.m_kUserVersions.m_uiMin) &&
           io.U32(self.m_kUserVersions.m_uiMax) && io.U32(self.m_uiPlatformFlags) &&
           io.U32(self.m_uiBonesPerPartition) && io.U32(self.m_uiBinormalTangentMethod) &&
           io.Bool(self.m_bSoftwareVPFallback) && io.Bool(self.m_bSoftwareVPRequired);
}

template bool NiShaderRequirementDesc::TransferFields(const NiShaderRequirementDesc&,
                                                      NiBinaryShaderWriter);
template bool NiShaderRequirementDesc::TransferFields(NiShaderRequirementDesc&,
                                                      NiBinaryShaderReader);
