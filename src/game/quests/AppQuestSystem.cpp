/*
 * Connects the quest system to the application: it registers the objective, command and event
 * classes under their codes and installs the callbacks and GUI hooks. Initialize does this wiring,
 * after which control arrives from outside. Quest callbacks update the user's quests, the avatar
 * and the panels, while GUI hooks turn clicks and container changes into objective events. The
 * random quest callback runs a chain of checks and may give the active user one quest drawn by
 * park level. No state is kept here between calls; it lives in the services reached through
 * PARKSERVICES() and QUESTSERVICES().
 */
#include "game/quests/AppQuestSystem.h"

#include "app/Application.h"
#include "core/MTRand.h"
#include "core/ServiceNotice.h"
#include "core/StringConvert.h"
#include "economy/MissingLink.h"
#include "game/level/LevelLists.h"
#include "game/level/LoadSaveImpl.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/economy/StatisticLink.h"
#include "park/level/LevelSettingsLink.h"
#include "park/online/LocationStatesLink.h"
#include "park/online/UserManagerLink.h"
#include "park/quest/QuestSystemLink.h"
#include "park/ui/GuiManager.h"
#include "park/ui/MessageSystemLink.h"
#include "quest/GuiAvatarStatusQuestListLink.h"
#include "quest/Quest.h"
#include "quest/QuestCodes.h"
#include "quest/QuestFactory.h"
#include "quest/QuestPanelsLink.h"
#include "quest/QuestScreensLink.h"
#include "quest/QuestServices.h"
#include "quest/QuestSystem.h"
#include "quest/commands/actor/ActorAddObject.h"
#include "quest/commands/actor/ActorGoInteractor.h"
#include "quest/commands/actor/ActorIncrementQuestlevel.h"
#include "quest/commands/actor/ActorLink.h"
#include "quest/commands/actor/ActorRemoveObject.h"
#include "quest/commands/actor/AvatarSetAnim.h"
#include "quest/commands/actor/SetSkill.h"
#include "quest/commands/gui/CameraLock.h"
#include "quest/commands/gui/GuiHighlightButton.h"
#include "quest/commands/gui/GuiOpenInstructionPanel.h"
#include "quest/commands/gui/GuiOpenMenu.h"
#include "quest/commands/gui/GuiSetButtonState.h"
#include "quest/commands/gui/GuiSetContainerPos.h"
#include "quest/commands/gui/SetCategories.h"
#include "quest/commands/items/ItemEquip.h"
#include "quest/commands/items/ItemGive.h"
#include "quest/commands/items/UnlockAchievement.h"
#include "quest/commands/market/MarketAddObject.h"
#include "quest/commands/market/MarketOperation.h"
#include "quest/commands/market/MarketSetDisposal.h"
#include "quest/commands/market/MarketSetEnabled.h"
#include "quest/commands/market/SetLockedParkLevel.h"
#include "quest/commands/market/SetMaxParkLevel.h"
#include "quest/commands/market/SetParkLevel.h"
#include "quest/commands/mission/NextMission.h"
#include "quest/commands/mission/RestartMission.h"
#include "quest/commands/mission/SetMissionAvailable.h"
#include "quest/commands/mission/SystemDeleteQuest.h"
#include "quest/commands/mission/SystemGiveQuest.h"
#include "quest/commands/object/CameraChase.h"
#include "quest/commands/object/IntroduceDisease.h"
#include "quest/commands/object/ObjectCreate.h"
#include "quest/commands/object/ObjectDestroy.h"
#include "quest/commands/object/ObjectEnterLocation.h"
#include "quest/commands/object/ObjectLink.h"
#include "quest/commands/object/ObjectOperation.h"
#include "quest/commands/object/ObjectSetAnim.h"
#include "quest/commands/object/ObjectSetParameter.h"
#include "quest/commands/object/UserAddObject.h"
#include "quest/commands/system/PlayMusicList.h"
#include "quest/commands/system/PlayNextMusic.h"
#include "quest/commands/system/PlaySingleSound.h"
#include "quest/commands/system/SetMusicList.h"
#include "quest/commands/system/SystemEcoSimSetDeposit.h"
#include "quest/commands/system/SystemEcoSimTransaction.h"
#include "quest/commands/system/SystemWeatherSim.h"
#include "quest/objectives/Fullfilled.h"
#include "quest/objectives/Test.h"
#include "quest/objectives/actor/ActorChangeLocation.h"
#include "quest/objectives/actor/ActorInStateAndLocation.h"
#include "quest/objectives/actor/ActorLinked.h"
#include "quest/objectives/actor/ActorMount.h"
#include "quest/objectives/actor/ActorNearObject.h"
#include "quest/objectives/actor/ActorStartAction.h"
#include "quest/objectives/actor/LookAtNearObject.h"
#include "quest/objectives/actor/SkillIsSet.h"
#include "quest/objectives/actor/StaffEmployed.h"
#include "quest/objectives/gui/GuiContainerState.h"
#include "quest/objectives/gui/GuiPressButton.h"
#include "quest/objectives/items/ItemEquipped.h"
#include "quest/objectives/items/ItemFee.h"
#include "quest/objectives/items/ItemPurchased.h"
#include "quest/objectives/items/ItemUnEquipped.h"
#include "quest/objectives/items/ItemsInInventory.h"
#include "quest/objectives/object/ContainsGate.h"
#include "quest/objectives/object/IsRing.h"
#include "quest/objectives/object/ObjParamCompareExtended.h"
#include "quest/objectives/object/ObjectDestroyed.h"
#include "quest/objectives/object/ObjectGetAttractiveness.h"
#include "quest/objectives/object/ObjectInStateAndLocation.h"
#include "quest/objectives/object/ObjectLinked.h"
#include "quest/objectives/object/ObjectNearObject.h"
#include "quest/objectives/object/ObjectParameterCompare.h"
#include "quest/objectives/object/ObjectSatisfyNeed.h"
#include "quest/objectives/object/ObjectSelected.h"
#include "quest/objectives/object/ObjectStartAction.h"
#include "quest/objectives/park/AmountReached.h"
#include "quest/objectives/park/Countdown.h"
#include "quest/objectives/park/DateReached.h"
#include "quest/objectives/park/DayChange.h"
#include "quest/objectives/park/DepositReached.h"
#include "quest/objectives/park/FacilityIncome.h"
#include "quest/objectives/park/FacilityProfit.h"
#include "quest/objectives/park/IncomeReached.h"
#include "quest/objectives/park/MonthChange.h"
#include "quest/objectives/park/OutgoReached.h"
#include "quest/objectives/park/ParkAdrenalinLevelReached.h"
#include "quest/objectives/park/ParkEvaluationReached.h"
#include "quest/objectives/park/ParkLevelReached.h"
#include "quest/objectives/park/ParkValueReached.h"
#include "quest/objectives/park/ProfitReached.h"
#include "quest/objectives/satisfaction/AnimalNeedSatisfaction.h"
#include "quest/objectives/satisfaction/PlantNeedSatisfaction.h"
#include "quest/objectives/satisfaction/SatisfactionReached.h"
#include "quest/objectives/satisfaction/VisitorNeedSatisfaction.h"

#include <algorithm>
#include <vector>

namespace {
// One table row: the code under which Initialize registers the function that creates the
// objective.
struct AppObjectiveCreator
{
    int32_t code;
    QuestFactory::ObjectiveCreator create;
};

// The same pairing for commands, kept as its own type because the creator functions have a
// different type.
struct AppCommandCreator
{
    int32_t code;
    QuestFactory::CommandCreator create;
};

// Pairs a code with a function that builds an event. These rows use objective codes too, since an
// event is itself an Objective.
struct AppEventBuilder
{
    int32_t code;
    QuestFactory::EventBuilder build;
};

// Shortens the table rows: naming a class instantiates the factory's creator template for it and
// yields that function's address.
template <typename T>
constexpr QuestFactory::ObjectiveCreator kObjective = &QuestFactory::CreateObjectiveOf<T>;
// The counterpart for commands. A class put into the wrong table would instantiate the wrong
// creator template.
template <typename T>
constexpr QuestFactory::CommandCreator kCommand = &QuestFactory::CreateCommandOf<T>;

// One creator per class that quest files may name.
const AppObjectiveCreator kAppObjectiveCreators[] = {
    {OBJECTIVE_GUIPRESSBUTTON, kObjective<GuiPressButton>},
    {OBJECTIVE_GUICONTAINERSTATE, kObjective<GuiContainerState>},
    {OBJECTIVE_ITEMEQUIPPED, kObjective<ItemEquipped>},
    {OBJECTIVE_ITEMUNEQUIPPED, kObjective<ItemUnEquipped>},
    {OBJECTIVE_ITEMSININVENTORY, kObjective<ItemsInInventory>},
    {OBJECTIVE_ITEMPURCHASED, kObjective<ItemPurchased>},
    {OBJECTIVE_ITEMFEE, kObjective<ItemFee>},
    {OBJECTIVE_ACTORMOUNT, kObjective<ActorMount>},
    {OBJECTIVE_ACTORCHANGELOCATION, kObjective<ActorChangeLocation>},
    {OBJECTIVE_ACTORNEAROBJECT, kObjective<ActorNearObject>},
    {OBJECTIVE_ACTORSTARTACTION, kObjective<ActorStartAction>},
    {OBJECTIVE_ACTORLINKED, kObjective<ActorLinked>},
    {OBJECTIVE_ACTORINSTATEANDLOCATION, kObjective<ActorInStateAndLocation>},
    {OBJECTIVE_STAFFEMPLOYED, kObjective<StaffEmployed>},
    {OBJECTIVE_SKILLISSET, kObjective<SkillIsSet>},
    {OBJECTIVE_LOOKATNEAROBJECT, kObjective<LookAtNearObject>},
    {OBJECTIVE_OBJECTPARAMETERCOMPARE, kObjective<ObjectParameterCompare>},
    {OBJECTIVE_OBJPARAMCOMPAREEXTENDED, kObjective<ObjParamCompareExtended>},
    {OBJECTIVE_COUNTDOWN, kObjective<Countdown>},
    {OBJECTIVE_DAYCHANGE, kObjective<DayChange>},
    {OBJECTIVE_MONTHCHANGE, kObjective<MonthChange>},
    {OBJECTIVE_DATEREACHED, kObjective<DateReached>},
    {OBJECTIVE_INCOMEREACHED, kObjective<IncomeReached>},
    {OBJECTIVE_DEPOSITREACHED, kObjective<DepositReached>},
    {OBJECTIVE_PARKSALEVALUEREACHED, kObjective<ParkValueReached>},
    {OBJECTIVE_PARKADRENALINLEVELREACHED, kObjective<ParkAdrenalinLevelReached>},
    {OBJECTIVE_PARKEVALUATIONREACHED, kObjective<ParkEvaluationReached>},
    {OBJECTIVE_PARKLEVELREACHED, kObjective<ParkLevelReached>},
    {OBJECTIVE_OUTGOREACHED, kObjective<OutgoReached>},
    {OBJECTIVE_PROFITREACHED, kObjective<ProfitReached>},
    {OBJECTIVE_SATISFACTIONREACHED, kObjective<SatisfactionReached>},
    {OBJECTIVE_VISITORNEEDSATISFACTION, kObjective<VisitorNeedSatisfaction>},
    {OBJECTIVE_ANIMALNEEDSATISFACTION, kObjective<AnimalNeedSatisfaction>},
    {OBJECTIVE_PLANTNEEDSATISFACTION, kObjective<PlantNeedSatisfaction>},
    {OBJECTIVE_AMOUNTREACHED, kObjective<AmountReached>},
    {OBJECTIVE_FACILITYINCOME, kObjective<FacilityIncome>},
    {OBJECTIVE_FACILITYPROFIT, kObjective<FacilityProfit>},
    {OBJECTIVE_FULLFILLED, kObjective<Fullfilled>},
    {OBJECTIVE_TEST, kObjective<Test>},
    {OBJECTIVE_OBJECTGETATTRACTIVENESS, kObjective<ObjectGetAttractiveness>},
    {OBJECTIVE_OBJECTSATISFYNEED, kObjective<ObjectSatisfyNeed>},
    {OBJECTIVE_OBJECTSTARTACTION, kObjective<ObjectStartAction>},
    {OBJECTIVE_OBJECTLINKED, kObjective<ObjectLinked>},
    {OBJECTIVE_OBJECTNEAROBJECT, kObjective<ObjectNearObject>},
    {OBJECTIVE_OBJECTINSTATEANDLOCATION, kObjective<ObjectInStateAndLocation>},
    {OBJECTIVE_OBJECTSELECTED, kObjective<ObjectSelected>},
    {OBJECTIVE_ISRING, kObjective<IsRing>},
    {OBJECTIVE_CONTAINSGATE, kObjective<ContainsGate>},
};

// Codes and class names do not match in every row: COMMAND_PLAYSOUND creates PlaySingleSound and
// COMMAND_SETANIMATIONAVATAR creates AvatarSetAnim. Search by code when tracing a command.
// Initialize registers the rows from top to bottom and stops at the first one refused.
const AppCommandCreator kAppCommandCreators[] = {
    {COMMAND_OBJECTSETPARAMETER, kCommand<ObjectSetParameter>},
    {COMMAND_OBJECTDESTROY, kCommand<ObjectDestroy>},
    {COMMAND_OBJECTOPERATION, kCommand<ObjectOperation>},
    {COMMAND_INTRODUCEDISEASE, kCommand<IntroduceDisease>},
    {COMMAND_SYSTEMDELETEQUEST, kCommand<SystemDeleteQuest>},
    {COMMAND_SYSTEMGIVEQUEST, kCommand<SystemGiveQuest>},
    {COMMAND_SYSTEMECOSIMSETDEPOSIT, kCommand<SystemEcoSimSetDeposit>},
    {COMMAND_SYSTEMECOSIMTRANSACTION, kCommand<SystemEcoSimTransaction>},
    {COMMAND_SYSTEMWEATHERSIM, kCommand<SystemWeatherSim>},
    {COMMAND_SETPARKLEVEL, kCommand<SetParkLevel>},
    {COMMAND_SETMAXPARKLEVEL, kCommand<SetMaxParkLevel>},
    {COMMAND_SETMISSIONAVAILABLE, kCommand<SetMissionAvailable>},
    {COMMAND_SETMUSICLIST, kCommand<SetMusicList>},
    {COMMAND_PLAYMUSICLIST, kCommand<PlayMusicList>},
    {COMMAND_PLAYNEXTMUSIC, kCommand<PlayNextMusic>},
    {COMMAND_PLAYSOUND, kCommand<PlaySingleSound>},
    {COMMAND_CAMERALOCK, kCommand<CameraLock>},
    {COMMAND_RESTARTMISSION, kCommand<RestartMission>},
    {COMMAND_NEXTMISSION, kCommand<NextMission>},
    {COMMAND_SETCATEGORIES, kCommand<SetCategories>},
    {COMMAND_OBJECTCREATE, kCommand<ObjectCreate>},
    {COMMAND_OBJECTLINK, kCommand<ObjectLink>},
    {COMMAND_OBJECTENTERLOCATION, kCommand<ObjectEnterLocation>},
    {COMMAND_USERADDOBJECT, kCommand<UserAddObject>},
    {COMMAND_MARKETOPERATION, kCommand<MarketOperation>},
    {COMMAND_MARKETADDOBJECT, kCommand<MarketAddObject>},
    {COMMAND_MARKETSETENABLED, kCommand<MarketSetEnabled>},
    {COMMAND_MARKETSETDISPOSAL, kCommand<MarketSetDisposal>},
    {COMMAND_SETLOCKEDPARKLEVEL, kCommand<SetLockedParkLevel>},
    {COMMAND_CAMERACHASE, kCommand<CameraChase>},
    {COMMAND_SETANIMATIONOBJECT, kCommand<ObjectSetAnim>},
    {COMMAND_ITEMGIVE, kCommand<ItemGive>},
    {COMMAND_ITEMEQUIP, kCommand<ItemEquip>},
    {COMMAND_UNLOCKACHIEVEMENT, kCommand<UnlockAchievement>},
    {COMMAND_GUIHIGHLIGHTBUTTON, kCommand<GuiHighlightButton>},
    {COMMAND_GUISETBUTTONSTATE, kCommand<GuiSetButtonState>},
    {COMMAND_GUISETCONTAINERPOS, kCommand<GuiSetContainerPos>},
    {COMMAND_OPENINSTRUCTIONPANEL, kCommand<GuiOpenInstructionPanel>},
    {COMMAND_OPENMENU, kCommand<GuiOpenMenu>},
    {COMMAND_ACTORINCREMENTQUESTLEVEL, kCommand<ActorIncrementQuestlevel>},
    {COMMAND_ACTORLINK, kCommand<ActorLink>},
    {COMMAND_ACTORADDOBJECT, kCommand<ActorAddObject>},
    {COMMAND_ACTORREMOVEOBJECT, kCommand<ActorRemoveObject>},
    {COMMAND_SETSKILL, kCommand<SetSkill>},
    {COMMAND_SETANIMATIONAVATAR, kCommand<AvatarSetAnim>},
    {COMMAND_ACTORGOINTERACTOR, kCommand<ActorGoInteractor>},
};

// The events that the park, the economy and the game post from below.
const AppEventBuilder kAppEventBuilders[] = {
    {OBJECTIVE_DAYCHANGE, &DayChange::BuildEvent},
    {OBJECTIVE_MONTHCHANGE, &MonthChange::BuildEvent},
    {OBJECTIVE_ACTORCHANGELOCATION, &ActorChangeLocation::BuildEvent},
    {OBJECTIVE_ITEMEQUIPPED, &ItemObjective::BuildEvent<ItemEquipped>},
    {OBJECTIVE_ITEMUNEQUIPPED, &ItemObjective::BuildEvent<ItemUnEquipped>},
    {OBJECTIVE_ITEMSININVENTORY, &ItemObjective::BuildEvent<ItemsInInventory>},
    {OBJECTIVE_ITEMPURCHASED, &ItemObjective::BuildEvent<ItemPurchased>},
    {OBJECTIVE_ACTORMOUNT, &ActorMount::BuildEvent},
    {OBJECTIVE_ACTORSTARTACTION, &ActorStartAction::BuildEvent},
    {OBJECTIVE_OBJECTSATISFYNEED, &ObjectSatisfyNeed::BuildEvent},
    {OBJECTIVE_OBJECTSTARTACTION, &ObjectStartAction::BuildEvent},
    {OBJECTIVE_OBJECTDESTROYED, &ObjectDestroyed::BuildEvent},
};

// Posted by OnQuestStarted for a quest that has no news text of its own.
constexpr char16_t kDefaultQuestText[] = u"defaultquesttext";
// While this state is current, OnQuestStarted announces nothing.
constexpr char kMainMenuState[] = "mainmenu";
// The state a started level plays in; no random quest is drawn there.
constexpr char kTestState[] = "jyq3test";

// Without the location states the result is empty. It then equals neither the main menu nor the
// test state, so the checks that compare against those names do not hold their callers back.
String CurrentStateName()
{
    const LocationStatesLink* states = PARKSERVICES().locationStates;
    return states ? states->GetCurrentStateName() : String();
}

// Runs after a quest was removed from the user, both when it was fulfilled and when it expired. A
// missing panels link is reported and the caller carries on.
void EnsureRadarMap()
{
    if (QuestPanelsLink* panels = QUESTSERVICES().panels)
    {
        panels->EnsureRadarMap();
    }
    else
    {
        ReportMissingLink("GUIRADARMAP");
    }
}

// Takes a text key and passes it on unchanged. Without the screens link the text is not shown and
// the missing link is reported instead.
void ShowInstruction(const WString& textKey)
{
    if (QuestScreensLink* panel = QUESTSERVICES().screens)
    {
        panel->ShowInstruction(textKey);
    }
    else
    {
        ReportMissingLink("GUIINSTRUCTIONPANEL");
    }
}

// Callers pass a temporary that lives only until this call returns, so a receiver must finish with
// the pointer inside NotifyObjective and not keep it. The quest system must be installed, since
// the link is used without a test.
void NotifyQuestEvent(const Objective& event)
{
    PARKSERVICES().quests->NotifyObjective(&event);
}

// Neither client nor location service: the application plays on its own.
bool IsLocalGame()
{
    // No application object counts as local play. Otherwise the stand-alone bit decides; it is
    // masked out, so other role bits may be set beside it.
    const Application* application = GetApplication();
    return !application || (application->GetNetworkRole() & Application::kRoleStandAlone) != 0;
}

// The file name of the level being played, narrowed.
String CurrentLevelFileName()
{
    const WString& path = LOADSAVE().GetLevelName();
    // Only a backslash separates folders here. A path such as "a\b\park.xml" gives "park.xml", and
    // a name without a backslash is used whole. StartRandomQuest hands the result to the campaign
    // mission check, which therefore sees no folder.
    const size_t slash = path.rfind(u'\\');
    return WideToNarrow(slash == WString::npos ? path : path.substr(slash + 1));
}

// One name per quest level from the park level down to 1, each drawn among
// the random quests of its level.
WStringList CollectRandomQuestNames()
{
    const StatisticLink* statistics = PARKSERVICES().statistics;
    // Without statistics the level is 0, the loop below does not run and the list stays empty,
    // which StartRandomQuest treats as nothing to give.
    const int32_t parkLevel = statistics ? statistics->GetParkLevel() : 0;
    const QuestSystemLink& quests = *PARKSERVICES().quests;
    WStringList names;
    // At park level 3 the levels 3, 2 and 1 are asked in turn, giving at most three names. A level
    // that answers with an empty name adds no entry, so a position in the list does not tell the
    // quest's level.
    for (int32_t level = parkLevel; level >= 1; --level)
    {
        WString name = quests.GetRandomQuestName(level);
        if (!name.empty())
        {
            names.push_back(std::move(name));
        }
    }
    return names;
}

// Gives the quest to the active user and binds it to the location it starts in.
void GiveRandomQuest(const WString& name, const String& location)
{
    UserManagerLink& users = *PARKSERVICES().users;
    // CreateQuest is given only the name, so the new quest is looked up by that name among the
    // user's quests to learn its id. If it is not found there, nothing is bound.
    users.CreateQuest(name);
    QuestPtr given;
    if (!users.FindUserQuest(name, given))
    {
        return;
    }
    // The assigned location is a member of Quest, while FindQuest hands back a more general type,
    // hence the cast. If the id is unknown or the object is of another type, the user keeps the
    // quest without a location.
    if (auto* quest = dynamic_cast<Quest*>(PARKSERVICES().quests->FindQuest(given->GetId())))
    {
        quest->m_sAssignedLocation = location;
    }
}
} // namespace

// Sets the callbacks, registers the three tables, hooks into the GUI and limits the random quest
// probability, in that order. The first refused registration ends it with false: later steps are
// skipped, and what was already set or registered stays. A missing GUI manager or missing level
// settings are only reported and do not make it fail.
bool AppQuestSystem::Initialize(QuestSystem& system)
{
    system.m_fulfilledCallback = &AppQuestSystem::OnQuestFulfilled;
    system.m_changedCallback = &AppQuestSystem::OnQuestChanged;
    system.m_startedCallback = &AppQuestSystem::OnQuestStarted;
    system.m_expiredCallback = &AppQuestSystem::OnQuestExpired;
    // The lambda drops the bool that StartRandomQuest returns.
    system.m_randomQuestCallback = [] { StartRandomQuest(); };

    for (const AppObjectiveCreator& row : kAppObjectiveCreators)
    {
        if (!QuestFactory::RegisterObjective(row.code, row.create))
        {
            return false;
        }
    }
    for (const AppCommandCreator& row : kAppCommandCreators)
    {
        if (!QuestFactory::RegisterCommand(row.code, row.create))
        {
            return false;
        }
    }
    for (const AppEventBuilder& row : kAppEventBuilders)
    {
        if (!QuestFactory::RegisterEventBuilder(row.code, row.build))
        {
            return false;
        }
    }

    if (GuiManager* gui = PARKSERVICES().gui)
    {
        // From here on clicks and shown or hidden containers reach the quest system as events,
        // which the objectives on buttons and containers are about.
        gui->SetButtonClickedHook(&AppQuestSystem::OnGuiButtonPressed);
        gui->SetShownHook(&AppQuestSystem::OnGuiContainerShown);
        gui->SetHiddenHook(&AppQuestSystem::OnGuiContainerHidden);
    }
    else
    {
        ReportMissingLink("GUIMANAGER");
    }

    if (LevelSettingsLink* levelSettings = PARKSERVICES().levelSettings)
    {
        // Bound by reference, so the limit is written into the level rules themselves, where
        // StartRandomQuest later reads it. A value at or below the maximum is unchanged.
        uint16_t& probability = levelSettings->Rules().randomQuestsProbability;
        probability = std::min(probability, LevelRules::kMaxRandomQuestsProbability);
    }
    else
    {
        ReportMissingLink("LEVELSETTINGS");
    }
    return true;
}

// Takes the quest from the active user, lets it change the avatar's indication and sees to the
// radar map. False is returned only for a null handle; a missing avatar or indication does not
// count as a failure.
bool AppQuestSystem::OnQuestFulfilled(QuestHandle quest)
{
    if (!quest)
    {
        return false;
    }
    UserManagerLink& users = *PARKSERVICES().users;
    users.RemoveQuest(quest->GetId(), false);
    const GameObjectPtr avatar = users.GetAvatar();
    if (avatar && !quest->m_sFullfilledIndication.empty())
    {
        // The pointer leads into the avatar's own variable, so the assignment changes the avatar
        // directly. An avatar without that variable is passed over, and none is created for it.
        if (WString* indication = avatar->FindVariableQuiet<WString>(INDICATIONOBJECTVISUALISATION))
        {
            *indication = quest->m_sFullfilledIndication;
        }
    }
    EnsureRadarMap();
    return true;
}

// Only the quest list display is refreshed. The answer is true even when no list is installed.
bool AppQuestSystem::OnQuestChanged(QuestHandle quest)
{
    if (!quest)
    {
        return false;
    }
    if (GuiAvatarStatusQuestListLink* list = QUESTSERVICES().questList)
    {
        list->Refresh();
    }
    return true;
}

// Announces a visible quest in one of two ways. A quest that has a text and is not optional opens
// the instruction panel, and that ends the call. Every other visible quest goes to the message
// system: an optional one even if it has a text, and any kind whose text is empty.
void AppQuestSystem::OnQuestStarted(QuestHandle quest)
{
    if (!quest || !quest->m_bVisible || CurrentStateName() == kMainMenuState)
    {
        return;
    }
    const WString text = quest->GetText();
    if (!text.empty() && quest->m_lKind != QUESTKIND_OPTIONAL)
    {
        ShowInstruction(text);
        return;
    }
    // Example: an optional quest with a text but no news text gets here and is posted with
    // kDefaultQuestText; its own text is not used in the message.
    const WString news = quest->GetNewsText();
    if (MessageSystemLink* messages = AvailableOrReport(
            PARKSERVICES().messages, u"Source\\AppQuestSystem", __LINE__, "message system"))
    {
        PostQuestMessage(*messages, news.empty() ? WString(kDefaultQuestText) : news, quest->m_lId,
                         quest->m_lKind);
    }
}

void AppQuestSystem::PostQuestMessage(MessageSystemLink& messages, const WString& text,
                                      int32_t questId, int32_t kind)
{
    // The quest's signed id is converted because the message system takes an unsigned one. The
    // kind travels along unchanged.
    messages.AddQuestMessage(text, static_cast<uint32_t>(questId), kind);
}

// Differs from OnQuestFulfilled in that it calls ShowInstruction first and leaves the avatar's
// indication alone. A null handle changes nothing and gives false.
bool AppQuestSystem::OnQuestExpired(QuestHandle quest)
{
    if (!quest)
    {
        return false;
    }
    ShowInstruction(WString());
    PARKSERVICES().users->RemoveQuest(quest->GetId(), false);
    EnsureRadarMap();
    return true;
}

void AppQuestSystem::OnGuiButtonPressed(const String& name, const String& layer)
{
    // The class that quest files name as an objective also serves as the event, here filled with
    // the button and layer just clicked.
    NotifyQuestEvent(GuiPressButton(name, layer));
}

void AppQuestSystem::OnGuiContainerShown(const String& container)
{
    // True marks the container as shown. OnGuiContainerHidden sends the same event type with
    // false, so one objective class covers both changes.
    NotifyQuestEvent(GuiContainerState(container, true));
}

void AppQuestSystem::OnGuiContainerHidden(const String& container)
{
    NotifyQuestEvent(GuiContainerState(container, false));
}

// Passes a chain of checks, each of which can end the attempt, before any quest is chosen. The
// order matters to the random sequence: rules, game role and state are tested first, so a game in
// which random quests cannot start uses up no random number.
bool AppQuestSystem::StartRandomQuest()
{
    const LevelRules& settings = PARKSERVICES().levelSettings->Rules();
    if (!settings.randomQuestsActive || !IsLocalGame() || CurrentStateName() == kTestState)
    {
        return false;
    }
    // NextUpTo includes its upper bound, so the draw lies between 1 and 100. With a probability of
    // 30, draws 1 to 30 go on and 31 to 100 stop; a probability of 0 never passes.
    const uint32_t draw = MTRAND().NextUpTo(99) + 1;
    if (settings.randomQuestsProbability < draw)
    {
        return false;
    }
    // Campaign missions get no random quests. The level is recognised by its file name alone,
    // without the folder.
    if (LEVELLISTS().IsCampaignMission(CurrentLevelFileName()))
    {
        return false;
    }
    UserManagerLink& users = *PARKSERVICES().users;
    const GameObjectPtr avatar = users.GetAvatar();
    QuestList running;
    users.GetUserQuests(running);
    // The limit is compared with all quests that GetUserQuests returned, without sorting out which
    // of them were random. With a limit of 2 and two quests running, none is added. Of QUESTLEVEL
    // only the presence on the avatar is tested; the levels to draw from come from the park level.
    if (!avatar || running.size() >= settings.randomQuestsNumber ||
        !avatar->HasVariable<uint32_t>(QUESTLEVEL))
    {
        return false;
    }
    const WStringList names = CollectRandomQuestNames();
    if (names.empty())
    {
        return false;
    }
    // A single name is taken without drawing a random number. With three names the call is
    // NextUpTo(2), which gives an index from 0 to 2. The list is known not to be empty here, so
    // the subtraction cannot wrap around.
    const size_t pick =
        names.size() >= 2 ? MTRAND().NextUpTo(static_cast<uint32_t>(names.size() - 1)) : 0;
    WString location;
    const LocationStatesLink* states = PARKSERVICES().locationStates;
    // When the current location cannot be told, the name is emptied, which also discards anything
    // the failed call may have written. The quest is still given, then with an empty assigned
    // location.
    if (!states || !states->GetCurrentLocation(location))
    {
        location.clear();
    }
    GiveRandomQuest(names[pick], WideToNarrow(location));
    return false;
}
