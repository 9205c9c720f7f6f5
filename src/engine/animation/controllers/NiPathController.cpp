/*
 * Samples a path interpolator at the controller's scaled time and writes the valid parts of the
 * result to the target, doing nothing when the target is not a scene object.
 */
#include "engine/animation/controllers/NiPathController.h"

#include "engine/animation/controllers/NiTransformController.h"
#include "engine/animation/interp/NiPathFields.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

constexpr auto NiPathController::Fields()
{
    return std::tuple{
        NiHeldFields(&NiPathController::m_spPath, NiPathInterpolator::ControllerFields())};
}

NI_IMPLEMENT_FIELD_CLASS(NiPathController, NiAVObjectTransformer<NiTimeController>);

// Update and GetPath dereference m_spPath without a check, so the interpolator has to exist from
// construction on.
NiPathController::NiPathController() : m_spPath(new NiPathInterpolator) {}

void NiPathController::Update(float time)
{
    auto* object = NiDynamicCast<NiAVObject>(m_pkTarget);
    if (!object || ShouldSkipUpdate(time))
    {
        return;
    }
    // The translation, and the rotation when following; the scale stays.
    NiQuatTransform value;
    if (m_spPath->Update(m_fDerivedTime, object, value))
    {
        NiTransformController::WriteTransform(*object, value, 1.0f);
    }
}
