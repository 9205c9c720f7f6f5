/*
 * Builds a table that ties each of four options to a pair of functions, one that reads the switch
 * from its service and one that sets it, and hands it to the base class with the next targets.
 */
#include "environment/EffectOptionTargets.h"

#include "environment/CLensFlareImpl.h"
#include "environment/water/DeepSeaBubbles.h"
#include "environment/water/DeepSeaVolumes.h"
#include "environment/weather/CWeatherSystemImpl.h"

// The functions keep references to the services, which must outlive this object.
EffectOptionTargets::EffectOptionTargets(CWeatherSystemImpl& weather, CLensFlareImpl& flare,
                                         DeepSeaBubbles& bubbles, DeepSeaVolumes& volumes,
                                         OptionTargets* others)
    : SwitchOptionTargets(
          {{OptionTarget::WeatherParticle, [&weather] { return weather.particlesShown; },
            [&weather](bool on) { weather.particlesShown = on; }},
           {OptionTarget::LensFlare, [&flare] { return flare.enabled; },
            [&flare](bool on) { flare.SetEnabled(on); }},
           {OptionTarget::DeepSeaBubbles, [&bubbles] { return bubbles.enabled; },
            [&bubbles](bool on) { bubbles.SetEnabled(on); }},
           {OptionTarget::DeepSeaVolumes, [&volumes] { return volumes.enabled; },
            [&volumes](bool on) { volumes.SetEnabled(on); }}},
          others)
{
}
