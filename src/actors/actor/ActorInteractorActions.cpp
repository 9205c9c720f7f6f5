/*
 * Carries out the action that an actor's animation code names at its interactor, and decides when
 * that action is over. StartActorAction checks the actor's place first, then branches on the code,
 * and the helpers answer with a new target, a walk, a target state or another animation code.
 * Passing a door or a traversal takes several rounds: each walk or target carries the code of its
 * next stage, which leads back into StartActorAction. Between rounds the progress is kept in
 * variables of the objects, such as INDOOR on the actor and INTERACTORCOUNT on the building. The
 * walk requests further down plan their path under a search budget and hand the actor to the
 * controller.
 */
#include "actors/actor/ActorInteractorActions.h"

#include "actors/actor/ActorController.h"
#include "actors/actor/ActorFeedback.h"
#include "actors/actor/ActorModes.h"
#include "actors/actor/ActorQueries.h"
#include "actors/actor/ActorVariables.h"
#include "actors/actor/ObjectValues.h"
#include "actors/candidates/InfluenceSearchArea.h"
#include "actors/messages/ObjectChangeBroadcast.h"
#include "actors/motion/PathPlanners.h"
#include "actors/motion/TargetHelpers.h"
#include "actors/motion/TargetPositionChecks.h"
#include "actors/motion/TransformHelpers.h"
#include "actors/visitor/VisitorNeeds.h"
#include "actors/visitor/VisitorShopChoice.h"
#include "ai/AISystemImpl.h"
#include "ai/codes/AnimCodes.h"
#include "ai/codes/NeedCodes.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "core/ErrorImpl.h"
#include "core/MTRand.h"
#include "core/StringConvert.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "park/ParkServices.h"
#include "park/economy/EcoSimLink.h"
#include "park/online/UserManagerLink.h"
#include "park/ui/AudioSystemLink.h"
#include "park/world/DoorPassageLink.h"
#include "parkdata/AppGameObject.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {

// Limits of the actions that end by time.
constexpr float kWaitSeconds = 20.0f;
// Used when the actor has no talk time variable of its own.
constexpr float kDefaultTalkSeconds = 2.0f;
// A swimming actor curves with a radius from this range, either way round.
constexpr double kMinSwimRadius = 300.0;
constexpr double kMaxSwimRadius = 5000.0;
// The animation code of a second kind of attack.
constexpr AnimCode kBiteCode = static_cast<AnimCode>(228);

const char16_t* const kLogSource = u"Source\\ActorInteractorActions";

// The handle starts empty and callers test it before use, since an id read from a missing variable
// arrives here as 0.
GameObjectPtr FindById(uint32_t id)
{
    GameObjectPtr object;
    GAMEOBJECTMANAGER().GetObject(id, object);
    return object;
}

// The state after an action: an actor indoors stays with its interactor, one outdoors decides
// afresh.
int32_t RestingState(const GameObject& actor)
{
    return FlagOf(actor, INDOOR) ? ActorController::kInteractorState
                                 : ActorController::kDecideState;
}

void StandWithoutInteractor(const GameObjectPtr& actor)
{
    SetActorInteractorTarget(actor, ANIM_STAND, GameObjectPtr(), 0, String());
}

// std::exchange hands back the old value, so the first call passes false and later ones true,
// which lets the log tell the first report from repeats.
void ReportMissingEconomy()
{
    static bool reported = false;
    ERRORLOG()
        .At(kLogSource, __LINE__)
        .Console(std::exchange(reported, true), "# not available", String("economy"));
}

// Writes only a variable the object already has; a missing one is neither created nor reported.
void SetFlagVariable(GameObject& object, HashKey key, bool value)
{
    if (bool* stored = object.FindVariableQuiet<bool>(key))
    {
        *stored = value;
    }
}

// Through a door or traversal: the far side of the object behind it.
void StepIntoTraversal(const GameObjectPtr& actor, const GameObjectPtr& interactor)
{
    if (!interactor)
    {
        return;
    }
    // The object behind the door is the one the interactor itself points to with its INTERACTORID.
    GameObjectPtr passage = FindById(VariableOr<uint32_t>(*interactor, INTERACTORID, 0));
    cPosition point;
    float heading = 0.0f;
    if (passage && GetPassagePoint(actor, passage, false, point, heading))
    {
        // ANIM_GOOUTTRAVERSAL with the passage as interactor is the next stage: once started as an
        // action it leads to LeaveTraversal.
        MoveToPosition(actor, point, heading, ANIM_GOOUTTRAVERSAL, passage, 0, true);
    }
}

// Out at the far end of a jamb, tunnel, bridge or catwalk into the next piece of it.
void LeaveTraversal(const GameObjectPtr& actor, const GameObjectPtr& interactor)
{
    if (!interactor)
    {
        return;
    }
    GameObjectPtr jamb = FindById(FindLinkedObjectWithFlag(interactor, JAMB, 0));
    // The actor must be on the same side of the jamb as the interactor; otherwise its target and
    // state stay as they are. Without a jamb this test is skipped.
    if (jamb &&
        AppGameObject::IsInFrontOf(jamb, actor) != AppGameObject::IsInFrontOf(jamb, interactor))
    {
        return;
    }
    // The first matching flag decides, in the order tunnel, bridge, catwalk. With none of them
    // kind stays 0, the count is 0 and the actor ends up standing at the interactor.
    HashKey kind = 0;
    for (const HashKey candidate : {TUNNEL, BRIDGE, CATWALK})
    {
        if (interactor->GetFlag(candidate))
        {
            kind = candidate;
            break;
        }
    }
    const uint32_t count = kind ? CountLinkedObjectsWithFlag(interactor, kind) : 0;
    for (uint32_t n = 0; n < count; ++n)
    {
        GameObjectPtr piece = FindById(FindLinkedObjectWithFlag(interactor, kind, int32_t(n)));
        cPosition point;
        float heading = 0.0f;
        // Pieces are tried in link order, and the first one with an entry and a walk to it wins.
        // The interactor counts as no candidate, or the actor could be sent back into the piece it
        // is leaving.
        if (!piece || piece == interactor || !GetTraversalEntry(actor, piece, point, heading) ||
            !MoveToPosition(actor, point, heading, ANIM_GOINTRAVERSAL, piece, 0, true))
        {
            continue;
        }
        // On a bridge the actor is lifted to the entrance level, with x and y kept: a piece at z
        // 120 with an ENTRANCEHEIGHT of 35 puts it at z 155. A missing height counts as 0.
        if (kind == BRIDGE)
        {
            NiPoint3 translation = PointOf(*actor, TRANSLATION);
            translation.z =
                PointOf(*piece, TRANSLATION).z + VariableOr<float>(*piece, ENTRANCEHEIGHT, 0.0f);
            SetObjectTranslation(translation, actor);
        }
        return;
    }
    // No piece could be entered, so the actor stays with the interactor it has reached.
    SetActorInteractorTarget(actor, ANIM_STAND, interactor, 0, String());
    StateMachine::SetTargetState(actor, ActorController::kInteractorState);
}

// The building an interactor belongs to: itself when it is one.
GameObjectPtr BuildingOf(const GameObjectPtr& interactor)
{
    if (!interactor || interactor->GetFlag(BUILDING))
    {
        return interactor;
    }
    return FindById(FindLinkedObjectWithFlag(interactor, BUILDING, 0));
}

// The interactor may be the building or something linked to it, such as a door. If no building is
// found, target and state are left alone.
void ArriveIndoor(const GameObjectPtr& actor, const GameObjectPtr& interactor)
{
    GameObjectPtr building = BuildingOf(interactor);
    if (building)
    {
        SetActorInteractorTarget(actor, ANIM_STAND, building, 0, String());
        StateMachine::SetTargetState(actor, ActorController::kInteractorState);
    }
}

// Decides on entry in a fixed order: the visitor limit comes before the fee, so a visitor at a
// full building is refused before any payment is asked for. With a limit of 20, a count of 19 goes
// on to the fee and a count of 20 is refused. A building without the limit variable takes any
// number. Staff skip the fee.
bool MayEnter(const GameObjectPtr& actor, const GameObjectPtr& building)
{
    if (!building)
    {
        return false;
    }
    const int32_t* limit = building->FindVariableQuiet<int32_t>(MAXINTERACTORCOUNT);
    if (actor->GetFlag(VISITOR) && limit &&
        VariableOr<int32_t>(*building, INTERACTORCOUNT, 0) >= *limit)
    {
        return false;
    }
    if (actor->GetFlag(STAFF))
    {
        return true;
    }
    EcoSimLink* ecoSim = PARKSERVICES().ecoSim;
    if (!ecoSim)
    {
        // Without an economy nobody can be charged, so entry is free rather than blocked.
        ReportMissingEconomy();
        return true;
    }
    return ecoSim->PayFacilityFee(actor, building);
}

void PlaceAt(const GameObjectPtr& actor, const cPosition& point, float heading)
{
    SetObjectPosition(point, actor);
    SetObjectRotation(actor, heading);
}

// Visitors are put inside at once or join the building, while other actors walk in. On entry code
// is already ANIM_STAND, set by StartActorAction, and it is replaced only when a walk begins.
void EnterThroughDoor(ActorController& controller, const GameObjectPtr& actor,
                      const GameObjectPtr& door, int32_t& code)
{
    GameObject& self = *actor;
    GameObjectPtr building = BuildingOf(door);
    cPosition point;
    float heading = 0.0f;
    if (!MayEnter(actor, building) || !GetDoorPoint(actor, door, true, point, heading))
    {
        StandWithoutInteractor(actor);
        return;
    }
    // Set ahead of the walk or the join; both failing branches below take it back, so a failed
    // entry leaves the actor outdoors.
    SetFlagVariable(self, INDOOR, true);
    if (!self.GetFlag(VISITOR))
    {
        if (MoveToPosition(actor, point, heading, ANIM_GOINDOOR, GameObjectPtr(), 0, true))
        {
            code = ANIM_WALK;
        }
        else
        {
            SetFlagVariable(self, INDOOR, false);
        }
        return;
    }
    bool joined = true;
    // A building without mount nodes has no place to join, so the visitor simply stands at the
    // door's inner point. Otherwise CanJoinObject decides whether there is room.
    if (!building->HasVariableKey(MOUNTNODECOUNTLIST))
    {
        StoreIfPresent<AnimCode>(self, ANIMATION, ANIM_STAND);
        SetActorInteractorTarget(actor, ANIM_STAND, building, 0, String());
        PlaceAt(actor, point, heading);
    }
    else
    {
        joined = controller.CanJoinObject(actor, building);
    }
    AddServiceEntertainment(actor, building);
    if (!joined)
    {
        SetFlagVariable(self, INDOOR, false);
        return;
    }
    // Reached by visitors only, as other actors have returned above. ArriveOutdoor takes the
    // visitor off INTERACTORCOUNT again, while the total is not lowered here. MayEnter compares
    // the first count with the limit, so entry and exit must stay paired.
    AddToCount(*building, INTERACTORCOUNT, 1);
    AddToCount(*building, INTERACTORCOUNTTOTAL, 1);
}

void LeaveThroughDoor(const GameObjectPtr& actor, const GameObjectPtr& door)
{
    GameObject& self = *actor;
    cPosition point;
    float heading = 0.0f;
    if (!GetDoorPoint(actor, door, false, point, heading))
    {
        return;
    }
    // Non-visitors walk out, and the door goes along as interactor for ArriveOutdoor.
    if (!self.GetFlag(VISITOR))
    {
        MoveToPosition(actor, point, heading, ANIM_GOOUTDOOR, door, 0, true);
        return;
    }
    StoreIfPresent<AnimCode>(self, ANIMATION, ANIM_STAND);
    const String type = VariableOr<String>(self, COLLISIONTYPE, String());
    // A cell of -1 means the point is on no cell, and it is tested first so that the collision
    // test gets a real position.
    const bool free =
        point.cell != -1 && !COLLISIONSYSTEM().TestAgentCollisionAt(
                                std::string_view(type.data(), type.size()), actor, point, false);
    if (free)
    {
        // The visitor is moved at once, and ANIM_GOOUTDOOR leaves the rest, clearing INDOOR and
        // lowering the count, to ArriveOutdoor.
        SetActorInteractorTarget(actor, ANIM_GOOUTDOOR, door, 0, String());
        PlaceAt(actor, point, heading);
    }
    else
    {
        // The way out is taken. The visitor keeps ANIM_GODOOR and is still INDOOR, so the next
        // start of this action comes back here and tries again.
        SetActorInteractorTarget(actor, ANIM_GODOOR, door, 0, String());
    }
}

void ArriveOutdoor(const GameObjectPtr& actor, const GameObjectPtr& interactor)
{
    // With a building itself as interactor the actor has not left: INDOOR and the count stay
    // untouched and it remains with the building.
    if (interactor && interactor->GetFlag(BUILDING))
    {
        SetActorInteractorTarget(actor, ANIM_STAND, interactor, 0, String());
        StateMachine::SetTargetState(actor, ActorController::kInteractorState);
        return;
    }
    SetFlagVariable(*actor, INDOOR, false);
    if (actor->GetFlag(VISITOR) && interactor)
    {
        // The interactor is the door here, and its linked building is the one whose count went up
        // on entry.
        if (GameObjectPtr building = FindById(FindLinkedObjectWithFlag(interactor, BUILDING, 0)))
        {
            AddToCount(*building, INTERACTORCOUNT, -1);
        }
    }
    StopActor(actor);
}

// Only animals and visitors can be hurt, and a victim already in the decay state is left in it,
// since the moving state set below would replace it.
void Attack(const GameObjectPtr& actor, const GameObjectPtr& victim)
{
    if (!victim || !(victim->GetFlag(ANIMAL) || victim->GetFlag(VISITOR)) ||
        StateMachine::GetTargetState(victim) == ActorController::kDecayState)
    {
        return;
    }
    SetActorInteractorTarget(victim, ANIM_HURT, actor, -1, String());
    StateMachine::SetTargetState(victim, ActorController::kMovingState);
    String* disease = victim->FindVariableQuiet<String>(DISEASE);
    // An illness the victim already has is kept. The message goes out only when "cut" is newly
    // set, so further attacks on the same injured victim post nothing.
    if (disease && disease->empty())
    {
        *disease = "cut";
        PostMessageForActor(u"injured", *victim);
    }
}

// The partner is stopped while the actor goes on acting; for ANIM_TALK the time limit in
// CheckActorActionEnd ends it. Without a partner nothing changes.
void Talk(const GameObjectPtr& actor, const GameObjectPtr& interactor)
{
    if (interactor)
    {
        StopActor(interactor);
        StateMachine::SetTargetState(actor, ActorController::kActingState);
    }
}

// The doors a walk may pass leave the collision map while the walk is planned.
class OpenDoorsForWalk
{
public:
    // Without an AI system or a door controller m_doors stays null, and the destructor then has
    // nothing to undo.
    explicit OpenDoorsForWalk(const GameObjectPtr& actor)
    {
        if (!Singleton<AISystemImpl>::Exists())
        {
            return;
        }
        m_doors = dynamic_cast<DoorPassageLink*>(AISYSTEM().GetController("door"));
        if (!m_doors)
        {
            return;
        }
        m_actor = actor;
        m_rider = RiderOf(actor);
        m_doors->UnblockDoorsFor(m_actor);
        if (m_rider)
        {
            m_doors->UnblockDoorsFor(m_rider);
        }
    }
    // Blocks again for the same actor and rider that were unblocked, so the planning must happen
    // within this object's scope.
    ~OpenDoorsForWalk()
    {
        if (!m_doors)
        {
            return;
        }
        m_doors->BlockDoorsFor(m_actor);
        if (m_rider)
        {
            m_doors->BlockDoorsFor(m_rider);
        }
    }
    // A copy would block the doors a second time, possibly while the walk is still being planned.
    OpenDoorsForWalk(const OpenDoorsForWalk&) = delete;
    OpenDoorsForWalk& operator=(const OpenDoorsForWalk&) = delete;

private:
    // The user's avatar when it sits on or rides the actor.
    static GameObjectPtr RiderOf(const GameObjectPtr& actor)
    {
        const UserManagerLink* users = PARKSERVICES().users;
        GameObjectPtr avatar = users ? users->GetAvatar() : GameObjectPtr();
        // The avatar counts as rider only if its animation is of the right kind and its interactor
        // is this very actor.
        if (!avatar || !IsAnimationOfKind7(avatar) ||
            VariableOr<uint32_t>(*avatar, INTERACTORID, 0) != actor->id)
        {
            return GameObjectPtr();
        }
        return avatar;
    }

    DoorPassageLink* m_doors = nullptr;
    GameObjectPtr m_actor;
    GameObjectPtr m_rider;
};
} // namespace

void StartActorSwimming(const GameObjectPtr& actor, const GameObjectPtr& interactor)
{
    if (!COLLISIONSYSTEM().IsInWater(actor))
    {
        StopActor(actor);
        StateMachine::SetTargetState(actor, ActorController::kDecideState);
        return;
    }
    if (interactor && interactor->GetFlag(CELLWATER))
    {
        MTRand& random = MTRAND();
        auto radius = static_cast<float>(random.NextRealBetween(kMaxSwimRadius, kMinSwimRadius));
        // The sign of the radius picks the side: a draw of 0 turns 1200 into -1200 and the actor
        // curves the other way.
        if (random.NextUpTo(1) == 0)
        {
            radius = -radius;
        }
        MoveOnCurve(actor, radius, ANIM_SWIM, GameObjectPtr(), 0);
    }
    // Also set when the interactor is no water cell and no curve was begun; CheckActorActionEnd
    // stops the swimming once the actor is out of water.
    StateMachine::SetTargetState(actor, ActorController::kActingState);
}

// The flow is guard, place check, then the branch on code. The door and traversal cases set code
// to ANIM_STAND before calling their helper, so the actor stands unless the helper picks something
// else, as EnterThroughDoor does with ANIM_WALK.
void StartActorAction(ActorController& controller, GameObjectPtr actor, GameObjectPtr interactor,
                      int32_t& code)
{
    if (!actor || IsAIGuardActive() ||
        StateMachine::GetTargetState(actor) == ActorController::kOutsideHoldState)
    {
        return;
    }
    GameObject& self = *actor;
    const cPosition here = VariableOr<cPosition>(self, POSITION, cPosition{});
    const float heading = PointOf(self, ROTATION).z;
    const bool asVisitor = VariableOr<String>(self, COLLISIONTYPE, String()) == "visitor";
    // If the place does not suit the action, the interactor is dropped and the actor stands,
    // outdoors in water with the matching water code.
    if (!CheckTargetPosition(actor, here, heading, interactor, static_cast<AnimCode>(code),
                             !asVisitor))
    {
        StandWithoutInteractor(actor);
        code = ANIM_STAND;
        if (!FlagOf(self, INDOOR) && COLLISIONSYSTEM().IsInWater(actor))
        {
            code = AnimCodes::ToWaterCode(ANIM_STAND);
        }
        return;
    }
    // These codes play on as given, with no change of target or state.
    if (code == ANIM_JUMP || (code >= 450 && code <= 489))
    {
        return;
    }
    GameObjectPtr rider;
    // The first child with an ACTORANIM variable is taken as rider; only the standing codes below
    // use it.
    for (const uint32_t childId : VariableOr<STDvector<uint32_t>>(self, CHILDIDLIST, {}))
    {
        GameObjectPtr child = FindById(childId);
        if (child && child->HasVariableKey(ACTORANIM))
        {
            rider = child;
            break;
        }
    }
    switch (code)
    {
    case ANIM_GOINTRAVERSAL:
        code = ANIM_STAND;
        StepIntoTraversal(actor, interactor);
        return;
    case ANIM_GOOUTTRAVERSAL:
        code = ANIM_STAND;
        LeaveTraversal(actor, interactor);
        return;
    case ANIM_GOINDOOR:
        code = ANIM_STAND;
        ArriveIndoor(actor, interactor);
        return;
    case ANIM_STARTSWIM:
        code = ANIM_SWIM;
        StartActorSwimming(actor, interactor);
        return;
    case ANIM_STARTEDWAYPOINT:
    case ANIM_FINISHEDWAYPOINT:
    case ANIM_REACHWAYPOINT:
        controller.WayPointAction(actor, interactor, static_cast<AnimCode>(code));
        return;
    case ANIM_GODOOR:
        code = ANIM_STAND;
        if (!interactor)
        {
            StandWithoutInteractor(actor);
        }
        else if (FlagOf(self, INDOOR))
        {
            LeaveThroughDoor(actor, interactor);
        }
        else
        {
            EnterThroughDoor(controller, actor, interactor, code);
        }
        return;
    case ANIM_GOOUTDOOR:
        code = ANIM_STAND;
        ArriveOutdoor(actor, interactor);
        return;
    case ANIM_WAIT:
        StateMachine::SetTargetState(actor, ActorController::kActingState);
        return;
    case ANIM_FIGHT:
    case kBiteCode:
        Attack(actor, interactor);
        return;
    case ANIM_RUN:
        // An actor whose target animation is itself ANIM_RUN just keeps running; otherwise the
        // code is handled like a talk with the interactor.
        if (GetTargetAnim(actor) == ANIM_RUN)
        {
            StateMachine::SetTargetState(actor, ActorController::kActingState);
        }
        else
        {
            Talk(actor, interactor);
        }
        return;
    case ANIM_TALK:
        Talk(actor, interactor);
        return;
    case ANIM_STAND:
    case ANIM_WSTAND:
        // When the mount comes to a stand, its rider lets go of its interactor as well.
        if (rider)
        {
            StandWithoutInteractor(rider);
        }
        break;
    default:
        break;
    }
    // An actor in the decay state must stay there, so no other state is requested for it.
    if (StateMachine::GetTargetState(actor) != ActorController::kDecayState)
    {
        // An action that serves a need (eating, drinking, resting) plays until its animation
        // ends; sent straight back to deciding, the actor would be stood up at once, before
        // its need was served at all.
        StateMachine::SetTargetState(actor,
                                     NeedOfAnimation(static_cast<AnimCode>(code)) != NEED_NONE
                                         ? ActorController::kActingState
                                         : RestingState(self));
    }
}

// True means the action goes on. The tests are ordered: a running or transition animation is never
// cut short, then a lost interactor ends any action, and only then do the limits of single codes
// count.
bool CheckActorActionEnd(GameObjectPtr actor, GameObjectPtr, AnimCode code)
{
    if (!actor)
    {
        return false;
    }
    if (IsAnimationRunning(actor) != 0.0f || IsInTransitionAnimation(actor))
    {
        return true;
    }
    GameObject& self = *actor;
    const float moveTime = VariableOr<float>(self, MOVETIME, 0.0f);
    const float talkLimit = self.FindVariableQuiet<float>(AnimCodes::TimeKey[ANIM_TALK])
                                ? VariableOr<float>(self, AnimCodes::TimeKey[ANIM_TALK], 0.0f)
                                : kDefaultTalkSeconds;
    // Returns false so that each ending below can stop the actor, request the state and report the
    // end in one statement.
    const auto stopAnd = [&actor](int32_t state) {
        StopActor(actor);
        StateMachine::SetTargetState(actor, state);
        return false;
    };
    if (!IsInteractorValid(actor))
    {
        return stopAnd(RestingState(self));
    }
    // The actor is already meant to stand, so only the state is requested and no stop is needed.
    if (GetTargetAnim(actor) == ANIM_STAND)
    {
        StateMachine::SetTargetState(actor, RestingState(self));
        return false;
    }
    // Waiting ends at exactly 20 seconds, whereas the talk limit below must be exceeded: with the
    // default, 2.0 seconds still goes on and 2.1 ends.
    if (code == ANIM_WAIT && moveTime >= kWaitSeconds)
    {
        return stopAnd(RestingState(self));
    }
    if (code == ANIM_SWIM && !COLLISIONSYSTEM().IsInWater(actor))
    {
        return stopAnd(ActorController::kDecideState);
    }
    if (code == ANIM_TALK && moveTime > talkLimit)
    {
        return stopAnd(ActorController::kDecideState);
    }
    return true;
}

void SwitchActorAnimationSound(GameObjectPtr actor, int32_t newCode, int32_t oldCode)
{
    AudioSystemLink* audio = PARKSERVICES().audio;
    if (!actor || !audio)
    {
        return;
    }
    // Codes of 0 or less and codes from kCount up give an empty key. The key is tested before
    // LoopSound is read, so that table is never indexed out of range.
    const auto soundKeyOf = [](int32_t code) -> HashKey {
        return code > 0 && code < AnimCodes::kCount ? AnimCodes::SoundKey[code] : HashKey{};
    };
    const HashKey oldKey = soundKeyOf(oldCode);
    // Only looping sounds need stopping, as they would go on without end; a single sound may play
    // out over the new animation.
    if (oldKey && AnimCodes::LoopSound[oldCode])
    {
        if (const AudioSystemLink::SoundId sound = audio->FindObjectSound(actor->id, oldKey))
        {
            audio->StopSound(sound);
        }
    }
    const HashKey newKey = soundKeyOf(newCode);
    if (newKey)
    {
        if (const AudioSystemLink::SoundId sound = audio->FindObjectSound(actor->id, newKey))
        {
            audio->PlayObjectSound(sound, *actor, AnimCodes::LoopSound[newCode]);
        }
    }
}

void GoActorToPoint(ActorController& controller, GameObjectPtr actor, const NiPoint3& point)
{
    if (!actor)
    {
        return;
    }
    bool walking = false;
    {
        // The search budget holds for this block only and is lifted before the walk is started
        // below.
        const InfluenceSearchArea area(controller, actor, kRequestedWalkSearchBudget);
        CollisionSystemImpl& collision = COLLISIONSYSTEM();
        // floor keeps negative coordinates on the right side of zero: -0.5 becomes -1, where a
        // plain cast would give 0.
        const cPosition cell = collision.PositionForPoint(
            static_cast<int32_t>(std::floor(point.x)), static_cast<int32_t>(std::floor(point.y)));
        if (cell.cell != -1 && collision.IsPathPositionValid(cell))
        {
            // Water mode is off while the path is planned and afterwards goes back to what
            // WATERNAVIGATOR says, whether or not a walk was found.
            SetWaterMode(actor, false);
            {
                // The inner block ends the door opening straight after planning, before the modes
                // are changed.
                const OpenDoorsForWalk doors(actor);
                walking = MoveToPositionDirect(actor, cell, -1.0f, ANIM_STAND, false);
            }
            if (walking)
            {
                SetWayMode(actor, false);
            }
            SetWaterMode(actor, FlagOf(*actor, WATERNAVIGATOR));
        }
    }
    if (walking)
    {
        StateMachine::SetTargetState(actor, ActorController::kMovingState);
    }
    // Also called when no walk was planned; the target state is then left as it was.
    controller.StartWalking(actor, true);
}

bool GoActorToObject(ActorController& controller, GameObjectPtr actor, GameObjectPtr target,
                     AnimCode code)
{
    if (!actor || !target)
    {
        return false;
    }
    const InfluenceSearchArea area(controller, actor, kRequestedWalkSearchBudget);
    SetWaterMode(actor, false);
    // When no walk can be planned, the water mode switched off above is restored before giving up.
    if (!MoveToInteractor(actor, target, code))
    {
        SetWaterMode(actor, FlagOf(*actor, WATERNAVIGATOR));
        return false;
    }
    // An animal that is already waiting is not given a new target, so it keeps the one it has.
    if (target->GetFlag(ANIMAL) && GetTargetAnim(target) != ANIM_WAIT)
    {
        // The animal waits for the actor.
        SetActorInteractorTarget(target, ANIM_WAIT, actor, -1, String());
        StateMachine::SetTargetState(target, ActorController::kMovingState);
    }
    controller.StartWalking(actor, false);
    StateMachine::SetTargetState(actor, ActorController::kMovingState);
    return true;
}

// The interactor names the action in its INTERACTORANIM; without that variable it cannot be used
// and the result is false.
bool UseActorInteractorIndoor(GameObjectPtr actor, GameObjectPtr interactor)
{
    if (!actor || !interactor)
    {
        return false;
    }
    const AnimCode* action = interactor->FindVariableQuiet<AnimCode>(INTERACTORANIM);
    if (!action)
    {
        return false;
    }
    const AnimCode code = *action;
    const NeedCode need = NeedOfAnimation(code);
    const GameObject& self = *actor;
    // A need satisfied beyond its threshold refuses the action: with a threshold of 80, a value of
    // 85 is refused and 80 is not. A missing value counts as 0, so the action goes ahead.
    if (need != NEED_NONE &&
        VariableOr<float>(self, NeedCodes::SatKey[need], 0.0f) > NeedCodes::Threshold[need])
    {
        return false;
    }
    cPosition cell;
    float heading = -1.0f;
    GetIndoorInteractionPoint(self, *interactor, cell, heading);
    MoveToPosition(actor, cell, heading, code, interactor, 0, true);
    return true;
}

void GetIndoorInteractionPoint(const GameObject& actor, const GameObject& interactor,
                               cPosition& position, float& heading)
{
    position = FlagOf(interactor, INTERACTINDOORCENTER)
                   ? VariableOr<cPosition>(interactor, POSITION, cPosition{})
                   : VariableOr<cPosition>(actor, POSITION, cPosition{});
    heading = PointOf(interactor, ROTATION).z;
    // This flag wins over left and right, and -1 leaves the heading open.
    if (FlagOf(interactor, INTERACTINDOORREVERSE))
    {
        heading = -1.0f;
        return;
    }
    // Left adds three quarters of a turn and right one quarter. With the interactor at pi, right
    // gives 1.5 pi and left 2.5 pi, which is the same direction as 0.5 pi.
    if (FlagOf(interactor, INTERACTINDOORLEFT))
    {
        heading += 1.5f * std::numbers::pi_v<float>;
    }
    else if (FlagOf(interactor, INTERACTINDOORRIGHT))
    {
        heading += 0.5f * std::numbers::pi_v<float>;
    }
    if (heading >= 0.0f)
    {
        WrapAngle(heading);
    }
}
