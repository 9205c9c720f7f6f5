/*
 * Answers questions about keys from the one channel object that a derived class returns from
 * GetChannel. A channel without data gives a count of 0, KEY_NONE, null or a stride of 0 rather
 * than an error. The active time range is gathered over the channels, with Euler rotations taken
 * axis by axis.
 */
#include "engine/animation/interp/NiKeyBasedInterpolator.h"

#include "engine/animation/data/NiKeyChannel.h"
#include "engine/animation/keys/EulerRotationKey.h"
#include "engine/animation/keys/KeyTypeOps.h"

#include <algorithm>

NI_IMPLEMENT_CLASS(NiKeyBasedInterpolator, NiInterpolator);

namespace {
void WidenByKeys(const NiAnimationKey* keys, uint32_t count, uint8_t keySize, float& begin,
                 float& end)
{
    if (!keys || count == 0)
    {
        return;
    }
    // Reads just the first and last key, so the keys must be sorted by ascending time.
    begin = std::min(begin, keys->m_fTime);
    end = std::max(end, KeyTypeOps::KeyAt(keys, count - 1, keySize)->m_fTime);
}
} // namespace

uint32_t NiKeyBasedInterpolator::GetKeyCount(uint16_t channel) const
{
    const NiKeyChannel* keys = GetChannel(channel);
    return keys ? keys->GetNumKeys() : 0;
}

KeyKind NiKeyBasedInterpolator::GetKeyType(uint16_t channel) const
{
    const NiKeyChannel* keys = GetChannel(channel);
    return keys ? keys->GetKeyKind() : KEY_NONE;
}

NiAnimationKey* NiKeyBasedInterpolator::GetKeyArray(uint16_t channel) const
{
    const NiKeyChannel* keys = GetChannel(channel);
    return keys ? keys->GetKeys() : nullptr;
}

uint8_t NiKeyBasedInterpolator::GetKeyStride(uint16_t channel) const
{
    const NiKeyChannel* keys = GetChannel(channel);
    return keys ? keys->GetKeySize() : 0;
}

// The index is not checked against the count; the caller must keep it below GetKeyCount for the
// same channel.
NiAnimationKey* NiKeyBasedInterpolator::GetKeyAt(uint32_t index, uint16_t channel) const
{
    NiAnimationKey* keys = GetKeyArray(channel);
    return keys ? KeyTypeOps::KeyAt(keys, index, GetKeyStride(channel)) : nullptr;
}

void NiKeyBasedInterpolator::GetActiveTimeRange(float& begin, float& end) const
{
    // Starts as an inverted range, so the first key found sets both ends. Channels with keys at
    // 0.5 to 2 and 1 to 3 give 0.5 to 3.
    begin = FLT_MAX;
    end = -FLT_MAX;
    for (uint16_t channel = 0; channel < GetKeyChannelCount(); ++channel)
    {
        const NiKeyChannel* keys = GetChannel(channel);
        if (!keys || keys->GetNumKeys() == 0)
        {
            continue;
        }
        // An Euler channel holds a record whose three axes each have their own key array, count
        // and key size, so the times come from those arrays and not from the record.
        if (keys->GetValueType() == KEY_ROTATION && keys->GetKeyKind() == KEY_EULER)
        {
            const auto* euler = static_cast<const EulerRotationKey*>(keys->GetKeys());
            for (uint32_t axis = 0; axis < EulerRotationKey::AxisCount; ++axis)
            {
                WidenByKeys(euler->m_apkKeys[axis], euler->m_auiNumKeys[axis],
                            euler->m_aucKeySize[axis], begin, end);
            }
            continue;
        }
        WidenByKeys(keys->GetKeys(), keys->GetNumKeys(), keys->GetKeySize(), begin, end);
    }
    // Still inverted means no channel had keys, which is reported as (0, 0).
    if (begin == FLT_MAX && end == -FLT_MAX)
    {
        begin = 0.0f;
        end = 0.0f;
    }
}
