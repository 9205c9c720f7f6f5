/*
 * Starts the moves and turns of a visitor that strolls, is blocked, flees, riots or passes a
 * bridge, tunnel or catwalk. Fleeing and rioting share one walk over candidate lists stored on the
 * visitor, each supplying its own test and move, and the first entry that leads to a move ends the
 * walk. Most functions answer true when they have dealt with the visitor, so a caller can try
 * something else on false. The reaction to a blocked move reports through the visitor's target
 * state and the animation code instead.
 */
#include "actors/visitor/VisitorWalking.h"

#include "actors/actor/ActorModes.h"
#include "actors/actor/ActorQueries.h"
#include "actors/actor/ActorVariables.h"
#include "actors/actor/ObjectValues.h"
#include "actors/candidates/CandidateList.h"
#include "actors/candidates/InfluenceSearchArea.h"
#include "actors/motion/LastWayCells.h"
#include "actors/motion/PathPlanners.h"
#include "actors/motion/PlacementMoves.h"
#include "actors/motion/TargetHelpers.h"
#include "actors/motion/TransformHelpers.h"
#include "actors/visitor/VisitorAIController.h"
#include "actors/visitor/VisitorDirection.h"
#include "actors/visitor/VisitorNeeds.h"
#include "ai/AITime.h"
#include "ai/codes/NeedCodes.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "objects/GameObjectManager.h"
#include "objects/HotVariables.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
// One 180th: multiplied by kPi it converts degrees to radians.
constexpr float kDegree = 0.0055555557f;
// How far a blocked visitor looks for a free place to step aside to.
constexpr float kStepAsideRange = 200.0f;
// A flight direction is taken only when it is free this far.
constexpr float kFlightClearance = 10.0f;
constexpr int32_t kFreeWayCellDepth = 3;
constexpr float kRiotSatisfaction = 0.5f;

// Walks the id list from its head; visit answers true to stop there. The
// collision system's stop flag is cleared before each entry and ends the walk
// once a path search sets it; the cursor wraps after each entry.
template <typename Visit>
bool WalkVisitorList(const GameObjectPtr& visitor, const CandidateListKeys& keys, Visit visit)
{
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    const std::optional<CandidateList<uint32_t>> first =
        CandidateList<uint32_t>::WithEntries(*visitor, keys);
    // The length is fixed at the start, so entries added during the walk do not prolong it.
    const size_t size = first ? first->Size() : 0;
    for (size_t index = 0; index < size; ++index)
    {
        collision.SetSearchExhausted(false);
        // The list is built anew for each entry because visit may change the visitor's variables;
        // the check below stops the walk if the list has shrunk meanwhile.
        const CandidateList<uint32_t> list(*visitor, keys);
        if (index >= list.Size())
        {
            break;
        }
        // Entries with a value of 0 or less are passed over without looking up their object.
        if (list.ValueAt(index) > 0.0f)
        {
            GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(list.At(index));
            if (object && visit(object))
            {
                return true;
            }
        }
        CandidateList<uint32_t>(*visitor, keys).Wrap();
        if (collision.IsSearchExhausted())
        {
            break;
        }
    }
    return false;
}

// The first of TUNNEL, BRIDGE and CATWALK set on the object; 0 when none.
HashKey TraversalKind(const GameObject& object)
{
    // The order matters for an object with several flags: a tunnel that is also a bridge is
    // treated as a tunnel.
    for (const HashKey kind : {TUNNEL, BRIDGE, CATWALK})
    {
        if (FlagOf(object, kind))
        {
            return kind;
        }
    }
    return 0;
}
} // namespace

// Falls back step by step: the preferred direction, a nearby free way cell, then a computed turn.
// Every path returns true, so the caller cannot learn from the result which one was taken.
bool StrollOnWays(const GameObjectPtr& visitor)
{
    const AnimCode animation = HotOr<ANIMATION, AnimCode>(*visitor, ANIM_NONE);
    // A turn in progress is left to finish; starting another here would replace it.
    if (animation == ANIM_TURNLEFT || animation == ANIM_TURNRIGHT)
    {
        return true;
    }
    if (!ChoosePreferredDirection(visitor))
    {
        const cPosition cell =
            FindFreeWayCell(visitor, VariableOr<GameInt>(*visitor, CELL, -1), kFreeWayCellDepth);
        if (cell.cell != -1 && MoveToPositionDirect(visitor, cell, -1.0f, ANIM_STAND, false))
        {
            // The visitor now heads for a cell, so the stored direction is set to -1, which the
            // test below reads as none.
            StoreIfPresent<float>(*visitor, PREFERREDDIRECTION, -1.0f);
            return true;
        }
    }
    const float preferred = HotOr<PREFERREDDIRECTION, float>(*visitor, -1.0f);
    if (preferred >= 0.0f && TurnToTarget(visitor, preferred, ANIM_WALK, GameObjectPtr(), 0))
    {
        return true;
    }
    // A pseudo-random turn within 0.75 pi either side of the current heading.
    const NiPoint3 translation = PointOf(*visitor, TRANSLATION);
    // The turn is derived from tick count and position rather than drawn, so visitors at different
    // places turn differently in the same tick. A remainder of 0.75 pi keeps the heading.
    const auto ticks = static_cast<float>(AITIME().GetCount());
    float angle = PointOf(*visitor, ROTATION).z - 0.75f * kPi +
                  std::fmod(ticks * translation.x * translation.y * 0.01f, 1.5f * kPi);
    WrapAngle(angle);
    TurnToTarget(visitor, angle, ANIM_WALK, GameObjectPtr(), 0);
    return true;
}

// In the decide state and outdoors the visitor turns to the free heading, or steps aside if it
// already faces it. In any other state, or indoors, it only tries to step aside.
void DirectVisitorToObject(VisitorAIController& controller, const GameObjectPtr& visitor,
                           const GameObjectPtr& other, float heading, int32_t& code)
{
    if (!visitor || !other)
    {
        return;
    }
    const auto stepAside = [&]() {
        // A named object, so that it lives until the lambda returns and spans the search for a
        // place.
        const InfluenceSearchArea area(controller, visitor);
        if (MoveToNearestPosition(visitor, visitor->GetVariable<cPosition>(POSITION),
                                  kStepAsideRange, ANIM_STAND))
        {
            controller.StartWalking(visitor, false);
            VisitorAIController::SetTargetState(visitor, VisitorAIController::kMovingState);
            return true;
        }
        return false;
    };
    if (VisitorAIController::GetTargetState(visitor) != VisitorAIController::kDecideState ||
        FlagOf(*visitor, INDOOR))
    {
        if (!stepAside())
        {
            // With no place to step to, the visitor returns to the decide state, so an outdoor
            // visitor blocked again can take the turning branch below.
            VisitorAIController::SetTargetState(visitor, VisitorAIController::kDecideState);
        }
        return;
    }
    const float* tolerance = visitor->FindVariableQuiet<float>(TURNTOLERANCE);
    if (heading >= 0.0f && tolerance)
    {
        float delta = heading - GetObjectHeading(visitor);
        // Turning would change nothing when the visitor already faces the free heading, so a step
        // aside is tried first.
        if (delta == 0.0f && stepAside())
        {
            return;
        }
        WrapAngle(delta);
        // Brings the difference to the shorter way round: 1.9 pi becomes -0.1 pi, a small turn
        // instead of nearly a full circle.
        if (delta > kPi)
        {
            delta -= 2.0f * kPi;
        }
        // TURNTOLERANCE is in degrees; a tolerance of 45 allows a difference of up to a quarter of
        // pi.
        if (std::fabs(delta) <= kPi * kDegree * *tolerance)
        {
            TurnToTarget(visitor, heading, ANIM_WALK, GameObjectPtr(), 0);
            // Within the tolerance the rotation is set at once, and the code tells the caller that
            // the visitor goes on walking.
            SetObjectRotation(visitor, heading);
            code = ANIM_WALK;
            return;
        }
    }
    const NiPoint3 zero(0.0f, 0.0f, 0.0f);
    SetActorMoveTargetWithGravity(visitor, zero, zero, ANIM_STAND);
    TurnToTarget(visitor, heading, ANIM_WALK, GameObjectPtr(), 0);
}

bool FleeFromThreat(VisitorAIController& controller, const GameObjectPtr& visitor)
{
    // Most visitors list no threat: the rest of the flight's tests are not needed then.
    if (!HasCandidateEntries<LISTESCAPE>(*visitor))
    {
        return false;
    }
    const AnimCode animation = VariableOr<AnimCode>(*visitor, ANIMATION, ANIM_NONE);
    // A visitor already running or hurt is not redirected, so a flight is not restarted on each
    // call.
    if (!GetGravityMode(visitor) || animation == ANIM_RUN || animation == ANIM_HURT ||
        FlagOf(*visitor, INDOOR))
    {
        return false;
    }
    const float escape = VariableOr<float>(*visitor, ESCAPEDISTANCE, 0.0f);
    return WalkVisitorList(
        visitor, {LISTESCAPE, LISTESCAPEVALUE, LISTESCAPEPOS}, [&](const GameObjectPtr& threat) {
            const cPosition at = threat->GetVariable<cPosition>(POSITION);
            // Squared distances are compared, which avoids a root. A missing ESCAPEDISTANCE reads
            // as 0 and leaves only threats at distance 0.
            if (!controller.TestObjectPair(visitor, threat) ||
                static_cast<double>(
                    SquaredCellDistance(at, visitor->GetVariable<cPosition>(POSITION))) >
                    static_cast<double>(escape) * escape)
            {
                return false;
            }
            const float* runSpeed =
                visitor->FindVariableQuiet<float>(NeedCodes::SpeedKey[NEED_RUN]);
            // The search reaches beyond the escape distance by twice the run speed: 10 and a speed
            // of 4 give 18. Without a run speed the escape distance is doubled to 20.
            const float distance = escape + (runSpeed ? 2.0f * *runSpeed : escape);
            if (MoveToNearestPosition(visitor, at, distance, ANIM_STAND))
            {
                return true;
            }
            float direction =
                WrappedAngle(GetObjectHeading(visitor) + (DrawUniformReal() - 0.5f) * kPi);
            // If the drawn heading is blocked, the opposite one is tried. With both blocked this
            // threat is given up and the walk goes on to the next.
            if (IsDirectionBlocked(visitor, direction, kFlightClearance, 0.0f))
            {
                direction = WrappedAngle(direction + kPi);
                if (IsDirectionBlocked(visitor, direction, kFlightClearance, 0.0f))
                {
                    return false;
                }
            }
            TurnToTarget(visitor, direction, ANIM_RUN, GameObjectPtr(), 0);
            return true;
        });
}

// Sends a dissatisfied rioter to the first listed fence that it can jump or break and that is near
// enough.
bool RiotAtFence(VisitorAIController& controller, const GameObjectPtr& visitor)
{
    const float* satisfaction = FindHot<SATISFACTION, float>(*visitor);
    if (!HotFlag<RIOTER>(*visitor) || !satisfaction || !(*satisfaction < kRiotSatisfaction))
    {
        return false;
    }
    const float jump = VariableOr<float>(*visitor, MAXJUMPHEIGHT, 0.0f);
    const float strength = VariableOr<float>(*visitor, STRENGTH, 0.0f);
    return WalkVisitorList(
        visitor, {LISTFENCE, LISTFENCEVALUE, LISTFENCEPOS}, [&](const GameObjectPtr& fence) {
            const float height = PointOf(*fence, DIMENSION).z;
            const float intact = 1.0f - VariableOr<float>(*fence, DECAY, 0.0f);
            // Decay lowers both hurdles. A fence of height 2 with DECAY 0.5 needs a jump of 2
            // instead of 4, and at the default STABILITY of 1 any strength above 0.5 breaks it.
            const bool jumpable = height * 2.0f * intact <= jump;
            const bool breakable = intact * VariableOr<float>(*fence, STABILITY, 1.0f) < strength;
            return (jumpable || breakable) && controller.IsNearObject(visitor, fence) &&
                   MoveToInteractor(visitor, fence, ANIM_NONE);
        });
}

bool ClimbStairs(const GameObjectPtr& visitor, const GameObjectPtr& bridge)
{
    // Only a bridge with a STAIRHEIGHT and fewer than two linked bridges is climbed. The bridge is
    // dereferenced here, so it must not be null.
    if (CountLinkedObjectsWithFlag(bridge, BRIDGE) >= 2 || !bridge->HasVariable<float>(STAIRHEIGHT))
    {
        return false;
    }
    cPosition point;
    float heading = -1.0f;
    return GetStairPoint(visitor, bridge, false, point, heading) &&
           MoveToPositionDirect(visitor, point, heading, ANIM_STAIRDOWN, false);
}

bool EnterTraversal(VisitorAIController& controller, const GameObjectPtr& visitor,
                    const GameObjectPtr& target)
{
    if (FlagOf(*target, BUILDING))
    {
        // A building whose need the visitor has satisfied is not passed through.
        float rating = 0.0f;
        const NeedCode need = NeedOfAnimation(controller.ChooseNeed(visitor, target, rating));
        // The building is refused only if the visitor holds a value for the need and its level is
        // above the threshold; without such a value it may pass.
        if (need != NEED_NONE && rating > 0.0f &&
            visitor->FindVariableQuiet<float>(NeedCodes::SatKey[need]) &&
            GetVisitorNeedLevel(visitor, need, 0.0f) > GetVisitorNeedThreshold(need))
        {
            return false;
        }
    }
    const HashKey kind = TraversalKind(*target);
    if (kind == 0)
    {
        return false;
    }
    // The passage entered is an object linked to the target that carries the same flag, so one
    // without such a link is refused.
    GameObjectPtr passage =
        GAMEOBJECTMANAGER().FindObject(FindLinkedObjectWithFlag(target, kind, 0));
    cPosition point;
    float heading = -1.0f;
    if (!passage || !GetTraversalEntry(visitor, passage, point, heading) ||
        !MoveToPositionDirect(visitor, point, heading, ANIM_GOINTRAVERSAL, false))
    {
        return false;
    }
    // Done only once the move is accepted, so a failed entry leaves the height alone. A bridge at
    // height 10 with an ENTRANCEHEIGHT of 2.5 puts the visitor at 12.5.
    if (kind == BRIDGE)
    {
        visitor->GetVariable<NiPoint3>(TRANSLATION).z =
            PointOf(*passage, TRANSLATION).z + VariableOr<float>(*passage, ENTRANCEHEIGHT, 0.0f);
    }
    return true;
}
