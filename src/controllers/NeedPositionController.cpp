#include "controllers/NeedPositionController.h"

#include "actors/actor/ControllerOf.h"
#include "actors/motion/TargetPositionChecks.h"
#include "actors/motion/WayCell.h"
#include "ai/codes/NeedCodes.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "objects/HotVariables.h"
#include "objects/Keywords.h"
#include "objects/world/ObjectInfluence.h"

#include <utility>

namespace {
// What every place check of one update reads of the object, which stays where
// it is meanwhile: its controller, position, search centre and heading.
struct PlaceStanding
{
    ActorController* controller = nullptr;
    cPosition* position = nullptr;
    cPosition centre;
    float heading = 0.0f;
};

// False when the object collides or has no position: no place is checked then.
bool ReadPlaceStanding(const GameObjectPtr& object, PlaceStanding& standing)
{
    if (HotFlag<COLLIDING>(*object))
    {
        return false;
    }
    standing.position = FindHot<POSITION, cPosition>(*object);
    if (!standing.position)
    {
        return false;
    }
    standing.controller = ActorControllerOf(*object);
    // The centre as GameObject::GetPosition gives it, with the position already found.
    ObjectInfluence* influence = ObjectInfluence::Find(object->controllerName);
    standing.centre = influence ? influence->GetPosition(object) : *standing.position;
    const NiPoint3* rotation = FindHot<ROTATION, NiPoint3>(*object);
    standing.heading = rotation ? rotation->z : 0.0f;
    return true;
}

AnimCode PlaceOffer(const GameObjectPtr& object, const PlaceStanding& standing,
                    const cPosition& position, NeedCode code)
{
    float value = 0.0f;
    return standing.controller ? standing.controller->GetCellNeedOffer(
                                     object, WayCell{position, standing.heading}, code, value)
                               : ANIM_NONE;
}

// The place check of one position need; objects with position needs carry
// the place variable, without it there is no place to keep.
void CheckPlace(const GameObjectPtr& object, NeedCode code, const PlaceStanding& standing)
{
    cPosition* place = object->FindVariableQuiet<cPosition>(NeedCodes::PosKey[code]);
    if (!place)
    {
        return;
    }
    const cPosition current = *standing.position;
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    collision.SetQueryCentre(standing.centre);
    collision.SetQueryRange(NeedPositionController::kSearchHalfSize);
    if (PlaceOffer(object, standing, current, code) != ANIM_NONE)
    {
        *place = current;
    }
    else if (collision.IsPathPositionValid(*place))
    {
        const AnimCode action = PlaceOffer(object, standing, *place, code);
        float length = 0.0f;
        if (action == ANIM_NONE || !GameObject::IsInInfluenceRange(object, *place) ||
            !CanReachPosition(object, *place, standing.heading, action, length))
        {
            *place = cPosition{current.x, current.y, -1};
        }
    }
    collision.SetQueryRange(0);
}
} // namespace

void NeedPositionController::Update(GameObjectPtr object)
{
    // The object's variables are read through handles: the update runs for every actor.
    const auto* needs = object ? FindHot<NEEDLIST, STDvector<NeedCode>>(*object) : nullptr;
    if (!needs)
    {
        return;
    }
    // A copy, as the checks ask the object's controller. Taken out of the member while in use,
    // so that an update that ran inside this one would only allocate its own.
    STDvector<NeedCode> codes = std::move(m_codes);
    codes.assign(needs->begin(), needs->end());
    PlaceStanding standing;
    bool read = false;
    for (const NeedCode code : codes)
    {
        if (code <= NEED_NONE || code >= NEED_CODE_COUNT || NeedCodes::IsFlagSet(code))
        {
            continue;
        }
        if (!read && !ReadPlaceStanding(object, standing))
        {
            break;
        }
        read = true;
        CheckPlace(object, code, standing);
    }
    m_codes = std::move(codes);
}
