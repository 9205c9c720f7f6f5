#pragma once
// The value-kind layer of a single-interpolator controller: which update of
// the interpolator it calls, which interpolators fit, and which classes give
// its pose and blend interpolators.
//
// Layer is the layer class; it reads the target's current value with
// ReadTargetValue. Pose and Blend are the interpolator classes of the kind;
// Supported is the interpolator's value-kind query; Base the controller class
// the layer extends.

#include "engine/animation/controllers/NiSingleInterpController.h"

template <class Layer, class Value, class Pose, class Blend,
          bool (NiInterpolator::*Supported)() const, class Base = NiSingleInterpController>
class NiValueInterpController : public Base
{
public:
    NiInterpolator* CreatePoseInterpolator(uint16_t) override
    {
        Value value{};
        static_cast<const Layer*>(this)->ReadTargetValue(value);
        return new Pose(value);
    }
    void SynchronizePoseInterpolator(NiInterpolator* interpolator, uint16_t) override
    {
        if (Pose* pose = NiDynamicCast<Pose>(interpolator))
        {
            Value value{};
            static_cast<const Layer*>(this)->ReadTargetValue(value);
            pose->SetPoseValue(value);
        }
    }
    NiBlendInterpolator* CreateBlendInterpolator(uint16_t, bool managerControlled, bool,
                                                 float weightThreshold, uint8_t arraySize) override
    {
        return new Blend(managerControlled, weightThreshold, arraySize);
    }
    bool InterpolatorIsCorrectType(NiInterpolator* interpolator, uint16_t) const override
    {
        return interpolator && (interpolator->*Supported)();
    }

protected:
    NiValueInterpController() = default;
};
