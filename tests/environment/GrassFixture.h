#pragma once
// The grass tests' world: the ground fixture with a 512 x 256 "decals" atlas,
// the "decals" record reset to the file's values before every test, and a
// terrain whose every cell is of one surface.

#include "GroundFixture.h"
#include "ai/terrain/TerrainImpl.h"
#include "graphicobjects/data/GraphicData.h"
#include "objects/Config.h"
#include "support/InstalledGraphicSystem.h"

#include <cstdint>
#include <memory>

class GrassFixture : public GroundFixture
{
protected:
    GrassFixture()
    {
        m_kCast.WriteTexture("environment/decals.tga", 512, 256);
        m_kCast.Scan();
        SetDecal<uint8_t>("density", 4);
        SetDecal<uint32_t>("repeats", 1);
        SetDecal<uint32_t>("height", 100);
        SetDecal<float>("variation", 40.0f);
        SetDecal<float>("fardistance", 2000.0f);
        SetDecal<float>("hidedistance", 3000.0f);
        SetDecal<uint32_t>("texturesize", 128);
        SetDecal<uint32_t>("numcellspergrassnodeside", 4);
        SetDecal<float>("snowfadegras", 0.75f);
    }
    ~GrassFixture() override { m_kCast.Registry().Clear(); }

    template <typename T> static void SetDecal(const char* key, T value)
    {
        Config record(u"decals", u"environment");
        ASSERT_TRUE(record.GetObject());
        record.GetObject()->GetVariableByName<T>(key) = value;
    }

    // Surface 1 ("grass", atlas row 1) on every cell unless told otherwise.
    TerrainImpl& MakeGrassTerrain(int32_t tiles, int32_t cellsPerTile, float cellSize,
                                  int32_t surface = 1)
    {
        terrain = MakeTerrain(tiles, cellsPerTile, cellSize);
        for (int32_t cell = 0; cell < CellCount(); ++cell)
        {
            Ground(cell).baseSurface = surface;
        }
        return *terrain;
    }
    int32_t CellCount() const
    {
        return terrain->GetVerticesPerSide() * terrain->GetVerticesPerSide();
    }
    SurfaceData& Ground(int32_t cell) { return terrain->GetGroundGrid().Surfaces().GetCell(cell); }

    std::unique_ptr<TerrainImpl> terrain;
    // The distance factors the grass reads, at their defaults.
    InstalledGraphicSystem graphics;
};
