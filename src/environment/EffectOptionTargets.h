#pragma once
// The options of the weather effects: whether the weather's particles and
// lightning are drawn. Every other option goes on to the targets given for
// them.

#include "app/OptionTargets.h"

class CWeatherSystemImpl;

class EffectOptionTargets : public OptionTargets
{
public:
    EffectOptionTargets(CWeatherSystemImpl& weather, OptionTargets* others = nullptr)
        : m_kWeather(weather), m_pkOthers(others)
    {
    }

    bool Set(OptionTarget target, double value) override;
    double Get(OptionTarget target) const override;
    uint32_t GetAvailableFeatures() const override;
    uint32_t GetEnabledFeatures() const override;
    void SetEnabledFeatures(uint32_t bits) override;

private:
    CWeatherSystemImpl& m_kWeather;
    OptionTargets* m_pkOthers;
};
