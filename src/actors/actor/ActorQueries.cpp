/*
 * Works out who or what an actor is dealing with and where it must stand and face to use it. An
 * interactor id leads to a registered object or to the proxy of a ground cell, and the validity
 * check compares that interactor with the place and heading remembered in the actor's variables.
 * The point functions test whether the actor fits, then either ask the collision system by side
 * codes or rotate an offset themselves. They answer through position and heading, which may
 * already be written when the result is false, so callers must test the result first.
 */
#include "actors/actor/ActorQueries.h"

#include "actors/actor/ActorVariables.h"
#include "actors/motion/TransformHelpers.h"
#include "actors/motion/WalkingMoves.h"
#include "ai/codes/AnimCodes.h"
#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "core/ApplicationFlags.h"
#include "core/KeyNames.h"
#include "engine/main/math/MathHelpers.h"
#include "objects/GameObjectManager.h"
#include "objects/HotVariables.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"
#include "park/ParkServices.h"
#include "park/online/UserManagerLink.h"
#include "parkdata/AppGameObject.h"

#include <cmath>
#include <cstdlib>

namespace {
// Side codes of the collision system's interaction-point query.
struct SideCodes
{
    // The brace lists below fill these by position, so the order side, slot, atEdge must stay.
    int32_t side;
    int32_t slot;
    int32_t atEdge;
};

bool AskInteractionPoint(GameObjectPtr actor, GameObjectPtr object, SideCodes codes,
                         cPosition& position, float& heading)
{
    return COLLISIONSYSTEM().GetInteractionPoint(std::move(actor), std::move(object), codes.side,
                                                 codes.slot, codes.atEdge, position, heading);
}

// The heading turned to face away from the point's object.
void TurnAround(float& heading)
{
    heading += Pi;
    WrapAngle(heading);
}

// The ground mesh position under the floored x and y, and whether it is valid.
bool ValidPositionUnder(const NiPoint3& point, cPosition& position)
{
    // The position is written even when it turns out invalid.
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    position = collision.PositionForPointF(point.x, point.y);
    return collision.IsPathPositionValid(position);
}

} // namespace

// Small negative ids stand for ground layers. A result of 0 means the id names no layer and has to
// be looked up as an object.
int32_t GroundLayerOfInteractorId(int32_t id)
{
    switch (id)
    {
    case -1:
        return 2; // rock side
    case -2:
        return 3; // water side
    case -3:
        return 4; // way side
    case -4:
        return 5; // water
    case -5:
        return 1; // frontier
    case -6:
        return 6; // mud
    case -7:
        return 7; // lawn
    default:
        return 0;
    }
}

float GetObjectHeading(const GameObjectPtr& object)
{
    return object ? PointOf(*object, ROTATION).z : 0.0f;
}

namespace {
// The interactor under the actor's INTERACTORID id: a ground layer's cell or an object.
GameObjectPtr InteractorOf(GameObject& actor, uint32_t id)
{
    // The stored id is unsigned: 4294967295 becomes -1 here and selects layer 2.
    const int32_t layer = GroundLayerOfInteractorId(static_cast<int32_t>(id));
    if (layer != 0)
    {
        // The cell comes from the remembered interactor position, not from where the actor stands
        // now.
        const cPosition spot = HotOr<INTERACTORPOS, cPosition>(actor, cPosition{});
        const int32_t cell = CELLPARTITIONSYSTEM().GetCellIndex(float(spot.x), float(spot.y));
        return COLLISIONSYSTEM().QueryByKind(layer, cell);
    }
    return GAMEOBJECTMANAGER().FindObject(id);
}
} // namespace

GameObjectPtr GetInteractor(const GameObjectPtr& actor)
{
    if (!actor)
    {
        return {};
    }
    // The actor's interactor variables through handles: every actor asks every step.
    const uint32_t* id = FindHot<INTERACTORID, uint32_t>(*actor);
    return id ? InteractorOf(*actor, *id) : GameObjectPtr{};
}

// INTERACTORDIFF sets the strictness. Negative or missing, it is enough that the interactor
// exists; at 0 it must not have moved or turned; above 0 it may have moved that far and turned by
// up to a quarter circle.
bool IsInteractorValid(const GameObjectPtr& actor)
{
    if (!actor)
    {
        return false;
    }
    // An actor without INTERACTORID has no interactor and needs none.
    const uint32_t* id = FindHot<INTERACTORID, uint32_t>(*actor);
    if (!id)
    {
        return true;
    }
    const GameObjectPtr interactor = InteractorOf(*actor, *id);
    if (!interactor)
    {
        // Id 0 means no interactor was set, which is fine; another id that finds nothing means the
        // interactor is gone.
        return *id == 0;
    }
    const int32_t allowed = HotOr<INTERACTORDIFF, int32_t>(*actor, -1);
    if (allowed < 0)
    {
        return true;
    }
    const cPosition now = VariableOr<cPosition>(*interactor, POSITION, cPosition{});
    const cPosition then = HotOr<INTERACTORPOS, cPosition>(*actor, cPosition{});
    // Headings lie in [0, 2 pi): a small turn across 0 is a small turn, not one of 2 pi.
    const float raw = GetObjectHeading(interactor) - HotOr<INTERACTORDIR, float>(*actor, 0.0f);
    // A NaN or infinite heading is turned down before it reaches the angle arithmetic.
    if (!std::isfinite(raw))
    {
        return false;
    }
    const float turn = std::fabs(SignedAngleDelta(raw));
    // The one way to pass when the allowed distance is 0.
    if (now == then && turn < 0.001f)
    {
        return true;
    }
    // Squares of mesh coordinates overflow 32 bits far sooner than the distances do.
    const int64_t dx = int64_t(now.x) - int64_t(then.x);
    const int64_t dy = int64_t(now.y) - int64_t(then.y);
    const int64_t reach = int64_t(allowed) * int64_t(allowed);
    // With 5 allowed, a move of 3 and 4 gives 25 against 25 and passes, while 4 and 4 gives 32 and
    // fails.
    return allowed != 0 && reach >= dx * dx + dy * dy && turn <= HalfPi;
}

namespace {
// The actor fits through the object: not higher (when asked) and not wider.
bool ActorFits(const GameObject& actor, const GameObject& object, bool height)
{
    const NiPoint3 actorSize = PointOf(actor, DIMENSION);
    const NiPoint3 objectSize = PointOf(object, DIMENSION);
    // Equal sizes still fit.
    return actorSize.y <= objectSize.y && (!height || actorSize.z <= objectSize.z);
}
} // namespace

bool GetPassagePoint(GameObjectPtr actor, GameObjectPtr object, bool flag, cPosition& position,
                     float& heading)
{
    if (!actor || !object || !ActorFits(*actor, *object, true))
    {
        return false;
    }
    // The heading is handed back as the query gives it, while GetDoorPoint turns its own around.
    const SideCodes codes = flag ? SideCodes{0, 2, 0} : SideCodes{2, 0, 0};
    return AskInteractionPoint(actor, object, codes, position, heading);
}

bool GetDoorPoint(GameObjectPtr actor, GameObjectPtr door, bool flag, cPosition& position,
                  float& heading)
{
    if (!actor || !door || !ActorFits(*actor, *door, true))
    {
        return false;
    }
    const SideCodes codes = flag ? SideCodes{2, 2, 0} : SideCodes{0, 0, 0};
    if (!AskInteractionPoint(actor, door, codes, position, heading))
    {
        return false;
    }
    TurnAround(heading);
    return true;
}

namespace {
// The entry's side codes; exit swaps the first code (2 in front, 0 behind).
bool GetTraversalPoint(GameObjectPtr actor, GameObjectPtr object, bool exit, cPosition& position,
                       float& heading)
{
    if (!actor || !object || !ActorFits(*actor, *object, false))
    {
        return false;
    }
    // An object less than two actor widths wide uses slot 1 from either side. For an actor 1 wide,
    // an object of 1.5 is narrow and one of 2 is not.
    const bool narrow = PointOf(*object, DIMENSION).y < 2.0f * PointOf(*actor, DIMENSION).y;
    const bool inFront = AppGameObject::IsInFrontOf(object, actor);
    const int32_t near = exit ? 2 : 0;
    const int32_t far = exit ? 0 : 2;
    // Wide object, actor in front: entry is {0, 2, 2} and exit {2, 2, 2}; from behind they are {2,
    // 0, 2} and {0, 0, 2}. The slot follows the actor's side at the time of the call, so asking
    // for the exit after crossing swaps the ends.
    const SideCodes codes =
        inFront ? SideCodes{near, narrow ? 1 : 2, 2} : SideCodes{far, narrow ? 1 : 0, 2};
    return AskInteractionPoint(actor, object, codes, position, heading);
}
} // namespace

bool GetTraversalEntry(GameObjectPtr actor, GameObjectPtr object, cPosition& position,
                       float& heading)
{
    return GetTraversalPoint(std::move(actor), std::move(object), false, position, heading);
}

bool GetTraversalExit(GameObjectPtr actor, GameObjectPtr object, cPosition& position,
                      float& heading)
{
    if (!GetTraversalPoint(std::move(actor), std::move(object), true, position, heading))
    {
        return false;
    }
    TurnAround(heading);
    return true;
}

bool GetStairPoint(GameObjectPtr actor, GameObjectPtr stair, bool up, cPosition& position,
                   float& heading)
{
    if (!actor || !stair)
    {
        return false;
    }
    const NiPoint3 actorSize = PointOf(*actor, DIMENSION);
    const float width = VariableOr<float>(*stair, STAIRWIDTH, 0.0f);
    if (!(width >= actorSize.z))
    {
        return false;
    }
    // Starts at the middle of the steps, then shifts by one actor width when four fit side by
    // side, which keeps the two directions apart. Width 4, radius 1 and actor width 1 give 3, then
    // 4 going up and 2 going down.
    float along = width / 2.0f + VariableOr<float>(*stair, STAIRRADIUS, 0.0f);
    if (width >= 4.0f * actorSize.y)
    {
        along += up ? actorSize.y : -actorSize.y;
    }
    // The stair's angles are in degrees, its own heading in radians.
    const float angle =
        DegToRad * VariableOr<float>(*stair, up ? STAIRUPANGLE : STAIRDOWNANGLE, 0.0f) +
        GetObjectHeading(stair);
    // Walkers face along the curve, a quarter turn from the radius, in opposite directions for up
    // and down.
    heading = up ? angle - HalfPi : angle + HalfPi;
    WrapAngle(heading);
    NiPoint3 point;
    RotateOffsetAboutZ(PointOf(*stair, TRANSLATION), point, angle, NiPoint3(along, 0.0f, 0.0f));
    return ValidPositionUnder(point, position);
}

bool GetInteractorPoint(cPosition& position, float& heading, GameObjectPtr actor,
                        GameObjectPtr interactor, AnimCode code)
{
    if (!actor || !interactor)
    {
        return false;
    }
    NiPoint3 offset;
    // The interactor must have an offset for this animation; the actor's own is an optional
    // addition.
    if (!FindAnimVector(*interactor, AnimCodes::InteractorOffsetKey, code, offset))
    {
        return false;
    }
    NiPoint3 actorOffset;
    if (FindAnimVector(*actor, AnimCodes::OffsetKey, code, actorOffset))
    {
        offset = offset + actorOffset;
    }
    heading = GetObjectHeading(interactor);
    const cPosition place = VariableOr<cPosition>(*interactor, POSITION, cPosition{});
    NiPoint3 point;
    // The offset is rotated by the interactor's plain heading. Adding the turns below any earlier
    // would move the point as well.
    RotateOffsetAboutZ(NiPoint3(float(place.x), float(place.y), 0.0f), point, heading, offset);
    NiPoint3 turn;
    if (FindAnimVector(*interactor, AnimCodes::InteractorHeadingKey, code, turn))
    {
        heading += DegToRad * turn.z;
    }
    // Both turns add up: heading pi/2 with turns of 180 and -90 degrees ends at pi.
    if (FindAnimVector(*actor, AnimCodes::HeadingKey, code, turn))
    {
        heading += DegToRad * turn.z;
    }
    WrapAngle(heading);
    return ValidPositionUnder(point, position);
}

bool IsInteractionSideAllowed(GameObjectPtr object, AnimCode code, int32_t side)
{
    // The range check also guards the index into the flag array below.
    if (!object || side < 0 || side > 3)
    {
        return false;
    }
    // This flag waives just the per-side flags; the limits by animation below still apply.
    if (!FlagOf(*object, INTERACTORANYDIRECTION))
    {
        // The array order defines the side numbers used in the switch: 0 front, 1 right, 2 back, 3
        // left.
        const HashKey sideFlags[] = {INTERACTORFRONT, INTERACTORRIGHT, INTERACTORBACK,
                                     INTERACTORLEFT};
        if (!FlagOf(*object, sideFlags[side]))
        {
            return false;
        }
    }
    switch (code)
    {
    case ANIM_CLEANOTHER:
    case ANIM_PARENT:
    case ANIM_STROKE:
        return side == 1;
    case ANIM_EATMILK:
    case ANIM_HIGHEATMILK:
        // An animal is approached from its right or left, other objects from any side allowed
        // above.
        return !FlagOf(*object, ANIMAL) || side == 1 || side == 3;
    case ANIM_PLAY:
    case ANIM_WATCH:
    case ANIM_FEEDMILK:
        return side == 0;
    case ANIM_COPULATE:
        return side == 2;
    case ANIM_RIDE:
    case ANIM_DRIVE:
    case ANIM_PRAISE:
        return side == 3;
    default:
        return true;
    }
}

int32_t GetCellIndexAt(int32_t x, int32_t y)
{
    return CELLPARTITIONSYSTEM().GetCellIndex(float(x), float(y));
}

GameObjectPtr GetLocalAvatar()
{
    const bool client = TestAppFlag(kClientRole);
    const UserManagerLink* users = PARKSERVICES().users;
    // A client cannot tell which avatar is its own without the user manager, so it gets none.
    if (client && !users)
    {
        return {};
    }
    const uint32_t user = client ? users->GetCurrentUserId() : 0;
    // The lowest id wins, so the choice does not depend on the registry's hash order.
    GameObjectPtr found;
    uint32_t foundId = 0;
    for (const auto& [id, object] : GAMEOBJECTMANAGER().GetObjects())
    {
        // foundId counts only once something is found, so the first match is taken whatever its
        // id.
        if (!object || !FlagOf(*object, AVATAR) || (found && id >= foundId))
        {
            continue;
        }
        // Outside the client role the user is not compared: of avatars 7 and 3, 3 is returned. A
        // missing USERID reads as user 0.
        if (client && VariableOr<uint32_t>(*object, USERID, 0) != user)
        {
            continue;
        }
        found = object;
        foundId = id;
    }
    return found;
}
