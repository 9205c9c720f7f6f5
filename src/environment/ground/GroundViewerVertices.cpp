// Per-vertex data of the ground tiles from the terrain: heights and normals,
// blend-map and surface texture coordinates, the highlighted layer's value and
// the depth of the sea above the ground.

#include "environment/ground/GroundViewer.h"

#include "ai/terrain/TerrainImpl.h"
#include "environment/ground/GroundCellBlend.h"

#include <algorithm>

namespace {
// Fills the vertex arrays of the ground tile meshes from the terrain grids. InitTileVertexChannels
// lays down the values that depend only on a vertex's place in its tile. The update methods then
// overwrite their own share: z, normals and bound, the blue colour channel, or u of the second
// texture set. Those three hand a lambda to UpdateTileData, which checks the tile, supplies the
// table from vertex to cell and marks the geometry as changed. Vertices lie in rows, so vertex (i,
// j) is entry i + j * vertsPerTile throughout.
constexpr float kMinNormalLength = 1e-6f;
// Lies outside the 0 to 1 range of real depths, so a dry vertex stays distinct from a wet one
// whose depth is 0.
constexpr float kDryDepth = -1.0f;

// Value k of a surface cell: 0 the snow cover, 1 to 3 the highlight layers
// (obstacles, ground cells, locked areas); no other value is a layer.
float GroundLayerValue(const SurfaceData& data, int32_t layer)
{
    switch (layer)
    {
    case 0:
        return data.surfaceValue;
    case 1:
        return data.value2;
    case 2:
        return static_cast<float>(data.value3);
    case 3:
        return data.exteriorWeight;
    default:
        // The same value UpdateTileLayer writes when nothing is highlighted.
        return 1.0f;
    }
}
} // namespace

// Run this before UpdateTileLayer and UpdateTileDeepSea: it zeroes the blue channel and the depth
// coordinates, so a later call wipes what they wrote.
bool GroundViewer::InitTileVertexChannels(int32_t tile)
{
    if (!ValidTile(tile))
    {
        return false;
    }
    NiGeometryData* data = tiles[static_cast<size_t>(tile)]->GetModelData();
    const int32_t v = vertsPerTile;
    const float tileSize = m_kTerrain.GetWorldSize() / static_cast<float>(tilesPerSide);
    // Adding 0.5 and truncating rounds to a whole number of repeats, so a wrapping texture meets
    // itself at tile borders. With a tile size of 32, 17 vertices a side and 0.25 iterations per
    // unit, 8.5 becomes 9.
    const auto repeat = static_cast<float>(static_cast<uint32_t>(
        tileSize * static_cast<float>(v) / static_cast<float>(v - 1) * surfaceIterationsPerUnit +
        0.5f));
    NiColorA* colours = data->GetColors();
    NiTexCoordPair* surfaceCoords = data->GetTextureSet(0);
    NiTexCoordPair* deepSea = data->GetTextureSets() > 1 ? data->GetTextureSet(1) : nullptr;
    const float span = blendTexelMax - blendTexelMin;
    for (int32_t j = 0; j < v; ++j)
    {
        for (int32_t i = 0; i < v; ++i)
        {
            const size_t k = static_cast<size_t>(i + j * v);
            const float x = static_cast<float>(i) / static_cast<float>(v - 1);
            const float y = static_cast<float>(j) / static_cast<float>(v - 1);
            if (colours)
            {
                // Red and green run from blendTexelMin at the first vertex to blendTexelMax at the
                // last, in both directions.
                colours[k] =
                    NiColorA(blendTexelMin + span * x, blendTexelMin + span * y, 0.0f, 0.0f);
            }
            if (surfaceCoords)
            {
                // The first coordinate is mirrored: it falls from repeat to 0 as x grows.
                surfaceCoords[k] = NiTexCoordPair(repeat * (1.0f - x), repeat * y);
            }
            if (deepSea)
            {
                deepSea[k] = NiTexCoordPair(0.0f, 0.0f);
            }
        }
    }
    data->MarkAsChanged(NiGeometryData::DIRTY_MASK);
    return true;
}

bool GroundViewer::UpdateTileHeights(int32_t tile)
{
    return UpdateTileData(tile, [this, tile](NiGeometryData& data, const int32_t* cells) {
        NiPoint3* positions = data.GetVertices();
        NiPoint3* normals = data.GetNormals();
        const GroundGrid& ground = m_kTerrain.GetGroundGrid();
        const int32_t n = ground.GetGridSize();
        const float scale = m_kTerrain.GetWorldSize();
        const int32_t v = vertsPerTile;
        const int32_t level = terrainResolution;
        auto height = [&](int32_t cell) { return ground.Heights().GetCell(cell); };
        auto normal = [&](int32_t cell) { return ground.Normals().GetCell(cell); };
        for (int32_t j = 0; j < v; ++j)
        {
            for (int32_t i = 0; i < v; ++i)
            {
                const size_t k = static_cast<size_t>(i + j * v);
                int32_t cell = cells[k];
                GroundCellBlend blend{};
                // Above level 1 a vertex may fall between grid points, so its cell comes from its
                // place in the whole mesh, not from the tile's table.
                if (level > 1)
                {
                    blend = GroundCellBlend::At(i + TileMeshX(tile), j + TileMeshY(tile), level, n);
                    cell = blend.cell;
                }
                // A vertex on a grid point takes the stored height and normal unchanged, without
                // blending.
                if (level <= 1 || blend.OnGridPoint())
                {
                    // Heights are stored as fractions of the world size: 0.1 in a world of 512
                    // gives z = 51.2.
                    positions[k].z = height(cell) * scale;
                    if (normals)
                    {
                        normals[k] = normal(cell);
                    }
                    continue;
                }
                positions[k].z = blend.Blend<float>(height, GroundCellBlend::Smooth) * scale;
                if (normals)
                {
                    NiPoint3 blended = blend.Blend<NiPoint3>(normal, GroundCellBlend::Smooth);
                    const float length = blended.Length();
                    // Blended unit normals come out shorter than 1 and are rescaled; opposing ones
                    // can nearly cancel, and the length test avoids dividing by almost nothing.
                    normals[k] =
                        length <= kMinNormalLength ? NiPoint3() : blended * (1.0f / length);
                }
            }
        }
        // The z values have moved, so the old bound no longer fits the tile.
        NiSphereBound bound;
        bound.ComputeFromData(v * v, positions);
        data.SetBound(bound);
    });
}

bool GroundViewer::UpdateTileLayer(int32_t tile)
{
    return UpdateTileData(tile, [this](NiGeometryData& data, const int32_t* cells) {
        NiColorA* colours = data.GetColors();
        if (!colours)
        {
            return;
        }
        const Grid<SurfaceData>& surfaces = m_kTerrain.GetGroundGrid().Surfaces();
        for (int32_t k = 0; k < vertsPerTile * vertsPerTile; ++k)
        {
            colours[k].b = highlightLayer == kNoHighlight
                               ? 1.0f
                               : GroundLayerValue(surfaces.GetCell(cells[k]), highlightLayer);
        }
    });
}

bool GroundViewer::UpdateTileDeepSea(int32_t tile)
{
    return UpdateTileData(tile, [this](NiGeometryData& data, const int32_t* cells) {
        NiTexCoordPair* depths = data.GetTextureSets() > 1 ? data.GetTextureSet(1) : nullptr;
        if (!depths)
        {
            return;
        }
        const float water = m_kTerrain.GetWaterLevel();
        for (int32_t k = 0; k < vertsPerTile * vertsPerTile; ++k)
        {
            const int32_t cell = cells[k];
            // With a factor of 0.1, water at 10 and ground at 6 give 0.4; ground above the water
            // in a cell not counted as dry clamps to 0.
            depths[k].u =
                m_kTerrain.IsCellDry(cell)
                    ? kDryDepth
                    : std::clamp(deepSeaFactor * (water - m_kTerrain.GetVertexHeight(cell)), 0.0f,
                                 1.0f);
        }
    });
}

// Returns false without calling fill when the tile is invalid or has no cell table. True means
// only that fill ran, even if it found no array to write.
bool GroundViewer::UpdateTileData(int32_t tile,
                                  const std::function<void(NiGeometryData&, const int32_t*)>& fill)
{
    const int32_t* cells = ValidTile(tile) ? TileCells(tile) : nullptr;
    if (!cells)
    {
        return false;
    }
    NiGeometryData* data = tiles[static_cast<size_t>(tile)]->GetModelData();
    fill(*data, cells);
    data->MarkAsChanged(NiGeometryData::DIRTY_MASK);
    return true;
}
