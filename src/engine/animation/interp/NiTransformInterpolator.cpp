/*
 * Evaluates up to three key channels into one stored transform and hands that transform out. The
 * same member serves as the constant for parts without keys and as the cache for the last
 * evaluated time, so Update, SetPoseValue and Collapse all write to it. A part is constant exactly
 * when its channel has no keys, which is why the methods that fix a part also empty its channel.
 */
#include "engine/animation/interp/NiTransformInterpolator.h"

#include "engine/animation/interp/NiKeyDataField.h"
#include "engine/animation/interp/NiTransformValueField.h"
#include "engine/animation/keys/NiKeyEvaluation.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

constexpr auto NiTransformInterpolator::Fields()
{
    return std::tuple{
        NiTransformField(&Self::m_kTransformValue),
        NiKeyDataField(&Self::m_spData),
        // The key searches' hints go with a copy.
        NiField(&Self::m_uiLastTransIdx, nullptr).CopyOnly(),
        NiField(&Self::m_uiLastRotIdx, nullptr).CopyOnly(),
        NiField(&Self::m_uiLastScaleIdx, nullptr).CopyOnly(),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiTransformInterpolator, NiKeyBasedInterpolator);

bool NiTransformInterpolator::Update(float time, NiObjectNET*, NiQuatTransform& value)
{
    // At the time of the last successful update the stored transform is returned without searching
    // keys. Without data it is the constant.
    if (time != m_fLastTime && m_spData)
    {
        const NiKeyChannel& positions = m_spData->GetPositions();
        const NiKeyChannel& rotations = m_spData->GetRotations();
        const NiKeyChannel& scales = m_spData->GetScales();
        // A channel without keys must leave its part alone, since that part holds the constant.
        // With position keys only, the rotation and scale set earlier pass through unchanged.
        if (positions.GetNumKeys())
        {
            m_kTransformValue.m_kTranslate = EvaluateKeysWithHint<NiPoint3>(
                time, positions.GetKeys(), positions.GetKeyKind(), positions.GetNumKeys(),
                m_uiLastTransIdx, positions.GetKeySize());
        }
        if (rotations.GetNumKeys())
        {
            m_kTransformValue.m_kRotate = EvaluateKeysWithHint<NiRotQuat>(
                time, rotations.GetKeys(), rotations.GetKeyKind(), rotations.GetNumKeys(),
                m_uiLastRotIdx, rotations.GetKeySize());
        }
        if (scales.GetNumKeys())
        {
            m_kTransformValue.m_fScale = EvaluateKeysWithHint<float>(
                time, scales.GetKeys(), scales.GetKeyKind(), scales.GetNumKeys(), m_uiLastScaleIdx,
                scales.GetKeySize());
        }
    }
    value = m_kTransformValue;
    // The time is recorded only after a valid result, so an invalid one does not count as cached
    // and a repeated call evaluates again.
    if (m_kTransformValue.IsInvalid())
    {
        return false;
    }
    m_fLastTime = time;
    return true;
}

void NiTransformInterpolator::SetData(NiTransformData* data)
{
    // The hints are positions in the old key arrays and mean nothing in the new ones, so all three
    // restart.
    m_spData = data;
    m_uiLastTransIdx = 0;
    m_uiLastRotIdx = 0;
    m_uiLastScaleIdx = 0;
}

void NiTransformInterpolator::SetPoseValue(const NiQuatTransform& pose)
{
    if (pose.IsRotateValid())
    {
        m_kTransformValue.m_kRotate = pose.m_kRotate;
        if (m_spData)
        {
            // Without this the next evaluation would overwrite the constant from the keys. The
            // keys are removed from the data object itself, so another holder of the same data
            // loses them too.
            m_spData->GetRotations().ReplaceKeys(nullptr, 0, KEY_NONE);
        }
    }
    if (pose.IsScaleValid())
    {
        m_kTransformValue.m_fScale = pose.m_fScale;
        if (m_spData)
        {
            m_spData->GetScales().ReplaceKeys(nullptr, 0, KEY_NONE);
        }
    }
    if (pose.IsTranslateValid())
    {
        m_kTransformValue.m_kTranslate = pose.m_kTranslate;
        if (m_spData)
        {
            m_spData->GetPositions().ReplaceKeys(nullptr, 0, KEY_NONE);
        }
    }
}

uint32_t NiTransformInterpolator::GetKeyContent(uint16_t channel) const
{
    // Indexed by channel number, so the order must follow the enum: 0 position, 1 rotation, 2
    // scale. The bound check below keeps larger numbers from reading past the array.
    constexpr KeyValueType Contents[] = {KEY_POINT3, KEY_ROTATION, KEY_FLOAT};
    return channel <= SCALE_CHANNEL ? Contents[channel] : NoContent;
}

const NiKeyChannel* NiTransformInterpolator::GetChannel(uint16_t channel) const
{
    if (!m_spData)
    {
        return nullptr;
    }
    switch (channel)
    {
    case POSITION_CHANNEL:
        return &m_spData->GetPositions();
    case ROTATION_CHANNEL:
        return &m_spData->GetRotations();
    case SCALE_CHANNEL:
        return &m_spData->GetScales();
    default:
        return nullptr;
    }
}

bool NiTransformInterpolator::GetChannelPosed(uint16_t channel) const
{
    // The range test comes first; a channel that still has keys is not posed, even though its part
    // may hold a valid cached value.
    return channel <= SCALE_CHANNEL && GetKeyCount(channel) == 0 &&
           NiTransformChannelValid(m_kTransformValue, channel);
}

namespace {
// Moves a channel's one value into the constant part and empties the
// channel; a channel without keys is cleared and keeps the constant.
template <class Value> void CollapseTransformChannel(NiKeyChannel& keys, Value& constant)
{
    // The count is tested first, so an empty channel never touches the constant. A channel with
    // several differing values fails both tests and keeps its keys.
    if (keys.GetNumKeys() == 0 || keys.GetSingleValue(constant))
    {
        keys.ReplaceKeys(nullptr, 0, KEY_NONE);
    }
}
} // namespace

void NiTransformInterpolator::Collapse()
{
    if (!m_spData)
    {
        return;
    }
    CollapseTransformChannel(m_spData->GetPositions(), m_kTransformValue.m_kTranslate);
    CollapseTransformChannel(m_spData->GetRotations(), m_kTransformValue.m_kRotate);
    CollapseTransformChannel(m_spData->GetScales(), m_kTransformValue.m_fScale);
    // The data can go only when no channel needs it. If the position collapses but the rotation
    // still has differing keys, the data stays for the rotation and the position is read from the
    // constant.
    if (!m_spData->GetPositions().GetNumKeys() && !m_spData->GetRotations().GetNumKeys() &&
        !m_spData->GetScales().GetNumKeys())
    {
        m_spData = nullptr;
    }
}

void NiTransformInterpolator::GuaranteeTimeRange(float start, float end)
{
    if (m_spData)
    {
        m_spData->InsertRangeEnds(start, end);
    }
}

NiRefPtr<NiInterpolator> NiTransformInterpolator::GetSequenceInterpolator(float start, float end)
{
    return GetSequenceCopyWithData(start, end, m_spData.Get(), &NiTransformInterpolator::SetData);
}

void NiTransformInterpolator::SaveBinary(NiSceneStream& stream)
{
    m_kTransformValue.m_kRotate.Snap();
    FieldObject::SaveBinary(stream);
}
