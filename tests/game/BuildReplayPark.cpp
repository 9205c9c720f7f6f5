/*
 * Runs real terrain, collision and build mode for a replay and feeds them from key presses, timer
 * events and the cursor. Start builds upwards: terrain, cell partitions and collision over it,
 * build mode, then the event callbacks. Finish takes these down and puts back the park services
 * that Start saved. The static handlers reach their targets through global service slots, and the
 * terrain and collision are singletons, so two parks cannot run side by side.
 */
#include "BuildReplayPark.h"

#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "app/events/EventCallback.h"
#include "app/events/EventSystem.h"
#include "buildmode/CSnapSystemImpl.h"
#include "buildmode/tools/CBuildToolsImpl.h"
#include "core/xml/XMLDocument.h"
#include "game/links/GameServices.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/world/BuildSystemLink.h"
#include "park/world/TerraformSystemLink.h"
#include "park/world/UndoSystemLink.h"
#include "parkdata/AppGameObject.h"
#include "support/PathToolRecords.h"

#include <iterator>
#include <sstream>

namespace {
constexpr char kMenuCallbackName[] = "BuildReplayPark::PressBuildButton";
constexpr char kTerraformCallbackName[] = "BuildReplayPark::StepTerraforming";
constexpr char16_t kGravel[] = u"gravel";

// The build menu's entries, by key from '1'.
struct BuildMenuEntry
{
    const char16_t* folder;
    const char16_t* record;
};
// The order fixes the keys: key 49 picks entry 0 and key 52 entry 3. Inserting an entry in the
// middle changes what recorded key presses build.
constexpr BuildMenuEntry kBuildMenu[] = {
    {u"buildpark", u"crate"},
    {u"buildpark", u"paling"},
    {u"terraform", u"raise"},
    {u"buildpark", kGravel},
};

// Pieces sell for half their price in whole numbers, so an odd price rounds down: 30 gives 15, 25
// would give 12.
void BuildParkPiece(GameObject& o, const NiPoint3& size, int32_t price)
{
    PathPieceVariables(o, size);
    o.AddVariable<int32_t>("price", price);
    o.AddVariable<int32_t>("sellvalue", price / 2);
}

// Counts the vertices along one side. Neighbouring tiles share their border vertices, so two tiles
// of 5 make 2 * 4 + 1 = 9 and not 10.
int32_t BuildParkSide()
{
    return BuildReplayPark::kTiles * (BuildReplayPark::kVerticesPerTile - 1) + 1;
}
} // namespace

// Must stay the inverse of GetSurfaceName. Gravel is tested before the base set is asked, so
// kGravelSurface would hide a base surface with the same index.
uint32_t BuildReplayPark::Surfaces::FindSurfaceIndex(const WString& name) const
{
    return name == kGravel ? uint32_t(kGravelSurface) : FakeSurfaceManager::FindSurfaceIndex(name);
}

WString BuildReplayPark::Surfaces::GetSurfaceName(uint32_t index) const
{
    return index == uint32_t(kGravelSurface) ? WString(kGravel)
                                             : FakeSurfaceManager::GetSurfaceName(index);
}

// Writes each vertex as its height, a space, its base surface and a semicolon, in cell order. The
// stream keeps its default six significant digits, so a height of 123.4567 is saved as 123.457 and
// smaller edits do not change the text.
bool BuildReplayPark::GroundSection::Save(XMLDocument& document)
{
    const GroundGrid& grid = TERRAIN().GetGroundGrid();
    std::ostringstream ground;
    for (int32_t cell = 0, count = grid.GetGridSize() * grid.GetGridSize(); cell < count; ++cell)
    {
        ground << grid.Heights().GetCell(cell) << ' ' << grid.Surfaces().GetCell(cell).baseSurface
               << ';';
    }
    const std::string text = ground.str();
    return document.Parameter("ground", String(text.data(), text.size()));
}

bool BuildReplayPark::GroundSection::Load(XMLDocument& /*document*/, int32_t /*version*/)
{
    return true;
}

NiPoint3 BuildReplayPark::GroundSection::GetCentre() const
{
    // Eight cells of 200 make a side of 1600, so the centre is (800, 800, 0).
    const float half = float(BuildParkSide() - 1) * kCellSize * 0.5f;
    return NiPoint3(half, half, 0.0f);
}

BuildReplayPark::BuildReplayPark() = default;

BuildReplayPark::~BuildReplayPark()
{
    Finish();
}

bool BuildReplayPark::Start()
{
    // Comes before the copy below: on a restart, the slots still point into the running build
    // mode, and saving those pointers would later restore freed parts.
    Finish();
    m_replaced = PARKSERVICES();
    GameObject::SetVariableHook(&AddRecordVariables);
    // Set before the first step that can fail, so that Finish also clears up a park that Start
    // left half made.
    m_running = true;

    Singleton<TerrainImpl>::Destroy();
    TerrainImpl& terrain = TERRAIN();
    terrain.SetGroundServices(&m_surfaces, &m_viewer);
    terrain.SetWaterOn(true);
    terrain.SetWaterUnavailable(false);
    if (!terrain.Initialize(kTiles, kVerticesPerTile, kCellSize, 1))
    {
        return false;
    }
    GroundGrid& grid = terrain.GetGroundGrid();
    for (int32_t cell = 0, count = BuildParkSide() * BuildParkSide(); cell < count; ++cell)
    {
        // Adds the flag to all 81 vertices and keeps whatever other flags they have.
        grid.Surfaces().GetCell(cell).flags |= SurfaceData::kModifiable;
    }
    Singleton<CCellPartitionSystemImpl>::Destroy();
    CELLPARTITIONSYSTEM().Initialize({});
    Singleton<CollisionSystemImpl>::Destroy();
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    collision.ApplyStartupSettings();
    collision.SetGroundSurfaces(&m_surfaces);
    // Takes the same tile, vertex and cell sizes as the terrain, so that the path mesh and the
    // ground cover the same area.
    if (!collision.LoadPathEngine(kTiles, kVerticesPerTile, int32_t(kCellSize)))
    {
        return false;
    }

    // Empties the build-mode slots and drops the old snap system, so that the wiring below starts
    // from nothing.
    DestroyBuildMode();
    m_buildMode = std::make_unique<BuildModeParts>();
    ParkServices& park = PARKSERVICES();
    park.undo = &m_buildMode->undo;
    park.terraform = &m_buildMode->terraform;
    park.build = &m_buildMode->build;
    BUILDMODESERVICES().fenceTools = &m_buildMode->tools;
    BUILDMODESERVICES().tools = &m_buildMode->tools;
    park.terrainSection = &m_ground;
    // The slots hold plain pointers to this object and its members, so the park must stay at one
    // address while it runs; copying is deleted for it.
    BUILDMODESERVICES().picks = this;
    GAMESERVICES().buildTools = &m_input;
    // Every slot is filled before the first Initialize, so the parts can find one another. The
    // first failure skips the rest.
    if (!m_buildMode->build.Initialize() || !m_buildMode->tools.Initialize() ||
        !m_buildMode->terraform.Initialize())
    {
        return false;
    }
    EventSystem& events = EVENTSYSTEM();
    events.AddCallback(kMenuCallbackName,
                       std::make_unique<FunctionCallback1Param>(&PressBuildButton), evtKeyPress, 0,
                       0, 0, 0);
    events.AddCallback(kTerraformCallbackName,
                       std::make_unique<FunctionCallback1Param>(&StepTerraforming), evtTimer, 0, 0,
                       1, 0);
    return true;
}

void BuildReplayPark::Finish()
{
    if (!m_running)
    {
        return;
    }
    m_running = false;
    // The session may have dropped its event system already, and then there are no callbacks left
    // to remove.
    if (Singleton<EventSystem>::Exists())
    {
        EVENTSYSTEM().RemoveCallback(evtKeyPress, kMenuCallbackName);
        EVENTSYSTEM().RemoveCallback(evtTimer, kTerraformCallbackName);
    }
    // Objects that hold agents go before the collision system that made them.
    GAMEOBJECTMANAGER().RemoveAllObjects();
    DestroyBuildMode();
    ParkServices& park = PARKSERVICES();
    // Restores just the four slots that Start replaced, one at a time, so changes made to other
    // park services during the run are kept.
    park.undo = m_replaced.undo;
    park.terraform = m_replaced.terraform;
    park.build = m_replaced.build;
    park.terrainSection = m_replaced.terrainSection;
    // Goes in the reverse of the order in Start: collision, then its cell partitions, then the
    // ground below.
    Singleton<CollisionSystemImpl>::Destroy();
    Singleton<CCellPartitionSystemImpl>::Destroy();
    Singleton<TerrainImpl>::Destroy();
    // Back to the game object model's own hooks.
    AppGameObject::Initialize();
}

void BuildReplayPark::DestroyBuildMode()
{
    // The slots are cleared before the parts are freed, so none of the build-mode services is left
    // pointing at a deleted part.
    BUILDMODESERVICES() = BuildModeServices();
    Singleton<CSnapSystemImpl>::Destroy();
    m_buildMode.reset();
}

// Runs as the variable hook for new objects. Names are compared whole, so "paling_j" does not
// match "paling". Every object, known here or not, then goes on to the game's own variables, and
// that call gives the result.
bool BuildReplayPark::AddRecordVariables(GameObject& object)
{
    const std::u16string_view record(object.recordName);
    if (record == u"crate")
    {
        object.AddVariable<bool>("obstacle", true);
        object.AddVariable<bool>("groundfixed", true);
        object.AddVariable<String>("collisiontype", String("standard"));
        object.AddVariable<STDvector<String>>("collisioncontextadd", {String("standard")});
        object.AddVariable<NiPoint3>("size", NiPoint3(40.0f, 40.0f, 50.0f));
        object.AddVariable<int32_t>("price", 500);
        object.AddVariable<int32_t>("sellvalue", 200);
    }
    else if (record == u"paling" || record == kGravel)
    {
        PathToolAgentVariables(object);
        object.AddVariable<float>("steplength", 50.0f);
        object.AddVariable<float>("maxdistance", 200.0f);
        object.AddVariable<float>("maxangle", 10.0f);
    }
    else if (record == u"paling_j")
    {
        BuildParkPiece(object, NiPoint3(10.0f, 10.0f, 60.0f), 20);
        object.AddVariable<bool>("jamb", true);
    }
    else if (record == u"paling_f")
    {
        BuildParkPiece(object, NiPoint3(100.0f, 5.0f, 40.0f), 30);
        object.AddVariable<bool>("fence", true);
    }
    return AppGameObject::AddApplicationVariables(&object);
}

bool BuildReplayPark::PressBuildButton(const EventData& event)
{
    if (event.key == kUndoKey || event.key == kRedoKey)
    {
        UndoSystemLink* undo = PARKSERVICES().undo;
        return undo && (event.key == kUndoKey ? undo->Undo() : undo->Redo());
    }
    // Key 51 gives entry 2, the raise brush. Keys below 49 give a negative entry and are turned
    // away together with those past the table.
    const int32_t entry = event.key - kFirstMenuKey;
    BuildSystemLink* build = PARKSERVICES().build;
    if (!build || entry < 0 || entry >= int32_t(std::size(kBuildMenu)))
    {
        return false;
    }
    // The folder goes first because StartPlacing is given only the record's name.
    build->SetBuildFolder(kBuildMenu[entry].folder);
    build->StartPlacing(kBuildMenu[entry].record, 0);
    return true;
}

bool BuildReplayPark::StepTerraforming(const EventData& /*event*/)
{
    if (TerraformSystemLink* terraform = PARKSERVICES().terraform)
    {
        // Passes the event system's current time, not a step length.
        terraform->Integrate(EVENTSYSTEM().GetCurrentTime());
    }
    return false;
}

bool BuildReplayPark::GroundAtCursor(NiPoint3& point)
{
    const EventSystem& events = EVENTSYSTEM();
    const float x = float(events.GetMouseX());
    const float y = float(events.GetMouseY());
    const float extent = float(BuildParkSide() - 1) * kCellSize;
    // Both edges count as ground, so 0 and 1600 are accepted. On a miss the point is left as it
    // was.
    if (x < 0.0f || y < 0.0f || x > extent || y > extent)
    {
        return false;
    }
    point = NiPoint3(x, y, TERRAIN().GetHeight(x, y, false));
    return true;
}

bool BuildReplayPark::GetLastGroundPoint(NiPoint3& point) const
{
    return GroundAtCursor(point);
}

bool BuildReplayPark::GetCameraPosition(NiPoint3& /*point*/) const
{
    return false;
}

uint32_t BuildReplayPark::PickObjectAtMouse() const
{
    return 0;
}

bool BuildReplayPark::GetGroundPointWithOffset(NiPoint3& point, float /*offset*/) const
{
    return GroundAtCursor(point);
}

bool BuildReplayPark::GetMousePickRay(NiPoint3& origin, NiPoint3& direction) const
{
    NiPoint3 ground;
    if (!GroundAtCursor(ground))
    {
        return false;
    }
    // Starts high above the cursor's ground point and looks down. PickGroundRay reads only x and y
    // from it, so a ray from (300, 400, 5000) hits the ground at (300, 400).
    origin = NiPoint3(ground.x, ground.y, 5000.0f);
    direction = NiPoint3(0.0f, 0.0f, -1.0f);
    return true;
}

// Does not check the bounds itself; GetMousePickRay has already refused a cursor outside the
// ground.
bool BuildReplayPark::PickGroundRay(const NiPoint3& origin, const NiPoint3& /*direction*/,
                                    NiPoint3& hit) const
{
    // Every ray of this park points straight down.
    hit = NiPoint3(origin.x, origin.y, TERRAIN().GetHeight(origin.x, origin.y, false));
    return true;
}
