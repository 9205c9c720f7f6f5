#pragma once
// The controller fixture with a small terrain (9 x 9 vertices of 200 units,
// water available at level 0) and the cell partition over it, for the
// controllers that ask the ground, the water and the cells around an object.
// Objects are made from the records in actor\ and given the variables a test
// needs.

#include "ControllerFixture.h"
#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/terrain/FakeGroundServices.h"
#include "ai/terrain/TerrainImpl.h"
#include "core/MTRand.h"
#include "support/CapturedLog.h"

class FacilityFixture : public ControllerFixture
{
protected:
    static constexpr int32_t kSide = 9;
    static constexpr float kCellSize = 200.0f;

    FacilityFixture()
    {
        Singleton<TerrainImpl>::Destroy();
        TerrainImpl& terrain = TERRAIN();
        terrain.SetGroundServices(&surfaces, &viewer);
        terrain.SetWaterOn(true);
        terrain.SetWaterUnavailable(false);
        EXPECT_TRUE(terrain.Initialize(2, 5, kCellSize, 1));
        terrain.SetWaterLevel(0.0f);
        Singleton<CCellPartitionSystemImpl>::Destroy();
        CELLPARTITIONSYSTEM().Initialize({});
        MTRAND().Seed(7);
    }
    ~FacilityFixture() override
    {
        GAMEOBJECTMANAGER().RemoveAllObjects();
        // The door tests list actors; later tests start without categories.
        GAMEOBJECTMANAGER().ClearCategoryFlags();
        Singleton<CCellPartitionSystemImpl>::Destroy();
        Singleton<TerrainImpl>::Destroy();
    }

    static int32_t Cell(int32_t column, int32_t row) { return column + row * kSide; }
    static SurfaceData& Surface(int32_t cell)
    {
        return TERRAIN().GetGroundGrid().Surfaces().GetCell(cell);
    }
    // Ground height of a vertex in world units.
    static void SetHeight(int32_t cell, float height)
    {
        TerrainImpl& terrain = TERRAIN();
        terrain.GetGroundGrid().Heights().GetCell(cell) = height * terrain.GetInverseWorldSize();
    }
    static void SetAllHeights(float height)
    {
        for (int32_t cell = 0; cell < kSide * kSide; ++cell)
        {
            SetHeight(cell, height);
        }
    }

    // A registered object of actor\<record> with the variables set by the test.
    static GameObjectPtr Make(uint32_t id, const char16_t* record = u"plain")
    {
        return GAMEOBJECTMANAGER().RegisterObject(u"actor", record, id);
    }
    template <typename T> static T& Set(GameObjectPtr& object, const char* name, const T& value)
    {
        const HashKey key = HashKeyCache::LookupOrAdd(name);
        if (!object->HasVariable<T>(key))
        {
            object->AddVariable<T>(name, value);
        }
        T& stored = object->GetVariable<T>(key);
        stored = value;
        return stored;
    }

    // A guest book of up to 5 entries.
    static void AddBlog(GameObjectPtr& object)
    {
        Set(object, "blog", true);
        Set(object, "blogsize", uint32_t{5});
        Set(object, "blogtextlabellist", STDvector<String>{});
        Set(object, "blogtextsubstitutionlist", STDvector<WString>{});
        Set(object, "blogauthorlist", STDvector<WString>{});
        Set(object, "blogsatisfactionlist", STDvector<float>{});
        Set(object, "bloglevellist", STDvector<uint32_t>{});
    }

    FakeSurfaceManager surfaces;
    FakeGroundViewer viewer;
    CapturedLog log;
};
