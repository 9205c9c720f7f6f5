/*
 * Turns the target object towards or away from another object by replacing its whole rotation on
 * each active update. The flags hold the flip bit and the axis, and the rotation itself is
 * computed by NiLookAtInterpolator.
 */
#include "engine/animation/controllers/NiLookAtController.h"

#include "engine/animation/controllers/NiControllerFields.h"
#include "engine/main/object/NiCloneContext.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

constexpr auto NiLookAtController::Fields()
{
    // In older files legacy flags of 0x60 become 3, which means flip set and axis 1.
    return std::tuple{
        NiControllerFlagsField(&Self::m_usLookAtFlags, 0xFF),
        NiLinkField<NiLookAtTargetRule>(&Self::m_pkLookAt, "Look At"),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiLookAtController, NiAVObjectTransformer<NiTimeController>);

void NiLookAtController::Update(float)
{
    auto* object = NiDynamicCast<NiAVObject>(m_pkTarget);
    if (!object || !m_pkLookAt || !GetActive())
    {
        return;
    }
    NiRotMatrix rotation;
    NiLookAtInterpolator::ComputeLookAtRotation(object, object->GetTranslate(), *m_pkLookAt,
                                                GetAxis(), GetFlip(), rotation);
    object->SetRotate(rotation);
}
