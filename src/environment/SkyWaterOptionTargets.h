#pragma once
// The options of the sky and the water: the clouds, panorama, sky dome and
// exterior ground switches of the exterior area, and the water's reflection
// shader. Every other option goes on to the targets given for them.

#include "environment/SwitchOptionTargets.h"

class CExteriorAreaImpl;
class WaterSurface;

class SkyWaterOptionTargets : public SwitchOptionTargets
{
public:
    SkyWaterOptionTargets(CExteriorAreaImpl& exterior, WaterSurface* water,
                          OptionTargets* others = nullptr);
};
