// The object model's hot paths: variable look-ups by keyword handle on objects
// holding about 500 variables, objects created per second from a data record,
// the heap bytes an object of that mix holds, and the save and load of 5,000
// objects (objects per second, bytes per object), whole and the reading of the
// saved document alone.
#include "core/ErrorImpl.h"
#include "core/MTRand.h"
#include "core/SingletonRegistry.h"
#include "core/StringConvert.h"
#include "core/records/DataImpl.h"
#include "core/xml/XMLDocument.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/GameObjectPtr.h"
#include "objects/Keywords.h"
#include "objects/variables/VariableChunks.h"
#include "platform/win32/FileSystem.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
// About 500 variables in the mix of tables a park object carries.
bool AddSchema(GameObject& object)
{
    // The loops and the single variables below add up to 2 * 200 + 60 + 40 + 5 = 505. The names
    // carry their index, and LookupByHandle relies on that: "f7" holds 7.0 and "b4" holds true.
    for (int i = 0; i < 200; ++i)
    {
        object.AddVariable<float>("f" + std::to_string(i), float(i));
        object.AddVariable<int32_t>("l" + std::to_string(i), i);
    }
    for (int i = 0; i < 60; ++i)
    {
        object.AddVariable<bool>("b" + std::to_string(i), i % 2 == 0);
    }
    for (int i = 0; i < 40; ++i)
    {
        bool added = false;
        // The list is assigned through the returned reference, straight into the object's
        // variable; the added flag is only there to satisfy the call.
        object.AddVariableRef<STDvector<uint32_t>>("ids" + std::to_string(i), added) = {1, 2, 3};
    }
    object.AddVariable<NiPoint3>("translation", NiPoint3(1, 2, 3));
    object.AddVariable<NiPoint3>("dimension", NiPoint3());
    object.AddVariable<float>("scale", 1.0f);
    object.AddVariable<float>("timescale", 1.0f);
    object.AddVariable<String>("objectname", "a bench by the lake");
    return true;
}

// A data tree with one record, given to the data service once.
class BenchData
{
public:
    // Order matters here: the files are written before the data service is initialised over them,
    // and the hook is set before any benchmark makes an object, so that each one gets the schema.
    BenchData()
    {
        ERRORLOG().SetConsoleFlag(false);
        m_root =
            fs::temp_directory_path() / ("tolvenar-bench-objects-" + std::to_string(::getpid()));
        fs::create_directories(m_root / "decoration");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the data service starts.
        std::ofstream(m_root / "datatypes.ini") << "legs = long\nweight = float\nsize = vec3float\n"
                                                   "nickname = string\nspeeds = float_vector\n";
        std::ofstream(m_root / "decoration" / "bench.ini")
            << "legs = 4\nweight = 80\nsize = 2, 1, 1\nnickname = bench\nspeeds = 1, 2, 3\n";
        DataImpl& data = DATA();
        const fs::path module(platform::ToHostPath(data.GetModuleFolder()));
        // The root is handed over relative to the module folder, so that folder is first turned
        // into a host path to measure from.
        const WString root(platform::FromHostPath(fs::relative(m_root, module).string()));
        data.AddDataRoot(root);
        data.AddTypeRoot(root);
        data.Init(u".");
        GameObject::SetVariableHook(&AddSchema);
        // These two bare calls only make the services exist before the exit handler is registered.
        GAMEOBJECTMANAGER();
        MTRAND();
        // The services go at exit, as in the program; they all exist by now.
        std::atexit([] { SingletonRegistry::Instance().DestroyAll(); });
    }
    // Runs before the services are destroyed: the static in Data() finishes construction after the
    // constructor has registered the exit handler, and exit work runs in reverse order. With the
    // error code overload a folder that cannot be removed raises no exception here.
    ~BenchData()
    {
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }

    const fs::path& Root() const { return m_root; }

private:
    fs::path m_root;
};

BenchData& Data()
{
    // Built on the first call and once per process, so a benchmark has to call Data() before it
    // makes objects; otherwise they would lack the schema and the record.
    static BenchData data;
    return data;
}

void LookupByHandle(benchmark::State& state)
{
    Data();
    GameObjectPtr object = NewGameObject(u"bench", u"decoration");
    std::vector<HashKey> keys;
    // Steps of 7 from 0 to 196 give 29 keys, spread over the float variables. They are resolved
    // before timing, so the loop below pays for the look-up in the object alone.
    for (int i = 0; i < 200; i += 7)
    {
        keys.push_back(HashKeyCache::LookupOrAdd("f" + std::to_string(i)));
    }
    float sum = 0.0f;
    for (auto _ : state)
    {
        for (const HashKey key : keys)
        {
            sum += object->GetVariable<float>(key);
        }
        // Unlike the others, this look-up resolves its name inside the loop, so its cost includes
        // one search of the key cache.
        sum += object->GetFlag(HashKeyCache::LookupOrAdd("b4")) ? 1.0f : 0.0f;
        sum += object->GetVariable<NiPoint3>(TRANSLATION).x;
    }
    benchmark::DoNotOptimize(sum);
    // 29 float keys plus the flag and the translation make 31 items per iteration.
    state.SetItemsProcessed(state.iterations() * int64_t(keys.size() + 2));
}
BENCHMARK(LookupByHandle);

void CreateFromRecord(benchmark::State& state)
{
    Data();
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    for (auto _ : state)
    {
        GameObjectPtr object = manager.RegisterObject(u"decoration", u"bench", 0);
        // Removing the object in the same round keeps the manager's population constant, so later
        // rounds are not measured against a growing park.
        manager.RemoveObject(object->id);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CreateFromRecord);

constexpr int kParkObjects = 5000;

void SavePark(const std::vector<GameObjectPtr>& objects, const WString& path)
{
    XMLDocument document;
    document.Open(path, XMLDocument::kStream);
    document.OpenTag("objects");
    for (size_t i = 0; i < objects.size(); ++i)
    {
        // The tag is the object's index in the vector. LoadParkObjects walks the same indices, so
        // both sides must keep the same order and nesting.
        document.OpenTag(ToString(i));
        objects[i]->SaveVariables(document);
        document.CloseTag();
    }
    document.CloseTag();
    document.Close();
}

std::vector<GameObjectPtr> MakePark()
{
    std::vector<GameObjectPtr> objects;
    for (int i = 0; i < kParkObjects; ++i)
    {
        objects.push_back(NewGameObject(u"bench", u"decoration"));
    }
    return objects;
}

// The memory that 5,000 objects of the mix take, per object, including what
// their variables hold: the heap's, the objects' and the value chunks' pools,
// which lie outside it.
size_t BytesInUse()
{
    return mallinfo2().uordblks + VariableChunks::PooledBytesInUse() +
           GameObject::PooledBytesInUse();
}

void ParkObjectMemory(benchmark::State& state)
{
    Data();
    double perObject = 0.0;
    double pooledPerObject = 0.0;
    for (auto _ : state)
    {
        // Both readings are taken before the park exists, and the park dies at the end of the
        // round, so each round starts afresh. The counters show the last round's figures.
        const size_t before = BytesInUse();
        const size_t pooledBefore = VariableChunks::PooledBytesInUse();
        std::vector<GameObjectPtr> objects = MakePark();
        // The difference also takes in the vector's own buffer of pointers, spread over the 5,000
        // objects.
        perObject = double(BytesInUse() - before) / kParkObjects;
        // Covers the value chunks' pool alone. The same bytes are also part of perObject, so the
        // two counters must not be added together.
        pooledPerObject = double(VariableChunks::PooledBytesInUse() - pooledBefore) / kParkObjects;
    }
    state.counters["heap_bytes_per_object"] = perObject;
    state.counters["pooled_bytes_per_object"] = pooledPerObject;
}
BENCHMARK(ParkObjectMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

void SaveParkObjects(benchmark::State& state)
{
    // Calling Data() here also installs the schema hook, which MakePark on the next line depends
    // on.
    const WString path = NarrowToWide((Data().Root() / "save.xml").string());
    const std::vector<GameObjectPtr> objects = MakePark();
    for (auto _ : state)
    {
        SavePark(objects, path);
    }
    state.SetItemsProcessed(state.iterations() * kParkObjects);
    // Each round writes to the same path, so this is the size of the last save, with the index
    // tags and the outer tag shared out among the objects.
    state.counters["bytes_per_object"] =
        double(fs::file_size(Data().Root() / "save.xml")) / kParkObjects;
}
BENCHMARK(SaveParkObjects)->Unit(benchmark::kMillisecond);

void LoadParkObjects(benchmark::State& state)
{
    const WString path = NarrowToWide((Data().Root() / "load.xml").string());
    // The park is made and saved once, outside the timing. Each round then loads into these same
    // objects, so the figure holds reading and parsing the document and setting variables, but no
    // object creation.
    std::vector<GameObjectPtr> objects = MakePark();
    SavePark(objects, path);
    for (auto _ : state)
    {
        XMLDocument document;
        document.Open(path, XMLDocument::kRead);
        document.OpenTag("objects");
        for (size_t i = 0; i < objects.size(); ++i)
        {
            document.OpenTag(ToString(i));
            objects[i]->LoadVariables(document, 70);
            document.CloseTag();
        }
    }
    state.SetItemsProcessed(state.iterations() * kParkObjects);
}
BENCHMARK(LoadParkObjects)->Unit(benchmark::kMillisecond);

// The part of loading a park that reads and parses the document into its tree.
void ReadParkDocument(benchmark::State& state)
{
    const WString path = NarrowToWide((Data().Root() / "read.xml").string());
    // The park is a temporary and is gone after this statement, so the timed reads run without
    // 5,000 live objects beside them.
    SavePark(MakePark(), path);
    for (auto _ : state)
    {
        XMLDocument document;
        if (!document.Open(path, XMLDocument::kRead))
        {
            state.SkipWithError("the saved park does not load");
            return;
        }
    }
    // No object is filled here; the count is that of the objects in the document, so that the rate
    // compares directly with LoadParkObjects.
    state.SetItemsProcessed(state.iterations() * kParkObjects);
    state.counters["document_MB"] = double(fs::file_size(Data().Root() / "read.xml")) / 1e6;
}
BENCHMARK(ReadParkDocument)->Unit(benchmark::kMillisecond);
} // namespace
