#pragma once
// The options of the sky and the water: the clouds, panorama, sky dome and
// exterior ground switches of the exterior area, and the water's reflection
// shader. Every other option goes on to the targets given for them.

#include "app/options/OptionTargets.h"

class CExteriorAreaImpl;
class WaterSurface;

class SkyWaterOptionTargets : public OptionTargets
{
public:
    SkyWaterOptionTargets(CExteriorAreaImpl& exterior, WaterSurface* water,
                          OptionTargets* others = nullptr)
        : m_kExterior(exterior), m_pkWater(water), m_pkOthers(others)
    {
    }

    bool Set(OptionTarget target, double value) override;
    double Get(OptionTarget target) const override;
    uint32_t GetAvailableFeatures() const override;
    uint32_t GetEnabledFeatures() const override;
    void SetEnabledFeatures(uint32_t bits) override;

private:
    CExteriorAreaImpl& m_kExterior;
    WaterSurface* m_pkWater;
    OptionTargets* m_pkOthers;
};
