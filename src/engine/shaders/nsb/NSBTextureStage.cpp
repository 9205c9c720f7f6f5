/*
 * Holds one texture stage, stores it as a fixed run of fields and copies it into a renderer stage.
 * Its two state groups are optional and reach the renderer through the translation in
 * NSBStateGroup. SaveBinary and LoadBinary must keep the same field order, so a change to one
 * needs the same change in the other.
 */
#include "engine/shaders/nsb/NSBTextureStage.h"

#include "engine/renderer/NiD3DPassStage.h"
#include "engine/renderer/shaderdesc/NiBinaryShaderStream.h"
#include "engine/shaders/nsb/NSBOptionalRecord.h"

#include <algorithm>
#include <cstring>

// The identity matrix, which leaves coordinates unchanged until another one is set or loaded.
NSBTextureStage::NSBTextureStage() : m_afTransform{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}
{
}

void NSBTextureStage::SetTextureTransformMatrix(const float matrix[16])
{
    // Reads 16 floats without a check, so the source must be that long and not null.
    std::copy(matrix, matrix + 16, m_afTransform);
}

bool NSBTextureStage::SaveBinary(NiBinaryShaderStream& stream) const
{
    return stream.WriteString(m_kName) && stream.WriteU32(m_uiStage) &&
           stream.WriteU32(m_uiTextureFlags) && NSBSaveOptional(stream, m_pkStageGroup) &&
           NSBSaveOptional(stream, m_pkSamplerGroup) &&
           stream.WriteU32(m_bTextureTransform ? 1 : 0) && stream.WriteFloats(m_afTransform, 16) &&
           stream.WriteU32(m_uiTransformFlags) && stream.WriteString(m_kGlobalName);
}

bool NSBTextureStage::LoadBinary(NiBinaryShaderStream& stream)
{
    const auto makeGroup = [] { return std::make_unique<NSBStateGroup>(); };
    uint32_t transform = 0;
    // Reads straight into the members, so a failure midway leaves the earlier fields replaced. The
    // transform switch changes only after every read has succeeded.
    if (!stream.ReadString(m_kName) || !stream.ReadU32(m_uiStage) ||
        !stream.ReadU32(m_uiTextureFlags) || !NSBLoadOptional(stream, m_pkStageGroup, makeGroup) ||
        !NSBLoadOptional(stream, m_pkSamplerGroup, makeGroup) || !stream.ReadU32(transform) ||
        !stream.ReadFloats(m_afTransform, 16) || !stream.ReadU32(m_uiTransformFlags) ||
        !stream.ReadString(m_kGlobalName))
    {
        return false;
    }
    // Only the exact value 1 marks a transform.
    m_bTextureTransform = transform == 1;
    return true;
}

bool NSBTextureStage::SetupNiD3DTextureStage(NiD3DPassStage& stage) const
{
    stage.SetStageIndex(m_uiStage);
    stage.SetTextureSource(m_uiTextureFlags);
    stage.SetTextureTransformFlags(m_uiTransformFlags,
                                   m_kGlobalName.empty() ? nullptr : m_kGlobalName.c_str());
    // An empty group makes the setup answer false, so the count is tested first. Merely calling
    // GetTextureStageGroup creates such a group, and it must not fail the whole stage.
    if (m_pkStageGroup && m_pkStageGroup->GetStateCount() &&
        !m_pkStageGroup->SetupTextureStageGroup(stage))
        return false;
    if (m_pkSamplerGroup && m_pkSamplerGroup->GetStateCount() &&
        !m_pkSamplerGroup->SetupTextureSamplerGroup(stage))
        return false;
    D3DMATRIX matrix;
    // Both sides are 16 floats in row order, so element 4 of the array lands in m[1][0].
    std::memcpy(&matrix.m[0][0], m_afTransform, sizeof(m_afTransform));
    stage.SetTextureTransformation(matrix);
    return true;
}
