#pragma once
// What the fuzz targets of the actors share: raw values read from the input,
// and a small flat park with real pathfinding loaded once for the run.

#include "FuzzSupport.h"

#include "actors/motion/MoveSettings.h"
#include "ai/AISystemImpl.h"
#include "ai/codes/AnimCodes.h"
#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "app/events/EventSystem.h"
#include "core/LanguageImpl.h"
#include "engine/main/math/NiPoint3.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/variables/HashKeyCache.h"
#include "park/ParkServices.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace fuzzing {
// Values taken from the input in order, as raw bytes; past the end they read as 0.
class ByteReader
{
public:
    ByteReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    template <typename T> T Raw()
    {
        T value{};
        if (m_at + sizeof(T) <= m_size)
        {
            std::memcpy(&value, m_data + m_at, sizeof(T));
            m_at += sizeof(T);
        }
        return value;
    }
    NiPoint3 Point() { return NiPoint3(Raw<float>(), Raw<float>(), Raw<float>()); }
    bool Flag() { return (Raw<uint8_t>() & 1) != 0; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

// Sets a variable of the object, adding it first when the object has none of
// that name and type.
template <typename T> void PutVariable(GameObject& object, HashKey key, const T& value)
{
    if (T* existing = object.FindVariableQuiet<T>(key))
    {
        *existing = value;
        return;
    }
    object.AddVariable<T>(HashKeyCache::GetName(key).c_str(), value);
}

// The 1600-unit park of 2 tiles of 5 vertices, loaded once for the run; the
// target names the further services it uses.
template <typename... More> bool LoadFlatPark()
{
    QuietServices<DataImpl, LanguageImpl, EventSystem, GameObjectManager, TerrainImpl,
                  CCellPartitionSystemImpl, CollisionSystemImpl, AISystemImpl, ParkServices,
                  MoveSettings, More...>();
    const std::filesystem::path& root = RunFolder::Path();
    std::ofstream(root / "datatypes.ini") << "defaultterrainheight = float\n";
    std::ofstream(root / "terrain.ini") << "defaultterrainheight = 0\n";
    if (!InitDataService(root, &GameObject::MakeRecordObject))
    {
        return false;
    }
    AnimCodes::Build();
    TERRAIN().SetWaterUnavailable(false);
    if (!TERRAIN().Initialize(2, 5, 200.0f, 1))
    {
        return false;
    }
    CELLPARTITIONSYSTEM().Initialize({});
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    collision.SetSizeShapeRange(50, 10.0f, 500.0f);
    collision.GetQueryCallBack().budget = 10;
    collision.SetDefaultMaxBaseHeight("visitor");
    collision.SetDefaultMinTopHeight("visitor");
    if (!collision.LoadPathEngine(2, 5, 200))
    {
        return false;
    }
    // The collision system lets its library objects go before the library itself ends.
    std::atexit([] { Singleton<CollisionSystemImpl>::Destroy(); });
    return true;
}
} // namespace fuzzing
