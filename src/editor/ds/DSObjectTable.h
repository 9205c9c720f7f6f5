#pragma once
// What the handheld ("DS") location files know of a game object beyond the
// park: its DS folder and whether it is the world object, whose position is
// the DS origin. Entries are made for objects imported from a DS file or
// chosen in the DS editor and are never removed, so ids of objects that no
// longer exist may stay.

#include "core/Singleton.h"
#include "core/Strings.h"
#include "engine/main/math/NiPoint3.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

struct DSObjectInfo
{
    WString folder;
    bool world = false;
};

class DSObjectTable
{
public:
    // False, info unchanged, when the object has no entry.
    bool GetDSObjectInfo(uint32_t id, DSObjectInfo& info) const;
    void SetDSObjectInfo(uint32_t id, const DSObjectInfo& info);
    // On: the object's world flag flips and every other world flag of the
    // park's objects (cameras and way guides aside) is cleared. Off: the
    // object's world flag is cleared. Folders are kept.
    void SetDSWorldObject(uint32_t id, bool on);
    // The origin of an export: with useWorldOrigin, the first world object's
    // TRANSLATION less half the terrain size in x and y, its height at least
    // 0; else, or without a world object, (0, 0, 0).
    NiPoint3 ComputeDSOrigin(bool useWorldOrigin, float terrainSize) const;

private:
    std::unordered_map<uint32_t, DSObjectInfo> m_objects;
};

// The park's objects in the object manager's order: by ascending id.
std::vector<GameObjectPtr> DSObjectsInOrder();

inline DSObjectTable& DSOBJECTTABLE()
{
    return Singleton<DSObjectTable>::Instance();
}
