// The scene passes' hot paths: the water mirror's search for low ground
// (16 x 16 ground tiles of 512 triangles) on 1, 2, 4 and 8 workers, the
// weld plan of a state batch of 1,000 copies, and one post-processing frame
// (bloom, depth of field and god rays) over a 1280 x 720 back buffer on the
// recording device at blur sizes 128 and 512.

#include "core/threads/ThreadManager.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/NiNode.h"
#include "engine/renderer/NiD3DShaderInterface.h"
#include "engine/renderer/NiDX9RendererMachine.h"
#include "graphics/batch/BatchWeldLimits.h"
#include "graphics/effects/PostProcessing.h"
#include "graphics/water/MirrorWater.h"
#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int PassBenchTiles = 16;
constexpr int PassBenchCells = 16; // cells a tile side, two triangles each

NiRefPtr<NiTriShape> PassBenchTile(float x0, float y0, float size)
{
    constexpr int side = PassBenchCells + 1;
    std::unique_ptr<NiPoint3[]> vertices(new NiPoint3[side * side]);
    for (int j = 0; j < side; ++j)
    {
        for (int i = 0; i < side; ++i)
        {
            // Ground that dips below the water in waves.
            vertices[j * side + i] =
                NiPoint3(x0 + size * float(i) / PassBenchCells,
                         y0 + size * float(j) / PassBenchCells, float((i + j) % 5) * 4.0f - 8.0f);
        }
    }
    constexpr int triangles = PassBenchCells * PassBenchCells * 2;
    std::unique_ptr<uint16_t[]> list(new uint16_t[triangles * 3]);
    int n = 0;
    for (int j = 0; j < PassBenchCells; ++j)
    {
        for (int i = 0; i < PassBenchCells; ++i)
        {
            const uint16_t a = uint16_t(j * side + i);
            const uint16_t b = uint16_t(a + 1);
            const uint16_t c = uint16_t(a + side);
            const uint16_t d = uint16_t(c + 1);
            for (const uint16_t v : {a, b, d, a, d, c})
            {
                list[n++] = v;
            }
        }
    }
    NiRefPtr<NiTriShapeData> data =
        new NiTriShapeData(uint16_t(side * side), std::move(vertices), nullptr, nullptr, nullptr, 0,
                           0, uint16_t(triangles), std::move(list));
    return new NiTriShape(data);
}

// Argument: the worker threads besides the calling one.
void BM_MirrorLowGroundSearch(benchmark::State& state)
{
    NiMainLibrary::Startup();
    // The mirror's target on the recording device: started as in the game,
    // collecting both faces without a lock, each thread into its own bounds.
    NiDX9RendererMachine machine;
    NiDX9RendererPtr renderer = machine.Create();
    MirrorWater mirror;
    if (!mirror.Initialize(256))
    {
        state.SkipWithError("the mirror did not start");
        return;
    }
    NiRefPtr<NiNode> ground = new NiNode;
    constexpr float tileSize = 200.0f;
    for (int t = 0; t < PassBenchTiles * PassBenchTiles; ++t)
    {
        ground->AttachChild(PassBenchTile(float(t % PassBenchTiles) * tileSize - 1600.0f,
                                          float(t / PassBenchTiles) * tileSize - 1600.0f,
                                          tileSize));
    }
    ground->Update(0.0f);
    mirror.SetGround(ground, 1000);
    mirror.SetWaterLevel(0.0f);
    NiRefPtr<NiCamera> camera = new NiCamera;
    camera->SetTranslate(NiPoint3(0.0f, 0.0f, 800.0f));
    camera->Update(0.0f);
    GameObjectPtr object = new GameObject(u"cam", u"camera");
    // Looking down; the mirror camera looks up at the ground from below.
    object->AddVariable<NiPoint3>("heading", NiPoint3(0.0f, -1.5707964f, 0.0f));
    object->AddVariable<NiPoint3>("rotation", NiPoint3(0.0f, 0.0f, 0.0f));
    object->AddVariable<float>("zoom", 0.5f);
    object->AddVariable<float>("nearplane", 1.0f);
    object->AddVariable<float>("farplane", 5000.0f);
    // The device's scissor is not asked for; the search runs by itself.
    mirror.BuildMirrorCameras(*camera, *object, false);
    THREADMANAGER().Stop();
    THREADMANAGER().Start(uint32_t(state.range(0)) + 1);
    for (auto _ : state)
    {
        mirror.SearchRectangle(2.0f, 1.0f, 5000.0f);
        benchmark::DoNotOptimize(mirror.GetScissorRect());
    }
    if (!(mirror.GetFlags() & MirrorWater::kWaterSeen))
    {
        state.SkipWithError("no low ground in view");
    }
    THREADMANAGER().Stop();
}
BENCHMARK(BM_MirrorLowGroundSearch)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_WeldPlanThousandCopies(benchmark::State& state)
{
    const WeldSource source{218, 2, 1, true};
    std::vector<bool> visible(1000, true);
    for (size_t i = 0; i < visible.size(); i += 7)
    {
        visible[i] = false;
    }
    const uint16_t copies = BatchWeldLimits::ComputeMaxWeldCopies(source);
    for (auto _ : state)
    {
        uint32_t rest = 0;
        benchmark::DoNotOptimize(BatchWeldLimits::PlanSlots(source, visible, copies, rest));
    }
}
BENCHMARK(BM_WeldPlanThousandCopies)->Unit(benchmark::kMicrosecond);

// Every pass finds a shader that draws nothing, so each pass costs its
// target switch, clear and quad submission.
class PassBenchPostProcessing : public PostProcessing
{
protected:
    NiShader* FindShader(EShader) const override { return m_spShader; }

private:
    NiShaderPtr m_spShader = new NiD3DShaderInterface("bench", 0);
};

void BM_PostProcessingFrame(benchmark::State& state)
{
    NiMainLibrary::Startup();
    NiDX9RendererMachine machine;
    NiDX9RendererPtr renderer =
        machine.Create(NiDX9Renderer::USE_STENCIL, NiDX9Renderer::DEVDESC_PURE, 1280, 720);
    NiCamera camera;
    camera.SetRenderer(renderer);
    {
        PassBenchPostProcessing post;
        post.SetQuality(2, uint32_t(state.range(0)));
        if (!post.Initialize())
        {
            state.SkipWithError("post-processing did not start");
            return;
        }
        post.SetBloom(true);
        post.SetDepthOfField(true);
        post.SetGodRays(true);
        for (auto _ : state)
        {
            post.Render(&camera);
            machine.m_pkD3D->GetLog().ClearCalls();
        }
    }
    camera.SetRenderer(nullptr);
}
BENCHMARK(BM_PostProcessingFrame)->Arg(128)->Arg(512)->Unit(benchmark::kMicrosecond);

} // namespace
