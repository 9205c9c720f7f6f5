/*
 * Turns the target by a Z rotation evaluated from float keys, and leaves it alone when there are
 * no keys.
 */
#include "engine/animation/controllers/NiRollController.h"

#include "engine/main/scene/NiAVObject.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

constexpr auto NiRollController::Fields()
{
    return std::tuple{};
}

NI_IMPLEMENT_FIELD_CLASS(NiRollController, NiAVObjectTransformer<NiFloatController>);

void NiRollController::Update(float time)
{
    auto* object = NiDynamicCast<NiAVObject>(m_pkTarget);
    if (!object || !m_spFloatData || m_spFloatData->GetNumKeys() == 0 || ShouldSkipUpdate(time))
    {
        return;
    }
    NiRotMatrix roll;
    roll.SetRotationZ(-EvaluateAtScaledTime());
    // Multiplies onto the current rotation, so updates add up unless something sets the rotation
    // in between.
    object->SetRotate(object->GetRotate() * roll);
}
