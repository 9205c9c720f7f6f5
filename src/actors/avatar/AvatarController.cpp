/*
 * Runs an avatar on top of the base actor controller, along three paths. Timer messages, at an
 * interval set when the controller initializes, lead to a search for a portal ahead and open or
 * close its notice. Update events move the avatar between deciding and moving, and on arrival
 * indoors into the interactor state. Actions and their end checks go to the avatar action
 * functions first and reach the base class only when those decline the code. The notice distance
 * is the one value kept here between calls; the rest is read from the object or the park services.
 */
#include "actors/avatar/AvatarController.h"

#include "actors/actor/ActorModes.h"
#include "actors/actor/ActorQueries.h"
#include "actors/actor/ActorVariables.h"
#include "actors/actor/ObjectActionQueries.h"
#include "actors/avatar/AvatarActions.h"
#include "actors/candidates/InfluenceSearchArea.h"
#include "actors/motion/PathPlanners.h"
#include "actors/motion/TargetHelpers.h"
#include "actors/motion/WalkingMoves.h"
#include "app/events/EventData.h"
#include "app/events/EventSystem.h"
#include "core/ApplicationFlags.h"
#include "core/ErrorImpl.h"
#include "core/KeyNames.h"
#include "core/LanguageImpl.h"
#include "core/ServiceNotice.h"
#include "core/StringConvert.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/online/ClientLocationManagerLink.h"
#include "park/online/LocationStatesLink.h"
#include "park/online/PortalLink.h"
#include "park/online/UserManagerLink.h"
#include "park/ui/NoticeData.h"
#include "park/ui/NoticeLink.h"
#include "parkdata/AppGameObject.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {
constexpr float kPortalCheckSeconds = 0.25f;
// A tick length in float (1/60 s) divides a quarter second into 14.99999.
constexpr float kPortalCheckTolerance = 1e-4f;
// The fan of the portal search: the width swept, rays per side, full contexts.
constexpr float kPortalSearchWidth = 35.0f;
constexpr int32_t kPortalSearchRays = 3;

// The flag test comes first, so the right hand is looked up only on objects flagged AVATAR. The
// handle is dereferenced unchecked: callers must pass a non-null one.
bool HoldsTool(const GameObjectPtr& avatar)
{
    return FlagOf(*avatar, AVATAR) &&
           AppGameObject::FindEquippedItem(avatar, String("righthand"), false);
}
} // namespace

uint16_t AvatarController::PortalCheckTicks(float tickSeconds)
{
    // Written as a negated comparison so that NaN is caught along with zero and negative lengths,
    // before the division.
    if (!(tickSeconds > 0.0f))
    {
        return 1;
    }
    // Rounds down to whole ticks: 0.1 s ticks give 2.5 and so 2, while 0.5 s ticks give 0, which
    // the clamp below raises to 1.
    const float ticks = std::trunc(kPortalCheckSeconds / tickSeconds + kPortalCheckTolerance);
    // The clamp must precede the cast, because converting a float outside the uint16_t range is
    // undefined. Very short ticks end at 65535.
    return static_cast<uint16_t>(
        std::clamp(ticks, 1.0f, static_cast<float>(std::numeric_limits<uint16_t>::max())));
}

bool AvatarController::OnInitialize()
{
    // Requests the evtTimer messages on which ObjectMessage runs the portal check.
    AddTimerCallback(PortalCheckTicks(EVENTSYSTEM().GetTimerInterval()));
    m_portalNoticeDistance = kDefaultPortalNoticeDistance;
    if (m_config.HasVariable<float>("portalnoticedistance"))
    {
        bool found = false;
        m_portalNoticeDistance =
            m_config.Get<float>("portalnoticedistance", found, kDefaultPortalNoticeDistance);
    }
    return true;
}

bool AvatarController::ObjectMessage(GameObjectPtr object, const EventData& event)
{
    if (object && event.type == evtTimer && !TestAppFlag(kLocationServiceRole))
    {
        CheckPortal(object);
    }
    // The answer is false for every message, including a timer tick that ran the check.
    return false;
}

void AvatarController::CheckPortal(const GameObjectPtr& avatar)
{
    NoticeLink* notices = PARKSERVICES().notices;
    if (!AvailableOrReport(notices, u"Source\\AvatarController", __LINE__, "notices"))
    {
        return;
    }
    const InfluenceSearchArea area(*this, avatar);
    const LocationStatesLink* states = PARKSERVICES().locationStates;
    GameObjectPtr ahead;
    // In the dressing room no search is made, so ahead stays null and the branch below closes a
    // portal notice still showing from before.
    if (!states || states->GetCurrentStateName() != "dressingroom")
    {
        ahead = FindObjectAhead(avatar, m_portalNoticeDistance, kPortalSearchWidth,
                                kPortalSearchRays, true, String());
    }
    if (!ahead || !FlagOf(*ahead, PORTAL))
    {
        if (notices->IsShowing("portal"))
        {
            notices->CloseNotice("portal");
        }
        return;
    }
    if (notices->IsShowing(""))
    {
        return;
    }
    // TARGETLOCATION wins; TARGETSTATE is read only when the location is missing or empty.
    String target = VariableOr<String>(*ahead, TARGETLOCATION, String());
    if (target.empty())
    {
        target = VariableOr<String>(*ahead, TARGETSTATE, String());
    }
    // Without a client connection no location is known.
    const ClientLocationManagerLink* client = PARKSERVICES().client;
    // A target that the client cannot find, or no client at all, gives "portallocked"; the notice
    // is shown either way, with the target's text as its parameter.
    NoticeData notice(client && client->FindLocation(target) ? "portal" : "portallocked");
    notice.parameter = LANGUAGE().GetText(NarrowToWide(target).c_str());
    notices->ShowNotice(notice);
}

void AvatarController::Update(GameObjectPtr object)
{
    if (!object || IsAIGuardActive())
    {
        return;
    }
    ActorController::Update(object);
    UpdateAvatarRiding(object);
    // The handle is moved only in this last call, since the two steps before it still need it.
    UpdateAvatarWayGuide(std::move(object));
}

bool AvatarController::HandleState(const GameObjectPtr& object, int32_t event,
                                   ActorMessage* message, int32_t state)
{
    // Only update events for a valid object outside the AI guard are handled here; everything
    // else, null objects included, goes to the base class.
    if (!object || IsAIGuardActive() || event != kEventUpdate)
    {
        return ActorController::HandleState(object, event, message, state);
    }
    switch (state)
    {
    case kDecideState:
        UpdateDecideState(object);
        return true;
    // Taken with nothing done, so the base class does not run its own update for this state.
    case kInteractorState:
        return true;
    case kMovingState:
        UpdateMovingState(object);
        return true;
    default:
        return ActorController::HandleState(object, event, message, state);
    }
}

void AvatarController::UpdateDecideState(const GameObjectPtr& avatar)
{
    const InfluenceSearchArea area(*this, avatar);
    NeedCode need = NEED_NONE;
    // Short-circuiting sets the order: without gravity mode nothing is chosen, and idling is tried
    // only when no need gave a target. ChooseIdle is this class's override, so an avatar holding a
    // tool and without a need target stays in the decide state.
    if (GetGravityMode(avatar) && (ChooseNeedTarget(avatar, need, false) || ChooseIdle(avatar)))
    {
        SetTargetState(avatar, kMovingState);
    }
}

void AvatarController::UpdateMovingState(const GameObjectPtr& avatar)
{
    const InfluenceSearchArea area(*this, avatar);
    // A path is planned only for a valid interactor and only when one is needed. If planning
    // fails, the avatar stops and decides again rather than staying in the moving state without a
    // path.
    if (!IsInteractorValid(avatar) || (NeedsPathToTarget(avatar) && !PlanPathToTarget(avatar)))
    {
        StopActor(avatar);
        SetTargetState(avatar, kDecideState);
        return;
    }
    if (HasArrived(avatar))
    {
        // Indoors the avatar goes on to the interactor state; elsewhere it returns at once to
        // choosing its next target.
        SetTargetState(avatar, FlagOf(*avatar, INDOOR) ? kInteractorState : kDecideState);
    }
}

void AvatarController::DirectToObject(GameObjectPtr object, GameObjectPtr other, float value,
                                      int32_t& code)
{
    const UserManagerLink* users = PARKSERVICES().users;
    // Only the avatar that the user manager names takes the portal; any other actor blocked by one
    // gets the base handling.
    if (object && other && FlagOf(*other, PORTAL) && users && users->GetAvatar() == object)
    {
        if (PortalLink* portals = PARKSERVICES().portals)
        {
            portals->UsePortal(other);
        }
        // Returns even when there is no portal service, with code unchanged and the base class not
        // called.
        return;
    }
    ActorController::DirectToObject(std::move(object), std::move(other), value, code);
}

void AvatarController::StartAction(GameObjectPtr object, GameObjectPtr interactor, int32_t& code)
{
    // Passes copies of the handles, so both are still valid for the base call if the action is
    // declined.
    if (!StartAvatarAction(*this, object, interactor, code))
    {
        ActorController::StartAction(std::move(object), std::move(interactor), code);
    }
}

bool AvatarController::CheckActionEnd(GameObjectPtr object, GameObjectPtr interactor, AnimCode code)
{
    bool keepGoing = false;
    // keepGoing carries an answer only when this call returns true; otherwise the base class
    // decides whether the action goes on.
    if (CheckAvatarActionEnd(object, interactor, code, keepGoing))
    {
        return keepGoing;
    }
    return ActorController::CheckActionEnd(std::move(object), std::move(interactor), code);
}

bool AvatarController::ShowActionFeedback(GameObjectPtr object, NeedCode need)
{
    // Runs before the base feedback, and on a copy, because the next call moves the handle away.
    RecordAvatarExperience(object, need);
    return ActorController::ShowActionFeedback(std::move(object), need);
}

bool AvatarController::ChooseIdle(GameObjectPtr object)
{
    // The null test must stay ahead of HoldsTool, which dereferences the handle.
    if (!object || IsAIGuardActive() || HoldsTool(object))
    {
        return false;
    }
    return ActorController::ChooseIdle(std::move(object));
}
