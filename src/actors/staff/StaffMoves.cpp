/*
 * Sets up three walks of a staff member: back to its post, over a passage and to its place of work
 * in a building. Each function first checks whether the walk applies and then hands the target to
 * the actor's move functions. The work walk asks the controller for an offer and tries the
 * interaction point before the building's own position.
 */
#include "actors/staff/StaffMoves.h"

#include "actors/actor/ActorConditions.h"
#include "actors/actor/ActorController.h"
#include "actors/actor/ActorModes.h"
#include "actors/actor/ActorQueries.h"
#include "actors/actor/ActorVariables.h"
#include "actors/motion/PathPlanners.h"
#include "actors/motion/TransformHelpers.h"
#include "actors/staff/WorkArea.h"
#include "ai/codes/NeedCodes.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "engine/main/math/MathHelpers.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"
#include "objects/links/ObjectLinks.h"

#include <array>
#include <numbers>

namespace {
bool IsIdleAnim(AnimCode code)
{
    return code >= ANIM_IDLE1 && code <= ANIM_IDLE3;
}

// The heading a member takes inside the building when it has no interaction point there.
float IndoorHeading(const GameObject& building, float heading)
{
    // The reverse flag wins over the other two and returns before the wrap, with the same -1 that
    // ReturnToLinkedObject passes as heading.
    if (FlagOf(building, INTERACTINDOORREVERSE))
    {
        return -1.0f;
    }
    if (FlagOf(building, INTERACTINDOORLEFT))
    {
        // Three quarters of a turn forward equals a quarter back: a building at π reaches 2.5π,
        // the direction of 0.5π, which is why the wrap follows.
        heading += 1.5f * std::numbers::pi_v<float>;
    }
    else if (FlagOf(building, INTERACTINDOORRIGHT))
    {
        heading += 0.5f * std::numbers::pi_v<float>;
    }
    WrapAngle(heading);
    return heading;
}

// The building's interaction point for the code: its TRANSLATION plus the
// turned per-animation offset, heading plus the per-animation turn (degrees).
bool WorkPointOf(const GameObject& building, AnimCode code, cPosition& position, float& heading)
{
    NiPoint3 offset(0.0f, 0.0f, 0.0f);
    NiPoint3 turn(0.0f, 0.0f, 0.0f);
    const bool hasOffset = FindAnimVector(building, AnimCodes::InteractorOffsetKey, code, offset);
    const bool hasTurn = FindAnimVector(building, AnimCodes::InteractorHeadingKey, code, turn);
    // One of the two vectors is enough, as the other stays zero: an offset alone keeps the
    // building's heading, a turn alone keeps its TRANSLATION.
    if (!hasOffset && !hasTurn)
    {
        return false;
    }
    const float buildingHeading = PointOf(building, ROTATION).z;
    NiPoint3 point;
    RotateOffsetAboutZ(PointOf(building, TRANSLATION), point, buildingHeading, offset);
    heading = buildingHeading + DegToRad * turn.z;
    WrapAngle(heading);
    position = COLLISIONSYSTEM().PositionForPointF(point.x, point.y);
    // Position and heading are already written when this answers false, so a caller must not use
    // them then.
    return COLLISIONSYSTEM().IsPathPositionValid(position);
}
} // namespace

bool ReturnToLinkedObject(GameObjectPtr staff)
{
    const GameObjectPtr post = GetWorkAreaPost(staff);
    if (!post || IsIdleAnim(GetTargetAnim(staff)))
    {
        return false;
    }
    const cPosition home = VariableOr<cPosition>(*post, POSITION, cPosition{});
    // Compared as path positions; a member already at home needs no walk.
    if (VariableOr<cPosition>(*staff, POSITION, cPosition{}) == home)
    {
        return false;
    }
    return MoveToPositionDirect(staff, home, -1.0f, ANIM_STAND, true) && HasPath(staff);
}

bool UsePassage(GameObjectPtr staff, GameObjectPtr passage)
{
    if (!staff || !passage)
    {
        return false;
    }
    // The order decides for a passage with several of these flags: tunnel before bridge before
    // catwalk.
    static constexpr std::array<const HashKey*, 3> kKinds = {&TUNNEL, &BRIDGE, &CATWALK};
    const HashKey* kind = nullptr;
    for (const HashKey* candidate : kKinds)
    {
        if (FlagOf(*passage, *candidate))
        {
            kind = candidate;
            break;
        }
    }
    if (!kind)
    {
        return false;
    }
    const GameObjectPtr farEnd =
        GAMEOBJECTMANAGER().FindObject(FindLinkedObjectWithFlag(passage, *kind, 0));
    cPosition entry;
    float heading = -1.0f;
    // The order matters: the entry call fills the position and heading that the move then uses.
    if (!farEnd || !GetTraversalEntry(staff, farEnd, entry, heading) ||
        !MoveToPosition(staff, entry, heading, ANIM_STAND, farEnd, 0, true))
    {
        return false;
    }
    // The kind points into the table above, so comparing addresses is enough. Only a bridge
    // changes the member's height, and only once the walk is set up: a far end at 12 with an
    // ENTRANCEHEIGHT of 3 puts it at 15.
    if (kind == &BRIDGE)
    {
        NiPoint3* translation = staff->FindVariableQuiet<NiPoint3>(TRANSLATION);
        if (translation)
        {
            translation->z =
                PointOf(*farEnd, TRANSLATION).z + VariableOr<float>(*farEnd, ENTRANCEHEIGHT, 0.0f);
        }
    }
    return true;
}

bool UseBuildingForWork(ActorController& controller, GameObjectPtr staff, GameObjectPtr building)
{
    if (!staff || !building)
    {
        return false;
    }
    float value = 0.0f;
    const AnimCode code = controller.GetNeedOffer(staff, building, NEED_WORK, value);
    // The code is used as an index into the need table below, so its range must be checked first.
    if (code <= ANIM_NONE || code >= AnimCodes::kCount || !(value > 0.0f))
    {
        return false;
    }
    const NeedCode need = NeedCodes::AnimNeed[code];
    // A need already above its threshold gives no walk, while one exactly at it still does.
    // NEED_NONE must not reach the lookups, and a missing satisfaction counts as 0.
    if (need != NEED_NONE &&
        VariableOr<float>(*staff, NeedCodes::SatKey[need], 0.0f) > NeedCodes::Threshold[need])
    {
        return false;
    }
    cPosition point;
    float heading = -1.0f;
    if (WorkPointOf(*building, code, point, heading) &&
        MoveToPosition(staff, point, heading, code, building, 0, true))
    {
        return true;
    }
    // Reached without a valid interaction point or when the walk there was refused; the heading is
    // worked out anew because the attempt may have overwritten the first one.
    const float indoorHeading = IndoorHeading(*building, PointOf(*building, ROTATION).z);
    MoveToPosition(staff, VariableOr<cPosition>(*building, POSITION, cPosition{}), indoorHeading,
                   code, building, 0, true);
    return true;
}
