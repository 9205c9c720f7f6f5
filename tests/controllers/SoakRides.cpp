/*
 * Adds a rail ride with two trains and a coaster with one car to a walkers' park. The park is
 * built first, because its constructor resets the service links and the world. Each ride then lays
 * its track and station, makes its vehicles inactive and hands their ids to the station's
 * inventory through OpenStation. The schema hook is global and stays installed until the
 * destructor puts the previous one back.
 */
#include "SoakRides.h"

#include "RailTrackBuilder.h"
#include "ai/AISystemImpl.h"
#include "park/ParkServices.h"
#include "parkdata/AppGameObject.h"
#include "parkdata/VariableSchema.h"

namespace {
SoakSettings RidesParkSettings(uint32_t seed, int32_t walkers)
{
    SoakSettings settings;
    settings.seed = seed;
    settings.walkers = walkers;
    return settings;
}

// Trailers are made during the run from their record, with the game's variables.
bool SoakRidesSchemaHook(GameObject& object)
{
    return VariableSchema(object, AppGameObject::GetServices()).Apply();
}

void SetControllers(GameObject& object, std::initializer_list<const char*> kinds)
{
    STDvector<String> names;
    for (const char* kind : kinds)
    {
        names.emplace_back(kind);
    }
    object.AddVariable<STDvector<String>>("controller", names);
}
} // namespace

SoakRides::SoakRides(uint32_t seed, int32_t walkers) : m_park(RidesParkSettings(seed, walkers))
{
    if (!m_park.IsReady())
    {
        return;
    }
    // Has to follow the construction of m_park, which replaces all of ParkServices.
    PARKSERVICES().inventory = &m_inventory;
    AddRailRide();
    AddCoasterRide();
    // Installed after the rides are built, so it serves objects made during the run.
    m_previousHook = GameObject::GetVariableHook();
    GameObject::SetVariableHook(&SoakRidesSchemaHook);
}

SoakRides::~SoakRides()
{
    GameObject::SetVariableHook(m_previousHook);
}

void SoakRides::OpenStation(uint32_t station, const std::vector<uint32_t>& vehicles)
{
    GameObjectPtr home = GAMEOBJECTMANAGER().FindObject(station);
    SetControllers(*home, {"railhome"});
    // The stock is filled before the station is registered with the AI, so its controller never
    // sees it empty.
    m_inventory.items[station] = vehicles;
    AISYSTEM().RegisterObject(home);
}

void SoakRides::AddRailRide()
{
    // A square of 10 pieces of 400 a side, the station beside the first.
    railtest::MakeLoopTrack(5000, 40, 400.0f, 600.0f, 600.0f);
    railtest::MakeStation(kStation, 5000, 150.0f);
    for (const uint32_t id : {5201u, 5202u})
    {
        // x = 800 is half a piece past the corner of the track at 600; the coaster car at 1750
        // follows the same rule with pieces of 300.
        GameObjectPtr train = railtest::MakeTrain(id, 5000, NiPoint3(800.0f, 600.0f, 0.0f));
        train->GetVariable<bool>(ACTIVE) = false;
        train->GetVariable<float>(NeedCodes::SatKey[NEED_ENERGY]) = 0.8f;
        train->AddVariable<String>("trailerobjectname", String("trailer"));
        train->AddVariable<String>("trailerobjectfolder", String("rail"));
        train->AddVariable<uint32_t>("trailercount", 2);
        train->AddVariable<float>("mountedvelocity", 0.0f);
        SetControllers(*train, {"railai"});
        m_trains.push_back(id);
    }
    OpenStation(kStation, m_trains);
}

void SoakRides::AddCoasterRide()
{
    // 16 pieces of 300 across the ground, climbing 400 and coming down.
    railtest::MakeLoopTrack(6000, 16, 300.0f, 1600.0f, 1600.0f, 400.0f);
    railtest::MakeStation(kCoasterStation, 6000, 150.0f);
    GameObjectPtr car = railtest::MakeTrain(kCoaster, 6000, NiPoint3(1750.0f, 1600.0f, 0.0f));
    car->GetVariable<bool>(ACTIVE) = false;
    car->AddVariable<bool>("coaster", true);
    car->AddVariable<float>("maxspeed", 900.0f);
    SetControllers(*car, {"coasterai"});
    // The car's id must be the one it was made with, as the station knows its vehicles by id.
    OpenStation(kCoasterStation, {kCoaster});
}
