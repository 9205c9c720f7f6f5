#pragma once
// The options of the weather and water effects: the weather's particles and
// lightning, the sun's lens flare, the deep-sea bubbles and light rays. Every
// other option goes on to the targets given for them.

#include "app/options/OptionTargets.h"

class CLensFlareImpl;
class CWeatherSystemImpl;
class DeepSeaBubbles;
class DeepSeaVolumes;

class EffectOptionTargets : public OptionTargets
{
public:
    EffectOptionTargets(CWeatherSystemImpl& weather, CLensFlareImpl& flare, DeepSeaBubbles& bubbles,
                        DeepSeaVolumes& volumes, OptionTargets* others = nullptr)
        : m_kWeather(weather), m_kFlare(flare), m_kBubbles(bubbles), m_kVolumes(volumes),
          m_pkOthers(others)
    {
    }

    bool Set(OptionTarget target, double value) override;
    double Get(OptionTarget target) const override;
    uint32_t GetAvailableFeatures() const override;
    uint32_t GetEnabledFeatures() const override;
    void SetEnabledFeatures(uint32_t bits) override;

private:
    CWeatherSystemImpl& m_kWeather;
    CLensFlareImpl& m_kFlare;
    DeepSeaBubbles& m_kBubbles;
    DeepSeaVolumes& m_kVolumes;
    OptionTargets* m_pkOthers;
};
