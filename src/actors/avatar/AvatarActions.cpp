/*
 * Carries out the avatar's actions at animals, plants, tools and portals. StartAvatarAction
 * chooses by action code, gives the avatar and often the interactor a target, and sets the state
 * that the state machine is to enter. CheckAvatarActionEnd then judges by MOVETIME, the interactor
 * and the tool in hand whether the action runs on, and triggers the harvest or removal. Progress
 * is kept in the objects' variables, not here. Apart from actions, a satisfied need raises
 * experience levels, the rider's animation follows the mount, and a way guide can lead a walker to
 * the avatar's way point.
 */
#include "actors/avatar/AvatarActions.h"

#include "actors/actor/ActorConditions.h"
#include "actors/actor/ActorController.h"
#include "actors/actor/ActorModes.h"
#include "actors/actor/ActorNeeds.h"
#include "actors/actor/ActorQueries.h"
#include "actors/actor/ActorVariables.h"
#include "actors/actor/AnimationKinds.h"
#include "actors/actor/ObjectActionQueries.h"
#include "actors/actor/ObjectValues.h"
#include "actors/motion/ObjectMotion.h"
#include "actors/motion/PathPlanners.h"
#include "actors/motion/TargetHelpers.h"
#include "ai/AISystemImpl.h"
#include "ai/codes/NeedCodes.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/controllers/StateMachine.h"
#include "core/ApplicationFlags.h"
#include "core/ErrorImpl.h"
#include "core/KeyNames.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "core/records/DataImpl.h"
#include "engine/main/math/MathHelpers.h"
#include "objects/DataRef.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "objects/variables/HashKeyCache.h"
#include "park/ParkServices.h"
#include "park/economy/InventoryLink.h"
#include "park/online/PortalLink.h"
#include "park/online/UserManagerLink.h"
#include "park/quest/ObjectiveEvent.h"
#include "park/quest/QuestSystemLink.h"
#include "park/ui/NoticeData.h"
#include "park/ui/NoticeLink.h"
#include "park/world/WayManagerLink.h"
#include "parkdata/AppGameObject.h"

#include <string_view>
#include <utility>

namespace {
// The objective type of an action the player started at an object.
constexpr int32_t kObjectActionObjective = 405;
// An animal at or above this level of what it is fed is full.
constexpr float kFedLevel = 0.98f;
// How far the avatar steps back from an animal that is full.
constexpr float kStepBackRange = 300.0f;
// Handled together with ANIM_FEED wherever an action starts, is applied or ends.
constexpr AnimCode kFeedingCode = static_cast<AnimCode>(426);
// The heading differences the avatar turns to a target with.
constexpr int32_t kShotDifference = 10;
constexpr int32_t kPraiseDifference = 20;
constexpr int32_t kTalkDifference = 100;
// The folder of the tools that training unlocks.
constexpr char16_t kTrainToolFolder[] = u"item\\train";

using States = StateMachine;

// Without an object the result is ANIM_NONE; an object that lacks ACTORANIM gives code 0.
AnimCode ActorAnimOf(const GameObjectPtr& object)
{
    return object ? static_cast<AnimCode>(VariableOr<uint32_t>(*object, ACTORANIM, 0)) : ANIM_NONE;
}

// Null counts as no animal, so callers may pass an interactor without testing it first.
bool IsAnimal(const GameObjectPtr& object)
{
    return object && FlagOf(*object, ANIMAL);
}

GameObjectPtr RightHandTool(const GameObjectPtr& avatar)
{
    return AppGameObject::FindEquippedItem(avatar, String("righthand"), false);
}

// The object must not be null. The result is null when its controller is not an ActorController,
// so callers have to test it.
ActorController* ControllerOf(const GameObjectPtr& object)
{
    return dynamic_cast<ActorController*>(AISYSTEM().GetController(object->controllerName));
}

// The state is written last, so kDecideState stands whatever StopActor leaves behind.
void StopAndDecide(const GameObjectPtr& actor)
{
    StopActor(actor);
    States::SetTargetState(actor, ActorController::kDecideState);
}

// The animal waits for the avatar unless it already does.
void MakeWait(const GameObjectPtr& animal, const GameObjectPtr& avatar)
{
    if (IsAnimal(animal) && GetTargetAnim(animal) != ANIM_WAIT)
    {
        SetActorInteractorTarget(animal, ANIM_WAIT, avatar, -1, String());
        States::SetTargetState(animal, ActorController::kMovingState);
    }
}

// The animal runs off from the avatar as far as it escapes.
void Scare(const GameObjectPtr& animal, const GameObjectPtr& avatar)
{
    // The animal changes state only when a position was found; otherwise it carries on as before.
    // An animal without ESCAPEDISTANCE is given a range of 0.
    if (MoveToNearestPosition(animal, VariableOr<cPosition>(*avatar, POSITION, cPosition{}),
                              VariableOr<float>(*animal, ESCAPEDISTANCE, 0.0f), ANIM_STAND))
    {
        StartActorWalking(animal, true);
        States::SetTargetState(animal, ActorController::kMovingState);
    }
}

// The angle is worked out once from the two translations, so a target that moves later is not
// followed by it. Both handles must be valid.
void TurnTo(const GameObjectPtr& avatar, const GameObjectPtr& target, AnimCode code,
            int32_t difference)
{
    const float angle =
        AngleBetweenPoints2D(PointOf(*avatar, TRANSLATION), PointOf(*target, TRANSLATION));
    TurnToTarget(avatar, angle, code, target, difference);
}

template <typename Link> Link* LinkOrReport(Link* link, const char* name)
{
    if (!link)
    {
        // Each link type has its own instance of the template and so its own flag: Console gets
        // false at the first miss of that type and true at later ones.
        static bool reported = false;
        ERRORLOG()
            .At(u"Source\\AvatarActions", __LINE__)
            .Console(std::exchange(reported, true), "# not available", String(name));
    }
    return link;
}

void ShowNotice(const char* key, const WString& itemRecord)
{
    if (NoticeLink* notices = LinkOrReport(PARKSERVICES().notices, "notices"))
    {
        NoticeData notice(key);
        // The record name also serves as the key of the text that the notice shows.
        notice.parameter = LANGUAGE().GetText(itemRecord.c_str());
        notices->ShowNotice(notice);
    }
}

// Makes an item of the record, inactive, and puts it into the avatar's
// inventory; the item, or null when it could not be made.
GameObjectPtr GiveNewItem(const GameObjectPtr& avatar, InventoryLink& inventory,
                          const WString& record, const WString& folder, const NiPoint3& at)
{
    GameObjectPtr item = AppGameObject::CreateObject(
        record, folder, at, AppGameObject::kDefaultRotation, false, 0, 0, 0);
    if (item)
    {
        // Creation places the item at a position in the park, so it is deactivated before the
        // inventory takes its id.
        AppGameObject::DeactivateObject(item, false);
        inventory.AddItem(avatar->id, item->id, true);
    }
    return item;
}

void StartFeeding(const GameObjectPtr& avatar, const GameObjectPtr& animal,
                  const GameObjectPtr& tool, AnimCode code)
{
    // Feeding needs an animal and a tool marked FODDER; with either missing the avatar just stops.
    if (!IsAnimal(animal) || !tool || !FlagOf(*tool, FODDER))
    {
        StopActor(avatar);
        return;
    }
    const AnimCode food = VariableOr<AnimCode>(*tool, INTERACTORANIM, ANIM_NONE);
    // The tool's INTERACTORANIM leads through the table to the need that the fodder serves. The
    // range test has to come first because the code is used as an index.
    const NeedCode need = IsTableAnimCode(food) ? NeedCodes::AnimNeed[food] : NEED_NONE;
    // An animal without the need is not hungry for it.
    const float level =
        need != NEED_NONE ? VariableOr<float>(*animal, NeedCodes::SatKey[need], 1.0f) : 1.0f;
    ActorController* animalController = ControllerOf(animal);
    // At a level of 0.5 the animal is sent to the tool; at 0.98 or above, or without a usable
    // controller, the avatar steps away instead. A missing need reads as 1.0 and so counts as
    // full.
    if (level < kFedLevel && animalController)
    {
        animalController->GoToObject(animal, tool, code);
    }
    else
    {
        MoveToNearestPosition(avatar, VariableOr<cPosition>(*animal, POSITION, cPosition{}),
                              kStepBackRange, ANIM_STAND);
    }
    // An avatar whose current animation is ANIM_STAND can act at once; in any other animation it
    // goes through the moving state.
    const bool standing = VariableOr<AnimCode>(*avatar, ANIMATION, ANIM_NONE) == ANIM_STAND;
    States::SetTargetState(avatar, standing ? ActorController::kActingState
                                            : ActorController::kMovingState);
}

void StartApplyingItem(const GameObjectPtr& avatar, const GameObjectPtr& interactor)
{
    if (!interactor)
    {
        StopActor(avatar);
        return;
    }
    // What the avatar does is taken from the interactor's ACTORANIM, not from the action code. For
    // feeding and shooting it only turns towards the target; for other codes it is sent to the
    // object.
    const AnimCode use = ActorAnimOf(interactor);
    if (use == ANIM_FEED || use == kFeedingCode)
    {
        TurnTo(avatar, interactor, use, -1);
    }
    else if (use == ANIM_SHOT)
    {
        TurnTo(avatar, interactor, use, kShotDifference);
    }
    else
    {
        SendToObject(avatar, interactor, use);
    }
    MakeWait(interactor, avatar);
    States::SetTargetState(avatar, ActorController::kMovingState);
}

void StartPraise(const GameObjectPtr& avatar, const GameObjectPtr& animal)
{
    // A ridden animal is left alone, since the unlinking below would also cut its link to the
    // rider.
    if (!IsAnimal(animal) || IsRiddenByLinkedObject(animal))
    {
        return;
    }
    // Old links go first, so that the animal is then linked to the avatar alone.
    UnlinkAllObjects(animal);
    LinkObjects(animal, avatar);
    // Without the user manager the praise still takes place; only the entry of the animal for this
    // avatar is left out.
    if (UserManagerLink* users = LinkOrReport(PARKSERVICES().users, "user manager"))
    {
        users->AddAnimal(avatar->id, animal->id, true);
    }
    SetActorInteractorTarget(animal, ANIM_AMUSED, avatar, kPraiseDifference, String());
    States::SetTargetState(animal, ActorController::kMovingState);
    States::SetTargetState(avatar, ActorController::kActingState);
}

void Rouse(ActorController& controller, const GameObjectPtr& avatar)
{
    // This is a copy of the list, so the loop stays valid even if COLLIDERLIST changes while
    // animals are being sent off.
    const auto colliders = VariableOr<STDvector<uint32_t>>(*avatar, COLLIDERLIST, {});
    for (const uint32_t id : colliders)
    {
        const GameObjectPtr animal = GAMEOBJECTMANAGER().FindObject(id);
        // An id whose object is gone gives null and is skipped here, as are animals that are
        // indoors or not near the avatar.
        if (!IsAnimal(animal) || FlagOf(*animal, INDOOR) ||
            !controller.IsNearObject(avatar, animal))
        {
            continue;
        }
        if (GetLinkedObjectId(avatar, 0) == 0)
        {
            UnlinkAllObjects(avatar);
        }
        Scare(animal, avatar);
    }
}

// The result becomes keepGoing in CheckAvatarActionEnd. False means that there is nothing to take:
// no PLANT flag or no emitter target. After a harvest it is still true; the next check finds no
// interactor and ends the action.
bool TakeFruit(const GameObjectPtr& avatar, const GameObjectPtr& plant, float time)
{
    const auto* targets = plant->FindVariableQuiet<STDvector<String>>(EMITTERTARGET);
    if (!FlagOf(*plant, PLANT) || !targets || targets->empty())
    {
        return false;
    }
    if (time < kTakeSeconds)
    {
        return true;
    }
    InventoryLink* inventory = LinkOrReport(PARKSERVICES().inventory, "inventory");
    if (!inventory)
    {
        return true;
    }
    const auto* folders = plant->FindVariableQuiet<STDvector<String>>(EMITTERFOLDER);
    // Only the first target and the first folder count, and without a folder the plant's own is
    // used. Both are copied because the plant is removed before the notice needs the record.
    const WString record = NarrowToWide(targets->front());
    const WString folder =
        folders && !folders->empty() ? NarrowToWide(folders->front()) : plant->folderName;
    // The plant is removed only once the item exists, so a failed creation does not cost the
    // plant.
    if (GiveNewItem(avatar, *inventory, record, folder, PointOf(*plant, TRANSLATION)))
    {
        AppGameObject::RemoveObject(plant->id, false, 0, true);
        ShowNotice("collected", record);
    }
    return true;
}

// Gives the training tools whose "minlevel" the new training level reaches.
void GiveTrainTools(const GameObjectPtr& avatar, uint16_t level)
{
    InventoryLink* inventory = LinkOrReport(PARKSERVICES().inventory, "inventory");
    if (!inventory)
    {
        return;
    }
    DataImpl& data = DATA();
    const WString folder(kTrainToolFolder);
    const uint32_t count = data.GetRecordCount(folder);
    for (uint32_t index = 0; index < count; ++index)
    {
        const WString record = data.GetRecordName(folder, index);
        const DataRef tool(record, folder);
        const GameObjectPtr& settings = tool.GetObject();
        // The level has to match exactly: reaching 3 gives the tools with a minlevel of 3, not
        // those with 2. A missing minlevel reads as -1, which no uint16_t level equals. For
        // "traintool" it is enough that the variable exists, whatever its type or value.
        if (!settings || !HasVariableOfAnyType(*settings, HashKeyCache::LookupOrAdd("traintool")) ||
            VariableOr<int32_t>(*settings, HashKeyCache::LookupOrAdd("minlevel"), -1) != level ||
            !inventory->CanAddItem(avatar->id, record, folder, true))
        {
            continue;
        }
        if (GiveNewItem(avatar, *inventory, record, folder, PointOf(*avatar, TRANSLATION)))
        {
            ShowNotice("newtraintool", record);
        }
    }
}
} // namespace

// True means that the action was dealt with here, even if that only stopped the avatar; false
// leaves the code to the caller. The code is passed by reference but not changed.
bool StartAvatarAction(ActorController& controller, GameObjectPtr avatar, GameObjectPtr,
                       int32_t& code)
{
    if (!avatar || IsAIGuardActive())
    {
        return true;
    }
    // The interactor comes from the avatar itself; the unnamed handle parameter is not used.
    GameObjectPtr interactor = GetInteractor(avatar);
    // The quest system hears of the action before anything is sorted out below, so jumps and
    // actions that are stopped at once are reported too. Object id 0 stands for no interactor.
    if (QuestSystemLink* quests = PARKSERVICES().quests)
    {
        ObjectiveEvent event;
        event.typeCode = kObjectActionObjective;
        event.actionCode = code;
        event.objectId = interactor ? interactor->id : 0;
        quests->NotifyObjective(event);
    }
    // These cases count as dealt with and leave the avatar's state as it is. Both bounds belong to
    // the range: 450 and 489 return here, while 449 and 490 go on to the switch.
    if (States::GetTargetState(avatar) == ActorController::kOutsideHoldState || code == ANIM_JUMP ||
        (code >= 450 && code <= 489))
    {
        return true;
    }
    const GameObjectPtr tool = RightHandTool(avatar);
    // A tool fits when its ACTORANIM equals the action code and there is an interactor to use it
    // on.
    const bool toolFits = interactor && tool && ActorAnimOf(tool) == code;
    switch (code)
    {
    case ANIM_HEAL:
        if (!interactor)
        {
            StopActor(avatar);
        }
        return true;
    case ANIM_BANDAGE:
        return true;
    case ANIM_FEED:
    case kFeedingCode:
        StartFeeding(avatar, interactor, tool, static_cast<AnimCode>(code));
        return true;
    case ANIM_CHOP:
        if (!toolFits)
        {
            StopActor(avatar);
            return true;
        }
        // An animal runs off from the blow, while the avatar still carries out its action.
        if (IsAnimal(interactor))
        {
            Scare(interactor, avatar);
        }
        States::SetTargetState(avatar, ActorController::kActingState);
        return true;
    case ANIM_PULL:
    case ANIM_SHOT:
    case ANIM_TAKE:
        // Taking needs only the plant; pulling and shooting their tool too.
        if (code == ANIM_TAKE ? bool(interactor) : toolFits)
        {
            States::SetTargetState(avatar, ActorController::kActingState);
        }
        else
        {
            StopActor(avatar);
        }
        return true;
    case ANIM_STARTAPPLYITEM:
        StartApplyingItem(avatar, interactor);
        return true;
    case ANIM_STARTSTROKE:
    case ANIM_STARTMOUNT:
        // These two only send the avatar to the object; the codes it is sent with, ANIM_PRAISE and
        // ANIM_RIDE, have their own cases below. Mounting needs an animal, otherwise only the
        // state changes.
        if (code == ANIM_STARTSTROKE || IsAnimal(interactor))
        {
            SendToObject(avatar, interactor, code == ANIM_STARTSTROKE ? ANIM_PRAISE : ANIM_RIDE);
            MakeWait(interactor, avatar);
        }
        States::SetTargetState(avatar, ActorController::kMovingState);
        return true;
    case ANIM_RIDE:
        StopActor(avatar);
        // The hold state lasts only while the move target is being set; kActingState replaces it
        // right after.
        States::SetTargetState(avatar, ActorController::kOutsideHoldState);
        SetActorMoveTargetWithGravity(avatar, NiPoint3(0.0f, 0.0f, 0.0f),
                                      NiPoint3(0.0f, 0.0f, 0.0f), ANIM_RIDE);
        States::SetTargetState(avatar, ActorController::kActingState);
        return true;
    case ANIM_DRIVE:
        if (interactor && FlagOf(*interactor, MULTITARGETPORTAL))
        {
            if (PortalLink* portals = LinkOrReport(PARKSERVICES().portals, "portals"))
            {
                portals->UsePortal(interactor);
            }
        }
        return true;
    case ANIM_PRAISE:
    case ANIM_PRAISE + 1:
    case ANIM_HIGHPRAISE:
        StartPraise(avatar, interactor);
        return true;
    case ANIM_ROUSE:
        Rouse(controller, avatar);
        return true;
    case ANIM_TALK:
        // An interactor in the decay state is not turned to, but the avatar enters the moving
        // state either way.
        if (interactor && States::GetTargetState(interactor) != ActorController::kDecayState)
        {
            TurnTo(avatar, interactor, ANIM_TALK, kTalkDifference);
        }
        States::SetTargetState(avatar, ActorController::kMovingState);
        return true;
    default:
        return false;
    }
}

// The result tells whether the code was settled here, keepGoing whether the action runs on.
// Whenever the result is false, keepGoing is false as well and the caller decides.
bool CheckAvatarActionEnd(GameObjectPtr avatar, GameObjectPtr interactor, AnimCode code,
                          bool& keepGoing)
{
    keepGoing = true;
    // While a blend or a transition runs, the action counts as going on and neither time nor tool
    // is looked at.
    if (!avatar || IsBlendRunning(avatar) != 0.0f || IsInTransitionAnimation(avatar))
    {
        return true;
    }
    keepGoing = false;
    const float time = VariableOr<float>(*avatar, MOVETIME, 0.0f);
    const GameObjectPtr tool = RightHandTool(avatar);
    const bool toolFits = interactor && tool && ActorAnimOf(tool) == code;
    switch (static_cast<int32_t>(code))
    {
    case ANIM_FEED:
    case ANIM_FEEDFORAGE:
    case ANIM_FEEDFORAGE + 1:
    case ANIM_FEEDFORAGE + 2:
    case ANIM_FEEDFORAGE + 3:
    case ANIM_FEEDFORAGE + 4:
    case ANIM_FEEDFORAGE + 5:
    case ANIM_FEEDMILK:
    case ANIM_FEEDMILK + 1:
    case kFeedingCode:
        // With a tool in the right hand the decision is left to the caller; once the hand is
        // empty, feeding is over.
        if (tool)
        {
            return false;
        }
        StopAndDecide(avatar);
        return true;
    case ANIM_CHOP:
    case ANIM_PULL:
        // Chopping and pulling share one duration. With a fitting tool the object is removed when
        // the time is up; if the tool or the object is lost earlier, the action ends without a
        // removal.
        if (toolFits && time < kChopSeconds)
        {
            keepGoing = true;
            return true;
        }
        if (toolFits)
        {
            AppGameObject::RemoveObject(interactor->id, false, 0, true);
        }
        StopAndDecide(avatar);
        return true;
    case ANIM_SHOT:
        // The same pattern as for chopping, but the target is not removed here at the end.
        if (toolFits && time < kShotSeconds)
        {
            keepGoing = true;
            return true;
        }
        StopAndDecide(avatar);
        return true;
    case ANIM_PRAISE:
    case ANIM_PRAISE + 1:
    case ANIM_HIGHPRAISE:
        // A time of exactly kPraiseSeconds is still left to the caller; only a later one ends the
        // praise.
        if (time <= kPraiseSeconds)
        {
            return false;
        }
        StopAndDecide(avatar);
        if (IsAnimal(interactor))
        {
            // StartPraise gave the animal a target of its own, so it has to be released along with
            // the avatar.
            StopAndDecide(interactor);
        }
        return true;
    case ANIM_TAKE:
        if (!interactor)
        {
            // The plant went with the harvest: the action is over.
            StopAndDecide(avatar);
            return true;
        }
        keepGoing = TakeFruit(avatar, interactor, time);
        return true;
    default:
        return false;
    }
}

void RecordAvatarExperience(GameObjectPtr avatar, NeedCode need)
{
    // The need is used as an index into the tables below, so an unknown one must stop here.
    // Network clients do not count experience.
    if (!avatar || TestAppFlag(kClientRole) || !IsKnownNeed(need))
    {
        return;
    }
    GameObject& self = *avatar;
    // This applies to every known need, including those that raise no level below.
    StoreIfPresent<float>(self, NeedCodes::SatKey[need], 0.0f);
    // Returns the level after the increase, so 2 becomes 3 and 3 is returned; an avatar without
    // the variable gives 0.
    const auto raise = [&self](HashKey key) {
        uint16_t* level = self.FindVariableQuiet<uint16_t>(key);
        return level ? ++*level : uint16_t{0};
    };
    switch (need)
    {
    case NEED_CARE:
        raise(EXPERIENCELEVELCARE);
        break;
    case NEED_TRAIN:
        GiveTrainTools(avatar, raise(EXPERIENCELEVELTRAIN));
        break;
    case NEED_EMERGENCY:
        raise(EXPERIENCELEVELEMERGENCY);
        break;
    // Needs without an experience level leave here and create no quest.
    default:
        return;
    }
    if (UserManagerLink* users = LinkOrReport(PARKSERVICES().users, "user manager"))
    {
        const String& name = NeedCodes::Name[need];
        // The quest's name is built from the need's name, so renaming an entry of that table
        // changes which quest is asked for.
        users->CreateQuest(u"onsatisfied" +
                           NarrowToWide(std::string_view(name.data(), name.size())));
    }
}

void UpdateAvatarRiding(GameObjectPtr avatar)
{
    if (!avatar || IsAIGuardActive() || !IsAnimationOfKind7(avatar) ||
        IsInTransitionAnimation(avatar))
    {
        return;
    }
    const AnimCode target = GetTargetAnim(avatar);
    // A trick is protected both as the coming target and as the animation still playing; otherwise
    // the gait would cut it short.
    if (target == ANIM_STAND || AnimCodes::IsRideTrickAnim(target) ||
        AnimCodes::IsRideTrickAnim(VariableOr<AnimCode>(*avatar, ANIMATION, ANIM_NONE)))
    {
        return;
    }
    const GameObjectPtr mount = GetInteractor(avatar);
    if (!IsAnimal(mount))
    {
        return;
    }
    AnimCode code = ANIM_RIDE;
    const AnimCode gait = VariableOr<AnimCode>(*mount, ANIMATION, ANIM_NONE);
    // The code must lie within the table before it is used as an index. A mount whose animation is
    // named trot makes the rider look for ridetrot; if there is no such code, plain ANIM_RIDE
    // stays.
    if (IsTableAnimCode(gait) && !AnimCodes::Name[gait].empty())
    {
        const String& name = AnimCodes::Name[gait];
        const AnimCode riding = AnimCodes::FindCode("ride" + std::string(name.data(), name.size()));
        code = riding != ANIM_NONE ? riding : ANIM_RIDE;
    }
    SetActorMoveTargetWithGravity(avatar, NiPoint3(0.0f, 0.0f, 0.0f), NiPoint3(0.0f, 0.0f, 0.0f),
                                  code);
}

void UpdateAvatarWayGuide(GameObjectPtr avatar)
{
    GameObjectPtr guide;
    // The guide object only has to exist; its handle is not used further. An avatar that is
    // already moving is left alone.
    if (!avatar || IsAIGuardActive() || !GAMEOBJECTMANAGER().FindFlaggedObject(WAYGUIDE, guide) ||
        !FlagOf(*avatar, AVATAR) || States::GetTargetState(avatar) == ActorController::kMovingState)
    {
        return;
    }
    WayManagerLink* ways = LinkOrReport(PARKSERVICES().ways, "way manager");
    if (!ways)
    {
        return;
    }
    const GameObjectPtr point = ways->GetCurrentWayPoint(*avatar);
    // A way point takes part only if it carries at least one of the two automatic flags.
    if (!point || (!FlagOf(*point, WAYPOINTPLAYERAUTONAVIGATION) &&
                   !FlagOf(*point, WAYPOINTPLAYERAUTOACTION)))
    {
        return;
    }
    const GameObjectPtr walker = AppGameObject::ResolveGuideObject(avatar);
    // A walker that already has this point as its current one is not sent again.
    if (!walker || ways->GetCurrentWayPoint(*walker) == point)
    {
        return;
    }
    const int32_t state = States::GetTargetState(walker);
    // Only a walker that is deciding or held may be redirected; in other states its present action
    // goes on.
    if (state != ActorController::kDecideState && state != ActorController::kOutsideHoldState)
    {
        return;
    }
    // The walker takes over the way before the position is tested, so it is assigned to the way
    // even when no walk starts.
    ways->SetObjectWay(*walker, VariableOr<uint32_t>(*point, WAYPARENTID, 0),
                       ways->GetWayPointIndex(*point));
    const cPosition position = VariableOr<cPosition>(*point, POSITION, cPosition{});
    // The walker enters the moving state only with a valid path position; otherwise it keeps its
    // present state.
    if (COLLISIONSYSTEM().IsPathPositionValid(position))
    {
        MoveToPosition(walker, position, GetObjectHeading(point), ANIM_REACHWAYPOINT, point, 0,
                       true);
        States::SetTargetState(walker, ActorController::kMovingState);
    }
}
