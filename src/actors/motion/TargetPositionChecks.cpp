/*
 * Decides whether an actor may stand at a path-mesh position to play an animation, and builds the
 * reachability tests for objects on that answer. CheckTargetPosition is the core: quick refusals
 * and allowances come first, then the tests of the place itself, then those that concern the
 * interactor. CanReachSpot adds a path search to it, and CanReachInteractor feeds it door points
 * first and the object's own interaction points after them. HasFreeInteractionPoint goes round the
 * core and asks only for overlap at the four sides. No answer is kept between calls.
 */
#include "actors/motion/TargetPositionChecks.h"

#include "actors/actor/ActorModes.h"
#include "actors/actor/ActorQueries.h"
#include "actors/messages/ObjectChangeBroadcast.h"
#include "actors/motion/NavigationDispatch.h"
#include "actors/motion/ObjectMotion.h"
#include "ai/codes/AnimCodes.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "engine/main/math/MathHelpers.h"
#include "objects/GameObjectManager.h"
#include "objects/HandleReads.h"
#include "objects/HotVariables.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "park/world/PathInterpolatorLink.h"

#include <cmath>
#include <set>
#include <vector>

namespace {
// The range tests must come before the table read: a negative code cast to size_t would index far
// outside Kind. Codes from 700 up never count as seated here, whatever kind the table gives them.
bool IsSeatedCode(AnimCode code)
{
    return code >= 0 && code < 700 && code < AnimCodes::kCount &&
           AnimCodes::Kind[size_t(code)] == AnimCodes::kindSeated;
}

// Animations that may be played next to anything once the place is free.
bool IsFreeStandingCode(AnimCode code)
{
    // 120 has no name in the code table.
    switch (int32_t(code))
    {
    case ANIM_NONE:
    case ANIM_STAND:
    case ANIM_WAIT:
    case 120:
    case ANIM_AMUSED:
    case ANIM_IMPRESS:
    case ANIM_WATCH:
        return true;
    default:
        return false;
    }
}

// Empty for an object without the variable, so callers need no null test.
String CollisionType(const GameObject& actor)
{
    const String* kind = actor.FindVariableQuiet<String>(COLLISIONTYPE);
    return kind ? *kind : String();
}

// The shape family an actor is tested in: none indoors, the water animals'
// in water mode, else its own collision type.
String ContextName(const GameObject& actor)
{
    if (actor.GetFlag(INDOOR))
    {
        return String();
    }
    return actor.GetFlag(WATERMODE) ? String("wanimal") : CollisionType(actor);
}

// Zero extents for an object without the variable. In this file x is the reach ahead of the actor,
// y goes into the line tests, and y and z are compared with a door's.
NiPoint3 Dimension(const GameObject& object)
{
    const NiPoint3* dimension = object.FindVariableQuiet<NiPoint3>(DIMENSION);
    return dimension ? *dimension : NiPoint3(0.0f, 0.0f, 0.0f);
}

// Id 0 stands for no object and gives a null handle without asking the manager.
GameObjectPtr FindObject(uint32_t id)
{
    return id ? GAMEOBJECTMANAGER().FindObject(id) : GameObjectPtr();
}

cPosition MeshPositionAt(float x, float y)
{
    return COLLISIONSYSTEM().PositionForPointF(x, y);
}

// The first obstacle on the line is none or one of the accepted objects.
bool IsLineClear(const String& context, const GameObjectPtr& actor, const cPosition& from,
                 const cPosition& to, bool collision, const GameObjectPtr& accepted,
                 const GameObjectPtr& alsoAccepted = GameObjectPtr())
{
    const GameObjectPtr blocker = COLLISIONSYSTEM().FirstColliderBetween(
        context, actor, from, to, Dimension(*actor).y, collision);
    return !blocker || blocker == accepted || (alsoAccepted && blocker == alsoAccepted);
}

// An actor used as an interactor must stand on the ground, idle or busy
// with this actor or a ground spot.
bool IsActorInteractorFree(const GameObject& actor, const GameObjectPtr& other)
{
    if (other->GetFlag(INDOOR) || !GetGravityMode(other) || IsInTransitionAnimation(other) ||
        IsAnimationOfKind7(other))
    {
        return false;
    }
    // 0 is idle, and an id with a ground layer names a spot on the ground. For actor 12, an
    // INTERACTORID of 12 is free, while 57 is free only if 57 has a ground layer.
    const uint32_t busyWith = other->GetVariable<uint32_t>(INTERACTORID);
    return busyWith == 0 || busyWith == actor.id ||
           GroundLayerOfInteractorId(int32_t(busyWith)) != 0;
}

// A jump or a climb onto a parent must land on a free place with a clear
// line to the interactor. Unknown when the animation has no path.
bool CheckLanding(const GameObjectPtr& actor, const cPosition& position, float heading,
                  const GameObjectPtr& interactor, AnimCode code, bool collision, bool& landed)
{
    // The climb is asked for as ANIM_PARENT, but its path is looked up under ANIM_ENTERPARENT.
    const AnimCode pathCode = code == ANIM_PARENT ? ANIM_ENTERPARENT : code;
    const PathInterpolatorLink* path = GetAnimationPathInterpolator(actor, pathCode);
    // landed tells whether a landing could be worked out at all. When it is false, the returned
    // true decides nothing and the caller goes on with its other tests.
    landed = path != nullptr;
    if (!path)
    {
        return true;
    }
    // The path's end point is an offset from the start, so it is turned by the heading before it
    // gives a place on the mesh.
    NiPoint3 landing;
    RotateOffsetAboutZ(NiPoint3(float(position.x), float(position.y), 0.0f), landing, heading,
                       path->GetEndPoint());
    CollisionSystemImpl& collisions = COLLISIONSYSTEM();
    const String context = ContextName(*actor);
    const cPosition landingPosition = MeshPositionAt(landing.x, landing.y);
    if (!collisions.IsPathPositionValid(landingPosition) ||
        collisions.TestAgentCollisionAt(context, actor, landingPosition, collision))
    {
        return false;
    }
    if (!interactor)
    {
        return true;
    }
    const NiPoint3& at = interactor->GetVariable<NiPoint3>(TRANSLATION);
    const cPosition interactorPosition = MeshPositionAt(at.x, at.y);
    return collisions.IsPathPositionValid(interactorPosition) &&
           IsLineClear(context, actor, landingPosition, interactorPosition, collision, interactor);
}

// A single-seat mountable taken by another actor.
bool IsSeatTaken(const GameObject& actor, const GameObjectPtr& seat)
{
    // A seat with a PARENTID belongs to a carrier, and overlaps are gathered around that carrier.
    // A seat without the variable is its own carrier; a parent that is not found, id 0 included,
    // leaves the seat free.
    const uint32_t* parentId = seat->FindVariableQuiet<uint32_t>(PARENTID);
    GameObjectPtr carrier = parentId ? FindObject(*parentId) : seat;
    if (!carrier)
    {
        return false;
    }
    std::set<int32_t> ids;
    COLLISIONSYSTEM().CollectOverlappingObjects(carrier, ids, true, false);
    for (const int32_t id : ids)
    {
        // Overlap alone does not take the seat: the other actor's INTERACTORID must name this very
        // seat, so a rider on another seat of the same carrier does not count.
        const GameObjectPtr other = FindObject(uint32_t(id));
        if (other && other.Get() != &actor && other->GetFlag(ACTOR) &&
            other->GetVariable<uint32_t>(INTERACTORID) == seat->id)
        {
            return true;
        }
    }
    return false;
}

// The check and, unless skipped, a path that ends at the position.
bool CanReachSpot(const GameObjectPtr& actor, const cPosition& position, float heading,
                  const GameObjectPtr& interactor, AnimCode code, bool skipPathTest, float& length)
{
    // With collision false, the seat test at the end of CheckTargetPosition does not run for
    // reachability questions.
    if (!CheckTargetPosition(actor, position, heading, interactor, code, false))
    {
        return false;
    }
    // The path search comes last, after the position has passed. With skipPathTest nothing writes
    // length, which keeps the value the caller gave it.
    return skipPathTest ||
           COLLISIONSYSTEM().MeasurePathTo(actor, CollisionType(*actor), position, length);
}

// The doors through which the object is entered; inside tells from which side.
std::vector<uint32_t> CandidateDoors(const GameObjectPtr& actor, const GameObjectPtr& object,
                                     bool& inside)
{
    std::vector<uint32_t> doors;
    const auto addLinkedDoors = [&doors](const GameObjectPtr& building) {
        for (int32_t n = 0;; ++n)
        {
            // Linked doors are numbered from 0 and the first missing one ends the list: with two
            // doors, n = 2 gives 0 and the loop returns.
            const uint32_t door = FindLinkedObjectWithFlag(building, DOOR, n);
            if (!door)
            {
                return;
            }
            doors.push_back(door);
        }
    };
    inside = actor->GetFlag(INDOOR);
    // A catwalk is kept out of the building and door branches, so one that also carries those
    // flags still reaches its own branches below.
    const bool catwalk = object->GetFlag(CATWALK);
    if (object->GetFlag(BUILDING) && !object->GetFlag(TRAP) && !catwalk)
    {
        addLinkedDoors(object);
    }
    else if (object->GetFlag(DOOR) && !catwalk)
    {
        doors.push_back(object->id);
    }
    else if (catwalk && !object->GetFlag(FEEDER) && inside)
    {
        // This may add 0 when the catwalk has no door; CanReachInteractor gets a null door for it
        // and passes on.
        doors.push_back(FindLinkedObjectWithFlag(object, DOOR, 0));
    }
    else if (catwalk && object->GetFlag(FEEDER))
    {
        // A feeder on a catwalk is entered from inside wherever the actor is. Its doors are found
        // in steps: feeder to fence, fence to building, building to doors. A gap in that chain
        // leaves the list empty.
        inside = true;
        const GameObjectPtr fence = FindObject(FindLinkedObjectWithFlag(object, FENCE, 0));
        if (fence && fence->GetFlag(CATWALK))
        {
            const GameObjectPtr building = FindObject(FindLinkedObjectWithFlag(fence, BUILDING, 0));
            if (building)
            {
                addLinkedDoors(building);
            }
        }
    }
    return doors;
}
} // namespace

bool CheckTargetPosition(GameObjectPtr actor, const cPosition& position, float heading,
                         GameObjectPtr interactor, AnimCode code, bool collision)
{
    // The actor's variables through handles: an actor step asks several times.
    if (!actor || !HotFlag<ACTOR>(*actor) || IsRecordReplaying())
    {
        // During a replay every position is refused, as it is without an actor.
        return false;
    }
    GameObject& self = *actor;
    // A seated actor changing between seated animations, and hanging, are
    // always allowed.
    static constinit auto animation = VariableHandle<AnimCode>::OfKeyword(ANIMATION);
    if ((IsSeatedCode(VariableThrough(self, animation)) && IsSeatedCode(code)) || code == ANIM_HANG)
    {
        // This passes before any collision test, so a seated actor may change its pose even where
        // the place overlaps something.
        return true;
    }
    CollisionSystemImpl& collisions = COLLISIONSYSTEM();
    const bool outdoors = !HotFlag<INDOOR>(self);
    // Most targets asked for fail the stand test: it comes before the context name is made.
    if (outdoors && !collisions.CanStandAt(
                        code, actor, NiPoint3(float(position.x), float(position.y), 0.0f), heading))
    {
        return false;
    }
    const String context = ContextName(self);
    if (outdoors)
    {
        if (collisions.TestAgentCollisionAt(context, actor, position, collision))
        {
            return false;
        }
        if (interactor && interactor->GetFlag(DOOR))
        {
            // The actor must fit through the door in both y and z; equal sizes still pass.
            const NiPoint3 size = Dimension(self);
            const NiPoint3 doorSize = Dimension(*interactor);
            if (size.y > doorSize.y || size.z > doorSize.z)
            {
                return false;
            }
        }
    }
    // The tests so far concern the place alone. Without an interactor, or for an animation that
    // needs none, they are enough.
    if (!interactor || IsFreeStandingCode(code))
    {
        return true;
    }
    // An interactor whose parent is this actor needs no line, landing or seat test.
    const uint32_t* parentId = interactor->FindVariableQuiet<uint32_t>(PARENTID);
    if (parentId && *parentId == self.id)
    {
        return true;
    }
    if (interactor->GetFlag(ACTOR) && !IsActorInteractorFree(self, interactor))
    {
        return false;
    }
    // For a door, the line ahead may also end in the building it belongs to. For other interactors
    // this stays null and only the interactor itself is accepted.
    GameObjectPtr building;
    if (interactor->GetFlag(DOOR))
    {
        building = FindObject(FindLinkedObjectWithFlag(interactor, BUILDING, 0));
    }
    // Without a definite heading there is no front to look at, so the line and landing tests are
    // left out and only the seat test remains.
    if (heading >= 0.0f)
    {
        // The point one reach ahead. The sine is subtracted, so y falls as the heading grows from
        // 0: at (1000, 500) with reach 60 and heading pi/2 the front is (1000, 440).
        const float reach = Dimension(self).x;
        const cPosition front = MeshPositionAt(float(position.x) + reach * std::cos(heading),
                                               float(position.y) - reach * std::sin(heading));
        if (!collisions.IsPathPositionValid(front) ||
            !IsLineClear(context, actor, position, front, collision, interactor, building))
        {
            return false;
        }
        if (code == ANIM_JUMP || code == ANIM_PARENT)
        {
            bool landed = false;
            const bool clear =
                CheckLanding(actor, position, heading, interactor, code, collision, landed);
            // A landing that could be worked out is the final answer, and the seat test below is
            // not asked.
            if (landed)
            {
                return clear;
            }
        }
    }
    // Only mountables without MAXINTERACTORCOUNT are closed by a single occupant.
    if (collision && interactor->GetFlag(MOUNTABLE) &&
        !interactor->HasVariableKey(MAXINTERACTORCOUNT) && IsSeatTaken(self, interactor))
    {
        return false;
    }
    return true;
}

bool CanReachPosition(GameObjectPtr actor, const cPosition& position, float heading, AnimCode code,
                      float& length)
{
    // Zeroed before anything can fail, so a refusal never leaves the caller's old length behind.
    length = 0.0f;
    return actor && CanReachSpot(actor, position, heading, GameObjectPtr(), code, false, length);
}

bool CanReachInteractor(GameObjectPtr actor, GameObjectPtr object, AnimCode code, float& length,
                        bool skipPathTest)
{
    if (!actor)
    {
        return false;
    }
    // Without an actor length stays untouched; from here on it is 0 until a path is measured.
    length = 0.0f;
    if (!object)
    {
        return true;
    }
    bool inside = false;
    // The first door that passes decides, with the door as interactor and ANIM_GODOOR in place of
    // the asked code. When no door passes, the object's own points are still tried.
    for (const uint32_t id : CandidateDoors(actor, object, inside))
    {
        const GameObjectPtr door = FindObject(id);
        cPosition position;
        float heading = -1.0f;
        if (door && GetDoorPoint(actor, door, inside, position, heading) &&
            CanReachSpot(actor, position, heading, door, ANIM_GODOOR, skipPathTest, length))
        {
            return true;
        }
    }
    cPosition position;
    float heading = -1.0f;
    // A point that the object supplies itself is the only one tried: a refusal there is not
    // followed by the four sides.
    if (GetInteractorPoint(position, heading, actor, object, code))
    {
        return CanReachSpot(actor, position, heading, object, code, skipPathTest, length);
    }
    // The first side that passes wins. The path search is the last condition, so a side that is
    // not allowed or has no point costs none.
    for (int32_t side = 0; side < 4; ++side)
    {
        if (IsInteractionSideAllowed(object, code, side) &&
            COLLISIONSYSTEM().GetInteractionPoint(actor, object, side, 1, 0, position, heading) &&
            CanReachSpot(actor, position, heading, object, code, skipPathTest, length))
        {
            return true;
        }
    }
    return false;
}

bool HasFreeInteractionPoint(GameObjectPtr actor, GameObjectPtr object, AnimCode code)
{
    if (!actor || !object)
    {
        return false;
    }
    // ContextName is not used here, so being indoors or in water mode does not change the shapes
    // tested.
    const String context = code == ANIM_WATCH ? String("fencetool") : CollisionType(*actor);
    CollisionSystemImpl& collisions = COLLISIONSYSTEM();
    for (int32_t side = 0; side < 4; ++side)
    {
        cPosition position;
        float heading = -1.0f;
        // Only overlap is asked for, with no stand, line or path test: true means there is room at
        // a side, not that the actor can get there.
        if (IsInteractionSideAllowed(object, code, side) &&
            collisions.GetInteractionPoint(actor, object, side, 1, 0, position, heading) &&
            !collisions.TestAgentCollisionAt(context, actor, position, false))
        {
            return true;
        }
    }
    return false;
}
