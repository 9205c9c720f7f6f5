/*
 * Swaps the float keys in place, making the data object on demand; an empty swap never makes one.
 */
#include "engine/animation/interp/NiFloatInterpolator.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_FIELD_CLASS(NiFloatInterpolator, NiKeyBasedInterpolator);

void NiFloatInterpolator::ReplaceKeys(NiAnimationKey* keys, uint32_t count, KeyKind kind)
{
    if (count == 0)
    {
        if (m_spData)
        {
            m_spData->ReplaceKeys(nullptr, 0, KEY_NONE);
        }
        return;
    }
    if (!m_spData)
    {
        m_spData = new NiFloatData;
    }
    m_spData->ReplaceKeys(keys, count, kind);
    // An index kept from a longer array could lie past the end of the new keys.
    m_uiLastIdx = 0;
}
