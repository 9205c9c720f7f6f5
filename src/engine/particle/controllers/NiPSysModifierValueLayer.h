#pragma once
// The value-kind layer of the modifier controllers that write one value into
// their modifier: each update takes the interpolator's value and, with a
// modifier, hands it to SetTargetValue.
//
// Layer is the controller class of the kind; Pose, Blend and Supported are
// as for NiValueInterpController.

#include "engine/animation/controllers/NiValueInterpController.h"
#include "engine/particle/controllers/NiPSysModifierCtlr.h"

template <class Layer, class Value, class Pose, class Blend,
          bool (NiInterpolator::*Supported)() const>
class NiPSysModifierValueLayer
    : public NiValueInterpController<Layer, Value, Pose, Blend, Supported, NiPSysModifierCtlr>
{
public:
    // The modifier's current value.
    virtual void GetTargetValue(Value& value) const = 0;
    virtual void SetTargetValue(Value value) = 0;
    void ReadTargetValue(Value& value) const { GetTargetValue(value); }

    void Update(float time) override
    {
        Value value{};
        if (this->GetUpdateValue(time, value) && this->m_pkModifier)
        {
            SetTargetValue(value);
        }
    }

protected:
    NiPSysModifierValueLayer() = default;
};
