#include "engine/animation/controllers/properties/NiUVController.h"

#include "engine/animation/keys/KeyTypeOps.h"
#include "engine/animation/keys/NiKeyEvaluation.h"
#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/geometry/NiGeometryData.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

#include <algorithm>
#include <cfloat>
#include <iterator>

namespace {
// The geometry data's change bit for texture coordinates.
constexpr uint16_t UVTexturesChanged = 0x0008;

// Scale about the texture centre from an applied tiling to a new one; a
// tiling of 0 (on either side) cannot be scaled from and leaves the axis as
// it is, so the coordinates are never collapsed or made infinite.
float UVTilingScale(float applied, float wanted)
{
    return (applied == 0.0f || wanted == 0.0f) ? 1.0f : wanted / applied;
}
} // namespace

// The key searches of a new controller start at the first keys; the data's
// key times are not taken when it is linked or copied.
constexpr auto NiUVController::Fields()
{
    constexpr uint8_t Walks = NI_FIELD_STREAM | NI_FIELD_COMPARE | NI_FIELD_COPY;
    return std::tuple{
        NiField(&Self::m_usTextureSet, "Texture Set").Only(Walks),
        NiLinkField<NiWholeObjectRule>(&Self::m_spUVData, "UV Data").Only(Walks),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiUVController, NiTimeController);

void NiUVController::SetUVData(NiUVData* data)
{
    m_spUVData = data;
    std::fill(std::begin(m_auiLastIdx), std::end(m_auiLastIdx), 0u);
    float low = FLT_MAX;
    float high = -FLT_MAX;
    for (size_t channel = 0; data && channel < NiUVData::ChannelCount; ++channel)
    {
        const NiKeyChannel& keys = data->GetChannel(channel);
        if (keys.GetNumKeys() == 0)
        {
            continue;
        }
        low = std::min(low, KeyTypeOps::KeyAt(keys.GetKeys(), 0, keys.GetKeySize())->m_fTime);
        high = std::max(
            high,
            KeyTypeOps::KeyAt(keys.GetKeys(), keys.GetNumKeys() - 1, keys.GetKeySize())->m_fTime);
    }
    SetKeyTimes(low, high);
}

void NiUVController::Update(float time)
{
    if (!ShouldSkipUpdate(time))
    {
        m_bNeedsUpdate = true;
    }
}

void NiUVController::OnPreDisplay()
{
    auto* geometry = NiDynamicCast<NiGeometry>(m_pkTarget);
    NiGeometryData* data = geometry ? geometry->GetModelData() : nullptr;
    if (!m_bNeedsUpdate || !m_spUVData || !data || m_usTextureSet >= data->GetTextureSets())
    {
        return;
    }
    const float defaults[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    float values[4];
    for (size_t channel = 0; channel < NiUVData::ChannelCount; ++channel)
    {
        const NiKeyChannel& keys = m_spUVData->GetChannel(channel);
        values[channel] = keys.GetNumKeys()
                              ? EvaluateKeysWithHint<float>(
                                    m_fDerivedTime, keys.GetKeys(), keys.GetKeyKind(),
                                    keys.GetNumKeys(), m_auiLastIdx[channel], keys.GetKeySize())
                              : defaults[channel];
    }
    const float u1 = values[NiUVData::U_OFFSET];
    const float v1 = values[NiUVData::V_OFFSET];
    const float tu1 = values[NiUVData::U_TILING];
    const float tv1 = values[NiUVData::V_TILING];
    const float su = UVTilingScale(m_spUVData->m_fUTiling, tu1);
    const float sv = UVTilingScale(m_spUVData->m_fVTiling, tv1);
    const float au = (1.0f - su) * 0.5f - (u1 - su * m_spUVData->m_fUOffset);
    const float av = (v1 - sv * m_spUVData->m_fVOffset) + (1.0f - sv) * 0.5f;
    NiTexCoordPair* coordinates = data->GetTextureSet(m_usTextureSet);
    for (uint16_t i = 0; coordinates && i < data->GetVertexCount(); ++i)
    {
        coordinates[i].u = su * coordinates[i].u + au;
        coordinates[i].v = sv * coordinates[i].v + av;
    }
    m_spUVData->m_fUOffset = u1;
    m_spUVData->m_fVOffset = v1;
    // A tiling of 0 was not applied: the axis keeps the one it has.
    if (tu1 != 0.0f)
    {
        m_spUVData->m_fUTiling = tu1;
    }
    if (tv1 != 0.0f)
    {
        m_spUVData->m_fVTiling = tv1;
    }
    data->MarkAsChanged(UVTexturesChanged);
    m_bNeedsUpdate = false;
}

void NiUVController::SetTarget(NiObjectNET* target)
{
    if (m_spUVData)
    {
        m_spUVData->ResetCurrentValues();
    }
    NiTimeController::SetTarget(target);
}

bool NiUVController::TargetIsRequiredType() const
{
    return NiDynamicCast<NiGeometry>(m_pkTarget) != nullptr;
}
