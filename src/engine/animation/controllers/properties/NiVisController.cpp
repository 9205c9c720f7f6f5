/*
 * Drives the app-culled flag of a scene object from a bool interpolator; the flag is the inverse
 * of the animated value, both when written and when read back.
 */
#include "engine/animation/controllers/properties/NiVisController.h"

#include "engine/animation/controllers/NiControllerFields.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

constexpr auto NiVisController::Fields()
{
    return std::tuple{NiOldKeyDataField<NiBoolData, NiBoolInterpolator>(&Self::m_spInterpolator)};
}

NI_IMPLEMENT_FIELD_CLASS(NiVisController, NiBoolInterpController);

void NiVisController::Update(float time)
{
    bool visible = false;
    auto* object = NiDynamicCast<NiAVObject>(m_pkTarget);
    // Without a new value or a fitting target the flag keeps its last state.
    if (GetUpdateValue(time, visible) && object)
    {
        object->SetAppCulled(!visible);
    }
}

bool NiVisController::InterpTargetIsCorrectType(NiObjectNET* target) const
{
    return NiDynamicCast<NiAVObject>(target) != nullptr;
}

void NiVisController::GetTargetBoolValue(bool& value) const
{
    const auto* object = NiDynamicCast<NiAVObject>(m_pkTarget);
    // A target that is no NiAVObject reads as not visible.
    value = object && !object->GetAppCulled();
}
