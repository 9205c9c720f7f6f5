#pragma once
// The environment tests' world: the fixture records, a "ground" cast of small
// surface textures (grass with a "_n" normal map), a ground surface manager
// read from them and a terrain of n x n vertices on cells of one unit.

#include "ai/terrain/TerrainImpl.h"
#include "environment/ground/GroundSurfaceManager.h"
#include "graphicobjects/CastFolder.h"
#include "support/FixtureRecords.h"

#include <gtest/gtest.h>

#include <memory>

class GroundFixture : public testing::Test
{
protected:
    GroundFixture()
    {
        UseFixtureRecords();
        for (const char* name : {"rock_a", "grass", "grass_n", "sand"})
        {
            m_kCast.WriteTexture(std::string("ground/") + name + ".tga");
        }
        m_kCast.Scan();
    }

    // tiles x (cellsPerTile - 1) + 1 vertices a side, heights 0, water off.
    std::unique_ptr<TerrainImpl> MakeTerrain(int32_t tiles, int32_t cellsPerTile,
                                             float cellSize = 1.0f)
    {
        auto terrain = std::make_unique<TerrainImpl>(u"terrain", u".");
        terrain->SetGroundServices(&surfaces, nullptr);
        terrain->SetWaterUnavailable(false);
        EXPECT_TRUE(terrain->Initialize(tiles, cellsPerTile, cellSize, 1));
        return terrain;
    }

    CastFolder m_kCast;
    GroundSurfaceManager surfaces;
};
