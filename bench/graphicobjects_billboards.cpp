// A frame of 10,000 objects at a distance on the GL device (Mesa's llvmpipe
// when headless), drawn as their models (billboards off) or as the upright
// billboards of their sprites (billboards on). Five kinds of object, each
// with its own atlas page, so that every billboard finds room in its page's
// batch. Reports the frame time and the draw calls of a frame.

#include "BenchDataRoot.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/texture/NiRenderedTexture.h"
#include "graphicobjects/FakeGraphicsCore.h"
#include "graphicobjects/sprites/BillboardSystem.h"
#include "graphicobjects/sprites/SpriteRepository.h"
#include "support/PreviewScene.h"
#include "support/TempFolder.h"
#include "support/ViewCamera.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {
// Builds one world of gridded objects on first use and times the same frame over it in two ways,
// chosen by the benchmark's argument. The world's constructor first renders a sprite per kind into
// its atlas set, then registers the objects and keeps their graphics and positions in parallel
// vectors. DrawFrame either culls the model graphics or queues billboards, then updates and draws
// the batches. Index i, owner id i + 1 and kind i % 5 must agree across registration and drawing.
constexpr uint32_t kBenchObjects = 10000;
constexpr uint32_t kBenchKinds = 5;
constexpr uint32_t kBenchRow = 100;
constexpr float kBenchSpacing = 50.0f;
constexpr uint32_t kBenchView = 256;
constexpr std::array<const char16_t*, kBenchKinds> kBenchRecords = {u"kind0", u"kind1", u"kind2",
                                                                    u"kind3", u"kind4"};

struct BillboardBenchWorld
{
    // Stops early without a renderer, leaving the later pointers null; the benchmark checks the
    // renderer and the target before it draws.
    BillboardBenchWorld()
    {
        NiMainLibrary::Startup();
        UseBenchDataRoot({{"datatypes.ini", "graphic = bool\nbillboard = bool\n"},
                          {"far/kind0.ini", "graphic = 1\nbillboard = 1\n"},
                          {"far/kind1.ini", "graphic = 1\nbillboard = 1\n"},
                          {"far/kind2.ini", "graphic = 1\nbillboard = 1\n"},
                          {"far/kind3.ini", "graphic = 1\nbillboard = 1\n"},
                          {"far/kind4.ini", "graphic = 1\nbillboard = 1\n"}});
        if (!gl.Get())
        {
            return;
        }
        repository = std::make_unique<SpriteRepository>(gl.Get(), &core, user.Wide() + u"\\");
        for (uint32_t kind = 0; kind < kBenchKinds; ++kind)
        {
            const float height = 20.0f + 10.0f * float(kind);
            core.m_kModels[WString(kBenchRecords[kind])] =
                MakePreviewBox(NiPoint3(-5, -5, 0), NiPoint3(5, 5, height),
                               NiColor(0.2f * float(kind), 1, 0))
                    .Get();
            // The page is 64 x 64 for a 64-pixel sprite, so one sprite fills it and each kind gets
            // a set of its own. That spreads 10,000 objects as 2,000 per batch, below the batch
            // limit of 2,048 quads.
            const uint16_t set = repository->AddTextureSet(1, u"Unshaded", 64, 64, 64);
            repository->AddObjectSprite(set, kBenchRecords[kind], u"far");
            repository->BuildSet(set);
        }
        billboards = std::make_unique<BillboardSystem>(*repository, core);
        billboards->Initialize(nullptr);
        // Objects on a grid of 100 x 100 in front of the camera, each with its own model.
        for (uint32_t i = 0; i < kBenchObjects; ++i)
        {
            const uint32_t kind = i % kBenchKinds;
            billboards->RegisterObjectSprite(i + 1, kBenchRecords[kind], u"far");
            const float height = 20.0f + 10.0f * float(kind);
            GraphicObjectPtr graphic = new ModelGraphic(MakePreviewBox(
                NiPoint3(-5, -5, 0), NiPoint3(5, 5, height), NiColor(0.2f * float(kind), 1, 0)));
            // Object 4321 stands in column 21, row 43: x = 21 * 50 - 2500 = -1450 and y = -43 * 50
            // = -2150.
            const NiPoint3 position(float(i % kBenchRow) * kBenchSpacing - 2500.0f,
                                    -float(i / kBenchRow) * kBenchSpacing, 0.0f);
            graphic->GetRoot()->SetTranslate(position);
            // The new translation is local until Update carries it into the world transforms that
            // culling works with.
            graphic->GetRoot()->Update(0.0f);
            graphic->SetOwnerId(i + 1);
            graphics.push_back(graphic);
            positions.push_back(position);
        }
        camera = MakeViewCamera(gl.Get(), NiPoint3(0, 3000, 800), NiPoint3(0, -2500, 0), 0.6f,
                                10.0f, 20000.0f);
        target = NiRenderedTexture::Create(kBenchView, kBenchView, gl.Get());
    }

    // One frame into the target; answers the draw calls it made.
    uint32_t DrawFrame(bool useBillboards)
    {
        NiDX9Renderer& renderer = *gl.Get();
        // The target has to be set before the clear, which would otherwise hit whichever target
        // was bound last.
        renderer.SetRenderTargetTexture(target);
        camera->ClearViewport(NiRenderer::CLEAR_BACKBUFFER | NiRenderer::CLEAR_ZBUFFER);
        renderer.SetCameraData(camera->GetWorldLocation(), camera->GetWorldDirection(),
                               camera->GetWorldUpVector(), camera->GetWorldRightVector(),
                               camera->GetViewFrustum(), camera->GetViewPort());
        renderer.BeginFrame();
        uint32_t draws = 0;
        billboards->BeginFrame();
        for (uint32_t i = 0; i < kBenchObjects; ++i)
        {
            if (useBillboards)
            {
                // The id is the one given to RegisterObjectSprite, hence i + 1 and not i.
                billboards->AddUprightBillboard(camera->GetWorldLocation(), i + 1, positions[i], 0,
                                                NiColorA(1, 1, 1, 1));
            }
            else
            {
                graphics[i]->Cull(*camera);
                // Counts one draw per culled model, so the billboards-off figure is the object
                // count, not a number measured on the device.
                ++draws;
            }
        }
        // Runs after the loop because the batches must hold the whole frame's quads first. With
        // billboards off they hold none and add nothing to the count.
        billboards->Update(*camera);
        billboards->Draw(*camera, 1, false);
        for (uint16_t set = 0; set < kBenchKinds; ++set)
        {
            // Relies on the sets being numbered from 0 in the order they were added. A missing or
            // empty batch counts as no draw, so billboards add at most 5.
            const BillboardBatch* batch = billboards->GetBatch(set, 0);
            draws += batch && batch->GetQuadCount() > 0 ? 1 : 0;
        }
        renderer.EndFrame();
        renderer.SetRenderTargetTexture(nullptr);
        return draws;
    }

    // Members are destroyed in reverse order: the target, camera and graphics go before the
    // billboard system, which refers to the repository and the core, and the renderer goes last.
    PreviewGLRenderer gl;
    FakeGraphicsCore core;
    TempFolder user;
    std::unique_ptr<SpriteRepository> repository;
    std::unique_ptr<BillboardSystem> billboards;
    std::vector<GraphicObjectPtr> graphics;
    std::vector<NiPoint3> positions;
    NiCameraPtr camera;
    NiRefPtr<NiRenderedTexture> target;
};

BillboardBenchWorld& BillboardWorld()
{
    static BillboardBenchWorld world;
    return world;
}

void BM_FarObjectsFrame(benchmark::State& state)
{
    BillboardBenchWorld& world = BillboardWorld();
    if (!world.gl.Get() || !world.target)
    {
        state.SkipWithError("no GL renderer");
        return;
    }
    const bool useBillboards = state.range(0) != 0;
    // One frame is drawn outside the timed loop, so work that happens just once on a first draw
    // stays out of the result.
    uint32_t draws = world.DrawFrame(useBillboards);
    for (auto _ : state)
    {
        draws = world.DrawFrame(useBillboards);
    }
    state.counters["draw_calls"] = double(draws);
    state.counters["objects"] = double(kBenchObjects);
    state.SetLabel(useBillboards ? "billboards on" : "billboards off");
}
BENCHMARK(BM_FarObjectsFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace
