/*
 * Ties five options to the exterior area's flags and setters and to the water surface's
 * reflection. The constructor only builds the list; the base class looks options up in it and
 * passes unlisted ones to the given targets.
 */
#include "environment/SkyWaterOptionTargets.h"

#include "environment/ground/CExteriorAreaImpl.h"
#include "environment/water/WaterSurface.h"

// The lambdas keep a reference to the exterior area and a plain copy of the water pointer, so both
// objects must outlive this one.
SkyWaterOptionTargets::SkyWaterOptionTargets(CExteriorAreaImpl& exterior, WaterSurface* water,
                                             OptionTargets* others)
    : SwitchOptionTargets(
          {{OptionTarget::Clouds, [&exterior] { return exterior.cloudsEnabled; },
            [&exterior](bool on) { exterior.SetCloudsEnabled(on); }},
           {OptionTarget::Panorama, [&exterior] { return exterior.panoramaEnabled; },
            [&exterior](bool on) { exterior.SetPanoramaEnabled(on); }},
           {OptionTarget::Skydome, [&exterior] { return exterior.skydomeEnabled; },
            [&exterior](bool on) { exterior.SetSkydomeEnabled(on); }},
           {OptionTarget::ExtAreaGround, [&exterior] { return exterior.groundEnabled; },
            [&exterior](bool on) { exterior.SetGroundEnabled(on); }},
           // Without a water surface the reflection reads as off and a change is taken quietly.
           {OptionTarget::WaterReflection, [water] { return water && water->GetReflection(); },
            [water](bool on) {
                if (water)
                {
                    water->SetReflection(on);
                }
            }}},
          others)
{
}
