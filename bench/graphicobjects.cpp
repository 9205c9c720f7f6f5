// The graphic resource registry: scanning two cast roots of 10,000 files
// each (half of the second root's names repeat the first's), and looking
// resources up by cast and name in the case a game object gives them.
// The graphic object grid: refreshing and collecting 10,000 objects of which
// a tenth walk, inline and on 1 and 4 workers. Animated objects: one frame
// of 200 actors of 60 bones each.

#include "core/threads/ThreadManager.h"
#include "engine/animation/NiAnimationLibrary.h"
#include "engine/animation/NiControllerSequence.h"
#include "engine/animation/controllers/NiTransformController.h"
#include "engine/animation/interp/NiTransformInterpolator.h"
#include "engine/animation/keys/KeyTypeOps.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/stream/NiSceneStream.h"
#include "graphicobjects/FixtureTriangle.h"
#include "graphicobjects/GraphicObjectGrid.h"
#include "graphicobjects/GraphicObjectKFM.h"
#include "graphicobjects/data/GraphicData.h"
#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "platform/win32/FileSystem.h"
#include "support/InstalledService.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {
constexpr int FilesPerRoot = 10000;
constexpr int FilesPerFolder = 100;
// Handed out in turn by the file's index, so each extension gets a quarter of a root's files.
const char* const GraphicBenchExtensions[] = {"nif", "dds", "kf", "png"};

// Two roots of files spread over folders; the registry's cast roots.
const WStringList& GraphicBenchRoots()
{
    // Built on first use and shared by the scan and the lookup, so the 20,000 files are written
    // once per run, outside the timed loops.
    static const WStringList roots = [] {
        WStringList list;
        const std::string base = "tolvenar_graphic_bench_" + std::to_string(getpid());
        for (int root = 0; root < 2; ++root)
        {
            const std::filesystem::path folder =
                std::filesystem::absolute(base) / ("root" + std::to_string(root));
            for (int i = 0; i < FilesPerRoot; ++i)
            {
                // The second root starts 5,000 names later: the first holds file0 to file9999, the
                // second file5000 to file14999. A shared name keeps its extension but not its
                // folder: file5000.nif is in cast50 of the first root and in cast0 of the second.
                const int name = root * FilesPerRoot / 2 + i;
                const std::filesystem::path file =
                    folder / ("cast" + std::to_string(i / FilesPerFolder)) /
                    ("file" + std::to_string(name) + "." + GraphicBenchExtensions[i % 4]);
                std::filesystem::create_directories(file.parent_path());
                std::ofstream(file) << 'x';
            }
            list.push_back(WString(platform::FromHostPath(folder.string())));
        }
        // atexit takes a plain function, so the lambda cannot capture the path and builds the name
        // again. That name is relative, so the working directory has to be the same at exit as
        // when the files were written.
        std::atexit([] {
            std::filesystem::remove_all("tolvenar_graphic_bench_" + std::to_string(getpid()));
        });
        return list;
    }();
    return roots;
}

void BM_GraphicDataScan(benchmark::State& state)
{
    GraphicData data;
    data.SetCastRoots(GraphicBenchRoots());
    for (auto _ : state)
    {
        // The same registry is initialised again in each iteration, so from the second one on it
        // starts from a registry already filled.
        data.Initialize(false);
    }
    // Counts the files on disk, 20,000 a scan, not the entries that result.
    state.SetItemsProcessed(int64_t(state.iterations()) * 2 * FilesPerRoot);
}
BENCHMARK(BM_GraphicDataScan)->Unit(benchmark::kMillisecond);

void BM_GraphicDataLookup(benchmark::State& state)
{
    GraphicData data;
    data.SetCastRoots(GraphicBenchRoots());
    // Set before Initialize, and needed for the second try that a missing name makes.
    data.SetTextureQuality(u"high");
    data.Initialize(false);
    int i = 0;
    for (auto _ : state)
    {
        // Mixed case as game objects give it; every eighth name is missing
        // and also tries the quality cast.
        const WString cast = u"CAST" + WString(1, char16_t(u'0' + (i / FilesPerFolder) % 10));
        // File names start at 0, so "File-1" exists in neither root. Index 37 asks for File37;
        // index 111, which leaves 7 when divided by 8, asks for File-1.
        const int name = (i % 8 == 7) ? -1 : i % FilesPerRoot;
        const std::string text = "File" + std::to_string(name);
        // Widening character by character is enough because the text is plain ASCII. Building both
        // strings is part of the measured time.
        benchmark::DoNotOptimize(data.LookupEntry(cast, WString(text.begin(), text.end())));
        // 37 shares no factor with 10,000, so the walk visits every index once before it repeats,
        // without going through the names in order.
        i = (i + 37) % FilesPerRoot;
    }
}
BENCHMARK(BM_GraphicDataLookup);

// ---------------------------------------------------------------------------
// Grid

constexpr int GridObjects = 10000;

// A graphic without any resource: Build succeeds without looking at its entry, so the grid can be
// measured with no files. One instance is shared by all the objects.
class GridBenchObject : public GraphicObject
{
public:
    GridBenchObject() : GraphicObject(u"bench", u"grid") {}
    bool Build(GraphicDataEntry*, const WString&) override { return true; }
};

void BM_GraphicObjectGridFrame(benchmark::State& state)
{
    const auto workers = static_cast<uint32_t>(state.range(0));
    // Declared before the grid, which is given a pointer to it, so it is destroyed after the grid.
    ThreadManager threads;
    if (workers > 0)
    {
        // Start gets one more than the number of workers, 5 for 4. For 0 it is not called, which
        // is the inline case.
        threads.Start(workers + 1);
    }
    GraphicObjectGrid grid(&threads);
    grid.Initialize(64, 100.0f);
    GraphicObjectPtr graphic = new GridBenchObject;
    std::vector<GameObjectPtr> objects;
    for (int i = 0; i < GridObjects; ++i)
    {
        GameObjectPtr object = new GameObject(u"tree", u"plants");
        object->id = static_cast<uint32_t>(i + 1);
        // Both coordinates stay below 6400, that is 64 x 100, the two figures given to Initialize.
        // The multipliers scatter neighbours: object 100 lands at (3700, 2700).
        const NiPoint3 position(float(i * 37 % 6400), float(i * 91 % 6400), 0.0f);
        object->AddVariable<NiPoint3>("translation", position);
        // False for every tenth object, the 1,000 that walk. The frame loop moves the same ones by
        // stepping through the indices in tens, so the two have to change together.
        object->AddVariable<bool>("groundfixed", i % 10 != 0);
        object->boundCenter = position;
        object->boundRadius = 5.0f;
        // Added only once its variables and bounds are set. The grid gets a reference, and the
        // objects vector keeps the object alive through the loop.
        grid.Add(*object, graphic);
        objects.push_back(object);
    }
    NiCamera camera;
    std::vector<GraphicObjectGrid::VisiblePair> visible;
    for (auto _ : state)
    {
        for (int i = 0; i < GridObjects; i += 10)
        {
            NiPoint3& position = *objects[i]->FindVariableQuiet<NiPoint3>(TRANSLATION);
            // Wraps at the far edge so that walkers stay in the grid's range however long the run
            // is: 6398 + 3 becomes 1.
            position.x = std::fmod(position.x + 3.0f, 6400.0f);
            // The bounds do not follow the translation by themselves here, so they are copied by
            // hand before Refresh.
            objects[i]->boundCenter = position;
        }
        grid.Refresh();
        // Clearing keeps the vector's capacity, so later frames can reuse the memory of earlier
        // ones.
        visible.clear();
        grid.CollectVisible(camera, visible);
        benchmark::DoNotOptimize(visible.data());
    }
    // Counts all 10,000 objects, not just the walkers or the visible ones.
    state.SetItemsProcessed(int64_t(state.iterations()) * GridObjects);
    threads.Stop();
}
BENCHMARK(BM_GraphicObjectGridFrame)->ArgName("workers")->Arg(0)->Arg(1)->Arg(4);

// ---------------------------------------------------------------------------
// Animated objects

constexpr int KfmActors = 200;
// Sizes both the chain of nodes and the sequence that moves them.
constexpr int KfmBones = 60;

// Makes the missing parent folders first, since opening a stream does not. The temporary stream
// closes at the end of its statement, so the file is complete on return.
void WriteBenchFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Copies the buffer with its explicit size, because the binary data can contain zero bytes that
// would end a C string early.
std::string SaveBenchObject(NiObject* object)
{
    NiSceneStream stream;
    stream.AddRoot(object);
    std::unique_ptr<char[]> data;
    uint32_t size = 0;
    stream.SaveToBuffer(data, size);
    return std::string(data.get(), size);
}

// people/walker: a chain of 60 bones holding a mesh, and one sequence that
// moves every bone.
std::filesystem::path WriteBenchActor()
{
    const std::filesystem::path root =
        std::filesystem::absolute("tolvenar_kfm_bench_" + std::to_string(getpid()));
    NiNodePtr scene = new NiNode;
    scene->SetName("Root");
    // Points at the end of the chain as it grows. It is a raw pointer, and each node is held by
    // the one above it once it is attached.
    NiNode* parent = scene;
    NiRefPtr<NiControllerSequence> walk = new NiControllerSequence("walk", KfmBones, 1);
    const KeyTypeOps::Row& row = KeyTypeOps::GetRow(KEY_POINT3, KEY_LINEAR);
    for (int bone = 0; bone < KfmBones; ++bone)
    {
        // The node and its controller get the same name, which ties a track of the sequence to its
        // bone.
        const std::string name = "Bone" + std::to_string(bone);
        NiNodePtr node = new NiNode;
        node->SetName(name.c_str());
        parent->AttachChild(node);
        parent = node;
        NiRefPtr<NiTransformData> keys = new NiTransformData;
        NiAnimationKey* positions = row.m_pfnCreateArray(2);
        for (uint32_t i = 0; i < 2; ++i)
        {
            // The array is typed as the base key, so plain indexing would step by the wrong size;
            // KeyAt steps by the key size of the row.
            auto* key = static_cast<NiValueKey<NiPoint3>*>(
                KeyTypeOps::KeyAt(positions, i, row.m_ucKeySize));
            // Two keys, (0, 0, 1) at 0 s and (0.1, 0, 1) at 1 s. Being linear, they give x = 0.05
            // at 0.5 s, so every bone is in motion between them.
            key->m_fTime = float(i);
            key->m_kValue = NiPoint3(0.1f * float(i), 0.0f, 1.0f);
        }
        keys->GetPositions().ReplaceKeys(positions, 2, KEY_LINEAR);
        NiRefPtr<NiTransformController> controller = new NiTransformController;
        controller->SetInterpolator(NiInterpolatorPtr(new NiTransformInterpolator(keys)), 0);
        walk->AddController(name.c_str(), controller);
    }
    // Matches the times of the first and last key.
    walk->SetKeyTimes(0.0f, 1.0f);
    NiNodePtr mesh = new NiNode;
    mesh->SetName("lod");
    mesh->AttachChild(MakeFixtureTriangle("body"));
    // After the loop, parent is the last bone, so the mesh hangs below all 60 and its position
    // depends on the whole chain.
    parent->AttachChild(mesh);
    WriteBenchFile(root / "people" / "walker.nif", SaveBenchObject(scene));
    WriteBenchFile(root / "people" / "walk.kf", SaveBenchObject(walk));
    // The text has to agree with the files and names above: walker.nif and its node Root, walk.kf
    // and the sequence walk. Event code 3 is the number the benchmark passes to SetAnimation.
    WriteBenchFile(root / "people" / "walker.kfm",
                   ";Radavado KFM File Version 1.0\nMODEL#walker.nif#Root\n"
                   "ANIMATION#EVENTCODE 3#walk#walk.kf#INDEX 0\n");
    return root;
}

void BM_GraphicObjectKFMFrame(benchmark::State& state)
{
    NiMainLibrary::Startup();
    NiAnimationLibrary::Startup();
    const std::filesystem::path root = WriteBenchActor();
    // Sits in the park services' graphicData slot and is filled before the first actor loads.
    InstalledService<GraphicData, &ParkServices::graphicData> data;
    data.SetCastRoots({WString(platform::FromHostPath(root.string()))});
    data.Initialize(false);
    std::vector<NiRefPtr<GraphicObjectKFM>> actors;
    for (int i = 0; i < KfmActors; ++i)
    {
        NiRefPtr<GraphicObjectKFM> actor = new GraphicObjectKFM(u"people", u"walker");
        actor->Load(u"");
        // Comes after Load, and starts the walk by the event code from the KFM file.
        actor->SetAnimation(3, false, 0.0f, false);
        actors.push_back(actor);
    }
    float time = 0.0f;
    for (auto _ : state)
    {
        // Advances by a sixtieth of a second per iteration, not by the clock, so a slow machine
        // animates the same frames as a fast one.
        time += 1.0f / 60.0f;
        for (GraphicObjectKFM* actor : actors)
        {
            actor->UpdateAnimation(time);
            actor->Update(time, nullptr, false);
        }
    }
    // One item is one actor for one frame, with its 60 bones.
    state.SetItemsProcessed(int64_t(state.iterations()) * KfmActors);
    // The actors are released while the registry still has its entries; then the registry is
    // emptied and the files are removed.
    actors.clear();
    data.Clear();
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_GraphicObjectKFMFrame)->Unit(benchmark::kMillisecond);
} // namespace
