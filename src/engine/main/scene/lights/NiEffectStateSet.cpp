/*
 * Files each effect by kind: non-texture effects and projected lights or shadows go to lists
 * ordered by index, environment and fog maps to single pointers. Adding and removing both pick the
 * list through ListFor and the position through Locate, so an effect's index and texture type have
 * to stay unchanged while it is in the set. The pointers are plain ones, so an effect must outlive
 * its stay in the set and in its copies.
 */
#include "engine/main/scene/lights/NiEffectStateSet.h"

#include "engine/main/scene/lights/NiTextureEffect.h"

#include <algorithm>
#include <utility>

namespace {
using EffectList = NiEffectStateSet::EffectList;

// Where an effect of this one's index sits in its list, which is kept sorted
// by index, and whether one is there already.
std::pair<EffectList::iterator, bool> Locate(EffectList& list, const NiDynamicEffect* effect)
{
    const int32_t index = effect->GetIndex();
    // In a list with indices 2, 5 and 9, index 5 gives the second place and true; index 7 gives
    // the place of 9 and false, and an insert there keeps the order.
    const auto at = std::lower_bound(
        list.begin(), list.end(), index,
        [](const NiDynamicEffect* a, int32_t value) { return a->GetIndex() < value; });
    return {at, at != list.end() && (*at)->GetIndex() == index};
}
} // namespace

NiRefPtr<NiEffectStateSet> NiEffectStateSet::Copy() const
{
    NiRefPtr<NiEffectStateSet> copy = new NiEffectStateSet;
    copy->m_bHasTextureEffects = m_bHasTextureEffects;
    copy->m_kLights = m_kLights;
    copy->m_kProjectedLights = m_kProjectedLights;
    copy->m_kProjectedShadows = m_kProjectedShadows;
    copy->m_pkEnvironmentMap = m_pkEnvironmentMap;
    copy->m_pkFogMap = m_pkFogMap;
    return copy;
}

NiEffectStateSet::EffectList* NiEffectStateSet::ListFor(const NiDynamicEffect* effect)
{
    if (effect->GetEffectType() != NiDynamicEffect::EFFECT_TEXTURE)
    {
        return &m_kLights;
    }
    switch (static_cast<const NiTextureEffect*>(effect)->GetTextureType())
    {
    case NiTextureEffect::PROJECTED_LIGHT:
        return &m_kProjectedLights;
    case NiTextureEffect::PROJECTED_SHADOW:
        return &m_kProjectedShadows;
    default:
        // Tells the callers that the effect has no list; only texture effects get this far.
        return nullptr;
    }
}

void NiEffectStateSet::AddEffect(NiDynamicEffect* effect)
{
    if (!effect)
    {
        return;
    }
    if (EffectList* list = ListFor(effect))
    {
        const auto [at, present] = Locate(*list, effect);
        if (!present)
        {
            list->insert(at, effect);
        }
    }
    else
    {
        const int32_t mode = static_cast<NiTextureEffect*>(effect)->GetTextureType();
        if (mode == NiTextureEffect::ENVIRONMENT_MAP)
        {
            // A new map replaces the one before, whereas a list keeps the effect that came first
            // with an index.
            m_pkEnvironmentMap = effect;
        }
        else if (mode == NiTextureEffect::FOG_MAP)
        {
            m_pkFogMap = effect;
        }
    }
    if (effect->GetEffectType() == NiDynamicEffect::EFFECT_TEXTURE)
    {
        m_bHasTextureEffects = true;
    }
}

void NiEffectStateSet::RemoveEffect(NiDynamicEffect* effect)
{
    if (!effect)
    {
        return;
    }
    if (EffectList* list = ListFor(effect))
    {
        const auto [at, present] = Locate(*list, effect);
        if (present)
        {
            list->erase(at);
        }
    }
    else
    {
        // Compared by pointer, so removing a map that was already replaced leaves the newer one in
        // place.
        if (m_pkEnvironmentMap == effect)
        {
            m_pkEnvironmentMap = nullptr;
        }
        if (m_pkFogMap == effect)
        {
            m_pkFogMap = nullptr;
        }
    }
    // Other texture effects may remain, so the flag is worked out from what is left.
    UpdateTextureFlag();
}

void NiEffectStateSet::UpdateTextureFlag()
{
    m_bHasTextureEffects = !m_kProjectedLights.empty() || !m_kProjectedShadows.empty() ||
                           m_pkEnvironmentMap || m_pkFogMap;
}
