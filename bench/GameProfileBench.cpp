// A user's profile of an avatar with 50 animals and 200 items: storing it
// (milliseconds, and the file's bytes) and reading it back into an empty
// world. The neighbour services are recording fakes; the profile is written
// as plain text.
#include "BenchDataRoot.h"
#include "game/users/UserManager.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "parkdata/AppGameObject.h"
#include "support/FakeParkServices.h"
#include "support/InstalledUsers.h"
#include "support/UserFolderTree.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {
constexpr int kAnimals = 50;
constexpr int kProfileItems = 200;

bool PrepareProfileBench()
{
    // The set-up runs once per process and its result is kept for both benchmarks. If the data
    // root cannot be used, the lambda returns before touching the working folder or the object
    // manager, and both benchmarks skip.
    static const bool ready = [] {
        if (!UseBenchDataRoot(
                {{"datatypes.ini", "actor = bool\nanimal = bool\n"
                                   "animalowner = bool\navatar = bool\ninventory = bool\n"},
                 {"user/default.ini", "avatar = true\nactor = true\n"
                                      "animalowner = true\ninventory = true\n"},
                 {"animals/horse.ini", "actor = true\nanimal = true\n"},
                 {"items/saddle.ini", "// an item\n"}}))
        {
            return false;
        }
        ERRORLOG().SetConsoleFlag(false);
        // The working folder changes before the user folder tree is built, and ProfileFile looks
        // under that same data folder.
        std::filesystem::current_path(BenchDataFolder());
        BuildUserFolderTree();
        AppGameObject::Initialize();
        GAMEOBJECTMANAGER().AddCategoryFlag(AVATAR);
        return true;
    }();
    return ready;
}

GameObjectPtr MakeBenchObject(const char16_t* record, const char16_t* folder)
{
    return AppGameObject::CreateObject(WString(record), WString(folder),
                                       NiPoint3(100.0f, 100.0f, 0.0f), -1.0f, false, 0, 0, 0);
}

// Makes 251 objects: the avatar, 50 horses and 200 saddles. The avatar refers to the others by id,
// through two of its own list variables.
void BuildUserWorld(UserManager& users)
{
    GAMEOBJECTMANAGER().RemoveAllObjects();
    const GameObjectPtr avatar = MakeBenchObject(u"default", u"user");
    // Both lists are taken by reference, so the ids pushed below land in the avatar's variables; a
    // copy would leave the avatar without animals or items.
    auto& actors = avatar->GetVariable<STDvector<uint32_t>>(USERACTORLIST);
    auto& items = avatar->GetVariable<STDvector<uint32_t>>(INVENTORYLIST);
    for (int i = 0; i < kAnimals; ++i)
    {
        actors.push_back(MakeBenchObject(u"horse", u"animals")->id);
    }
    for (int i = 0; i < kProfileItems; ++i)
    {
        items.push_back(MakeBenchObject(u"saddle", u"items")->id);
    }
    // Added last, when the avatar and its lists are complete.
    users.AddUser(u"bench");
}

std::filesystem::path ProfileFile()
{
    // The file name starts with the user name given to AddUser, so the two have to change
    // together.
    return BenchDataFolder() / "Settings" / "bench-2.usr";
}

void BM_SaveProfile(benchmark::State& state)
{
    if (!PrepareProfileBench())
    {
        state.SkipWithError("no data root");
        return;
    }
    FakeParkServices fakes;
    InstalledUsers users;
    BuildUserWorld(users);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(users.SaveActiveUser());
        // The recording fakes are emptied each round so that their log does not grow with the
        // iteration count.
        fakes.log.Clear();
    }
    // This overload of file_size throws if the file is missing, so it relies on a save in the loop
    // having written it.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(ProfileFile()));
    GAMEOBJECTMANAGER().RemoveAllObjects();
}
BENCHMARK(BM_SaveProfile)->Unit(benchmark::kMillisecond);

void BM_LoadProfile(benchmark::State& state)
{
    if (!PrepareProfileBench())
    {
        state.SkipWithError("no data root");
        return;
    }
    FakeParkServices fakes;
    InstalledUsers users;
    BuildUserWorld(users);
    // One untimed save writes the file that every iteration then reads.
    users.SaveActiveUser();
    const WString path(platform::FromHostPath(ProfileFile().string()));
    for (auto _ : state)
    {
        // Clearing the world and the fakes' records is kept off the clock. Without it a load would
        // run on top of the objects and inventory entries left by the previous one.
        state.PauseTiming();
        GAMEOBJECTMANAGER().RemoveAllObjects();
        fakes.log.Clear();
        fakes.inventory.items.clear();
        fakes.inventory.equipped.clear();
        state.ResumeTiming();
        users.LoadUserObjects(0, path);
    }
    // Counts the world as the last load left it, to be compared with the 251 objects that
    // BuildUserWorld made.
    state.counters["objects"] = static_cast<double>(GAMEOBJECTMANAGER().GetObjectCount());
    GAMEOBJECTMANAGER().RemoveAllObjects();
}
BENCHMARK(BM_LoadProfile)->Unit(benchmark::kMillisecond);
} // namespace
