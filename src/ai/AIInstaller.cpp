/*
 * Registers the start and stop steps of the AI, collision, object, weather and calendar services
 * with the ServiceInstaller, and connects the AI clock to the calendar and the terrain. Each
 * service is a name with two callbacks, the first answering whether the start succeeded. Objects
 * that other services keep by pointer are static, so that they outlive the call.
 */
#include "ai/AIInstaller.h"

#include "ai/AISystemImpl.h"
#include "ai/AITime.h"
#include "ai/CDateImpl.h"
#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/controllers/ObjectScanController.h"
#include "ai/controllers/ScanControllerTarget.h"
#include "ai/terrain/TerrainClock.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "app/FrameServices.h"
#include "app/services/ServiceInstaller.h"
#include "core/threads/ThreadManager.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/online/FunctionSection.h"

void AIInstaller::Install()
{
    ServiceInstaller::Install(
        "THREADMANAGER", [] { return THREADMANAGER().Start(); }, [] { THREADMANAGER().Stop(); });
    ServiceInstaller::Install(
        "CELLPARTITIONSYSTEM",
        [] {
            return CELLPARTITIONSYSTEM().Initialize(
                {static_cast<int32_t>(HEATRADIATOR), static_cast<int32_t>(COOLINGUNIT)});
        },
        [] { CELLPARTITIONSYSTEM().Release(); });
    ServiceInstaller::Install(
        "COLLISIONSYSTEM",
        [] {
            // The settings step reports no result here, so this service always counts as started.
            COLLISIONSYSTEM().ApplyStartupSettings();
            return true;
        },
        [] { COLLISIONSYSTEM().Release(); });
    ServiceInstaller::Install(
        "AISYSTEM",
        [] {
            AISystemImpl& ai = AISYSTEM();
            ai.AddController("objectscan", new ObjectScanController, 0);
            // Static because the AI system is handed its address, which must stay valid after this
            // callback returns.
            static ScanControllerTarget scans;
            ai.SetScanTarget(&scans);
            AITIME().SyncTerrainTime();
            return ai.Initialize();
        },
        [] { AISYSTEM().Release(); });
    ServiceInstaller::Install(
        "GAMEOBJECTMANAGER",
        [] {
            GAMEOBJECTMANAGER();
            return true;
        },
        [] { GAMEOBJECTMANAGER().RemoveAllObjects(); });
    // Static for the same reason: the park services hold a pointer to it from the weather start
    // until the stop step clears it. The load callback ignores its number argument.
    static FunctionSection weatherSection(
        [](XMLDocument& document, int32_t) { return AIWEATHERSYSTEM().Load(document); },
        [](XMLDocument& document) { return AIWEATHERSYSTEM().Save(document); });
    ServiceInstaller::Install(
        "AIWEATHERSYSTEM",
        [] {
            PARKSERVICES().weatherSection = &weatherSection;
            return AIWEATHERSYSTEM().Initialize();
        },
        [] { PARKSERVICES().weatherSection = nullptr; });
    // The calendar counts the AI clock's ticks.
    FRAMESERVICES().aiTicks = [] { return static_cast<uint64_t>(AITIME().GetCount()); };
    // The day length is set before the starting date. There is no stop step, as nothing is taken
    // here that has to be given back.
    ServiceInstaller::Install(
        "GLOBALDATE",
        [] {
            CDateImpl& date = GLOBALDATE();
            date.SetTicksPerDay(kTicksPerDay);
            date.SetDate(2012, 1, 1);
            return true;
        },
        nullptr);
    // The terrain's fixed-step clock runs on the AI clock's run time, which a loaded
    // level's tick count does not set back.
    AITime::SetTerrainClock(&TerrainClock::SetLastStepTime);
}
