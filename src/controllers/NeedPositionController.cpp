#include "controllers/NeedPositionController.h"

#include "actors/ControllerOf.h"
#include "actors/TargetPositionChecks.h"
#include "actors/WayCell.h"
#include "ai/codes/NeedCodes.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "objects/Keywords.h"

namespace {
AnimCode PlaceOffer(const GameObjectPtr& object, const WayCell& cell, NeedCode code)
{
    ActorController* controller = ActorControllerOf(*object);
    float value = 0.0f;
    return controller ? controller->GetCellNeedOffer(object, cell, code, value) : ANIM_NONE;
}
} // namespace

void NeedPositionController::Update(GameObjectPtr object)
{
    const auto* needs = object ? object->FindVariableQuiet<STDvector<NeedCode>>(NEEDLIST) : nullptr;
    if (!needs)
    {
        return;
    }
    const STDvector<NeedCode> codes = *needs;
    for (const NeedCode code : codes)
    {
        if (code > NEED_NONE && code < NEED_CODE_COUNT && !NeedCodes::IsFlagSet(code))
        {
            CheckPlace(object, code);
        }
    }
}

void NeedPositionController::CheckPlace(GameObjectPtr object, NeedCode code)
{
    if (!object || object->GetFlag(COLLIDING))
    {
        return;
    }
    // Objects with position needs carry these; without them there is no place to keep.
    cPosition* place = object->FindVariableQuiet<cPosition>(NeedCodes::PosKey[code]);
    const cPosition* current = object->FindVariableQuiet<cPosition>(POSITION);
    if (!place || !current)
    {
        return;
    }
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    collision.SetQueryCentre(GameObject::GetPosition(object));
    collision.SetQueryRange(kSearchHalfSize);
    const NiPoint3* rotation = object->FindVariableQuiet<NiPoint3>(ROTATION);
    const float heading = rotation ? rotation->z : 0.0f;
    if (PlaceOffer(object, WayCell{*current, heading}, code) != ANIM_NONE)
    {
        *place = *current;
    }
    else if (collision.IsPathPositionValid(*place))
    {
        const AnimCode action = PlaceOffer(object, WayCell{*place, heading}, code);
        float length = 0.0f;
        if (action == ANIM_NONE || !GameObject::IsInInfluenceRange(object, *place) ||
            !CanReachPosition(object, *place, heading, action, length))
        {
            *place = cPosition{current->x, current->y, -1};
        }
    }
    collision.SetQueryRange(0);
}
