/*
 * Connects the game to the AI system through a fixed table of controller kinds, a timer callback
 * and handlers on the game date. Start-up takes each kind's factory from the table or from an
 * earlier override, registers what it makes, fills the data tables and then offers them through
 * the park services. Each timer event runs one terraform step followed by a number of AI steps.
 * Overrides must be set before Initialize, the one place that reads them. Park services are looked
 * up again at each use, so one that is absent is skipped and its neighbours still run.
 */
#include "controllers/AppAI.h"

#include "actors/ItemTable.h"
#include "actors/actor/ActorController.h"
#include "actors/avatar/AvatarController.h"
#include "actors/candidates/CellListController.h"
#include "actors/candidates/InteractorListController.h"
#include "actors/staff/GarbagemanAIController.h"
#include "actors/staff/GardenerAIController.h"
#include "actors/staff/MechanicAIController.h"
#include "actors/staff/StaffAIController.h"
#include "actors/staff/StaffEnvironmentController.h"
#include "actors/staff/StaffHomeController.h"
#include "actors/visitor/DiseaseTable.h"
#include "actors/visitor/VisitorAIController.h"
#include "actors/visitor/VisitorEnvironmentController.h"
#include "actors/visitor/VisitorHomeController.h"
#include "ai/AISystemImpl.h"
#include "ai/AITime.h"
#include "ai/CDateImpl.h"
#include "ai/controllers/ColliderScanController.h"
#include "ai/terrain/TerrainImpl.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "app/events/EventCallback.h"
#include "app/events/EventData.h"
#include "app/events/EventSystem.h"
#include "controllers/CalendarCallbacks.h"
#include "controllers/DecayController.h"
#include "controllers/DecayDestroyController.h"
#include "controllers/DoorController.h"
#include "controllers/EditmodeController.h"
#include "controllers/LastWayCellListController.h"
#include "controllers/NavigationController.h"
#include "controllers/NeedController.h"
#include "controllers/NeedPositionController.h"
#include "controllers/PlantDecayController.h"
#include "controllers/PlantEnvironmentController.h"
#include "controllers/VisitorBuildingSoundController.h"
#include "controllers/VisitorDiseaseController.h"
#include "controllers/animation/BoneModificationController.h"
#include "controllers/animation/DecayAnimController.h"
#include "controllers/animation/DoorAnimController.h"
#include "controllers/animation/EmitterController.h"
#include "controllers/animation/FloatController.h"
#include "controllers/animation/SyncAnimController.h"
#include "controllers/animation/SystemTimeAnimController.h"
#include "controllers/animation/TriggerAnimController.h"
#include "controllers/animation/VelocityAnimController.h"
#include "controllers/rails/RailAIController.h"
#include "controllers/rails/RailHomeController.h"
#include "controllers/rails/RailTriggerAnimController.h"
#include "controllers/vehicles/AircraftController.h"
#include "controllers/vehicles/AircraftHomeController.h"
#include "controllers/vehicles/BoatAIController.h"
#include "controllers/vehicles/BoatHomeController.h"
#include "controllers/vehicles/CoasterAIController.h"
#include "controllers/vehicles/MountedEntertainerController.h"
#include "controllers/vehicles/MountedVehicleHomeController.h"
#include "controllers/vehicles/TrailerAiController.h"
#include "core/ErrorImpl.h"
#include "park/ParkServices.h"
#include "park/economy/EcoSimLink.h"
#include "park/economy/StatisticLink.h"
#include "park/quest/ObjectiveEvent.h"
#include "park/quest/QuestSystemLink.h"
#include "park/world/TerraformSystemLink.h"

#include <array>
#include <memory>

namespace {
// Each instantiation is a plain function, so its address fits ControllerFactory and can stand in a
// constexpr table. The new object leaves as a raw pointer, so the caller of the factory has to
// hand it to an owner.
template <typename T> AIController* MakeController()
{
    return new T;
}

// Array order is registration order, and kKindCount must equal the number of rows. Too many rows
// do not compile, but too few leave entries with a null keyword, which the text comparisons in
// SetControllerFactory and Initialize must not meet.
constexpr std::array<AppAI::Kind, AppAI::kKindCount> kAppAIKinds = {{
    {"actor", &MakeController<ActorController>},
    {"aircraft", &MakeController<AircraftController>},
    {"aircrafthome", &MakeController<AircraftHomeController>},
    {"avatar", &MakeController<AvatarController>},
    {"boatai", &MakeController<BoatAIController>},
    {"boathome", &MakeController<BoatHomeController>},
    {"celllist", &MakeController<CellListController>},
    {"coasterai", &MakeController<CoasterAIController>},
    {"colliderscan", &MakeController<ColliderScanController>},
    {"decay", &MakeController<DecayController>},
    {"decayanim", &MakeController<DecayAnimController>},
    {"decaydestroy", &MakeController<DecayDestroyController>},
    {"door", &MakeController<DoorController>},
    {"dooranim", &MakeController<DoorAnimController>},
    {"editmode", &MakeController<EditmodeController>},
    {"emitter", &MakeController<EmitterController>},
    {"float", &MakeController<FloatController>},
    {"garbagemanai", &MakeController<GarbagemanAIController>},
    {"gardenerai", &MakeController<GardenerAIController>},
    {"interactorlist", &MakeController<InteractorListController>},
    {"lastwaycelllist", &MakeController<LastWayCellListController>},
    {"mechanicai", &MakeController<MechanicAIController>},
    {"mountedvehiclehome", &MakeController<MountedVehicleHomeController>},
    {"need", &MakeController<NeedController>},
    {"needposition", &MakeController<NeedPositionController>},
    {"mountedentertainer", &MakeController<MountedEntertainerController>},
    {"staffai", &MakeController<StaffAIController>},
    {"staffenvironment", &MakeController<StaffEnvironmentController>},
    {"staffhome", &MakeController<StaffHomeController>},
    {"syncanim", &MakeController<SyncAnimController>},
    {"velocityanim", &MakeController<VelocityAnimController>},
    {"visitorai", &MakeController<VisitorAIController>},
    {"visitorbuildingsound", &MakeController<VisitorBuildingSoundController>},
    {"visitordisease", &MakeController<VisitorDiseaseController>},
    {"visitorenvironment", &MakeController<VisitorEnvironmentController>},
    {"visitorhome", &MakeController<VisitorHomeController>},
    {"railhome", &MakeController<RailHomeController>},
    {"railai", &MakeController<RailAIController>},
    {"railtriggeranim", &MakeController<RailTriggerAnimController>},
    {"plantdecay", &MakeController<PlantDecayController>},
    {"plantenvironment", &MakeController<PlantEnvironmentController>},
    {"bonemodification", &MakeController<BoneModificationController>},
    {"market", nullptr}, // the program installs MarketplaceController::Create
    {"systemtimeanim", &MakeController<SystemTimeAnimController>},
    {"triggeranim", &MakeController<TriggerAnimController>},
    {"trailerai", &MakeController<TrailerAiController>},
    {"navigation", &MakeController<NavigationController>},
}};

// The line is a parameter because __LINE__ in here would name this function for each entry;
// callers pass their own.
ErrorImpl& AppAILog(uint32_t line)
{
    return ERRORLOG().At(u"Source\\AppAI", line);
}
} // namespace

std::span<const AppAI::Kind> AppAI::GetKinds()
{
    return kAppAIKinds;
}

// The keyword must match a table row exactly, including case. A second call for the same kind
// replaces the first, and controllers that are already registered are not touched. A null factory
// is stored too and switches the kind off, because Initialize prefers an installed entry even when
// it is null.
bool AppAI::SetControllerFactory(std::string_view keyword, ControllerFactory create)
{
    for (const Kind& kind : kAppAIKinds)
    {
        if (keyword == kind.keyword)
        {
            m_installed[String(keyword)] = create;
            return true;
        }
    }
    return false;
}

void AppAI::ReportMissing(std::string_view name)
{
    // The second member of emplace's result is true only when the name was new. If the statistics
    // are absent, the day step and the month step both report STATISTIC, yet one line is logged.
    // The set lives as long as the object, so Release does not start the reports afresh.
    if (m_reportedMissing.emplace(name).second)
    {
        AppAILog(__LINE__).Console("# not available", String(name));
    }
}

// The steps build on each other: controllers first, then the timer callback that drives them, then
// the tables, the links that publish those tables, and the date handlers.
bool AppAI::Initialize()
{
    AISystemImpl& ai = AISYSTEM();
    for (const Kind& kind : kAppAIKinds)
    {
        // The map's transparent comparison takes a string_view directly, so no String is built for
        // the search.
        const auto installed = m_installed.find(std::string_view(kind.keyword));
        const ControllerFactory create =
            installed != m_installed.end() ? installed->second : kind.create;
        // A kind without a factory is left out and the loop goes on, so the remaining kinds keep
        // their relative order.
        if (!create)
        {
            ReportMissing(kind.keyword);
            continue;
        }
        // The last argument is the pass: 1 for navigation and 0 for the others, so its place does
        // not depend on the row order alone.
        ai.AddController(kind.keyword, create(), kind.keyword == kNavigationKind ? 1 : 0);
    }
    // The callback keeps a pointer to this object, so Release has to run before the object goes
    // away. Release finds it by the same name and event type; change them in both places together.
    EVENTSYSTEM().AddCallback(kCallbackName,
                              std::make_unique<MethodEventCallback<AppAI>>(this, &AppAI::UpdateAI),
                              evtTimer, 0, 0, 1, 1);
    // Both tables are filled before InstallTableLinks, so that a reader coming through a slot
    // filled there finds the figures in place.
    DISEASETABLE().Fill();
    m_items.Fill();
    InstallTableLinks();
    CalendarCallbacks::Install(*this);
    return true;
}

// The callback goes first, so no further timer event steps the AI with emptied tables.
void AppAI::Release()
{
    EVENTSYSTEM().RemoveCallback(evtTimer, kCallbackName);
    DISEASETABLE().Clear();
    m_items.Clear();
    RemoveTableLinks();
}

void AppAI::FillAfterLoad()
{
    EmitterController::FillAfterLoad();
}

// One item table serves two slots and one evaluations object serves two more, each through a
// different base class. The slots are tested one by one, so a service installed from elsewhere in
// one of them does not keep the others from being filled.
void AppAI::InstallTableLinks()
{
    // A service a test or the program installed already stays.
    ParkServices& services = PARKSERVICES();
    if (!services.items)
    {
        services.items = &m_items;
    }
    if (!services.itemTable)
    {
        services.itemTable = &m_items;
    }
    if (!services.facilityRating)
    {
        services.facilityRating = &m_evaluations;
    }
    if (!services.rating)
    {
        services.rating = &m_evaluations;
    }
}

void AppAI::RemoveTableLinks()
{
    ParkServices& services = PARKSERVICES();
    // Clears a slot only while it still holds this object's own service, so a replacement
    // installed by others survives. The comparison is by raw address, and with several bases each
    // base part can have its own address. Each call below therefore casts to the slot's exact base
    // type; without the cast the addresses could differ and the slot would keep its pointer.
    const auto clear = [](auto*& slot, const void* own) {
        if (slot == own)
        {
            slot = nullptr;
        }
    };
    clear(services.items, static_cast<ItemRegistry*>(&m_items));
    clear(services.itemTable, static_cast<ItemTableLink*>(&m_items));
    clear(services.facilityRating, static_cast<FacilityRatingLink*>(&m_evaluations));
    clear(services.rating, static_cast<ObjectRatingLink*>(&m_evaluations));
}

void AppAI::OnMonthChange()
{
    const ParkServices& services = PARKSERVICES();
    if (QuestSystemLink* quests = services.quests)
    {
        ObjectiveEvent event;
        event.typeCode = ObjectiveEvent::kMonthChange;
        // Goes with the type code: false for the month event, true for the day event in
        // OnDayChange.
        event.dayChanged = false;
        quests->NotifyObjective(event);
    }
    else
    {
        ReportMissing("QUESTSYSTEM");
    }
    if (StatisticLink* statistics = services.statistics)
    {
        statistics->MonthlyUpdate();
    }
    else
    {
        ReportMissing("STATISTIC");
    }
}

// The bank has its day first, then the statistics, then the quests, so a quest event is sent after
// both have been updated. The month step uses the opposite order for quests and statistics.
void AppAI::OnDayChange()
{
    const ParkServices& services = PARKSERVICES();
    if (EcoSimLink* bank = services.ecoSim)
    {
        bank->UpdateDay();
    }
    else
    {
        ReportMissing("ECOSIM");
    }
    if (StatisticLink* statistics = services.statistics)
    {
        statistics->DailyUpdate();
    }
    else
    {
        ReportMissing("STATISTIC");
    }
    if (QuestSystemLink* quests = services.quests)
    {
        ObjectiveEvent event;
        event.typeCode = ObjectiveEvent::kDayChange;
        event.dayChanged = true;
        quests->NotifyObjective(event);
        // Comes after the day event, so running quests are notified before the daily random quest
        // is handled.
        quests->DailyRandomQuest();
    }
    else
    {
        ReportMissing("QUESTSYSTEM");
    }
}

// The terraform step runs once per event, however many AI steps follow, and comes before them so
// that they work on the ground it leaves.
bool AppAI::UpdateAI(const EventData& /*event*/)
{
    if (TerraformSystemLink* terraform = PARKSERVICES().terraform)
    {
        terraform->Integrate(EVENTSYSTEM().GetCurrentTime());
    }
    else
    {
        ReportMissing("TERRAFORMSYSTEM");
    }
    // Read once before the loop, so a change made during a step counts from the next event. A
    // value of 3 gives three AI steps; zero or less gives none, though the terraform step has
    // still run.
    const int32_t steps = AITIME().ticksPerTimerEvent;
    for (int32_t step = 0; step < steps; ++step)
    {
        StepAI();
    }
    return false;
}

// The AI clock advances first and the controllers update last, so they see the date, weather and
// terrain time of this step and not of the one before.
void AppAI::StepAI()
{
    AITime& clock = AITIME();
    clock.IncCount();
    GLOBALDATE().Update(false);
    AIWEATHERSYSTEM().Step();
    // The terrain clock holds while the last terraform step changes the ground.
    const TerraformSystemLink* terraform = PARKSERVICES().terraform;
    // Without a terraform service the terrain clock simply runs on.
    if (!terraform || !terraform->GroundChanged())
    {
        // The time is worked out afresh from the run count, not added up, so steps left out while
        // the ground changes cause no lasting lag. A run count of 200 with an interval of 0.25
        // gives 50.0.
        TERRAIN().SetCurrentTime(static_cast<double>(clock.GetRunCount()) *
                                 static_cast<double>(EVENTSYSTEM().GetTimerInterval()));
    }
    AISYSTEM().Update();
}
