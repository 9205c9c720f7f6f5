#pragma once
// The options of the weather and water effects: the weather's particles and
// lightning, the sun's lens flare, the deep-sea bubbles and light rays. Every
// other option goes on to the targets given for them.

#include "environment/SwitchOptionTargets.h"

class CLensFlareImpl;
class CWeatherSystemImpl;
class DeepSeaBubbles;
class DeepSeaVolumes;

class EffectOptionTargets : public SwitchOptionTargets
{
public:
    EffectOptionTargets(CWeatherSystemImpl& weather, CLensFlareImpl& flare, DeepSeaBubbles& bubbles,
                        DeepSeaVolumes& volumes, OptionTargets* others = nullptr);
};
