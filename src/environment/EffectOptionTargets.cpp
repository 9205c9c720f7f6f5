#include "environment/EffectOptionTargets.h"

#include "environment/CLensFlareImpl.h"
#include "environment/water/DeepSeaBubbles.h"
#include "environment/water/DeepSeaVolumes.h"
#include "environment/weather/CWeatherSystemImpl.h"

bool EffectOptionTargets::Set(OptionTarget target, double value)
{
    const bool on = value != 0.0;
    switch (target)
    {
    case OptionTarget::WeatherParticle:
        m_kWeather.particlesShown = on;
        return true;
    case OptionTarget::LensFlare:
        m_kFlare.SetEnabled(on);
        return true;
    case OptionTarget::DeepSeaBubbles:
        m_kBubbles.SetEnabled(on);
        return true;
    case OptionTarget::DeepSeaVolumes:
        m_kVolumes.SetEnabled(on);
        return true;
    default:
        return ForwardingOptionTargets::Set(target, value);
    }
}

double EffectOptionTargets::Get(OptionTarget target) const
{
    switch (target)
    {
    case OptionTarget::WeatherParticle:
        return m_kWeather.particlesShown ? 1.0 : 0.0;
    case OptionTarget::LensFlare:
        return m_kFlare.enabled ? 1.0 : 0.0;
    case OptionTarget::DeepSeaBubbles:
        return m_kBubbles.enabled ? 1.0 : 0.0;
    case OptionTarget::DeepSeaVolumes:
        return m_kVolumes.enabled ? 1.0 : 0.0;
    default:
        return ForwardingOptionTargets::Get(target);
    }
}
