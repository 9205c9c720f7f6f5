// Feeds arbitrary bytes, as a user's profile file, to the profile reader: the
// data folders hold an avatar, an animal and an item, so stored objects of
// those records are created, linked and equipped; the quests, the random
// generator's state and the achievements are read after them. The world is
// emptied after every input.
#include "FuzzSupport.h"
#include "ai/AISystemImpl.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "core/LanguageImpl.h"
#include "core/MTRand.h"
#include "core/Singleton.h"
#include "game/level/LevelLists.h"
#include "game/users/UserManager.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectSubordinator.h"
#include "objects/variables/HashKeyCache.h"
#include "park/ParkServices.h"
#include "parkdata/AppError.h"
#include "parkdata/AppGameObject.h"

#include <cstdint>

namespace {
bool MakeRecords()
{
    const std::filesystem::path root = fuzzing::RunFolder::Path() / "records";
    std::filesystem::create_directories(root / "user");
    std::filesystem::create_directories(root / "animals");
    std::filesystem::create_directories(root / "items");
    auto write = [&](const char* name, std::string_view text) {
        std::ofstream(root / name, std::ios::binary) << text;
    };
    write("datatypes.ini",
          "actor = bool\nanimal = bool\nanimalowner = bool\navatar = bool\ninventory = bool\n");
    write("user/default.ini",
          "avatar = true\nactor = true\nanimalowner = true\ninventory = true\n");
    write("animals/horse.ini", "actor = true\nanimal = true\n");
    write("items/saddle.ini", "// an item\n");
    return fuzzing::InitDataService(root, &GameObject::MakeRecordObject);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Every service a load reaches, so that all of them go at exit.
    fuzzing::QuietServices<DataImpl, HashKeyCache, MTRand, GameObjectManager, UserManager,
                           LevelLists, TerrainImpl, ParkServices, ObjectSubordinator, AppError,
                           LanguageImpl, AISystemImpl, CollisionSystemImpl>();
    static const bool ready = [] {
        const bool made = MakeRecords();
        AppGameObject::Initialize();
        GAMEOBJECTMANAGER().AddCategoryFlag(AVATAR);
        // The load reaches the users through their slot, as the program does.
        PARKSERVICES().users = &Singleton<UserManager>::Instance();
        return made;
    }();
    if (!ready)
    {
        std::abort();
    }
    const fuzzing::InputPath input("anna-2.usr");
    input.Write(data, size);
    PARKSERVICES().users->LoadUserObjects(0, input.Wide());
    GAMEOBJECTMANAGER().RemoveAllObjects();
    return 0;
}
