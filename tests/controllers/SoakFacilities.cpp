/*
 * Fills a ready soak park with doors, emitters, plants, aircraft and boats, spread by arithmetic
 * on their index so that each run gets the same layout. A facility is first registered with the
 * object manager, then given its variables, and only then, if it is to run from the start,
 * registered with the systems. Vehicles are not registered here but listed in the shared inventory
 * under the id of their home. The ids lie in blocks of 1000 per kind, so the number of each kind
 * must stay below that.
 */
#include "SoakFacilities.h"
#include "ai/AISystemImpl.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "controllers/PlantDecayController.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/variables/HashKeyCache.h"
#include "park/ParkServices.h"
#include "parkdata/AppGameObject.h"
#include "parkdata/VariableSchema.h"

namespace {
// Overwrites the variable if the object already has it and adds it otherwise, so it works whether
// or not a record or schema supplied it first. T is part of the lookup, which is why callers spell
// out types such as int32_t{0} or uint32_t{0}.
template <typename T> void Give(GameObject& object, std::string_view name, const T& value)
{
    if (T* stored = object.FindVariableQuiet<T>(HashKeyCache::LookupOrAdd(name)))
    {
        *stored = value;
    }
    else
    {
        object.AddVariable<T>(name, value);
    }
}

// Makes the object known to the object manager only. The caller adds what the named controllers
// need and then registers it with the systems, so that they meet a complete object.
GameObjectPtr MakeFacility(uint32_t id, const char16_t* record,
                           std::initializer_list<const char*> controllers, float x, float y)
{
    GameObjectPtr object = GAMEOBJECTMANAGER().RegisterObject(u"soak", record, id);
    STDvector<String> kinds;
    for (const char* kind : controllers)
    {
        kinds.emplace_back(kind);
    }
    Give(*object, "controller", kinds);
    Give(*object, "translation", NiPoint3(x, y, 0.0f));
    Give(*object, "rotation", NiPoint3(0.0f, 0.0f, 0.0f));
    Give(*object, "linkedobjects", STDvector<uint32_t>{});
    return object;
}
} // namespace

SoakFacilities::ActorCategory::ActorCategory()
{
    GAMEOBJECTMANAGER().AddCategoryFlag(ACTOR);
}

SoakFacilities::ActorCategory::~ActorCategory()
{
    // Drops all category flags, not just the ACTOR flag set by the constructor.
    GAMEOBJECTMANAGER().ClearCategoryFlags();
}

SoakFacilities::SoakFacilities(const SoakSettings& park, const FacilitySettings& facilities)
    : m_park(park)
{
    if (!m_park.IsReady())
    {
        return;
    }
    // The park keeps a pointer to a member of this object, so this object has to outlive the
    // park's use of the inventory.
    PARKSERVICES().inventory = &m_inventory;
    // The plants' rates, as a controller record would give them.
    if (auto* plants = dynamic_cast<PlantDecayController*>(AISYSTEM().GetController("plantdecay")))
    {
        plants->SetSettings({0.05f, 0.5f, 2.0f, 1.0f});
    }
    TerrainImpl& terrain = TERRAIN();
    // The west half of the ground is watered: the plants there thrive, the others dry out.
    const int32_t vertices = terrain.GetVerticesPerSide() * terrain.GetVerticesPerSide();
    for (int32_t vertex = 0; vertex < vertices; ++vertex)
    {
        // Cells are numbered row by row, so the remainder is the column and the lower half of the
        // columns is the west.
        if (vertex % terrain.GetVerticesPerSide() < terrain.GetVerticesPerSide() / 2)
        {
            terrain.GetGroundGrid().Surfaces().GetCell(vertex).surfaceProperty = 1.0f;
        }
    }
    const float cell = static_cast<float>(park.cellSize);
    const int32_t side = terrain.GetVerticesPerSide();
    // The way cross runs along the middle column and row.
    const float middle = static_cast<float>(side / 2) * cell + 0.5f * cell;
    for (int32_t door = 0; door < facilities.doors; ++door)
    {
        // The product is taken before the remainder, so the column or row runs from 2 to side - 3;
        // side must be greater than 4. With side 41, door 20 gives 2 + 40 % 37 = 5. Even doors lie
        // along the middle row, odd ones along the middle column.
        const float along = static_cast<float>(2 + 2 * door % (side - 4)) * cell;
        AddDoor(static_cast<uint32_t>(40000 + door), door % 2 ? middle : along,
                door % 2 ? along : middle);
    }
    for (int32_t emitter = 0; emitter < facilities.emitters; ++emitter)
    {
        AddEmitter(static_cast<uint32_t>(41000 + emitter), middle + cell,
                   static_cast<float>(1 + 3 * emitter % (side - 2)) * cell);
    }
    for (int32_t plant = 0; plant < facilities.plants; ++plant)
    {
        // Fills rows of side - 2 plants and leaves the border free: with side 41, plant 40 lands
        // in column 2, row 2. Beyond (side - 2) squared plants the places repeat.
        AddPlant(static_cast<uint32_t>(42000 + plant),
                 static_cast<float>(1 + plant % (side - 2)) * cell,
                 static_cast<float>(1 + (plant / (side - 2)) % (side - 2)) * cell);
    }
    AddAircraftHome(43000, middle - 3.0f * cell, middle - 3.0f * cell);
    for (int32_t plane = 0; plane < facilities.aircraft; ++plane)
    {
        const auto id = static_cast<uint32_t>(43001 + plane);
        // Aircraft start inactive at the origin, and no system is told of them here. Their home
        // can find them only through its inventory entry, filled below after the home itself was
        // registered.
        GameObjectPtr aircraft = MakeFacility(id, u"aircraft", {"aircraft"}, 0.0f, 0.0f);
        Give(*aircraft, "vehicle", true);
        Give(*aircraft, "actor", true);
        Give(*aircraft, "active", false);
        Give(*aircraft, "open", true);
        Give(*aircraft, "movestate", int32_t{0});
        Give(*aircraft, "position", cPosition{0, 0, -1});
        Give(*aircraft, "fineposx", 0.0f);
        Give(*aircraft, "fineposy", 0.0f);
        Give(*aircraft, "targettranslation", NiPoint3(0.0f, 0.0f, 0.0f));
        Give(*aircraft, "targetrotation", NiPoint3(0.0f, 0.0f, 0.0f));
        Give(*aircraft, "targetdir", 0.0f);
        Give(*aircraft, "movetime", 0.0f);
        Give(*aircraft, "minspeed", 300.0f);
        Give(*aircraft, "maxheight", 800.0f);
        Give(*aircraft, "targetanim", ANIM_STAND);
        Give(*aircraft, "animation", ANIM_STAND);
        Give(*aircraft, "interactorid", uint32_t{0});
        Give(*aircraft, "satenergy", 1.0f);
        Give(*aircraft, "mountedvelocity", 0.0f);
        m_inventory.items[43000].push_back(id);
        m_aircraft.push_back(id);
    }
    // The dock lies in the middle of the pond of the south-east quarter.
    const float pond = static_cast<float>(side - 1) * cell * 0.75f;
    AddBoatHome(44000, pond, pond);
    for (int32_t boat = 0; boat < facilities.boats; ++boat)
    {
        AddBoat(static_cast<uint32_t>(44001 + boat), 44000);
    }
    // Emitters join the systems last: an emission gives its object the next
    // free id, which must not be one the park still hands out above.
    for (const uint32_t emitter : m_emitters)
    {
        AppGameObject::RegisterWithSystems(GAMEOBJECTMANAGER().FindObject(emitter));
    }
}

void SoakFacilities::AddDoor(uint32_t id, float x, float y)
{
    GameObjectPtr door = MakeFacility(id, u"door", {"door", "dooranim"}, x, y);
    Give(*door, "graphic", true);
    Give(*door, "openfor", STDvector<String>{"visitor"});
    Give(*door, "dimension", NiPoint3(100.0f, 100.0f, 200.0f));
    Give(*door, "time", 0.0f);
    Give(*door, "maxtime", 1.5f);
    Give(*door, "maxinteractorcount", int32_t{3});
    // Gives counts from 0 to 4 against a maximum of 3, so some doors start below their limit, some
    // at it and some above: 40002 has 2, 40003 has 3, 40004 has 4.
    Give(*door, "interactorcount", int32_t{static_cast<int32_t>(id % 5)});
    Give(*door, "dodooranimforobject", false);
    Give(*door, "dodooranimforlinkedobject", false);
    Give(*door, "dodooropenanim", false);
    AppGameObject::RegisterWithSystems(door);
    m_doors.push_back(id);
}

void SoakFacilities::AddEmitter(uint32_t id, float x, float y)
{
    GameObjectPtr emitter = MakeFacility(id, u"emitter", {"emitter"}, x, y);
    Give(*emitter, "emittertarget", STDvector<String>{"dung"});
    Give(*emitter, "emitterfolder", STDvector<String>{"actor"});
    Give(*emitter, "emittercount", uint32_t{2 + id % 3});
    Give(*emitter, "emitterpermanent", true);
    Give(*emitter, "emitterglobalmax", uint32_t{8});
    Give(*emitter, "chanceemission", 0.002f);
    Give(*emitter, "emitteroffset", NiPoint3(60.0f, 0.0f, 0.0f));
    // Only noted here; the constructor registers the emitters once the other facilities exist.
    m_emitters.push_back(id);
}

void SoakFacilities::AddPlant(uint32_t id, float x, float y)
{
    GameObjectPtr plant = MakeFacility(id, u"plant", {"plantdecay", "plantenvironment"}, x, y);
    const TerrainImpl& terrain = TERRAIN();
    const float cell = static_cast<float>(terrain.GetCellSize());
    const int32_t side = terrain.GetVerticesPerSide();
    // The same row by row numbering as the watering in the constructor, so a plant finds the
    // surface of its own cell: with cells of 100 and side 41, a plant at (200, 300) gets 2 + 3 x
    // 41 = 125.
    Give(*plant, "cell",
         GameInt(static_cast<int32_t>(x / cell) + static_cast<int32_t>(y / cell) * side));
    // Needs run from 0.5 to 2 in four steps and, below, minimum temperatures from -5 to 13 in
    // seven, so neighbouring plants react differently to the same ground and weather.
    Give(*plant, "needwater", 0.5f + static_cast<float>(id % 4) * 0.5f);
    Give(*plant, "dehydration", 0.0f);
    Give(*plant, "decay", 0.0f);
    Give(*plant, "decayspeed", 2.0f);
    Give(*plant, "satisfaction", 1.0f);
    Give(*plant, "satirrigation", 1.0f);
    Give(*plant, "sattemperature", 1.0f);
    Give(*plant, "lowtemperature", false);
    Give(*plant, "mintemperature", -5.0f + static_cast<float>(id % 7) * 3.0f);
    Give(*plant, "satwaterdepth", 1.0f);
    Give(*plant, "lowwaterdepth", false);
    Give(*plant, "minwaterdepth", -100000.0f);
    Give(*plant, "animation", ANIM_STAND);
    Give(*plant, "indicationobjectvisualisation", WString());
    AppGameObject::RegisterWithSystems(plant);
    m_plants.push_back(id);
}

void SoakFacilities::AddAircraftHome(uint32_t id, float x, float y)
{
    GameObjectPtr home = MakeFacility(id, u"airfield", {"aircrafthome"}, x, y);
    Give(*home, "building", true);
    Give(*home, "open", true);
    Give(*home, "decay", 0.0f);
    Give(*home, "influenceradius", 1500.0f);
    Give(*home, "influenceoffset", NiPoint3(0.0f, 0.0f, 0.0f));
    Give(*home, "stairheight", 50.0f);
    Give(*home, "scaleminspeed", 1.0f);
    Give(*home, "maxmountedvelocity", 0.0f);
    Give(*home, "maxmountedacceleration", 0.0f);
    AppGameObject::RegisterWithSystems(home);
}

void SoakFacilities::AddBoatHome(uint32_t id, float x, float y)
{
    GameObjectPtr home = MakeFacility(id, u"dock", {"boathome"}, x, y);
    Give(*home, "open", true);
    Give(*home, "influenceradius", 1000.0f);
    Give(*home, "influenceoffset", NiPoint3(0.0f, 0.0f, 0.0f));
    Give(*home, "dimension", NiPoint3(100.0f, 100.0f, 50.0f));
    // Derived from the same point as the translation, so the two agree; the collision system must
    // already be set up for this park.
    Give(*home, "position", COLLISIONSYSTEM().PositionForPointF(x, y));
    AppGameObject::RegisterWithSystems(home);
}

void SoakFacilities::AddBoat(uint32_t id, uint32_t home)
{
    // Parked: the dock puts it on the water when it is opened.
    GameObjectPtr boat = MakeFacility(id, u"boat", {"boatai", "navigation"}, 0.0f, 0.0f);
    Give(*boat, "actor", true);
    Give(*boat, "boat", true);
    Give(*boat, "vehicle", true);
    // The flags above are in place before the schema is applied, and the values below come after
    // it, so they replace whatever it has put there.
    VariableSchema(*boat, AppGameObject::GetServices()).Apply();
    Give(*boat, "active", false);
    Give(*boat, "open", true);
    Give(*boat, "indoor", false);
    Give(*boat, "waternavigator", true);
    Give(*boat, "collisiontype", String("wanimal"));
    Give(*boat, "size", NiPoint3(160.0f, 80.0f, 100.0f));
    // Three metres a second ahead, a radian a second in turns, per 0.02 s step.
    Give(*boat, "movewalk", NiPoint3(6.0f, 0.0f, 0.0f));
    Give(*boat, "moveturnleft", NiPoint3(0.0f, 0.0f, -0.02f));
    Give(*boat, "moveturnright", NiPoint3(0.0f, 0.0f, 0.02f));
    Give(*boat, "position", cPosition{0, 0, -1});
    Give(*boat, "aistate", int32_t{1});
    Give(*boat, "aistatetarget", int32_t{1});
    Give(*boat, "aistatechange", false);
    Give(*boat, "targetanim", ANIM_STAND);
    Give(*boat, "animation", ANIM_STAND);
    Give(*boat, "interactorid", uint32_t{0});
    Give(*boat, "satenergy", 1.0f);
    m_inventory.items[home].push_back(id);
    m_boats.push_back(id);
}
