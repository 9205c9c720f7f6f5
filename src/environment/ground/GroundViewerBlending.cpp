// Surface blending of the ground tiles: the surfaces touching a tile, one RGBA
// blend map per three of them (one weight per channel and main vertex), a snow
// map in alpha and, with normal mapping, a 1 x 1 gloss map per three surfaces.

#include "environment/ground/GroundViewer.h"

#include "ai/terrain/TerrainImpl.h"
#include "core/ErrorImpl.h"
#include "engine/main/image/NiPixelData.h"
#include "engine/main/image/NiPixelLayout.h"
#include "environment/ground/GroundCellBlend.h"
#include "environment/ground/GroundSurfaceManager.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {
// Turns the terrain cells under a tile into the pixels its shader samples. RebuildTileSurfaces
// drives the work: CollectTileSurfaces gathers surface numbers and snow values, missing maps are
// created, AssignTileShader binds them, and UpdateBlendMaps and UpdateSnowMap then write the
// pixels. The sorted order of the SurfaceVertices map ties the steps together: the surface at
// position p has its weight in channel p % 3 of map p / 3, and the shading code puts its texture
// in slot 11 + p. BuildTileProperties must have sized the per-tile lists and set blendMapSize
// before any of this runs.
constexpr const char16_t* kBlendingSource = u"GroundViewerBlending.cpp";
constexpr uint32_t kTexelBytes = 4;
constexpr uint32_t kAlphaByte = 3;
constexpr float kGlossScale = 0.01f;
constexpr int32_t kSurfacesPerMap = 3;

// Clamps first, because converting a float outside the byte's range is undefined, then truncates
// instead of rounding: 0.5 gives 127, 0.75 gives 191.
uint8_t ChannelByte(float value)
{
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f);
}

uint8_t* MapPixels(NiSourceTexture* texture)
{
    NiPixelData* pixels = texture ? texture->GetSourcePixelData() : nullptr;
    return pixels ? pixels->GetPixels() : nullptr;
}

// The blend map's pixels; null, with the error logged at the caller's line, when it has none.
uint8_t* BlendMapPixels(NiSourceTexture* texture, int32_t line)
{
    uint8_t* texels = MapPixels(texture);
    if (!texels)
    {
        ERRORLOG().At(kBlendingSource, line).Error(u"Failed to access blend map pixel data.");
    }
    return texels;
}

// Has to follow each round of pixel writes, or the renderer keeps using the pixels it already
// uploaded. The texture and its pixel data are not checked here, so callers fetch the pixels
// successfully first.
void MarkMapChanged(NiSourceTexture* texture)
{
    texture->GetSourcePixelData()->MarkAsChanged();
}
} // namespace

// The pixels start out unset; the update methods fill them. Only the snow map asks for mipmaps.
NiSourceTexturePtr GroundViewer::NewMapTexture(int32_t side, bool snow) const
{
    NiPixelDataPtr pixels = new NiPixelData(static_cast<uint32_t>(side),
                                            static_cast<uint32_t>(side), NiPixelLayout::RGBA32, 1);
    NiTexture::FormatPreferences prefs;
    prefs.m_ePixelLayout = NiTexture::FormatPreferences::LAYOUT_32BIT;
    prefs.m_eMipMapped =
        snow ? NiTexture::FormatPreferences::MIPMAP_YES : NiTexture::FormatPreferences::MIPMAP_NO;
    prefs.m_eAlphaFmt = NiTexture::FormatPreferences::ALPHA_FULL;
    NiSourceTexturePtr texture = NiSourceTexture::Create(pixels, prefs);
    if (texture)
    {
        // The pixels are rewritten whenever the tile's surfaces change, so the texture must not be
        // treated as static.
        texture->SetStatic(false);
    }
    return texture;
}

// Returns false for a tile out of range, for more surfaces than a shader can take, or for a map
// without pixels. A failure can leave the tile partly updated, since nothing is rolled back.
bool GroundViewer::RebuildTileSurfaces(int32_t tile)
{
    if (!ValidTile(tile) || static_cast<size_t>(tile) >= blendMaps.size())
    {
        return false;
    }
    SurfaceVertices surfaces;
    SnowValues snow;
    CollectTileSurfaces(tile, surfaces, snow);
    // Rounds up to whole maps: 7 surfaces give (7 + 2) / 3 = 3 maps, the last with one channel in
    // use.
    const size_t maps = (surfaces.size() + kSurfacesPerMap - 1) / kSurfacesPerMap;
    auto& blends = blendMaps[static_cast<size_t>(tile)];
    // The lists only grow here; UpdateBlendMaps cuts off the surplus once it knows which map was
    // the last one needed.
    while (blends.size() < maps)
    {
        blends.push_back(NewMapTexture(blendMapSize, false));
    }
    if (normalMapping)
    {
        auto& gloss = glossMaps[static_cast<size_t>(tile)];
        while (gloss.size() < maps)
        {
            gloss.push_back(NewMapTexture(1, false));
        }
    }
    // AssignTileShader comes first because it binds the texture objects created above; their
    // pixels can be filled afterwards, as the objects stay the same.
    if (!AssignTileShader(tile, surfaces) || !UpdateBlendMaps(surfaces, tile))
    {
        return false;
    }
    return UpdateSnowMap(tile, snow);
}

// Adds to both maps without clearing them, so callers pass empty ones. A surface may end up with
// an empty vertex list: it still takes a channel and counts towards the tile's sets.
void GroundViewer::CollectTileSurfaces(int32_t tile, SurfaceVertices& surfaces,
                                       SnowValues& snow) const
{
    if (!ValidTile(tile))
    {
        return;
    }
    const GroundGrid& ground = m_kTerrain.GetGroundGrid();
    const IQXGrid2D<int>& grid = ground.GetIndexGeometry();
    const int32_t v = vertsPerTile;
    const int32_t column = tile % tilesPerSide;
    const int32_t row = tile / tilesPerSide;
    for (int32_t j = 0; j < v; ++j)
    {
        for (int32_t i = 0; i < v; ++i)
        {
            const int32_t cell =
                grid.GetCellIndex(TileVertexCoordinate(column, i), TileVertexCoordinate(row, j));
            if (cell < 0)
            {
                continue;
            }
            const SurfaceData& data = ground.Surfaces().GetCell(cell);
            // Row-major index within the tile, undone later with k % v and k / v. With v = 5,
            // vertex 7 is column 2 of row 1.
            const int32_t k = i + j * v;
            surfaces[data.shownSurface].push_back(k);
            if (data.surfaceValue > 0.0f)
            {
                snow[k] = data.surfaceValue;
            }
        }
    }
    const int32_t level = terrainResolution;
    if (level <= 1)
    {
        return;
    }
    // Edges inside a terrain cell show the surfaces beyond them in the blend.
    const int32_t n = ground.GetGridSize();
    const int32_t gx0 = TileMeshX(tile);
    const int32_t gy0 = TileMeshY(tile);
    // Cells beyond the terrain are dropped. try_emplace leaves a surface that already has vertices
    // untouched and gives a new one an empty list.
    auto enter = [&](int32_t cx, int32_t cy) {
        if (cx >= 0 && cx < n && cy >= 0 && cy < n)
        {
            surfaces.try_emplace(ground.Surfaces().GetCell(cx + cy * n).shownSurface);
        }
    };
    // An edge lies inside a cell when its mesh coordinate is no multiple of the level. With 5
    // vertices per side and level 3, the second column starts at 4 (4 % 3 = 1, inside cell 1) and
    // ends at 8 (8 % 3 = 2, inside cell 2), so both its left and right edges need surfaces from
    // neighbouring cells.
    const bool left = gx0 % level > 0;
    const bool bottom = gy0 % level > 0;
    const bool rightEdge = (gx0 + v - 1) % level > 0;
    const bool top = (gy0 + v - 1) % level > 0;
    for (int32_t i = 0; i < v; ++i)
    {
        auto cellOf = [&](int32_t x, int32_t y) {
            return std::pair{(x + gx0) / level, (y + gy0) / level};
        };
        if (left)
        {
            const auto [cx, cy] = cellOf(0, i);
            enter(cx, cy);
            enter(cx, cy + 1);
        }
        if (bottom)
        {
            const auto [cx, cy] = cellOf(i, 0);
            enter(cx, cy);
            enter(cx + 1, cy);
        }
        if (top)
        {
            const auto [cx, cy] = cellOf(i, v - 1);
            enter(cx, cy + 1);
            enter(cx + 1, cy + 1);
        }
        if (rightEdge)
        {
            // The blend at this edge reaches into the next column, cell 3 in the example above,
            // and also into the row above.
            const auto [cx, cy] = cellOf(v - 1, i);
            enter(cx + 1, cy);
            enter(cx + 1, cy + 1);
        }
    }
}

// Does not check the tile index; RebuildTileSurfaces does that. Stops at the first map without
// pixels, with earlier maps already rewritten.
bool GroundViewer::UpdateBlendMaps(const SurfaceVertices& surfaces, int32_t tile)
{
    auto& blends = blendMaps[static_cast<size_t>(tile)];
    auto& gloss = glossMaps[static_cast<size_t>(tile)];
    const GroundGrid& ground = m_kTerrain.GetGroundGrid();
    const int32_t n = ground.GetGridSize();
    const int32_t v = vertsPerTile;
    const int32_t level = terrainResolution;
    const size_t side = static_cast<size_t>(blendMapSize);
    // Runs on across all maps, so each one takes the next three surfaces in ascending number.
    // FillSurfaceSlots walks the same order; changing one alone would pair weights with the wrong
    // textures.
    auto next = surfaces.begin();
    for (size_t k = 0; k < blends.size(); ++k)
    {
        std::array<const SurfaceVertices::value_type*, kSurfacesPerMap> channels{};
        for (auto& channel : channels)
        {
            channel = next != surfaces.end() ? &*next++ : nullptr;
        }
        uint8_t* texels = BlendMapPixels(blends[k], __LINE__);
        if (!texels)
        {
            return false;
        }
        // Clears weights left from the previous surfaces. The side is a power of two and may
        // exceed the vertex count, so texels past the last vertex stay zero.
        std::memset(texels, 0, side * side * kTexelBytes);
        if (level <= 1)
        {
            // Every main vertex shows exactly its own cell's surface.
            for (size_t c = 0; c < channels.size(); ++c)
            {
                for (int32_t vertex : channels[c] ? channels[c]->second : std::vector<int32_t>())
                {
                    // The row step is the map's side, not the tile's vertex count: with v = 5 and
                    // side 8, vertex 7 lands on texel 2 + 1 * 8 = 10.
                    const size_t texel =
                        static_cast<size_t>(vertex % v) + static_cast<size_t>(vertex / v) * side;
                    texels[texel * kTexelBytes + c] = 255;
                }
            }
        }
        else
        {
            const int32_t gx0 = TileMeshX(tile);
            const int32_t gy0 = TileMeshY(tile);
            for (int32_t j = 0; j < v; ++j)
            {
                for (int32_t i = 0; i < v; ++i)
                {
                    // The blend works on mesh coordinates of the whole terrain, so vertices shared
                    // by two tiles get the same weights in both.
                    const GroundCellBlend blend = GroundCellBlend::At(i + gx0, j + gy0, level, n);
                    uint8_t* texel = texels + (static_cast<size_t>(i) + j * side) * kTexelBytes;
                    for (size_t c = 0; c < channels.size(); ++c)
                    {
                        if (!channels[c])
                        {
                            continue;
                        }
                        const int32_t surface = channels[c]->first;
                        // Counts a cell as 1 when it shows this channel's surface and as 0
                        // otherwise, so the blended result is that surface's share at the vertex.
                        // The collected vertex lists are not used on this path.
                        auto indicator = [&](int32_t cell) {
                            return ground.Surfaces().GetCell(cell).shownSurface == surface ? 1.0f
                                                                                           : 0.0f;
                        };
                        texel[c] =
                            ChannelByte(blend.Blend<float>(indicator, GroundCellBlend::Linear));
                    }
                }
            }
        }
        if (normalMapping && k < gloss.size())
        {
            uint8_t* texel = BlendMapPixels(gloss[k], __LINE__);
            if (!texel)
            {
                return false;
            }
            for (size_t c = 0; c < channels.size(); ++c)
            {
                float value = 0.0f;
                if (channels[c])
                {
                    const auto s = static_cast<size_t>(channels[c]->first);
                    // A negative surface number turns into a huge size_t, fails the size test and
                    // gets the default glossiness.
                    const bool known =
                        m_kSurfaces.useNormalSurface && s < m_kSurfaces.surfaceGlossiness.size();
                    // Glossiness is scaled by 0.01 before it becomes a byte: 50 becomes 0.5 and is
                    // stored as 127. Channels without a surface store 0.
                    value = (known ? m_kSurfaces.surfaceGlossiness[s]
                                   : GroundSurfaceManager::kDefaultGlossiness) *
                            kGlossScale;
                }
                texel[c] = ChannelByte(value);
            }
            texel[kAlphaByte] = 0;
            MarkMapChanged(gloss[k]);
        }
        MarkMapChanged(blends[k]);
        // All surfaces are placed, so later maps are left over from a time with more of them. With
        // 4 surfaces and 3 maps this happens at k = 1 and two maps remain. The gloss list is only
        // ever shortened here, as it may be empty.
        if (next == surfaces.end())
        {
            blends.resize(k + 1);
            gloss.resize(std::min(gloss.size(), k + 1));
            return true;
        }
    }
    return true;
}

// Writes only the alpha byte; the colour bytes stay zero. The tile index must be valid, and a map
// without pixels gives false without a log entry.
bool GroundViewer::UpdateSnowMap(int32_t tile, const SnowValues& snow)
{
    NiSourceTexture* map = snowMaps[static_cast<size_t>(tile)];
    uint8_t* texels = MapPixels(map);
    if (!texels)
    {
        return false;
    }
    const size_t side = static_cast<size_t>(blendMapSize);
    std::memset(texels, 0, side * side * kTexelBytes);
    const int32_t v = vertsPerTile;
    const int32_t level = terrainResolution;
    if (level <= 1)
    {
        for (const auto& [vertex, value] : snow)
        {
            const size_t texel =
                static_cast<size_t>(vertex % v) + static_cast<size_t>(vertex / v) * side;
            texels[texel * kTexelBytes + kAlphaByte] = ChannelByte(value);
        }
    }
    else
    {
        const GroundGrid& ground = m_kTerrain.GetGroundGrid();
        const int32_t n = ground.GetGridSize();
        // Between cells the snow is interpolated from the cells themselves, so the collected
        // per-vertex values go unused on a finer mesh.
        auto snowOf = [&](int32_t cell) { return ground.Surfaces().GetCell(cell).surfaceValue; };
        for (int32_t j = 0; j < v; ++j)
        {
            for (int32_t i = 0; i < v; ++i)
            {
                const GroundCellBlend blend =
                    GroundCellBlend::At(i + TileMeshX(tile), j + TileMeshY(tile), level, n);
                const float value = blend.Blend<float>(snowOf, GroundCellBlend::Linear);
                if (value > 0.0f)
                {
                    texels[(static_cast<size_t>(i) + j * side) * kTexelBytes + kAlphaByte] =
                        ChannelByte(value);
                }
            }
        }
    }
    MarkMapChanged(map);
    return true;
}
