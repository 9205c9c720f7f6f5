#include "environment/EffectOptionTargets.h"

#include "environment/CWeatherSystemImpl.h"

bool EffectOptionTargets::Set(OptionTarget target, double value)
{
    if (target == OptionTarget::WeatherParticle)
    {
        m_kWeather.particlesShown = value != 0.0;
        return true;
    }
    return !m_pkOthers || m_pkOthers->Set(target, value);
}

double EffectOptionTargets::Get(OptionTarget target) const
{
    if (target == OptionTarget::WeatherParticle)
    {
        return m_kWeather.particlesShown ? 1.0 : 0.0;
    }
    return m_pkOthers ? m_pkOthers->Get(target) : 0.0;
}

uint32_t EffectOptionTargets::GetAvailableFeatures() const
{
    return m_pkOthers ? m_pkOthers->GetAvailableFeatures() : 0;
}

uint32_t EffectOptionTargets::GetEnabledFeatures() const
{
    return m_pkOthers ? m_pkOthers->GetEnabledFeatures() : 0;
}

void EffectOptionTargets::SetEnabledFeatures(uint32_t bits)
{
    if (m_pkOthers)
    {
        m_pkOthers->SetEnabledFeatures(bits);
    }
}
