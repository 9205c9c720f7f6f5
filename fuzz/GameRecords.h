#pragma once
// A few records with the game's variables for the game readers' targets: the
// data service reads them from the run folder once.

#include "FuzzSupport.h"
#include "ai/AISystemImpl.h"
#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "app/events/EventSystem.h"
#include "core/LanguageImpl.h"
#include "game/input/TestImpl.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/links/ObjectSubordinator.h"
#include "objects/variables/HashKeyCache.h"
#include "park/ParkServices.h"
#include "parkdata/AppGameObject.h"

namespace fuzzing {
inline bool AddGameVariables(GameObject& object)
{
    AppGameObject::AddApplicationVariables(&object);
    return true;
}

// The services the game readers reach, made before the exit step is registered.
template <typename... Readers> void GameServicesFor()
{
    // Active objects join the AI systems; a load ends with the attachment check.
    QuietServices<DataImpl, HashKeyCache, LanguageImpl, EventSystem, ParkServices,
                  GameObjectManager, ObjectSubordinator, TerrainImpl, AISystemImpl,
                  CollisionSystemImpl, CCellPartitionSystemImpl, TestImpl, Readers...>();
}

inline void UseGameRecords()
{
    static const bool done = [] {
        const std::filesystem::path root = RunFolder::Path() / "records";
        std::filesystem::create_directories(root / "deco");
        std::filesystem::create_directories(root / "people");
        std::ofstream(root / "datatypes.ini") << "visitor = bool\nobjectset = bool\n"
                                                 "aistate = long\ntexturelist = string_vector\n";
        std::ofstream(root / "deco" / "bench.ini") << "// plain\n";
        std::ofstream(root / "people" / "visitor.ini")
            << "visitor = 1\naistate = 15\ntexturelist = a, b\n";
        std::ofstream(root / "deco" / "camp.ini") << "objectset = 1\n";
        GameObject::SetVariableHook(&AddGameVariables);
        return InitDataService(root, &GameObject::MakeRecordObject);
    }();
    (void)done;
}
} // namespace fuzzing
