/*
 * Evaluates bool keys through the base class, then searches the keys skipped since the last update
 * for a toggle that would go unseen. m_uiLastIdx and m_ucPreviousValue carry the state between
 * updates.
 */
#include "engine/animation/interp/NiBoolTimelineInterpolator.h"

#include "engine/animation/keys/KeyTypeOps.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

#include <algorithm>

NI_IMPLEMENT_FIELD_CLASS(NiBoolTimelineInterpolator, NiBoolInterpolator);

bool NiBoolTimelineInterpolator::HasKeyOfValue(uint32_t from, uint32_t to, bool value) const
{
    const NiKeyChannel& keys = m_spData->GetChannel(0);
    to = std::min(to, keys.GetNumKeys());
    for (uint32_t i = from; i < to; ++i)
    {
        const auto* key = static_cast<const NiValueKey<bool>*>(
            KeyTypeOps::KeyAt(keys.GetKeys(), i, keys.GetKeySize()));
        if (key->m_kValue == value)
        {
            return true;
        }
    }
    return false;
}

uint8_t NiBoolTimelineInterpolator::EvaluateKeyValue(float time)
{
    const uint32_t previous = m_uiLastIdx;
    const uint8_t keyValue = NiBoolInterpolator::EvaluateKeyValue(time);
    const uint32_t last = m_uiLastIdx;
    uint8_t result = keyValue;
    if (keyValue == m_ucPreviousValue)
    {
        const bool opposite = keyValue == 0;
        // The key at last is left out. With keys false, true, false and a move from index 0 to 2,
        // key 1 alone is searched and its true is reported. A smaller last means the time went
        // back or looped, so the array's tail and then its start are searched.
        const bool passed = last >= previous ? HasKeyOfValue(previous + 1, last, opposite)
                                             : HasKeyOfValue(previous + 1, UINT32_MAX, opposite) ||
                                                   HasKeyOfValue(0, last, opposite);
        if (passed)
        {
            result = opposite ? 1 : 0;
        }
    }
    // Keeps the evaluated value, not the reported one, so that the opposite lasts a single update.
    m_ucPreviousValue = keyValue;
    return result;
}
