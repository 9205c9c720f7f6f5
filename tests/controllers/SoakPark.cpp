/*
 * Builds one seeded world out of process-wide singletons, steps it and reduces it to a hash. The
 * constructor wipes what an earlier world left, seeds the generator, then sets up the terrain, the
 * collision system and the AI in that order before it adds objects, since placing an object needs
 * all three. Run drives the AI through timer events, in which SoakWalkerController gives standing
 * walkers new targets. Digest writes the objects to a temporary file and hashes it with the
 * generator and clock state. Because the state is global, one SoakPark can live at a time:
 * constructing a second wipes the world of the first.
 */
#include "SoakPark.h"

#include "actors/motion/PathPlanners.h"
#include "actors/motion/WalkingMoves.h"
#include "ai/AISystemImpl.h"
#include "ai/AITime.h"
#include "ai/CDateImpl.h"
#include "ai/codes/AnimCodes.h"
#include "ai/codes/NeedCodes.h"
#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/controllers/AIController.h"
#include "ai/terrain/TerrainImpl.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "app/events/EventData.h"
#include "app/events/EventSystem.h"
#include "controllers/AppAI.h"
#include "core/MTRand.h"
#include "core/SHA1Hasher.h"
#include "core/records/DataImpl.h"
#include "core/xml/XMLDocument.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/RecordFolderReader.h"
#include "objects/variables/HashKeyCache.h"
#include "park/ParkServices.h"
#include "parkdata/AppGameObject.h"
#include "parkdata/VariableSchema.h"
#include "platform/win32/DateTimeFormat.h"
#include "platform/win32/FileSystem.h"

#include <filesystem>
#include <map>
#include <sstream>
#include <unistd.h>

namespace {
constexpr int32_t kWaySurface = 8;
constexpr int32_t kLawnSurface = 6;
constexpr float kWaterLevel = 50.0f;
constexpr int16_t kWalkAnimation = 114;
// An animation's move is what one motion step (one AI tick of the event
// system's default 0.02 s) moves or turns the actor.
constexpr float kTickSeconds = 0.02f;

// Sends each walker that stands still to a random vertex of the terrain.
class SoakWalkerController : public AIController
{
public:
    // Side counts vertices, not cells: a side of 33 with cells of 200 gives targets from 0 to 6400
    // on each axis.
    explicit SoakWalkerController(int32_t side, int32_t cellSize) : m_side(side), m_cell(cellSize)
    {
    }
    // Draws two random numbers for each standing walker, even when the target turns out invalid,
    // so the order in which walkers are updated is part of what the digest depends on.
    void Update(GameObjectPtr object) override
    {
        // A walker still on its way draws nothing; an extra draw here would shift the places
        // chosen by all later callers of the generator.
        if (!object || IsMovingToTarget(object))
        {
            return;
        }
        MTRand& random = MTRAND();
        // Column and row are drawn in separate statements because C++ leaves the order of
        // evaluation of call arguments open, and swapped draws would change the digest.
        const auto column = static_cast<int32_t>(random.NextUpTo(uint32_t(m_side - 1)));
        const auto row = static_cast<int32_t>(random.NextUpTo(uint32_t(m_side - 1)));
        const cPosition target = COLLISIONSYSTEM().PositionForPoint(column * m_cell, row * m_cell);
        // No second try for an invalid place: the walker stands until a later update draws a new
        // one.
        if (COLLISIONSYSTEM().IsPathPositionValid(target))
        {
            ++targetsChosen;
            MoveToPositionDirect(object, target, -1.0f, AnimCode(kWalkAnimation), false);
        }
    }

    // Read by TargetsChosen. It belongs to the controller and not to an object's variables, so it
    // does not enter the digest.
    int64_t targetsChosen = 0;

private:
    int32_t m_side;
    int32_t m_cell;
};

// Adds the variable with the value, or sets it when the schema gave it.
template <typename T> void SetVariable(GameObject& object, std::string_view name, const T& value)
{
    // Callers name T explicitly because the variable's type must match: a plain 0 for a list
    // position would otherwise be deduced as int instead of uint32_t.
    if (T* stored = object.FindVariableQuiet<T>(HashKeyCache::LookupOrAdd(name)))
    {
        *stored = value;
    }
    else
    {
        object.AddVariable<T>(name, value);
    }
}

// Called before a park is built and again when it ends. The objects go first, while the systems
// they were registered with still exist. The generator and ParkServices are not touched here, so
// the constructor sets both itself.
void ResetWorld()
{
    GAMEOBJECTMANAGER().RemoveAllObjects();
    Singleton<AISystemImpl>::Destroy();
    Singleton<CollisionSystemImpl>::Destroy();
    Singleton<CCellPartitionSystemImpl>::Destroy();
    Singleton<TerrainImpl>::Destroy();
    Singleton<AITime>::Destroy();
    Singleton<CDateImpl>::Destroy();
    Singleton<CAIWeatherSystemImpl>::Destroy();
    Singleton<EventSystem>::Destroy();
}
} // namespace

bool UseSoakRecords(const std::string& recordsFolder)
{
    return ReadRecordFolder(recordsFolder);
}

// An early return leaves m_ready false, but the constructor has still completed, so the destructor
// runs and clears the global state.
SoakPark::SoakPark(const SoakSettings& settings) : m_settings(settings)
{
    ResetWorld();
    ParkServices& park = PARKSERVICES();
    // Assigning a fresh struct also drops links that this constructor does not set, such as an
    // inventory left by an earlier user. The links set below point at members of this park and are
    // valid only as long as it lives.
    park = ParkServices();
    park.actors = &m_actors;
    park.objectSync = &m_objectSync;
    park.water = &m_water;
    // Built before any object is added: AddTrough reads the animation names and the default
    // animation of a need from these tables.
    AnimCodes::Build();
    NeedCodes::Build();
    for (const char* name : {"autorockcosangle", "defaultterrainheight", "minterrainheight",
                             "maxterrainheight", "plateaustepheight"})
    {
        DATA().AddDataType<float>(name);
    }
    // Clock faces and everything else on the wall clock read one fixed time.
    SYSTEMTIME fixed;
    fixed.wYear = 2012;
    fixed.wMonth = 1;
    fixed.wDay = 1;
    fixed.wHour = 10;
    SetTestLocalTime(&fixed);
    // Seeded before the first draw, which AddWalker makes; the starting places and all later
    // targets follow from this one number.
    MTRAND().Seed(settings.seed);

    TerrainImpl& terrain = TERRAIN();
    terrain.SetGroundServices(&m_surfaces, &m_viewer);
    terrain.SetWaterOn(true);
    terrain.SetWaterUnavailable(false);
    terrain.SetWaterLevel(kWaterLevel);
    if (!terrain.Initialize(settings.tiles, settings.verticesPerTile,
                            static_cast<float>(settings.cellSize), 1))
    {
        return;
    }
    // The grid exists only after Initialize, and the collision system is loaded afterwards, so it
    // starts from the finished ground.
    BuildGround();
    CELLPARTITIONSYSTEM().Initialize({});
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    collision.SetSizeShapeRange(50, 10.0f, 500.0f);
    collision.SetGroundSurfaces(&m_surfaces);
    for (const char* kind : {"animal", "wanimal", "visitor", "wvisitor", "staff"})
    {
        collision.SetDefaultMaxBaseHeight(kind);
        collision.SetDefaultMinTopHeight(kind);
    }
    // Takes the same three sizes as the terrain so that both cover the same ground.
    if (!collision.LoadPathEngine(settings.tiles, settings.verticesPerTile, settings.cellSize))
    {
        return;
    }
    AISYSTEM().Initialize();
    // With the default settings 4 * (9 - 1) + 1 = 33 vertices a side.
    const int32_t side = terrain.GetVerticesPerSide();
    // The name must be the one AddWalker puts into the walkers' controller list; TargetsChosen
    // finds the controller by it as well.
    AISYSTEM().AddController(kWalkerKind, new SoakWalkerController(side, settings.cellSize), 0);
    m_appAI.Initialize();
    // One timer event then makes this many AI steps: at speed 3, Run(100) makes 300.
    AITIME().ticksPerTimerEvent = settings.speed;
    // There is one cell fewer than there are vertices: (33 - 1) * 200 = 6400 by default. The
    // houses then stand around (1600, 4800) and (4800, 1600), in the two quarters that hold
    // neither the pond nor the animals.
    const float world = static_cast<float>((side - 1) * settings.cellSize);
    AddBuilding(world * 0.25f, world * 0.75f);
    AddBuilding(world * 0.75f, world * 0.25f);
    // Ids are split by range: walls from 100, walkers from 1000, troughs from 20000, animals from
    // 30000. More than 19,000 walkers would run into the troughs' ids.
    for (int32_t walker = 0; walker < settings.walkers; ++walker)
    {
        AddWalker(static_cast<uint32_t>(1000 + walker));
    }
    // In a grid of four columns over the north-west quarter where the animals
    // live, so that most animals have one within their influence.
    const int32_t troughRows = (settings.troughs + 3) / 4;
    // The row count is rounded up, so 5 troughs make 2 rows. In a world of 6400 trough 4 is in
    // column 0, row 1, at x = 3200 * 0.5 / 4 = 400 and y = 3200 * 1.5 / 2 = 2400. With no troughs
    // the row count is 0, but the loop that divides by it does not run.
    for (int32_t trough = 0; trough < settings.troughs; ++trough)
    {
        const float quarter = world * 0.5f;
        AddTrough(static_cast<uint32_t>(20000 + trough),
                  quarter * (static_cast<float>(trough % 4) + 0.5f) / 4.0f,
                  quarter * (static_cast<float>(trough / 4) + 0.5f) /
                      static_cast<float>(troughRows));
    }
    // Animals come after the troughs because AddAnimal copies the list of trough ids as it is at
    // that moment.
    for (int32_t animal = 0; animal < settings.animals; ++animal)
    {
        AddAnimal(static_cast<uint32_t>(30000 + animal));
    }
    m_ready = true;
}

// The AI adapter is released while the systems still exist. The service links are cleared here
// because they point at members that are destroyed right after this body, and the code tables go
// last, in reverse order of building.
SoakPark::~SoakPark()
{
    m_appAI.Release();
    ResetWorld();
    PARKSERVICES() = ParkServices();
    SetTestLocalTime(nullptr);
    NeedCodes::Release();
    AnimCodes::Release();
}

void SoakPark::BuildGround()
{
    TerrainImpl& terrain = TERRAIN();
    GroundGrid& grid = terrain.GetGroundGrid();
    const int32_t side = terrain.GetVerticesPerSide();
    // For 33 vertices the way runs along row 16 and column 16.
    const int32_t middle = side / 2;
    for (int32_t row = 0; row < side; ++row)
    {
        for (int32_t column = 0; column < side; ++column)
        {
            const int32_t cell = column + row * side;
            SurfaceData& surface = grid.Surfaces().GetCell(cell);
            // A way cross through the middle, lawn around it.
            const bool way = row == middle || column == middle;
            surface.baseSurface = surface.shownSurface = way ? kWaySurface : kLawnSurface;
            // A pond in the south-east quarter, below the water level.
            const bool pond =
                column > middle + 1 && row > middle + 1 && column < side - 2 && row < side - 2;
            // With 33 vertices a side the pond covers columns and rows 18 to 30. That leaves a
            // strip of lawn at 17 beside the way and two vertices of lawn at the outer edge.
            if (pond)
            {
                // The grid keeps heights as fractions of the world size, hence the factor.
                grid.Heights().GetCell(cell) = -100.0f * terrain.GetInverseWorldSize();
            }
        }
    }
}

void SoakPark::AddBuilding(float x, float y)
{
    // Four walls of a square house; the south wall leaves a door gap.
    struct Wall
    {
        // Offset of the wall's centre from the centre of the house, then its extent along x and y.
        float dx, dy, width, depth;
    };
    // The last two walls reach from -200 to -60 and from 60 to 200, which leaves a gap of 120 for
    // a walker 80 wide.
    const Wall walls[] = {{0.0f, 200.0f, 400.0f, 20.0f},
                          {-200.0f, 0.0f, 20.0f, 400.0f},
                          {200.0f, 0.0f, 20.0f, 400.0f},
                          {-130.0f, -200.0f, 140.0f, 20.0f},
                          {130.0f, -200.0f, 140.0f, 20.0f}};
    for (const Wall& wall : walls)
    {
        // The counter runs on across houses, so the first has walls 100 to 104 and the second 105
        // to 109.
        GameObjectPtr object = GAMEOBJECTMANAGER().RegisterObject(u"soak", u"wall", m_nextWallId++);
        object->AddVariable<bool>("obstacle", true);
        object->AddVariable<String>("collisiontype", String("building"));
        object->AddVariable<NiPoint3>("dimension", NiPoint3{wall.width, wall.depth, 300.0f});
        object->AddVariable<NiPoint3>("translation", NiPoint3{x + wall.dx, y + wall.dy, 0.0f});
        object->AddVariable<NiPoint3>("rotation", NiPoint3{0.0f, 0.0f, 0.0f});
        object->AddVariable<cPosition>(
            "position", COLLISIONSYSTEM().PositionForPointF(x + wall.dx, y + wall.dy));
        // Added once its box and place are complete. A wall goes to the collision system directly
        // and not through RegisterWithSystems.
        COLLISIONSYSTEM().AddObject(object);
    }
}

// The two flags are set before the schema is applied. Everything after it goes through
// SetVariable, because the schema may already have given the variable a default.
void SoakPark::AddWalker(uint32_t id)
{
    GameObjectPtr object = GAMEOBJECTMANAGER().RegisterObject(u"soak", u"walker", id);
    object->AddVariable<bool>("actor", true);
    object->AddVariable<bool>("visitor", true);
    VariableSchema(*object, AppGameObject::GetServices()).Apply();
    SetVariable<String>(*object, "collisiontype", String("visitor"));
    // A person's footprint, walking pace (150 cm a second) and turning pace
    // (3 radians a second), as moves of one step.
    SetVariable<NiPoint3>(*object, "size", NiPoint3{80.0f, 80.0f, 360.0f});
    // 150 * 0.02 = 3 cm a step, and 3 * 0.02 = 0.06 radians a step for the turns below. A
    // different tick length needs kTickSeconds changed, or the walkers change speed.
    SetVariable<NiPoint3>(*object, "movewalk", NiPoint3{150.0f * kTickSeconds, 0.0f, 0.0f});
    SetVariable<NiPoint3>(*object, "moveturnleft", NiPoint3{0.0f, 0.0f, -3.0f * kTickSeconds});
    SetVariable<NiPoint3>(*object, "moveturnright", NiPoint3{0.0f, 0.0f, 3.0f * kTickSeconds});
    // Placed on the ground, as the park places every actor it lets in.
    SetVariable<bool>(*object, "gravitymode", true);
    SetVariable<STDvector<String>>(*object, "controller",
                                   {String(kWalkerKind), String("navigation")});
    // A random place on the way cross.
    TerrainImpl& terrain = TERRAIN();
    const int32_t side = terrain.GetVerticesPerSide();
    // Two draws for each walker, in this order, so changing the number of walkers also changes
    // what every later draw gives.
    const auto along = static_cast<int32_t>(MTRAND().NextUpTo(uint32_t(side - 1)));
    const bool horizontal = MTRAND().NextUpTo(1) == 0;
    const float cell = static_cast<float>(m_settings.cellSize);
    // Half a cell is added to stand in the middle of the cell. With 33 vertices, along = 10 and a
    // horizontal pick this gives x = 10 * 200 + 100 = 2100 and y = 16 * 200 + 100 = 3300.
    const float x = static_cast<float>(horizontal ? along : side / 2) * cell + 0.5f * cell;
    const float y = static_cast<float>(horizontal ? side / 2 : along) * cell + 0.5f * cell;
    AppGameObject::RegisterWithSystems(object);
    COLLISIONSYSTEM().PlaceObjectAt(object, x, y, 0.0f);
    m_walkers.push_back(id);
}

void SoakPark::AddTrough(uint32_t id, float x, float y)
{
    GameObjectPtr object = GAMEOBJECTMANAGER().RegisterObject(u"soak", u"trough", id);
    object->AddVariable<bool>("active", true);
    object->AddVariable<float>(MakeOfferName(NEED_DRINK), 1.0f);
    // Animals drink standing in front of it, from any side.
    object->AddVariable<bool>("interactoranydirection", true);
    // The variable's name ends in the name of the default drinking animation, so it follows the
    // code tables. The offset puts the drinker 120 from the centre, which is 90 from the edge of a
    // trough 60 deep.
    object->AddVariable<NiPoint3>(String("interactoroffset") +
                                      AnimCodes::Name[NeedCodes::DefaultAnim[NEED_DRINK]],
                                  NiPoint3{0.0f, -120.0f, 0.0f});
    object->AddVariable<NiPoint3>("dimension", NiPoint3{60.0f, 60.0f, 40.0f});
    object->AddVariable<NiPoint3>("translation", NiPoint3{x, y, 0.0f});
    object->AddVariable<NiPoint3>("rotation", NiPoint3{0.0f, 0.0f, 0.0f});
    object->AddVariable<cPosition>("position", COLLISIONSYSTEM().PositionForPointF(x, y));
    m_troughs.push_back(id);
}

void SoakPark::AddAnimal(uint32_t id)
{
    GameObjectPtr object = GAMEOBJECTMANAGER().RegisterObject(u"soak", u"animal", id);
    object->AddVariable<bool>("actor", true);
    object->AddVariable<bool>("animal", true);
    // Drinking is served by the troughs, foraging by lawn cells, rest at a place.
    for (const NeedCode need : {NEED_DRINK, NEED_FORAGE, NEED_REST, NEED_PLAY})
    {
        // The need and its speed are in place before the schema is applied; the satisfaction
        // values are set after it, so that they win over any default.
        object->AddVariable<float>(MakeNeedName(need), 0.02f);
        object->AddVariable<float>(MakeSpeedName(need), 0.25f);
    }
    VariableSchema(*object, AppGameObject::GetServices()).Apply();
    for (const NeedCode need : {NEED_DRINK, NEED_FORAGE, NEED_REST, NEED_PLAY})
    {
        SetVariable<float>(*object, MakeSatName(need), 0.8f);
    }
    SetVariable<String>(*object, "collisiontype", String("animal"));
    SetVariable<String>(*object, "kind", String("zebra"));
    SetVariable<NiPoint3>(*object, "size", NiPoint3{120.0f, 60.0f, 160.0f});
    SetVariable<NiPoint3>(*object, "movewalk", NiPoint3{120.0f * kTickSeconds, 0.0f, 0.0f});
    SetVariable<NiPoint3>(*object, "moveturnleft", NiPoint3{0.0f, 0.0f, -2.0f * kTickSeconds});
    SetVariable<NiPoint3>(*object, "moveturnright", NiPoint3{0.0f, 0.0f, 2.0f * kTickSeconds});
    // On the ground: an actor hanging at the pointer (gravity mode off) never decides.
    SetVariable<bool>(*object, "gravitymode", true);
    SetVariable<float>(*object, "influenceradius", 1200.0f);
    // Two idle animations besides standing.
    SetVariable<AnimCode>(*object, "targetanim", ANIM_STAND);
    SetVariable<float>(*object, "timeidle1", 2.0f);
    SetVariable<float>(*object, "timeidle2", 3.0f);
    // The candidate lists of the trough drinkers and of the lawn.
    SetVariable<STDvector<uint32_t>>(*object, MakeListName(NEED_DRINK), {});
    SetVariable<STDvector<float>>(*object, MakeListValueName(NEED_DRINK), {});
    SetVariable<uint32_t>(*object, MakeListPosName(NEED_DRINK), 0);
    SetVariable<STDvector<GameInt>>(*object, "listlawn", {});
    SetVariable<STDvector<float>>(*object, "listlawnvalue", {});
    SetVariable<uint32_t>(*object, "listlawnpos", 0);
    // The remembered place to rest, kept by the need-position kind; none yet.
    SetVariable<cPosition>(*object, MakePosName(NEED_REST), cPosition{0, 0, -1});
    // A copy of the ids: a trough added later would not reach this animal.
    SetVariable<STDvector<uint32_t>>(*object, "newinteractorlist",
                                     STDvector<uint32_t>(m_troughs.begin(), m_troughs.end()));
    SetVariable<STDvector<String>>(*object, "controller",
                                   {String("actor"), String("need"), String("needposition"),
                                    String("interactorlist"), String("celllist"),
                                    String("navigation")});
    // A random place on the lawn of the north-west quarter.
    const int32_t side = TERRAIN().GetVerticesPerSide();
    const float cell = static_cast<float>(m_settings.cellSize);
    // For 33 vertices the draw goes up to 16 - 3 = 13, so columns and rows stay at 14 or below,
    // clear of the way at 16. A side under 6 would make the bound negative, which turns into a
    // huge unsigned number.
    const auto column = static_cast<float>(1 + MTRAND().NextUpTo(uint32_t(side / 2 - 3)));
    const auto row = static_cast<float>(1 + MTRAND().NextUpTo(uint32_t(side / 2 - 3)));
    AppGameObject::RegisterWithSystems(object);
    COLLISIONSYSTEM().PlaceObjectAt(object, column * cell + 0.5f * cell, row * cell + 0.5f * cell,
                                    0.0f);
    m_animals.push_back(id);
}

// Can be called repeatedly and carries on from the current state; zero or negative frames do
// nothing. Check IsReady first, since the controllers are added only after terrain and collision
// are set up.
void SoakPark::Run(int32_t frames)
{
    const EventData timer{evtTimer};
    for (int32_t frame = 0; frame < frames; ++frame)
    {
        m_appAI.UpdateAI(timer);
    }
}

int64_t SoakPark::TargetsChosen() const
{
    // The cast gives null for a null pointer or another controller type, and the count is then 0.
    const auto* walker = dynamic_cast<SoakWalkerController*>(AISYSTEM().GetController(kWalkerKind));
    return walker ? walker->targetsChosen : 0;
}

std::string SoakPark::Digest() const
{
    namespace fs = std::filesystem;
    // The process id keeps test processes that run side by side from writing to the same file.
    const fs::path file =
        fs::temp_directory_path() / ("tolvenar_soak_" + std::to_string(::getpid()) + ".xml");
    {
        // The block ends the document's life before the file is hashed and removed.
        XMLDocument document;
        document.Open(WString(platform::FromHostPath(file.string())), XMLDocument::kCreate);
        // Copied into an ordered map so that the objects are written by ascending id, whatever
        // order the manager holds them in.
        std::map<uint32_t, GameObjectPtr> objects(GAMEOBJECTMANAGER().GetObjects().begin(),
                                                  GAMEOBJECTMANAGER().GetObjects().end());
        int32_t number = 0;
        for (const auto& [id, object] : objects)
        {
            // Tags are numbered from 0 without gaps, and the real id is stored inside, so a
            // changed id still changes the digest.
            document.OpenTag(std::to_string(number++));
            document.Parameter("id", id);
            object->SaveVariables(document);
            document.CloseTag();
        }
        document.Parameter("size", number);
        document.Close();
    }
    SHA1Hasher hasher;
    hasher.HashFile(file.string().c_str());
    fs::remove(file);
    std::ostringstream state;
    // Two worlds with equal variables can still diverge later if the generator or the clock
    // differ, so both are hashed after the file.
    MTRAND().SaveState(state);
    state << ' ' << AITIME().GetCount();
    const std::string text = state.str();
    hasher.Update(text.data(), text.size());
    hasher.Final();
    std::string hex;
    for (size_t byte = 0; byte < SHA1Hasher::kDigestSize; ++byte)
    {
        static constexpr char kDigits[] = "0123456789abcdef";
        // High half first: a byte of 0xA7 gives "a7", and the 20 bytes of a SHA-1 give 40
        // characters.
        hex += kDigits[hasher.Digest()[byte] >> 4];
        hex += kDigits[hasher.Digest()[byte] & 15];
    }
    return hex;
}
