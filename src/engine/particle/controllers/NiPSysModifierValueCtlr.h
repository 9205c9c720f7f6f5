#pragma once
// The shared body of the concrete float modifier controllers: each reads and
// writes one field of a modifier class through its accessors. Clamped
// controllers keep the written value within [0, 1].
//
// Derived is the concrete class, Modifier the modifier class it requires,
// Get and Set the field's accessors.

#include "engine/main/object/NiCloneContext.h"
#include "engine/particle/controllers/NiPSysModifierFloatCtlr.h"

#include <algorithm>

template <class Derived, class Modifier, float (Modifier::*Get)() const,
          void (Modifier::*Set)(float), bool Clamped = false>
class NiPSysModifierValueCtlr : public NiPSysModifierFloatCtlr
{
public:
    void GetTargetValue(float& value) const override
    {
        const Modifier* modifier = NiDynamicCast<Modifier>(m_pkModifier);
        value = modifier ? (modifier->*Get)() : 0.0f;
    }
    void SetTargetValue(float value) override
    {
        if (Modifier* modifier = NiDynamicCast<Modifier>(m_pkModifier))
        {
            (modifier->*Set)(Clamped ? std::clamp(value, 0.0f, 1.0f) : value);
        }
    }

    // The create function the stream calls for the class's name.
    static NiObject* CreateObject() { return new Derived; }

    NiObject* CreateCopy(NiCloneContext& context) override
    {
        auto* copy = new Derived;
        CopyFieldsTo(copy, context);
        return copy;
    }
    void GetDebugStrings(NiDebugStrings& strings) const override
    {
        NiPSysModifierFloatCtlr::GetDebugStrings(strings);
        strings.push_back(NiDebugClassHeader(Derived::ms_kClassRecord.GetName()));
    }

protected:
    NiPSysModifierValueCtlr() = default;
    bool ModifierIsRequiredType(NiPSysModifier* modifier) const override
    {
        return NiDynamicCast<Modifier>(modifier) != nullptr;
    }
};
