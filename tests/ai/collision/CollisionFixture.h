#pragma once
// Shared set-up of the collision tests: a 9 x 9 vertex terrain of 200-unit cells (2 tiles of
// 5 vertices per side) with water available, the cell partition over it and the collision
// system loaded for it with the start-up settings (50 size shapes of radius 10 to 500, query
// frequency 5 and budget 10, the height limits of the walking kinds). The layer map objects
// come from the records in environment\. Everything is torn down again afterwards.
//
// Game objects that hold agents must be gone before the collision system releases the
// library; the fixture removes the registered objects first, and tests release their own
// handles before they end.

#include "ai/AIFixture.h"
#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/FakeGroundServices.h"
#include "ai/terrain/TerrainImpl.h"
#include "app/events/EventSystem.h"
#include "core/records/DataImpl.h"

#include <gtest/gtest.h>

#include <set>

class CollisionFixture : public AIFixture
{
protected:
    static constexpr int32_t kTiles = 2;
    static constexpr int32_t kVerticesPerTile = 5;
    static constexpr int32_t kCellSize = 200;
    static constexpr int32_t kSide = kTiles * (kVerticesPerTile - 1) + 1;

    CollisionFixture()
    {
        for (const char* name : {"autorockcosangle", "defaultterrainheight", "minterrainheight",
                                 "maxterrainheight", "plateaustepheight"})
        {
            DATA().AddDataType<float>(name);
        }
        DATA().AddDataType("vec3float", "size");
        DATA().AddDataType("string_vector", "collisioncontextadd");

        Singleton<TerrainImpl>::Destroy();
        TerrainImpl& terrain = TERRAIN();
        terrain.SetGroundServices(&surfaces, &viewer);
        terrain.SetWaterOn(true);
        terrain.SetWaterUnavailable(false);
        EXPECT_TRUE(terrain.Initialize(kTiles, kVerticesPerTile, float(kCellSize), 1));

        Singleton<CCellPartitionSystemImpl>::Destroy();
        CELLPARTITIONSYSTEM().Initialize({});

        Singleton<CollisionSystemImpl>::Destroy();
        Configure(COLLISIONSYSTEM());
        loaded = COLLISIONSYSTEM().LoadPathEngine(kTiles, kVerticesPerTile, kCellSize);
        EXPECT_TRUE(loaded);
    }

    ~CollisionFixture() override
    {
        GAMEOBJECTMANAGER().RemoveAllObjects();
        Singleton<CollisionSystemImpl>::Destroy();
        Singleton<CCellPartitionSystemImpl>::Destroy();
        Singleton<TerrainImpl>::Destroy();
        Singleton<EventSystem>::Destroy();
    }

    // The start-up settings of the collision system.
    void Configure(CollisionSystemImpl& system)
    {
        system.ApplyStartupSettings();
        system.SetGroundSurfaces(&surfaces);
    }

    static CollisionSystemImpl& System() { return COLLISIONSYSTEM(); }
    static int32_t Cell(int32_t column, int32_t row) { return column + row * kSide; }

    // Ground data of a vertex; changes take effect at the next refresh of the cell.
    static SurfaceData& Surface(int32_t cell)
    {
        return TERRAIN().GetGroundGrid().Surfaces().GetCell(cell);
    }
    static void SetSurface(int32_t cell, int32_t surface, float weight = 0.0f)
    {
        Surface(cell).baseSurface = surface;
        Surface(cell).shownSurface = surface;
        Surface(cell).surfaceValue = weight;
    }
    static void SetHeight(int32_t cell, float height)
    {
        TerrainImpl& terrain = TERRAIN();
        terrain.GetGroundGrid().Heights().GetCell(cell) = height * terrain.GetInverseWorldSize();
    }
    static void Lock(int32_t cell) { Surface(cell).flags |= SurfaceData::kBorder; }
    static void SetWaterLevel(float level) { TERRAIN().SetWaterLevel(level); }

    // Every cell of the grid.
    static std::set<int32_t> AllCells()
    {
        std::set<int32_t> cells;
        for (int32_t cell = 0; cell < kSide * kSide; ++cell)
        {
            cells.insert(cell);
        }
        return cells;
    }

    FakeSurfaceManager surfaces;
    FakeGroundViewer viewer;
    bool loaded = false;
};
