// Grass and the radar map on a 257 x 257 terrain (16 tiles of 17 vertices,
// cells of 100 world units) of grass with patches of bare ground.
// - GrassAlphaTestUpdate: a camera over the middle of the park moving by a
//   unit each frame inside the fading band, so every node in view is rewritten
//   each frame: the worst case of the node grass.
// - GrassAlphaBlendUpdate: the gathering, thinning, sorting and writing of
//   the blended grass around a camera walking through the park.
// - RadarMapWhole: the timer calls that paint a whole map (n / (n / 10) of
//   them), then the upload.
#include "ai/terrain/TerrainImpl.h"
#include "app/events/EventData.h"
#include "engine/main/geometry/NiGeometryData.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/renderer/FakeDX9Renderer.h"
#include "environment/RadarMap.h"
#include "environment/grass/GrassAlphaBlend.h"
#include "environment/grass/GrassAlphaTest.h"
#include "environment/ground/GroundSurfaceManager.h"
#include "graphicobjects/data/GraphicData.h"
#include "park/ParkServices.h"

#include "BenchDataRoot.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr int32_t kBenchTiles = 16;
constexpr int32_t kBenchCellsPerTile = 17;
constexpr float kBenchCellSize = 100.0f;

// The records grass reads, and a 256 x 256 atlas in the data folder's cast.
bool UseGrassRecords()
{
    static const bool ready = [] {
        if (!UseBenchDataRoot(
                {{"datatypes.ini", "density = uchar\nrepeats = ulong\nheight = ulong\n"
                                   "variation = float\nfardistance = float\n"
                                   "hidedistance = float\ntexturesize = ulong\n"
                                   "numcellspergrassnodeside = ulong\nsnowfadegras = float\n"
                                   "decalindex = uchar\nsurface01 = string\n"
                                   "surface02 = string\ndefaultterrainheight = float\n"},
                 {"environment/decals.ini", "density = 2\nrepeats = 1\nheight = 60\n"
                                            "variation = 40\nfardistance = 2200\n"
                                            "hidedistance = 3000\ntexturesize = 64\n"
                                            "numcellspergrassnodeside = 4\n"
                                            "snowfadegras = 0.75\n"},
                 {"ground/meadow.ini", "decalindex = 0\n"},
                 {"groundsurfacemanager.ini", "surface01 = meadow\nsurface02 = earth\n"},
                 {"terrain.ini", "defaultterrainheight = 0\n"}}))
        {
            return false;
        }
        const std::filesystem::path cast = BenchDataFolder() / "cast";
        std::filesystem::create_directories(cast / "environment");
        std::string tga(18, '\0');
        tga[2] = 2;
        tga[12] = 0;
        tga[13] = 1; // 256 wide
        tga[14] = 0;
        tga[15] = 1; // 256 high
        tga[16] = 32;
        tga[17] = 0x28;
        tga.append(size_t(4) * 256 * 256, '\x7f');
        std::ofstream(cast / "environment" / "decals.tga", std::ios::binary) << tga;
        // The run's graphic data registry, in its park slot for good.
        static GraphicData data;
        PARKSERVICES().graphicData = &data;
        data.SetCastRoots({WString(platform::FromHostPath(cast.string()))});
        return data.Initialize(false);
    }();
    return ready;
}

// Rolling ground of grass with bare patches.
struct BenchPark
{
    BenchPark()
    {
        NiMainLibrary::Startup();
        if (!UseGrassRecords() || !surfaces.LoadSettings())
        {
            return;
        }
        terrain = std::make_unique<TerrainImpl>();
        terrain->SetGroundServices(&surfaces, nullptr);
        terrain->SetWaterUnavailable(false);
        if (!terrain->Initialize(kBenchTiles, kBenchCellsPerTile, kBenchCellSize, 1))
        {
            terrain.reset();
            return;
        }
        GroundGrid& ground = terrain->GetGroundGrid();
        const int32_t n = terrain->GetVerticesPerSide();
        for (int32_t i = 0; i < n * n; ++i)
        {
            const float column = static_cast<float>(i % n);
            const float row = static_cast<float>(i / n);
            ground.Heights().GetCell(i) = std::sin(column * 0.2f) * std::cos(row * 0.3f) * 0.001f;
            ground.Surfaces().GetCell(i).baseSurface = (i % n / 9 + i / n / 7) % 5 == 0 ? 1 : 0;
        }
        ground.ComputeNormals();
    }
    uint32_t CellCount() const
    {
        return static_cast<uint32_t>(terrain->GetVerticesPerSide() * terrain->GetVerticesPerSide());
    }

    GroundSurfaceManager surfaces;
    std::unique_ptr<TerrainImpl> terrain;
};

// Looking down at 45 degrees along +x from (x, y, 1500).
void AimBenchCamera(NiCamera& camera, float x, float y)
{
    const float c = std::sqrt(0.5f);
    NiRotMatrix rotation;
    rotation.SetColumns(NiPoint3(c, 0.0f, -c), NiPoint3(c, 0.0f, c), NiPoint3(0.0f, -1.0f, 0.0f));
    camera.SetRotate(rotation);
    camera.SetTranslate(NiPoint3(x, y, 1500.0f));
    camera.SetViewFrustum(NiViewFrustum(-0.5f, 0.5f, 0.375f, -0.375f, 1.0f, 20000.0f, false));
    camera.Update(0.0f, true);
}

// The quads each renderer holds for drawing after its update.
uint32_t DrawnQuads(const GrassAlphaTest& grass)
{
    uint32_t vertices = 0;
    for (const GrassAlphaTest::Node& node : grass.GetNodes())
    {
        vertices += node.visible ? node.shape->GetModelData()->GetActiveVertexCount() : 0;
    }
    return vertices / 4;
}

uint32_t DrawnQuads(const GrassAlphaBlend& grass)
{
    return grass.GetShape()->GetModelData()->GetActiveVertexCount() / 4u;
}

template <typename Renderer> void GrassUpdate(benchmark::State& state)
{
    BenchPark park;
    if (!park.terrain)
    {
        state.SkipWithError("the park could not be built");
        return;
    }
    Renderer grass(*park.terrain, park.surfaces);
    if (!grass.Initialize(park.CellCount()))
    {
        state.SkipWithError("grass could not be initialised");
        return;
    }
    NiRefPtr<NiCamera> camera = new NiCamera;
    float step = 0.0f;
    for (auto _ : state)
    {
        AimBenchCamera(*camera, 10000.0f + step, 12800.0f);
        step = step > 100.0f ? 0.0f : step + 1.0f;
        benchmark::DoNotOptimize(grass.Update(camera, step * 0.02f));
    }
    state.counters["quads"] = DrawnQuads(grass);
}

void GrassAlphaTestUpdate(benchmark::State& state)
{
    GrassUpdate<GrassAlphaTest>(state);
}
BENCHMARK(GrassAlphaTestUpdate)->Unit(benchmark::kMillisecond);

void GrassAlphaBlendUpdate(benchmark::State& state)
{
    GrassUpdate<GrassAlphaBlend>(state);
}
BENCHMARK(GrassAlphaBlendUpdate)->Unit(benchmark::kMillisecond);

void RadarMapWhole(benchmark::State& state)
{
    BenchPark park;
    NiRefPtr<FakeDX9Renderer> renderer = new FakeDX9Renderer;
    RadarMap radar(*park.terrain);
    if (!park.terrain || !radar.Initialize())
    {
        state.SkipWithError("the radar map could not be made");
        return;
    }
    radar.SetShown(true);
    EventData tick{};
    const int32_t calls =
        (park.terrain->GetVerticesPerSide() + radar.GetRowsPerCall() - 1) / radar.GetRowsPerCall();
    for (auto _ : state)
    {
        for (int32_t call = 0; call < calls; ++call)
        {
            radar.UpdateTexture(tick);
        }
    }
    state.counters["calls"] = calls;
    radar.Shutdown();
    renderer = nullptr;
    NiRenderer::ResetCurrentRenderer();
}
BENCHMARK(RadarMapWhole)->Unit(benchmark::kMillisecond);

} // namespace
