// The graphic system's frame over 1,000, 5,000 and 10,000 registered park
// objects spread over the camera's view: PrepareFrame, Update and Render on
// the recording device; 5,000 objects of one model with a strip each with
// batching off, batching of states only and full batching with welding. The
// sort of a draw list of 10,000 records at shuffled distances, and the weld
// of 1,000 copies of that model into merged strips.

#include "engine/main/geometry/NiTriStrips.h"
#include "engine/main/geometry/NiTriStripsData.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/renderer/NiDX9RendererMachine.h"
#include "engine/renderer/shaderdesc/NiD3DShaderFactory.h"
#include "graphicobjects/GraphicObjectGrid.h"
#include "graphicobjects/GraphicObjectNIF.h"
#include "graphicobjects/data/GraphicData.h"
#include "graphics/batch/BatchEntry.h"
#include "graphics/batch/BatchRenderer.h"
#include "graphics/batch/BatchSwitches.h"
#include "graphics/batch/StateBatch.h"
#include "graphics/scene/LightSystem.h"
#include "graphics/system/GraphicSettings.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "platform/win32/FileSystem.h"
#include "support/InstalledGraphicSystem.h"
#include "support/InstalledService.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>

namespace {

// Measures three stages of the graphic system separately: the whole frame, the draw list sort and
// the weld. The frame and weld benchmarks write a small model to a temporary cast folder and scan
// it into the installed graphic data, so that objects load by the names hut and houses.
// RunFrameBench then installs the services, fills the world, times the frame loop and takes
// everything down again. Settings, switches, the shader factory and the object manager are
// process-wide, so a run sets up what it uses and clears the objects and the factory at its end.
constexpr float FrameBenchWorld = 8000.0f;

// A strip of 20 vertices in a row with a material.
NiRefPtr<NiTriStrips> FrameBenchStrip()
{
    constexpr uint16_t count = 20;
    std::unique_ptr<NiPoint3[]> vertices(new NiPoint3[count]);
    std::unique_ptr<uint16_t[]> list(new uint16_t[count]);
    for (uint16_t i = 0; i < count; ++i)
    {
        // Makes a zigzag of two rows of ten: vertex 4 is (2, 0) and vertex 5 is (2, 1). A strip of
        // 20 vertices yields 20 - 2 = 18 triangles, the count passed below.
        vertices[i] = NiPoint3(float(i / 2), float(i % 2), 0.0f);
        list[i] = i;
    }
    std::unique_ptr<uint16_t[]> lengths(new uint16_t[1]{count});
    NiRefPtr<NiTriStrips> strips = new NiTriStrips(
        new NiTriStripsData(count, std::move(vertices), nullptr, nullptr, nullptr, 0, 0,
                            uint16_t(count - 2), 1, std::move(lengths), std::move(list)));
    strips->AttachProperty(new NiMaterialProperty);
    return strips;
}

// A cast folder with one model, empty or of one strip, scanned into the
// graphic data.
class FrameBenchCast
{
public:
    // The process id in the folder name keeps two benchmark processes apart. Within one process
    // two casts would share the folder, so one has to be gone before the next is made.
    explicit FrameBenchCast(bool withGeometry)
        : m_kRoot(std::filesystem::temp_directory_path() /
                  ("tolvenar_frame_bench_" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(m_kRoot / "houses");
        NiNodePtr root = new NiNode;
        if (withGeometry)
        {
            root->AttachChild(FrameBenchStrip());
        }
        NiSceneStream stream;
        stream.AddRoot(root);
        std::unique_ptr<char[]> data;
        uint32_t size = 0;
        stream.SaveToBuffer(data, size);
        // The stream is a temporary that closes at the end of this statement, so the model is
        // completely on disk before the registry scans the folder.
        std::ofstream(m_kRoot / "houses" / "hut.nif", std::ios::binary)
            .write(data.get(), static_cast<std::streamsize>(size));
        m_kRegistry.SetCastRoots({WString(platform::FromHostPath(m_kRoot.string()))});
        m_kRegistry.Initialize(false);
    }
    ~FrameBenchCast()
    {
        m_kRegistry.Clear();
        // The overload with an error code does not throw when a file cannot be removed, which
        // matters in a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_kRoot, ignored);
    }
    // A copy's destructor would delete the folder while the first object still uses it.
    FrameBenchCast(const FrameBenchCast&) = delete;
    FrameBenchCast& operator=(const FrameBenchCast&) = delete;

private:
    std::filesystem::path m_kRoot;
    InstalledService<GraphicData, &ParkServices::graphicData> m_kRegistry;
};

// Batching modes of the frame benchmark; without batching no batch slot exists.
enum class FrameBenchBatching
{
    // The values 0 to 3 are part of the benchmark's interface: BM_GraphicSystemFrameBatching casts
    // its argument straight to this type, so reordering them changes what Arg(1) to Arg(3) run.
    None,
    Off,
    States,
    Full
};

// Off still installs the batch renderer but leaves both switches false, which makes it the
// baseline for States and Full. None uses the empty model, so its time holds the per-object work
// of the frame without geometry.
void RunFrameBench(benchmark::State& state, uint32_t count, FrameBenchBatching batching)
{
    NiMainLibrary::Startup();
    NiDX9RendererMachine machine;
    NiDX9RendererPtr renderer = machine.Create();
    NiD3DShaderFactory::CreateFactory();
    NiD3DShaderFactory::GetD3DShaderFactory()->SetRenderer(renderer);
    // Starts from default settings so that nothing carries over from a benchmark run earlier in
    // the process.
    GRAPHICSETTINGS() = GraphicSettings();
    GRAPHICSETTINGS().options &= ~kFeatureBillboardTextures;
    FrameBenchCast cast(batching != FrameBenchBatching::None);
    // Declared outside the inner block because the system keeps a pointer to it through the
    // service slots; it must outlive the system.
    BatchRenderer batches;
    // The frame applies the scene's lights and reads the sun for every object.
    InstalledService<LightSystem, &ParkServices::lights> lights;
    BatchSwitches& switches = BATCHSWITCHES();
    switches.batching =
        batching == FrameBenchBatching::States || batching == FrameBenchBatching::Full;
    switches.welding = batching == FrameBenchBatching::Full;
    switches.rebuild = true;
    GRAPHICSETTINGS().batchRendering = batching != FrameBenchBatching::None;
    {
        // The batch renderer asks the installed graphic system for the render mode.
        InstalledGraphicSystem system;
        if (batching != FrameBenchBatching::None)
        {
            // The slots are handed over before Initialize, so the system starts with batching in
            // place.
            GraphicServiceSlots slots;
            slots.batching = &batches;
            system.SetServiceSlots(slots);
        }
        if (!system.Initialize())
        {
            state.SkipWithError("the graphic system did not start");
            return;
        }
        // 16 cells of 8000 / 16 = 500 units span the world's side.
        system.GetVisibleSet().Initialize(16, FrameBenchWorld / 16.0f);
        // A fixed seed gives the same placement in each run, which keeps the results comparable.
        std::mt19937 random(5);
        std::uniform_real_distribution<float> across(0.0f, FrameBenchWorld);
        for (uint32_t id = 1; id <= count; ++id)
        {
            GameObjectPtr object = new GameObject(u"hut", u"houses");
            object->id = id;
            object->AddVariable<bool>("graphic", true);
            object->AddVariable<bool>("batch", true);
            const NiPoint3 position(across(random), across(random), 0.0f);
            object->AddVariable<NiPoint3>("translation", position);
            object->boundCenter = position;
            object->boundRadius = 5.0f;
            // The hide distance is 16,000. The far corner lies about 11,470 from the camera, so
            // distance hides none of the objects, and the frustum's far plane at 20,000 does not
            // cut them off either.
            object->hideDistance = 2.0f * FrameBenchWorld;
            GAMEOBJECTMANAGER().AddObject(object);
            system.AddObject(object);
        }
        // Takes in the queued objects here, before the timed loop, so that their loading is not
        // measured.
        system.ProcessPendingObjects();

        // Above the park's corner looking across it.
        NiCameraPtr camera = new NiCamera;
        camera->SetRenderer(renderer);
        NiViewFrustum frustum(-0.5f, 0.5f, 0.5f, -0.5f, 1.0f, 20000.0f, false);
        camera->SetViewFrustum(frustum);
        camera->SetTranslate(NiPoint3(-100.0f, -100.0f, 500.0f));
        // LookAt works from the camera's world position, so the translation has to be applied
        // first; the second Update then applies the rotation.
        camera->Update(0.0f);
        camera->LookAt(NiPoint3(FrameBenchWorld / 2, FrameBenchWorld / 2, 0.0f),
                       NiPoint3(0.0f, 0.0f, 1.0f));
        camera->Update(0.0f);

        GraphicSystemImpl::FrameData frame;
        for (auto _ : state)
        {
            system.PrepareFrame();
            // Groups are refreshed between PrepareFrame and Update, inside the timed part, so the
            // cost of keeping the batches current counts towards the frame.
            batches.RefreshGroups();
            system.Update(camera, 1.0f, nullptr);
            system.Render(nullptr, camera, &frame);
            benchmark::DoNotOptimize(system.GetDrawList().count);
        }
        // Batched objects leave the draw list: the batches draw them.
        state.counters["listed"] = system.GetDrawList().count;
        // Drawn once after the loop to obtain the batch draw count; this draw is not part of the
        // measured time.
        batches.Draw(*camera);
        state.counters["batched"] = batches.GetLastDrawCount();
        state.counters["batchgroups"] = double(batches.GetGroups().size());
        system.Shutdown();
    }
    batches.Clear();
    // The next run uses ids from 1 again, so the manager has to be emptied.
    GAMEOBJECTMANAGER().RemoveAllObjects();
    NiD3DShaderFactory::DestroyFactory();
}
void BM_GraphicSystemFrame(benchmark::State& state)
{
    RunFrameBench(state, static_cast<uint32_t>(state.range(0)), FrameBenchBatching::None);
}
BENCHMARK(BM_GraphicSystemFrame)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Argument: 1 batching off, 2 states only, 3 full batching.
void BM_GraphicSystemFrameBatching(benchmark::State& state)
{
    RunFrameBench(state, 5000, static_cast<FrameBenchBatching>(state.range(0)));
}
BENCHMARK(BM_GraphicSystemFrameBatching)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// The graphics are not loaded, since the sort needs records with camera distances and no geometry.
void BM_DrawListSort(benchmark::State& state)
{
    NiMainLibrary::Startup();
    constexpr int Records = 10000;
    std::vector<GraphicObjectPtr> graphics;
    std::mt19937 random(9);
    std::uniform_real_distribution<float> distance(0.0f, 5000.0f);
    for (int i = 0; i < Records; ++i)
    {
        GraphicObjectPtr graphic = new GraphicObjectNIF(u"houses", u"hut");
        graphic->SetCameraDistance(distance(random));
        graphics.push_back(graphic);
    }
    GraphicSystemImpl system;
    for (auto _ : state)
    {
        state.PauseTiming();
        // A fresh order for each iteration keeps the sort from meeting the same input again.
        // Shuffling and refilling happen while the timer is paused.
        std::shuffle(graphics.begin(), graphics.end(), random);
        system.ResetDrawList();
        for (GraphicObject* graphic : graphics)
        {
            system.AddDrawRecord(graphic, nullptr);
        }
        state.ResumeTiming();
        system.SortDrawList();
        benchmark::DoNotOptimize(system.GetDrawList().records.data());
    }
    state.SetItemsProcessed(state.iterations() * Records);
}
BENCHMARK(BM_DrawListSort)->Unit(benchmark::kMicrosecond);

// A state batch of 1,000 visible copies of the 20-vertex strip, every 7th
// hidden, merged again each time: the world-space copies, their joined strips
// and the merged geometries' set-up.
void BM_WeldThousandCopies(benchmark::State& state)
{
    NiMainLibrary::Startup();
    GRAPHICSETTINGS() = GraphicSettings();
    GRAPHICSETTINGS().options &= ~kFeatureBillboardTextures;
    // Declared before the graphics and the batch, so the model folder and registry outlive them.
    FrameBenchCast cast(true);
    std::vector<GraphicObjectPtr> graphics;
    StateBatch batch;
    for (uint32_t i = 0; i < 1000; ++i)
    {
        GraphicObjectPtr graphic = new GraphicObjectNIF(u"houses", u"hut");
        if (!graphic->Load(u"") || graphic->GetGeometryList().empty())
        {
            state.SkipWithError("the model did not load");
            return;
        }
        graphic->SetOwnerId(i + 1);
        // Copies stand 30 apart in rows of 40. The strip is 9 wide, so they do not overlap; copy
        // 999 lands at column 39, row 24, which is (1170, 720).
        graphic->GetRoot()->SetTranslate(
            NiPoint3(float(i % 40) * 30.0f, float(i / 40) * 30.0f, 0.0f));
        graphic->GetRoot()->Update(0.0f);
        // Hides copies 0, 7, ... 994, which is 143 of them, and leaves 857 visible for the weld.
        graphic->SetStateBits(BatchEntry::kHidden, i % 7 == 0);
        batch.AddItem({i + 1, graphic, graphic->GetGeometryList()[0], 0.0f}, 0, true);
        graphics.push_back(graphic);
    }
    for (auto _ : state)
    {
        // A finished weld clears the dirty flag, so it is set again, and the wait reset to 0, to
        // make the next RefreshWeld do the full work.
        batch.dirty = true;
        batch.countdown = 0;
        batch.RefreshWeld(true);
        benchmark::DoNotOptimize(batch.merged.data());
    }
    // An empty result or a flag still set means that no weld took place, and the times would then
    // describe nothing.
    if (batch.merged.empty() || batch.dirty)
    {
        state.SkipWithError("nothing was welded");
        return;
    }
    state.counters["merged"] = double(batch.merged.size());
    state.counters["unwelded"] = double(batch.unwelded);
    // Counts the visible copies, not the 1,000 added, so the rate is per welded copy.
    state.SetItemsProcessed(state.iterations() * batch.visibleCount);
}
BENCHMARK(BM_WeldThousandCopies)->Unit(benchmark::kMicrosecond);

} // namespace
