// The focus layer's triangle collection over a ground of 16 x 16 tiles (the
// layer's full size, n = 16) on 1, 2, 4 and 8 worker threads: every frame in
// which the layer is seen, all of its triangles are copied again.

#include "core/threads/ThreadManager.h"
#include "engine/main/image/NiPixelData.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "graphics/focus/LayerGeometry.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr uint16_t kLayerBenchTiles = 16;
constexpr uint16_t kLayerBenchCells = 16;
constexpr float kLayerBenchCellSize = 10.0f;

// One flat tile of cells x cells squares, two triangles each, facing up.
NiTriShapePtr MakeLayerBenchTile(float x, float y)
{
    // Neighbouring cells share their corners, so 16 cells need 17 points a side, 289 in all.
    const uint16_t side = kLayerBenchCells + 1;
    auto points = std::make_unique<NiPoint3[]>(side * side);
    for (uint16_t j = 0; j < side; ++j)
    {
        for (uint16_t i = 0; i < side; ++i)
        {
            points[j * side + i] =
                NiPoint3(x + i * kLayerBenchCellSize, y + j * kLayerBenchCellSize, 0.0f);
        }
    }
    // 2 x 16 x 16 gives 512 triangles and 1,536 indices. The loops below write six indices per
    // cell, which fills the list exactly.
    const uint16_t triangles = 2 * kLayerBenchCells * kLayerBenchCells;
    auto list = std::make_unique<uint16_t[]>(3 * triangles);
    uint16_t* out = list.get();
    for (uint16_t j = 0; j < kLayerBenchCells; ++j)
    {
        for (uint16_t i = 0; i < kLayerBenchCells; ++i)
        {
            // The cell's corner with the lowest x and y. For the first cell a is 0 and the
            // triangles are 0, 1, 18 and 0, 18, 17, both counter-clockwise seen from above, which
            // makes them face up.
            const uint16_t a = j * side + i;
            for (const uint16_t index : {a, uint16_t(a + 1), uint16_t(a + side + 1), a,
                                         uint16_t(a + side + 1), uint16_t(a + side)})
            {
                *out++ = index;
            }
        }
    }
    return new NiTriShape(side * side, std::move(points), nullptr, nullptr, nullptr, 0, 0,
                          triangles, std::move(list));
}

void BM_LayerCollection(benchmark::State& state)
{
    NiMainLibrary::Startup();
    const auto workers = static_cast<uint32_t>(state.range(0));
    // Stopping first lets each benchmark argument start the manager with its own thread count:
    // argument 1 passes 2 to Start, argument 8 passes 9.
    THREADMANAGER().Stop();
    THREADMANAGER().Start(workers + 1);

    const float tileSize = kLayerBenchCells * kLayerBenchCellSize;
    // A tile is 160 units wide, so half is 1,280 and the ground runs from -1,280 to 1,280 on both
    // axes, centred on the point given to SetCentre.
    const float half = kLayerBenchTiles * tileSize / 2.0f;
    NiNodePtr ground = new NiNode;
    for (uint16_t ty = 0; ty < kLayerBenchTiles; ++ty)
    {
        for (uint16_t tx = 0; tx < kLayerBenchTiles; ++tx)
        {
            ground->AttachChild(MakeLayerBenchTile(tx * tileSize - half, ty * tileSize - half));
        }
    }
    // Has to follow the attaching, since it carries transforms and bounds through the finished
    // tree.
    ground->Update(0.0f);

    // The argument comes to 262,144, twice the ground's 256 x 512 = 131,072 triangles.
    LayerGeometryPtr layer =
        new LayerGeometry(uint32_t(kLayerBenchTiles) * kLayerBenchTiles * 1024);
    layer->SetTexture(NiSourceTexture::Create(new NiPixelData(4, 4, NiPixelLayout::RGBA32, 1)));
    layer->SetSceneRoot(ground, nullptr);
    layer->SetCentre(NiPoint3(0.0f, 0.0f, 0.0f));
    layer->SetBoundRadius(half);
    // Multiplied by this scale, a coordinate at the ground's edge, 1,280, becomes 0.5, so the full
    // width spans one unit.
    layer->SetScale(0.5f / half, 0.5f / half);
    for (auto _ : state)
    {
        layer->Draw(nullptr);
        benchmark::DoNotOptimize(layer->GetActiveTriangleCount());
    }
    // Read after the loop, so it reports the count left by the last draw.
    state.counters["triangles"] = layer->GetActiveTriangleCount();
    THREADMANAGER().Stop();
}
} // namespace

BENCHMARK(BM_LayerCollection)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);
