#include "game/quests/AppQuestSystem.h"

#include "ai/services/GuiManager.h"
#include "ai/services/LocationStatesLink.h"
#include "ai/services/ParkServices.h"
#include "ai/services/StatisticLink.h"
#include "app/Application.h"
#include "core/MTRand.h"
#include "core/StringConvert.h"
#include "economy/MessageSystem.h"
#include "economy/MissingLink.h"
#include "game/level/LevelLists.h"
#include "game/level/LevelSettings.h"
#include "game/level/LoadSaveImpl.h"
#include "game/users/UserManager.h"
#include "objects/Keywords.h"
#include "quest/ActorAddObject.h"
#include "quest/ActorChangeLocation.h"
#include "quest/ActorGoInteractor.h"
#include "quest/ActorInStateAndLocation.h"
#include "quest/ActorIncrementQuestlevel.h"
#include "quest/ActorLink.h"
#include "quest/ActorLinked.h"
#include "quest/ActorMount.h"
#include "quest/ActorNearObject.h"
#include "quest/ActorRemoveObject.h"
#include "quest/ActorStartAction.h"
#include "quest/AmountReached.h"
#include "quest/AnimalNeedSatisfaction.h"
#include "quest/AvatarSetAnim.h"
#include "quest/CameraChase.h"
#include "quest/CameraLock.h"
#include "quest/ContainsGate.h"
#include "quest/Countdown.h"
#include "quest/DateReached.h"
#include "quest/DayChange.h"
#include "quest/DepositReached.h"
#include "quest/FacilityIncome.h"
#include "quest/FacilityProfit.h"
#include "quest/Fullfilled.h"
#include "quest/GuiAvatarStatusQuestListLink.h"
#include "quest/GuiContainerState.h"
#include "quest/GuiHighlightButton.h"
#include "quest/GuiOpenInstructionPanel.h"
#include "quest/GuiOpenMenu.h"
#include "quest/GuiPressButton.h"
#include "quest/GuiSetButtonState.h"
#include "quest/GuiSetContainerPos.h"
#include "quest/IncomeReached.h"
#include "quest/IntroduceDisease.h"
#include "quest/IsRing.h"
#include "quest/ItemEquip.h"
#include "quest/ItemEquipped.h"
#include "quest/ItemFee.h"
#include "quest/ItemGive.h"
#include "quest/ItemPurchased.h"
#include "quest/ItemUnEquipped.h"
#include "quest/ItemsInInventory.h"
#include "quest/LookAtNearObject.h"
#include "quest/MarketAddObject.h"
#include "quest/MarketOperation.h"
#include "quest/MarketSetDisposal.h"
#include "quest/MarketSetEnabled.h"
#include "quest/MonthChange.h"
#include "quest/NextMission.h"
#include "quest/ObjParamCompareExtended.h"
#include "quest/ObjectCreate.h"
#include "quest/ObjectDestroy.h"
#include "quest/ObjectDestroyed.h"
#include "quest/ObjectEnterLocation.h"
#include "quest/ObjectGetAttractiveness.h"
#include "quest/ObjectInStateAndLocation.h"
#include "quest/ObjectLink.h"
#include "quest/ObjectLinked.h"
#include "quest/ObjectNearObject.h"
#include "quest/ObjectOperation.h"
#include "quest/ObjectParameterCompare.h"
#include "quest/ObjectSatisfyNeed.h"
#include "quest/ObjectSelected.h"
#include "quest/ObjectSetAnim.h"
#include "quest/ObjectSetParameter.h"
#include "quest/ObjectStartAction.h"
#include "quest/OutgoReached.h"
#include "quest/ParkAdrenalinLevelReached.h"
#include "quest/ParkEvaluationReached.h"
#include "quest/ParkLevelReached.h"
#include "quest/ParkValueReached.h"
#include "quest/PlantNeedSatisfaction.h"
#include "quest/PlayMusicList.h"
#include "quest/PlayNextMusic.h"
#include "quest/PlaySingleSound.h"
#include "quest/ProfitReached.h"
#include "quest/Quest.h"
#include "quest/QuestCodes.h"
#include "quest/QuestFactory.h"
#include "quest/QuestPanelsLink.h"
#include "quest/QuestScreensLink.h"
#include "quest/QuestServices.h"
#include "quest/QuestSystem.h"
#include "quest/RestartMission.h"
#include "quest/SatisfactionReached.h"
#include "quest/SetCategories.h"
#include "quest/SetLockedParkLevel.h"
#include "quest/SetMaxParkLevel.h"
#include "quest/SetMissionAvailable.h"
#include "quest/SetMusicList.h"
#include "quest/SetParkLevel.h"
#include "quest/SetSkill.h"
#include "quest/SkillIsSet.h"
#include "quest/StaffEmployed.h"
#include "quest/SystemDeleteQuest.h"
#include "quest/SystemEcoSimSetDeposit.h"
#include "quest/SystemEcoSimTransaction.h"
#include "quest/SystemGiveQuest.h"
#include "quest/SystemWeatherSim.h"
#include "quest/Test.h"
#include "quest/UnlockAchievement.h"
#include "quest/UserAddObject.h"
#include "quest/VisitorNeedSatisfaction.h"

#include <algorithm>
#include <vector>

namespace {
struct AppObjectiveCreator
{
    int32_t code;
    QuestFactory::ObjectiveCreator create;
};

struct AppCommandCreator
{
    int32_t code;
    QuestFactory::CommandCreator create;
};

struct AppEventBuilder
{
    int32_t code;
    QuestFactory::EventBuilder build;
};

template <typename T>
constexpr QuestFactory::ObjectiveCreator kObjective = &QuestFactory::CreateObjectiveOf<T>;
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

constexpr char16_t kDefaultQuestText[] = u"defaultquesttext";
constexpr char kMainMenuState[] = "mainmenu";
// The state a started level plays in; no random quest is drawn there.
constexpr char kTestState[] = "jyq3test";

String CurrentStateName()
{
    const LocationStatesLink* states = PARKSERVICES().locationStates;
    return states ? states->GetCurrentStateName() : String();
}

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

void NotifyQuestEvent(const Objective& event)
{
    QUESTSYSTEM().NotifyObjective(&event);
}

// Neither client nor location service: the application plays on its own.
bool IsLocalGame()
{
    const Application* application = GetApplication();
    return !application || (application->GetNetworkRole() & Application::kRoleStandAlone) != 0;
}

// The file name of the level being played, narrowed.
String CurrentLevelFileName()
{
    const WString& path = LOADSAVE().GetLevelName();
    const size_t slash = path.rfind(u'\\');
    return WideToNarrow(slash == WString::npos ? path : path.substr(slash + 1));
}

// One name per quest level from the park level down to 1, each drawn among
// the random quests of its level.
WStringList CollectRandomQuestNames()
{
    const StatisticLink* statistics = PARKSERVICES().statistics;
    const int32_t parkLevel = statistics ? statistics->GetParkLevel() : 0;
    WStringList names;
    for (int32_t level = parkLevel; level >= 1; --level)
    {
        WString name = QUESTSYSTEM().GetRandomQuestName(level);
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
    UserManager& users = USERMANAGER();
    users.CreateQuest(name);
    QuestPtr given;
    QuestHandle quest;
    if (users.FindUserQuest(name, given) && QUESTSYSTEM().GetQuest(given->GetId(), quest))
    {
        quest->m_sAssignedLocation = location;
    }
}
} // namespace

bool AppQuestSystem::Initialize()
{
    QuestSystem& system = QUESTSYSTEM();
    system.m_fulfilledCallback = &AppQuestSystem::OnQuestFulfilled;
    system.m_changedCallback = &AppQuestSystem::OnQuestChanged;
    system.m_startedCallback = &AppQuestSystem::OnQuestStarted;
    system.m_expiredCallback = &AppQuestSystem::OnQuestExpired;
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
        gui->SetButtonClickedHook(&AppQuestSystem::OnGuiButtonPressed);
        gui->SetShownHook(&AppQuestSystem::OnGuiContainerShown);
        gui->SetHiddenHook(&AppQuestSystem::OnGuiContainerHidden);
    }
    else
    {
        ReportMissingLink("GUIMANAGER");
    }

    uint16_t& probability = LEVELSETTINGS().randomQuestsProbability;
    probability = std::min(probability, LevelSettings::kMaxRandomQuestsProbability);
    return true;
}

bool AppQuestSystem::OnQuestFulfilled(QuestHandle quest)
{
    if (!quest)
    {
        return false;
    }
    UserManager& users = USERMANAGER();
    users.RemoveQuest(quest->GetId(), false);
    const GameObjectPtr avatar = users.GetAvatar();
    if (avatar && !quest->m_sFullfilledIndication.empty())
    {
        if (WString* indication = avatar->FindVariableQuiet<WString>(INDICATIONOBJECTVISUALISATION))
        {
            *indication = quest->m_sFullfilledIndication;
        }
    }
    EnsureRadarMap();
    return true;
}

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
    const WString news = quest->GetNewsText();
    PostQuestMessage(MESSAGESYSTEM(), news.empty() ? WString(kDefaultQuestText) : news,
                     quest->m_lId, quest->m_lKind);
}

void AppQuestSystem::PostQuestMessage(MessageSystem& messages, const WString& text, int32_t questId,
                                      int32_t kind)
{
    messages.AddQuestMessage(text, static_cast<uint32_t>(questId), kind);
}

bool AppQuestSystem::OnQuestExpired(QuestHandle quest)
{
    if (!quest)
    {
        return false;
    }
    ShowInstruction(WString());
    USERMANAGER().RemoveQuest(quest->GetId(), false);
    EnsureRadarMap();
    return true;
}

void AppQuestSystem::OnGuiButtonPressed(const String& name, const String& layer)
{
    NotifyQuestEvent(GuiPressButton(name, layer));
}

void AppQuestSystem::OnGuiContainerShown(const String& container)
{
    NotifyQuestEvent(GuiContainerState(container, true));
}

void AppQuestSystem::OnGuiContainerHidden(const String& container)
{
    NotifyQuestEvent(GuiContainerState(container, false));
}

bool AppQuestSystem::StartRandomQuest()
{
    const LevelSettings& settings = LEVELSETTINGS();
    if (!settings.randomQuestsActive || !IsLocalGame() || CurrentStateName() == kTestState)
    {
        return false;
    }
    const uint32_t draw = MTRAND().NextUpTo(99) + 1;
    if (settings.randomQuestsProbability < draw)
    {
        return false;
    }
    if (LEVELLISTS().IsCampaignMission(CurrentLevelFileName()))
    {
        return false;
    }
    UserManager& users = USERMANAGER();
    const GameObjectPtr avatar = users.GetAvatar();
    QuestList running;
    users.GetUserQuests(running);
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
    const size_t pick =
        names.size() >= 2 ? MTRAND().NextUpTo(static_cast<uint32_t>(names.size() - 1)) : 0;
    WString location;
    const LocationStatesLink* states = PARKSERVICES().locationStates;
    if (!states || !states->GetCurrentLocation(location))
    {
        location.clear();
    }
    GiveRandomQuest(names[pick], WideToNarrow(location));
    return false;
}
