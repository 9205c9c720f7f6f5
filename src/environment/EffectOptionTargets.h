#pragma once
// The options of the weather and water effects: the weather's particles and
// lightning, the sun's lens flare, the deep-sea bubbles and light rays. Every
// other option goes on to the targets given for them.

#include "environment/ForwardingOptionTargets.h"

class CLensFlareImpl;
class CWeatherSystemImpl;
class DeepSeaBubbles;
class DeepSeaVolumes;

class EffectOptionTargets : public ForwardingOptionTargets
{
public:
    EffectOptionTargets(CWeatherSystemImpl& weather, CLensFlareImpl& flare, DeepSeaBubbles& bubbles,
                        DeepSeaVolumes& volumes, OptionTargets* others = nullptr)
        : ForwardingOptionTargets(others), m_kWeather(weather), m_kFlare(flare),
          m_kBubbles(bubbles), m_kVolumes(volumes)
    {
    }

    bool Set(OptionTarget target, double value) override;
    double Get(OptionTarget target) const override;

private:
    CWeatherSystemImpl& m_kWeather;
    CLensFlareImpl& m_kFlare;
    DeepSeaBubbles& m_kBubbles;
    DeepSeaVolumes& m_kVolumes;
};
