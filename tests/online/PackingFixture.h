#pragma once
// Game objects for the packing tests: registered under chosen ids from the fixture records,
// removed again afterwards.
#include "WireBytes.h"
#include "ai/terrain/TerrainImpl.h"
#include "objects/GameObjectManager.h"
#include "online/messages/NetMessageHelpers.h"
#include "support/CapturedLog.h"
#include "support/FixtureRecords.h"

#include <gtest/gtest.h>

class PackingFixture : public ::testing::Test
{
protected:
    PackingFixture()
    {
        UseFixtureRecords();
        GAMEOBJECTMANAGER().RemoveAllObjects();
    }
    ~PackingFixture() override { GAMEOBJECTMANAGER().RemoveAllObjects(); }

    static GameObjectPtr MakeObject(uint32_t id)
    {
        return GAMEOBJECTMANAGER().RegisterObject(u"test", u"thing", id);
    }

    // A new terrain of the given size; the water simulation is not needed.
    static bool MakeTerrain(int32_t tiles, int32_t cellsPerTileSide, float cellSize)
    {
        Singleton<TerrainImpl>::Destroy();
        TERRAIN().SetWaterUnavailable(false);
        return TERRAIN().Initialize(tiles, cellsPerTileSide, cellSize, 1);
    }

    static HashKey Key(std::string_view name) { return HashKeyCache::LookupOrAdd(name); }

    CapturedLog log;
};
