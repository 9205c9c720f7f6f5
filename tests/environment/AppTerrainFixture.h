#pragma once
// The game terrain's tests' world: a ground-surface list of 25 surfaces whose
// positions carry the simulation's meanings (soluble "soil" at 4, "dried" 5,
// "flooded" 11, "wet" 15, thin-snow surfaces 8 to 10, 23 and 24, the decay
// chain "x", "x01", "x02" at 6, 7 and 12), a flat dry terrain, the cell
// partition with its climate groups, every park service faked, and an
// AppTerrain read from the "terrain" record.

#include "ai/AITime.h"
#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "core/Singleton.h"
#include "environment/ground/GroundSurfaceManager.h"
#include "environment/terrain/AppTerrain.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "support/FakeParkServices.h"
#include "support/FixtureRecords.h"

#include <gtest/gtest.h>

#include <memory>

class AppTerrainFixture : public testing::Test
{
protected:
    static constexpr int32_t kSoil = 4;
    static constexpr int32_t kDried = 5;
    static constexpr int32_t kChainStart = 6;
    static constexpr int32_t kChainMiddle = 7;
    static constexpr int32_t kChainEnd = 12;
    static constexpr int32_t kFlooded = 11;
    static constexpr int32_t kWet = 15;

    AppTerrainFixture()
    {
        UseFixtureRecords();
        WStringList names;
        for (int i = 0; i < 25; ++i)
        {
            names.push_back(u"s" + NarrowToWide(std::to_string(i)));
        }
        names[kSoil] = u"soil";
        names[kDried] = u"dried";
        names[kChainStart] = u"x";
        names[kChainMiddle] = u"x01";
        names[kChainEnd] = u"x02";
        names[kFlooded] = u"flooded";
        names[kWet] = u"wet";
        GROUNDSURFACEMANAGER().surfaceNames = names;
        Singleton<TerrainImpl>::Destroy();
        Singleton<CCellPartitionSystemImpl>::Destroy();
        TERRAIN().SetWaterUnavailable(false);
        AIWEATHERSYSTEM().temperature = 10.0f;
        AIWEATHERSYSTEM().precipitation = 0.0f;
        AITIME().ticksPerTimerEvent = 1;
        AITIME().SetCount(12345);
        terrain = std::make_unique<AppTerrain>();
    }
    ~AppTerrainFixture() override
    {
        terrain.reset();
        GAMEOBJECTMANAGER().RemoveAllObjects();
        Singleton<CCellPartitionSystemImpl>::Destroy();
        Singleton<TerrainImpl>::Destroy();
    }

    // A flat terrain of n = (cellsPerTile - 1) x tiles + 1 cells a side, every
    // cell of one surface, and the game terrain built on it.
    void MakeTerrain(int32_t tiles, int32_t cellsPerTile, int32_t surface = kSoil,
                     float cellSize = 1.0f)
    {
        ASSERT_TRUE(TERRAIN().Initialize(tiles, cellsPerTile, cellSize, 1));
        ForEachCell([surface](int32_t, SurfaceData& data) {
            data.baseSurface = surface;
            data.shownSurface = surface;
        });
        ASSERT_TRUE(CELLPARTITIONSYSTEM().Initialize(
            {static_cast<int32_t>(HEATRADIATOR), static_cast<int32_t>(COOLINGUNIT)}));
        ASSERT_TRUE(terrain->Initialize(true));
    }

public:
    template <typename F> static void ForEachCell(F&& f)
    {
        const int32_t n = TERRAIN().GetVerticesPerSide();
        for (int32_t cell = 0; cell < n * n; ++cell)
        {
            f(cell, Cell(cell));
        }
    }

    static SurfaceData& Cell(int32_t cell)
    {
        return TERRAIN().GetGroundGrid().Surfaces().GetCell(cell);
    }

    // Water 10 units above the flat ground: every cell is under water.
    static void Flood(bool on)
    {
        TERRAIN().SetWaterOn(on);
        TERRAIN().SetWaterLevel(10.0f);
    }

    // A park object at (x, y), registered and filed in the cell partition.
    static GameObjectPtr Place(uint32_t id, const WString& record, float x, float y)
    {
        GameObjectPtr object = NewGameObject(record, u"test");
        object->id = id;
        AddVariable<NiPoint3>(*object, "translation", NiPoint3(x, y, 0.0f));
        AddVariable<NiPoint3>(*object, "dimension", NiPoint3(1.0f, 1.0f, 2.0f));
        AddVariable<NiPoint3>(*object, "rotation", NiPoint3(0.0f, 0.0f, 0.0f));
        AddVariable<GameInt>(*object, "cell", -1);
        EXPECT_TRUE(GAMEOBJECTMANAGER().AddObject(object));
        return object;
    }
    static void File(const GameObjectPtr& object)
    {
        EXPECT_TRUE(CELLPARTITIONSYSTEM().AddObject(object));
    }

protected:
    FakeParkServices services;
    std::unique_ptr<AppTerrain> terrain;
};
