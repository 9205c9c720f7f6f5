#pragma once
// A time controller that asks interpolators for its values. Its interpolator
// slots are numbered; a controller sequence finds a controller and a slot by
// identifier texts and, when it binds, puts a blend interpolator in the slot
// and drives the controller (manager-controlled).

#include "engine/main/object/NiTimeController.h"
#include "engine/main/stream/NiFieldObject.h"

class NiBlendInterpolator;
class NiInterpolator;

class NiInterpController : public NiFieldObject<NiInterpController, NiTimeController>
{
    NI_DECLARE_ABSTRACT_FIELD_CLASS;

public:
    static constexpr uint16_t InvalidIndex = 0xFFFF;

    virtual uint16_t GetInterpolatorCount() const = 0;
    virtual const char* GetInterpolatorID(uint16_t index) = 0;
    virtual uint16_t GetInterpolatorIndex(const char* id) const = 0;
    // Null for an index at or beyond the count.
    virtual NiInterpolator* GetInterpolator(uint16_t index) const = 0;
    virtual void SetInterpolator(NiInterpolator* interpolator, uint16_t index) = 0;
    virtual void RecomputeKeyTimeRange();
    virtual const char* GetControllerID() { return nullptr; }
    // An interpolator that gives the target's current value at every time.
    virtual NiInterpolator* CreatePoseInterpolator(uint16_t index) = 0;
    virtual void SynchronizePoseInterpolator(NiInterpolator* interpolator, uint16_t index) = 0;
    virtual NiBlendInterpolator* CreateBlendInterpolator(uint16_t index, bool managerControlled,
                                                         bool accumulate, float weightThreshold,
                                                         uint8_t arraySize) = 0;
    virtual void GuaranteeTimeRange(float start, float end) = 0;
    virtual bool InterpolatorIsCorrectType(NiInterpolator* interpolator, uint16_t index) const = 0;

protected:
    NiInterpController();
};

extern template class NiFieldObject<NiInterpController, NiTimeController>;

using NiInterpControllerPtr = NiRefPtr<NiInterpController>;
