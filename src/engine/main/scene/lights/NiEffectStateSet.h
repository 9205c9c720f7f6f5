#pragma once
// The lights and texture effects that reach a scene object, as the scene
// graph hands them to the renderer. Each list is kept sorted by effect index
// with no index twice; the effects are not counted.

#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"

#include <vector>

class NiDynamicEffect;

class NiEffectStateSet : public NiRefObject
{
public:
    using EffectList = std::vector<NiDynamicEffect*>;

    NiEffectStateSet() = default;

    NiRefPtr<NiEffectStateSet> Copy() const;
    void AddEffect(NiDynamicEffect* effect);
    void RemoveEffect(NiDynamicEffect* effect);

    bool HasTextureEffects() const { return m_bHasTextureEffects; }
    const EffectList& GetLights() const { return m_kLights; }
    const EffectList& GetProjectedLights() const { return m_kProjectedLights; }
    const EffectList& GetProjectedShadows() const { return m_kProjectedShadows; }
    NiDynamicEffect* GetEnvironmentMap() const { return m_pkEnvironmentMap; }
    NiDynamicEffect* GetFogMap() const { return m_pkFogMap; }

    // Calls the function with every effect in the state: lights, projected
    // lights, projected shadows, then the environment and fog maps.
    template <class F> void ForEachEffect(F function) const
    {
        for (const EffectList* list : {&m_kLights, &m_kProjectedLights, &m_kProjectedShadows})
        {
            for (NiDynamicEffect* effect : *list)
            {
                function(effect);
            }
        }
        for (NiDynamicEffect* effect : {m_pkEnvironmentMap, m_pkFogMap})
        {
            if (effect)
            {
                function(effect);
            }
        }
    }

private:
    EffectList* ListFor(const NiDynamicEffect* effect);
    void UpdateTextureFlag();

    bool m_bHasTextureEffects = false;
    EffectList m_kLights;
    EffectList m_kProjectedLights;
    EffectList m_kProjectedShadows;
    NiDynamicEffect* m_pkEnvironmentMap = nullptr;
    NiDynamicEffect* m_pkFogMap = nullptr;
};

using NiEffectStateSetPtr = NiRefPtr<NiEffectStateSet>;
