#pragma once
// The options of the sky and the water: the clouds, panorama, sky dome and
// exterior ground switches of the exterior area, and the water's reflection
// shader. Every other option goes on to the targets given for them.

#include "environment/ForwardingOptionTargets.h"

class CExteriorAreaImpl;
class WaterSurface;

class SkyWaterOptionTargets : public ForwardingOptionTargets
{
public:
    SkyWaterOptionTargets(CExteriorAreaImpl& exterior, WaterSurface* water,
                          OptionTargets* others = nullptr)
        : ForwardingOptionTargets(others), m_kExterior(exterior), m_pkWater(water)
    {
    }

    bool Set(OptionTarget target, double value) override;
    double Get(OptionTarget target) const override;

private:
    CExteriorAreaImpl& m_kExterior;
    WaterSurface* m_pkWater;
};
