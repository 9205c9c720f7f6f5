/*
 * Drives actors through a numbered state machine and answers questions about their position and
 * influence radius. An update sets the indication and then becomes an event: SendEvent performs a
 * pending state change, calls the handler of the current state, falls back to the default state,
 * and performs the change the handlers asked for. The base cycle runs from deciding to moving,
 * then back to deciding or, indoors, on to the interactor and acting states. The work of walking,
 * needs and feedback is passed on to free functions. FindNavigator maps controller names to
 * controllers through one shared cache, which Initialize clears and the destructor purges.
 */
#include "actors/actor/ActorController.h"

#include "actors/actor/ActorFeedback.h"
#include "actors/actor/ActorInteractorActions.h"
#include "actors/actor/ActorModes.h"
#include "actors/actor/ActorNeeds.h"
#include "actors/actor/ActorQueries.h"
#include "actors/actor/ActorVariables.h"
#include "actors/actor/ObjectValues.h"
#include "actors/candidates/InfluenceSearchArea.h"
#include "actors/messages/ObjectChangeBroadcast.h"
#include "actors/motion/NavigatorCache.h"
#include "actors/motion/PathPlanners.h"
#include "actors/motion/TargetHelpers.h"
#include "actors/motion/WalkingMoves.h"
#include "ai/AISystemImpl.h"
#include "ai/CDateImpl.h"
#include "app/events/EventSystem.h"
#include "core/ApplicationFlags.h"
#include "core/KeyNames.h"
#include "objects/GameObjectManager.h"
#include "objects/HandleReads.h"
#include "objects/HotVariables.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "objects/variables/VariableHandle.h"
#include "parkdata/AppGameObject.h"

#include <algorithm>

namespace {
// The message type every actor's default state takes.
constexpr int32_t kGlobalMessageType = 3;

// A way-point key is forgotten this many updates after it was set with counter 1.
constexpr uint16_t kWayPointKeyUpdates = 25;

// The target animations from which UpdateDecideState lets an actor choose; with any other it first
// asks for a stand.
bool IsStandOrIdle(AnimCode code)
{
    return code == ANIM_STAND || code == ANIM_WSTAND || code == ANIM_IDLE1 || code == ANIM_IDLE2 ||
           code == ANIM_IDLE3;
}

void AdvanceWayPointKeyCounter(GameObject& object)
{
    // Zero means no key is being timed. Started at 1, the counter reads 26 after 25 updates; the
    // next update finds it above the limit, resets the key and stops the count at 0.
    uint16_t* counter = FindHot<LASTWAYPOINTACTIONKEYRESET, uint16_t>(object);
    if (!counter || *counter == 0)
    {
        return;
    }
    if (*counter > kWayPointKeyUpdates)
    {
        StoreIfPresent<int32_t>(object, LASTWAYPOINTACTIONKEY, 0);
        *counter = 0;
        return;
    }
    ++*counter;
}

// Whether the state machine may have a change to make: one is pending, or the object lacks the
// flag, which the change processing reports. Through a handle: asked twice an event of every
// object, nearly always with nothing pending.
bool MayChangeState(GameObject& object)
{
    // Constant initialization means no guard has to be tested on each call, which matters on a
    // path this frequent.
    static constinit auto pending = VariableHandle<bool>::OfKeyword(AISTATECHANGE);
    const bool* flag = object.FindVariableQuiet(pending);
    return !flag || *flag;
}
} // namespace

bool IsAIGuardActive()
{
    return TestAppFlag(kClientRole) || IsRecordReplaying();
}

namespace {
// Never destroyed: controllers may outlive the statics at exit.
NavigatorCache& Navigators()
{
    // Reached through a function, so the cache is built on first use, whichever controller asks
    // first.
    static auto* cache = new NavigatorCache();
    return *cache;
}
} // namespace

ActorController::~ActorController()
{
    // The cache keeps plain pointers. An entry left behind would make FindNavigator read m_live
    // from a destroyed controller.
    Navigators().Forget(this);
    ObjectInfluence::ForgetAnswers();
}

ObjectInfluence* ActorController::FindNavigator(const String& controllerName)
{
    if (!Singleton<AISystemImpl>::Exists())
    {
        return nullptr;
    }
    AISystemImpl& system = AISYSTEM();
    // Answers are kept only while the registry is in use; a registry filled
    // without initialising the AI system is searched every time.
    if (controllerName.empty() || !system.IsInitialized())
    {
        return dynamic_cast<ActorController*>(system.GetController(controllerName));
    }
    ActorController* kept = nullptr;
    // A kept null is an answer too: the name is known to belong to no actor controller. A kept
    // controller counts only while it is live; after Release the name is looked up in the registry
    // again.
    if (Navigators().Find(controllerName, kept) && (!kept || kept->m_live))
    {
        return kept;
    }
    // The cast gives null both for an unknown name and for a controller of another kind, and
    // either result is worth keeping.
    auto* found = dynamic_cast<ActorController*>(system.GetController(controllerName));
    // A controller that is not live is still returned to the caller, but not stored, so the next
    // question searches again.
    if (!found || found->m_live)
    {
        Navigators().Store(controllerName, found);
    }
    return found;
}

bool ActorController::Initialize()
{
    // A name the cache knows as no actor controller's may now be this one's.
    m_live = true;
    Navigators().Clear();
    // The object model asks the controller named by an object for its
    // position and radius; the lookup matters once actor controllers exist.
    ObjectInfluence::SetRegistry(&ActorController::FindNavigator);
    // The hook comes last, so it already finds the controller live and the lookup installed.
    OnInitialize();
    return true;
}

void ActorController::Release()
{
    // Cleared before OnRelease, so FindNavigator already passes over a kept entry for this
    // controller, though the entry itself may stay in the cache.
    m_live = false;
    ObjectInfluence::ForgetAnswers();
    OnRelease();
}

bool ActorController::AddObject(GameObjectPtr object)
{
    return OnObjectAdded(std::move(object));
}

bool ActorController::RemoveObject(GameObjectPtr object)
{
    return OnObjectRemoved(std::move(object));
}

void ActorController::Update(GameObjectPtr object)
{
    OnObjectUpdate(std::move(object));
}

bool ActorController::SendEvent(GameObjectPtr object, int32_t event, ActorMessage* message)
{
    if (!object)
    {
        return false;
    }
    // A change left pending is performed first, so that the state read below is the one the object
    // is really in.
    if (MayChangeState(*object))
    {
        ProcessStateChange(object);
    }
    // Through a handle: every object's update is an event.
    static constinit auto current = VariableHandle<int32_t>::OfKeyword(AISTATE);
    // Read once: a change requested by the first handler does not alter which state this event is
    // for. It takes effect at the end.
    const int32_t state = VariableThrough(*object, current);
    // A filter of 0 or less lets the message through in any state. With a filter of 5, an object
    // in state 2 is refused here and no handler runs.
    if (message && message->stateFilter > 0 && message->stateFilter != state)
    {
        return false;
    }
    // In the base table a message of the global type sent to an actor in state 2 is refused by
    // this call and taken by the second one, made with the default state; delivered is then set.
    bool taken = HandleState(object, event, message, state);
    if (!taken)
    {
        taken = HandleState(object, event, message, kDefaultState);
    }
    else if (event == kEventUpdate)
    {
        // An update the current state took still goes on to the default state; one it refused has
        // already gone there in the branch above.
        HandleState(object, kEventUpdate, nullptr, kDefaultState);
    }
    if (message && taken)
    {
        message->delivered = true;
    }
    // A handler can remove the object from the park, as the decay state does, so its registration
    // is checked before another change is processed.
    if (MayChangeState(*object) && IsStillRegistered(object))
    {
        ProcessStateChange(object);
    }
    // True means only that the event reached the handlers. Whether a message was taken is told by
    // its delivered flag.
    return true;
}

bool ActorController::AnswerTrueHookA()
{
    return true;
}

bool ActorController::AnswerTrueHookB()
{
    return true;
}

bool ActorController::TakesOtherEvent(int32_t event, int32_t state, const ActorMessage* message)
{
    return event == kEventMessage && state == kDefaultState && message &&
           message->type == kGlobalMessageType;
}

bool ActorController::HandleState(const GameObjectPtr& object, int32_t event, ActorMessage* message,
                                  int32_t state)
{
    // Under the guard every event is refused here, but SendEvent still performs pending state
    // changes around the call.
    if (!object || IsAIGuardActive())
    {
        return false;
    }
    if (event != kEventUpdate)
    {
        return TakesOtherEvent(event, state, message);
    }
    switch (state)
    {
    // These states accept the update without acting on it, so an object stays in them until
    // something else requests a change.
    case kDefaultState:
    case kHoldState:
    case kOutsideHoldState:
        return true;
    case kStartState:
        SetSmoothMode(object, 2);
        // The start state needs a single update: it sets the smooth mode and asks for the deciding
        // state.
        SetTargetState(object, kDecideState);
        return true;
    case kDecideState:
        UpdateDecideState(object);
        return true;
    case kInteractorState:
        UpdateInteractorState(object);
        return true;
    case kMovingState:
        UpdateMovingState(object);
        return true;
    case kActingState:
        UpdateActingState(object);
        return true;
    case kDecayState:
        UpdateDecayState(object);
        return true;
    default:
        // An update for a state outside the base table is refused, and SendEvent then offers it to
        // the default state.
        return false;
    }
}

void ActorController::UpdateDecideState(const GameObjectPtr& object)
{
    // Not used by name again, but it has to be a named local: a temporary would be destroyed at
    // once instead of lasting for the whole step.
    const InfluenceSearchArea area(*this, object);
    // Without gravity mode nothing is decided; the actor stays in this state and is asked again at
    // the next update.
    if (!GetGravityMode(object))
    {
        return;
    }
    // A link takes precedence over needs and idling: even when the approach sets up no walk, the
    // step ends here.
    if (GetLinkedObjectId(object, 0) != 0)
    {
        if (ApproachLinkedObject(object, ANIM_STAND))
        {
            StartWalking(object, false);
            SetTargetState(object, kMovingState);
        }
        return;
    }
    if (!IsStandOrIdle(GetTargetAnim(object)))
    {
        // The actor first comes to a stand; it decides in a later update.
        SetActorInteractorTarget(object, ANIM_STAND, GameObjectPtr(), 0, String());
        return;
    }
    NeedCode need = NEED_NONE;
    // The order matters: idling is considered only when no need led to a target. If both fail, no
    // state is requested and the next update decides afresh.
    if (ChooseNeedTarget(object, need, false) || ChooseIdle(object))
    {
        StartWalking(object, false);
        SetTargetState(object, kMovingState);
    }
}

void ActorController::UpdateInteractorState(const GameObjectPtr& object)
{
    const InfluenceSearchArea area(*this, object);
    GameObjectPtr interactor;
    // A missing INTERACTORID reads as 0. An interactor that can't be found sends the actor back to
    // deciding.
    if (!GAMEOBJECTMANAGER().GetObject(VariableOr<uint32_t>(*object, INTERACTORID, 0), interactor))
    {
        SetTargetState(object, kDecideState);
        return;
    }
    // Being placed at the indoor point leads straight to the acting state; otherwise the actor has
    // to walk to the door first.
    if (UseInteractorIndoor(object, interactor))
    {
        SetTargetState(object, kActingState);
        return;
    }
    // Mode 0 holds only while the walk to the door is set up. Mode 2 is restored below whether or
    // not a path was found, so this branch must not return early.
    SetSmoothMode(object, 0);
    if (MoveToInteractor(object, interactor, ANIM_GODOOR))
    {
        StartWalking(object, false);
        SetTargetState(object, kMovingState);
    }
    SetSmoothMode(object, 2);
}

void ActorController::UpdateMovingState(const GameObjectPtr& object)
{
    const InfluenceSearchArea area(*this, object);
    if (GetLinkedObjectId(object, 0) != 0)
    {
        // As long as the approach succeeds the actor stays in the moving state, and FollowTarget
        // is not consulted for a linked actor.
        if (!ApproachLinkedObject(object, ANIM_STAND))
        {
            SetTargetState(object, kDecideState);
        }
        return;
    }
    FollowTarget(object);
}

bool ActorController::FollowTarget(const GameObjectPtr& object)
{
    // The checks build on one another: the interactor must be valid before a path to it is
    // planned, and arrival is judged only when no new path is needed.
    if (!IsInteractorValid(object))
    {
        StopActor(object);
        SetTargetState(object, kDecideState);
        return true;
    }
    if (NeedsPathToTarget(object))
    {
        if (!PlanPathToTarget(object))
        {
            StopActor(object);
            SetTargetState(object, kDecideState);
        }
        return true;
    }
    if (HasArrived(object))
    {
        // Arriving indoors leads to the interactor state, which tries the indoor point; any other
        // arrival ends in a new decision.
        SetTargetState(object, FlagOf(*object, INDOOR) ? kInteractorState : kDecideState);
        return true;
    }
    return false;
}

void ActorController::UpdateActingState(const GameObjectPtr& object)
{
    const InfluenceSearchArea area(*this, object);
    // The answer is not needed, because CheckActionEnd itself sets the new state when the action
    // is over.
    CheckActionEnd(object, GetInteractor(object),
                   VariableOr<AnimCode>(*object, ANIMATION, ANIM_NONE));
}

void ActorController::UpdateDecayState(const GameObjectPtr& object)
{
    float* decay = object->FindVariableQuiet<float>(DECAY);
    if (!decay)
    {
        return;
    }
    const float bound = VariableOr<float>(*object, MAXDECAY, 1.0f);
    // An object already at its bound is left alone, so the removal below is requested only by the
    // step that reaches the bound.
    if (*decay >= bound)
    {
        return;
    }
    // At least 1, so the division below can't be by zero. With 1000 ticks a day, an update
    // interval of 10 and a DECAYSPEED of 0.5, each step adds 0.005; a bound of 1 is reached after
    // 200 steps, which is two game days.
    const auto ticksPerDay =
        static_cast<float>(std::max<int64_t>(GLOBALDATE().GetTicksPerDay(), 1));
    *decay += VariableOr<float>(*object, DECAYSPEED, 0.0f) *
              static_cast<float>(GetUpdateInterval()) / ticksPerDay;
    if (*decay >= bound)
    {
        *decay = bound;
        AppGameObject::RemoveObject(object->id, false, 0, true);
    }
}

void ActorController::GoToPoint(GameObjectPtr object, const NiPoint3& point, uint32_t, uint32_t)
{
    GoActorToPoint(*this, std::move(object), point);
}

void ActorController::StartAction(GameObjectPtr object, GameObjectPtr interactor, int32_t& code)
{
    StartActorAction(*this, std::move(object), std::move(interactor), code);
}

bool ActorController::CheckActionEnd(GameObjectPtr object, GameObjectPtr interactor, AnimCode code)
{
    return CheckActorActionEnd(std::move(object), std::move(interactor), code);
}

void ActorController::SwitchAnimationSound(GameObjectPtr object, int32_t newCode, int32_t oldCode)
{
    SwitchActorAnimationSound(std::move(object), newCode, oldCode);
}

bool ActorController::ShowActionFeedback(GameObjectPtr object, NeedCode need)
{
    return ShowNeedFeedback(std::move(object), need);
}

void ActorController::ProgressSkills(GameObjectPtr object, NeedCode need, float amount)
{
    // One update of the controller lasts interval timer ticks of the event system.
    const float stepSeconds =
        EVENTSYSTEM().GetTimerInterval() * static_cast<float>(GetUpdateInterval());
    ProgressActorSkills(std::move(object), need, amount, stepSeconds);
}

void ActorController::NoteNeedDecrease(const GameObjectPtr&, NeedCode, float) {}

AnimCode ActorController::ChooseNeed(GameObjectPtr object, GameObjectPtr target, float& urgency)
{
    return ChooseObjectNeed(*this, std::move(object), std::move(target), urgency);
}

AnimCode ActorController::GetNeedOffer(GameObjectPtr object, GameObjectPtr target, NeedCode need,
                                       float& value)
{
    return GetObjectNeedOffer(std::move(object), std::move(target), need, value);
}

AnimCode ActorController::ChooseCellNeed(GameObjectPtr object, const WayCell& cell, float& value)
{
    return ChooseWayCellNeed(*this, std::move(object), cell, value);
}

AnimCode ActorController::GetCellNeedOffer(GameObjectPtr, const WayCell& cell, NeedCode need,
                                           float& value)
{
    return GetWayCellNeedOffer(cell, need, value);
}

bool ActorController::QueryObjectPair(GameObjectPtr, GameObjectPtr, AnimCode, float& value)
{
    value = 0.0f;
    return false;
}

bool ActorController::GoToObject(GameObjectPtr object, GameObjectPtr target, AnimCode code)
{
    return GoActorToObject(*this, std::move(object), std::move(target), code);
}

bool ActorController::ChooseNeedTarget(GameObjectPtr object, NeedCode& need, bool cellsOnly)
{
    return ChooseActorNeedTarget(*this, object, need, cellsOnly);
}

bool ActorController::ChooseIdle(GameObjectPtr object)
{
    return ChooseActorIdle(std::move(object));
}

bool ActorController::ApproachLinkedObject(GameObjectPtr object, AnimCode code)
{
    return ApproachActorLinkedObject(*this, std::move(object), code);
}

bool ActorController::UseInteractorIndoor(GameObjectPtr object, GameObjectPtr interactor)
{
    return UseActorInteractorIndoor(std::move(object), std::move(interactor));
}

void ActorController::StartWalking(GameObjectPtr object, bool fast)
{
    StartActorWalking(std::move(object), fast);
}

void ActorController::ReportStatus(GameObjectPtr, int32_t) {}

GameObjectPtr ActorController::FindObjectFor(GameObjectPtr, AnimCode)
{
    return GameObjectPtr();
}

bool ActorController::TestObjectPair(GameObjectPtr, GameObjectPtr)
{
    return false;
}

bool ActorController::CanJoinObject(GameObjectPtr, GameObjectPtr)
{
    return false;
}

bool ActorController::WayPointAction(GameObjectPtr, GameObjectPtr, AnimCode)
{
    return false;
}

void ActorController::UpdateIndication(GameObjectPtr object)
{
    UpdateActorIndication(std::move(object));
}

bool ActorController::OnObjectAdded(GameObjectPtr object)
{
    // A null object counts as success, with nothing done.
    if (!object)
    {
        return true;
    }
    // Set before the indication and the enter event, so that a lookup by the object's controller
    // name already leads here.
    object->controllerName = GetName();
    UpdateIndication(object);
    if (object->HasVariable<float>(MAXINFLUENCERADIUS))
    {
        float& radius = object->GetVariable<float>(INFLUENCERADIUS);
        // A radius of 50 with a maximum of 30 becomes 30; a smaller radius is kept. Objects
        // without a maximum are not capped.
        radius = std::min(radius, object->GetVariable<float>(MAXINFLUENCERADIUS));
    }
    return EnterCurrentState(std::move(object));
}

bool ActorController::OnObjectRemoved(GameObjectPtr object)
{
    // The object no longer answers through this controller.
    if (object && object->controllerName == GetName())
    {
        object->controllerName.clear();
    }
    return true;
}

void ActorController::OnObjectUpdate(GameObjectPtr object)
{
    if (!object)
    {
        return;
    }
    // Done before the guard is tested, so indications stay current even while no AI work is done.
    UpdateIndication(object);
    if (IsAIGuardActive())
    {
        return;
    }
    // Advanced before the state's update, so a key set during that update starts counting with the
    // next one.
    AdvanceWayPointKeyCounter(*object);
    UpdateCurrentState(std::move(object));
}

bool ActorController::EnterCurrentState(GameObjectPtr object)
{
    // The base handlers take no enter event; sending it still performs any pending state change,
    // and a derived handler may act on it.
    SendEvent(std::move(object), kEventEnter, nullptr);
    return true;
}

void ActorController::UpdateCurrentState(GameObjectPtr object)
{
    SendEvent(std::move(object), kEventUpdate, nullptr);
    // The delayed messages belong to the controller, not to one object, so they get their turn
    // after the update of each object it runs.
    DispatchDelayedMessages(*this);
}

void ActorController::AddDelayedMessage(std::unique_ptr<ActorMessage> message)
{
    // Null messages are dropped, so the list receives no empty entries from here.
    if (message)
    {
        m_delayedMessages.push_back(std::move(message));
    }
}

bool ActorController::HasInfluenceRadius(GameObjectPtr object)
{
    return object && object->HasVariable<float>(INFLUENCERADIUS);
}

// The rating of candidates asks for the position and radius of every actor several times a
// step: read through handles resolved once per shape. Other threads may ask too, so each keeps
// its own handles.
cPosition ActorController::GetPosition(GameObjectPtr object)
{
    static thread_local VariableHandle<cPosition> position(POSITION);
    return object ? VariableThrough(*object, position) : cPosition{};
}

float ActorController::GetInfluenceRadius(GameObjectPtr object)
{
    static thread_local VariableHandle<float> radius(INFLUENCERADIUS);
    return object ? VariableThrough(*object, radius) : 0.0f;
}

void ActorController::SetInfluenceRadius(GameObjectPtr object, float radius)
{
    if (object)
    {
        object->GetVariable<float>(INFLUENCERADIUS) = radius;
    }
}

float ActorController::GetMaxInfluenceRadius(GameObjectPtr object)
{
    return object ? object->GetVariable<float>(MAXINFLUENCERADIUS) : 0.0f;
}

bool ActorController::IsInInfluenceRange(GameObjectPtr object, const cPosition& position)
{
    // The cell is handed on for overrides; the base test ignores it.
    return IsNearPosition(std::move(object), position.x, position.y, position.cell);
}

bool ActorController::IsNearPosition(GameObjectPtr object, int32_t x, int32_t y, int32_t)
{
    if (!object)
    {
        return false;
    }
    const cPosition centre = GetPosition(object);
    const float radius = GetInfluenceRadius(object);
    // Mesh coordinates reach tens of thousands of units, whose squares need
    // more than 32 bits; the square of any difference of two 32-bit
    // coordinates fits in 64 unsigned bits.
    const auto square = [](int32_t a, int32_t b) {
        // Widening before subtracting avoids signed overflow: for the smallest and largest 32-bit
        // values the difference is 4294967295, which a 32-bit integer with a sign can't hold.
        const uint64_t d = a > b ? uint64_t(int64_t(a) - b) : uint64_t(int64_t(b) - a);
        return d * d;
    };
    // The larger of the two axis distances decides, which makes the area a square. With radius 10,
    // a point 10 away on both axes is near, although its straight distance is about 14.1.
    const uint64_t largest = std::max(square(x, centre.x), square(y, centre.y));
    // Comparing squares avoids a root. A point exactly on the edge counts as near, and radius 0
    // accepts only the object's own position.
    return radius * radius >= static_cast<float>(largest);
}

bool ActorController::IsNearObject(GameObjectPtr object, GameObjectPtr other)
{
    if (!other)
    {
        // Only the other object is tested here, since its position is read next; a null first
        // object is answered by IsNearPosition.
        return false;
    }
    const cPosition position = other->GetVariable<cPosition>(POSITION);
    return IsNearPosition(std::move(object), position.x, position.y, position.cell);
}
