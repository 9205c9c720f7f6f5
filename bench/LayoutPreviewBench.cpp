// The preview layout of the fence, rail and way tools, run on every cursor move,
// for strokes of 1,000, 3,500 and 7,000 units across a park of 200-unit cells
// with rolling ground (ways are clamped to 3,500). Each iteration is one cursor
// move of a running stroke: the path from the start to the cursor is found and
// the whole preview laid anew along it, reusing its parts as the game does (a
// way's layout walks the path it was given, so the path is part of the cost).
// A move must fit in a 16 ms frame.
#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/FakeGroundServices.h"
#include "ai/terrain/TerrainImpl.h"
#include "app/events/EventSystem.h"
#include "buildmode/BuildModeServices.h"
#include "buildmode/BuildSystemImpl.h"
#include "buildmode/CSnapSystemImpl.h"
#include "buildmode/controllers/CFenceBuildController.h"
#include "buildmode/controllers/CRailBuildController.h"
#include "buildmode/controllers/CWayBuildController.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "parkdata/AppGameObject.h"

#include "BenchDataRoot.h"
#include "support/InstalledService.h"
#include "support/PathToolRecords.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr int32_t kLayoutTiles = 4;
constexpr int32_t kLayoutVerticesPerTile = 13;
constexpr int32_t kLayoutCellSize = 200;
constexpr float kLayoutStartX = 1000.0f;
constexpr float kLayoutY = 4800.0f;

// The ground under the pointer and the mouse ray straight down through it.
class LayoutPicks : public BuildPickLink
{
public:
    NiPoint3 ground;
    bool GetLastGroundPoint(NiPoint3& point) const override
    {
        point = ground;
        return true;
    }
    bool GetCameraPosition(NiPoint3&) const override { return false; }
    uint32_t PickObjectAtMouse() const override { return 0; }
    bool GetGroundPointWithOffset(NiPoint3& point, float) const override
    {
        return GetLastGroundPoint(point);
    }
    bool GetMousePickRay(NiPoint3& origin, NiPoint3& direction) const override
    {
        origin = NiPoint3(ground.x, ground.y, 5000.0f);
        direction = NiPoint3(0.0f, 0.0f, -1.0f);
        return true;
    }
    bool PickGroundRay(const NiPoint3&, const NiPoint3&, NiPoint3& hit) const override
    {
        hit = ground;
        return true;
    }
};

// The variables of the stroke tools and their pieces, by record name.
bool LayoutRecordHook(GameObject& o)
{
    const std::u16string name(o.recordName);
    if (name == u"paling" || name == u"coaster" || name == u"lane")
    {
        PathToolAgentVariables(o);
        o.AddVariable<float>("steplength", 50.0f);
        o.AddVariable<float>("maxdistance", 200.0f);
        o.AddVariable<float>("maxangle", 10.0f);
    }
    else if (name == u"paling_j")
    {
        PathPieceVariables(o, NiPoint3(10.0f, 10.0f, 60.0f));
        o.AddVariable<bool>("jamb", true);
    }
    else if (name == u"paling_f")
    {
        PathPieceVariables(o, NiPoint3(100.0f, 5.0f, 40.0f));
        o.AddVariable<bool>("fence", true);
    }
    else if (name == u"coaster_f")
    {
        PathPieceVariables(o, NiPoint3(100.0f, 10.0f, 10.0f));
        o.AddVariable<bool>("jamblessrail", true);
    }
    AppGameObject::AddApplicationVariables(&o);
    return true;
}

bool LayoutRecords()
{
    return UseBenchDataRoot({{"datatypes.ini", "autorockcosangle = float\n"
                                               "defaultterrainheight = float\n"
                                               "minterrainheight = float\n"
                                               "maxterrainheight = float\n"
                                               "plateaustepheight = float\n"
                                               "size = vec3float\n"
                                               "collisioncontextadd = string_vector\n"},
                             {"terrain.ini", "autorockcosangle = 0.7\ndefaultterrainheight = 0\n"
                                             "minterrainheight = -200\nmaxterrainheight = 10000\n"
                                             "plateaustepheight = 100\n"},
                             {"environment/cellfrontier.ini",
                              "size = 200, 200, 50\ncollisioncontextadd = visitor, staff\n"}});
}

// A park of rolling ground with the collision system loaded over it.
class LayoutPark
{
public:
    bool Load()
    {
        TerrainImpl& terrain = TERRAIN();
        terrain.SetGroundServices(&m_surfaces, nullptr);
        terrain.SetWaterOn(true);
        terrain.SetWaterUnavailable(false);
        if (!LayoutRecords() ||
            !terrain.Initialize(kLayoutTiles, kLayoutVerticesPerTile, kLayoutCellSize, 1))
        {
            return false;
        }
        const int32_t n = terrain.GetVerticesPerSide();
        for (int32_t i = 0; i < n * n; ++i)
        {
            const float height = 30.0f * std::sin(float(i % n) * 0.3f);
            terrain.GetGroundGrid().Heights().GetCell(i) = height * terrain.GetInverseWorldSize();
        }
        CELLPARTITIONSYSTEM().Initialize({});
        CollisionSystemImpl& collision = COLLISIONSYSTEM();
        collision.ApplyStartupSettings();
        collision.SetGroundSurfaces(&m_surfaces);
        collision.GetQueryCallBack().budget = -1;
        GameObject::SetVariableHook(&LayoutRecordHook);
        BUILDMODESERVICES().picks = &m_picks;
        return collision.LoadPathEngine(kLayoutTiles, kLayoutVerticesPerTile, kLayoutCellSize);
    }

    ~LayoutPark()
    {
        GAMEOBJECTMANAGER().RemoveAllObjects();
        GameObject::SetVariableHook(nullptr);
        Singleton<BuildModeServices>::Destroy();
        Singleton<CSnapSystemImpl>::Destroy();
        Singleton<CollisionSystemImpl>::Destroy();
        Singleton<CCellPartitionSystemImpl>::Destroy();
        Singleton<TerrainImpl>::Destroy();
        Singleton<EventSystem>::Destroy();
    }

    // Starts a stroke of the controller with the tool from the start point to length along x;
    // the build object, or none when the stroke has no path.
    GameObjectPtr Stroke(CPathBuildController& controller, const char* tool,
                         const std::u16string& record, float length)
    {
        const GameObjectPtr object =
            GAMEOBJECTMANAGER().RegisterObject(u"bench", WString(record), 0);
        if (!object)
        {
            return object;
        }
        object->AddVariable<String>("buildtool", String(tool));
        COLLISIONSYSTEM().PlaceObjectAt(object, kLayoutStartX, kLayoutY, 0.0f);
        COLLISIONSYSTEM().AddObject(object);
        m_picks.ground = NiPoint3(kLayoutStartX, kLayoutY, 0.0f);
        controller.StartStroke(object);
        m_picks.ground = NiPoint3(kLayoutStartX + length, kLayoutY, 0.0f);
        controller.MoveStroke(object);
        return controller.HasPath() ? object : GameObjectPtr();
    }

private:
    FakeSurfaceManager m_surfaces;
    LayoutPicks m_picks;
    InstalledService<BuildSystemImpl, &ParkServices::build> m_build;
};

template <typename Controller>
void LayoutPreview(benchmark::State& state, const char* tool, const std::u16string& record)
{
    const float length = float(state.range(0));
    LayoutPark park;
    if (!park.Load())
    {
        state.SkipWithError("the park could not be loaded");
        return;
    }
    auto controller = std::make_unique<Controller>();
    const GameObjectPtr object = park.Stroke(*controller, tool, record, length);
    if (!object)
    {
        state.SkipWithError("the stroke found no path");
        return;
    }
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(controller->MoveStroke(object));
    }
    controller->EndStroke();
}

void FenceLayoutPreview(benchmark::State& state)
{
    LayoutPreview<CFenceBuildController>(state, "fencetool", u"paling");
}

void RailLayoutPreview(benchmark::State& state)
{
    LayoutPreview<CRailBuildController>(state, "railtool", u"coaster");
}

void WayLayoutPreview(benchmark::State& state)
{
    LayoutPreview<CWayBuildController>(state, "waytool", u"lane");
}

} // namespace

// Argument: the stroke's length in units.
BENCHMARK(FenceLayoutPreview)->Arg(1000)->Arg(3500)->Arg(7000)->Unit(benchmark::kMillisecond);
BENCHMARK(RailLayoutPreview)->Arg(1000)->Arg(3500)->Arg(7000)->Unit(benchmark::kMillisecond);
BENCHMARK(WayLayoutPreview)->Arg(1000)->Arg(3500)->Arg(7000)->Unit(benchmark::kMillisecond);
