/*
 * Passes the input actions' selection calls to ObjectAction and their actor commands to the free
 * functions of the actor code, adding only the change from references to pointers and from int32_t
 * to AnimCode.
 */
#include "game/input/ObjectSelection.h"

#include "actors/actor/ObjectActionQueries.h"
#include "game/input/ObjectAction.h"
#include "objects/GameObject.h"

bool ObjectSelection::SelectObject(uint32_t id, bool quiet)
{
    return ObjectAction::SelectObject(id, quiet);
}

void ObjectSelection::Deselect(bool quiet)
{
    // The result is dropped, so callers cannot tell a refused deselection from a completed one.
    ObjectAction::Deselect(quiet);
}

void ObjectSelection::SelectCell(float x, float y)
{
    ObjectAction::SelectCell(x, y);
}

int32_t ObjectSelection::ControllerValue(GameObject& actor, GameObject& target, float& score)
{
    return ChooseActionOn(&actor, &target, score);
}

bool ObjectSelection::CanServe(GameObject& actor, GameObject& target, int32_t action)
{
    // Despite its name this sends the actor to the target, so it is no mere query.
    return SendToObject(&actor, &target, static_cast<AnimCode>(action));
}

void ObjectSelection::ControllerAction(GameObject& actor, const NiPoint3& point, int32_t action,
                                       float value)
{
    SendToPoint(&actor, point, action, value);
}
