#pragma once
// A few records with the game's variables for the game readers' targets: the
// data service reads them from the run folder once.

#include "FuzzSupport.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "parkdata/AppGameObject.h"

namespace fuzzing {
inline bool AddGameVariables(GameObject& object)
{
    AppGameObject::AddApplicationVariables(&object);
    return true;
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
