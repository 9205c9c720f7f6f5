#pragma once
// An extra-data controller that writes one value into an extra data holding
// one value (GetValue/SetValue), with the value kind's pose and blend
// interpolators and the key data of older files.
//
// Derived is the concrete class, Extra the extra-data class, OldData the key
// data that files before interpolators link.

#include "engine/animation/controllers/NiValueInterpController.h"
#include "engine/animation/controllers/extradata/NiExtraDataController.h"

template <class Derived, class Extra, class Value, class OldData, class Pose, class Blend,
          bool (NiInterpolator::*Supported)() const>
class NiExtraDataValueController
    : public NiValueInterpController<Derived, Value, Pose, Blend, Supported, NiExtraDataController>
{
public:
    // The value-initialised value without the extra data.
    void ReadTargetValue(Value& value) const
    {
        const auto* extra = NiDynamicCast<Extra>(this->m_spExtraData.Get());
        value = extra ? extra->GetValue() : Value{};
    }
    void Update(float time) override
    {
        Value value{};
        auto* extra = NiDynamicCast<Extra>(this->m_spExtraData.Get());
        if (this->GetUpdateValue(time, value) && extra)
        {
            extra->SetValue(value);
        }
    }

    NiObject* CreateCopy(NiCloneContext& context) override
    {
        auto* copy = new Derived;
        this->CopyFieldsTo(copy, context);
        return copy;
    }
    void LoadBinary(NiSceneStream& stream) override
    {
        NiExtraDataController::LoadBinary(stream);
        if (this->HasOldDataLink(stream))
        {
            stream.ReadObjectLink();
        }
    }
    void LinkObjects(NiSceneStream& stream) override
    {
        NiExtraDataController::LinkObjects(stream);
        this->template AdoptOldData<OldData, Pose>(stream);
    }
    void GetDebugStrings(NiDebugStrings& strings) const override
    {
        NiExtraDataController::GetDebugStrings(strings);
        strings.push_back(NiDebugClassHeader(Derived::ms_kClassRecord.GetName()));
    }

protected:
    NiExtraDataValueController() = default;
};
