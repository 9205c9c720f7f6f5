/*
 * Keeps a tiled ground mesh in step with the terrain and draws it. Build creates the tiles with
 * their textures and vertex data; after that, the marking methods turn changed grid cells into
 * sets of dirty tiles, and Update redoes the marked tiles the camera can see. Draw and DrawPick
 * call Update first and then render the tree under root. A change of level, of terrain size or a
 * switch to the deep-sea effect replaces the tiles through Build, which starts with Release.
 */
#include "environment/ground/GroundViewer.h"

#include "ai/terrain/TerrainImpl.h"
#include "engine/main/extradata/NiIntegersExtraData.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "environment/ground/GroundSurfaceManager.h"
#include "graphicobjects/SceneGraphHelpers.h"
#include "graphicobjects/data/TextureUtilities.h"
#include "graphics/shaders/CShaderSystem.h"
#include "objects/Config.h"
#include "park/ParkServices.h"
#include "park/ui/FocusSystem.h"
#include "platform/d3d9/D3D9.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr uint16_t kMaxResolution = 5;
// 1 - 2^-23: keeps a point on the far border inside the last tile.
constexpr float kTileFloorFactor = 0.99999988f;

uint16_t ClampResolution(uint16_t resolution)
{
    return std::clamp<uint16_t>(resolution, 1, kMaxResolution);
}

} // namespace

GroundViewer::GroundViewer(TerrainImpl& terrain, GroundSurfaceManager& surfaces)
    : m_kTerrain(terrain), m_kSurfaces(surfaces)
{
}

GroundViewer::GroundViewer() : GroundViewer(TERRAIN(), GROUNDSURFACEMANAGER()) {}

GroundViewer::~GroundViewer()
{
    Release();
}

void GroundViewer::SetShaderVersions(float vertexShader, float pixelShader)
{
    m_fVertexShaderVersion = vertexShader;
    m_fPixelShaderVersion = pixelShader;
    UpdateShaderModelFlag();
}

void GroundViewer::UpdateShaderModelFlag()
{
    // Both versions must reach 2.0; one lower version clears the flag, and with it
    // DeepSeaAvailable.
    const bool model2 = m_fVertexShaderVersion >= 2.0f && m_fPixelShaderVersion >= 2.0f;
    flags = model2 ? (flags | kFlagShaderModel2) : (flags & ~kFlagShaderModel2);
}

bool GroundViewer::DeepSeaAvailable() const
{
    return (flags & (kFlagShaderModel2 | kFlagDeepSea)) == (kFlagShaderModel2 | kFlagDeepSea);
}

bool GroundViewer::LoadSettings()
{
    // The record is read once; later calls return here and keep values changed since, such as the
    // deep-sea flag.
    if (settingsLoaded)
    {
        return true;
    }
    surfaceIterationsPerUnit = 1.0f;
    // Without the record every value keeps its default: the ground still draws.
    bool ok = true;
    Config config(u"groundviewer", u".");
    auto readFloat = [&](const char* key, float& value) {
        if (config.HasVariable<float>(key))
        {
            value = config.Get<float>(key, ok, value);
        }
    };
    readFloat("surfaceiterationsperunit", surfaceIterationsPerUnit);
    readFloat("caustiterationfactor", caustIterationFactor);
    bool deepSea = false;
    if (config.HasVariable<bool>("deepseaeffectenabled"))
    {
        deepSea = config.Get<bool>("deepseaeffectenabled", ok, false);
    }
    flags = deepSea ? (flags | kFlagDeepSea) : (flags & ~kFlagDeepSea);
    readFloat("deepseafactor", deepSeaFactor);
    if (config.HasVariable<int32_t>("numcaustmaps"))
    {
        numCaustMaps = config.Get<int32_t>("numcaustmaps", ok, numCaustMaps);
    }
    readFloat("numcaustloopspersec", numCaustLoopsPerSec);
    UpdateShaderModelFlag();
    settingsLoaded = true;
    return ok;
}

bool GroundViewer::Initialize(uint16_t resolution, bool normalMappingOn)
{
    if (!LoadSettings())
    {
        return false;
    }
    normalMapping = normalMappingOn;
    terrainResolution = ClampResolution(resolution);
    waterGroundColor = defaultWaterGroundColor;
    UpdateShaderModelFlag();
    return Build();
}

bool GroundViewer::SetLevel(uint16_t resolution)
{
    // The same level returns true without checking that tiles exist; GroundOptionTargets asks
    // IsBuilt before it calls.
    if (resolution == terrainResolution)
    {
        return true;
    }
    Release();
    terrainResolution = ClampResolution(resolution);
    waterGroundColor = defaultWaterGroundColor;
    return Build();
}

bool GroundViewer::FitTerrain(bool normalMappingOn)
{
    // Once built, only a new world size or grid size calls for new tiles; changed heights and
    // surfaces go through the dirty sets. normalMappingOn has no effect when the tiles still fit.
    if (built && builtWorldSize == m_kTerrain.GetWorldSize() &&
        builtGridSize == m_kTerrain.GetGroundGrid().GetGridSize())
    {
        return true;
    }
    return Initialize(terrainResolution, normalMappingOn);
}

bool GroundViewer::Build()
{
    Release();
    pickShader = DeepSeaAvailable() ? kPickShaderDeepSea : kPickShader;
    // A failure leaves the viewer released, with built false, because Release has already dropped
    // the former tiles.
    if (!Create(m_kTerrain.GetWorldSize(), m_kTerrain.GetGroundGrid().GetIndexGeometry(),
                terrainResolution))
    {
        return false;
    }
    // Sized by tiles, so it has to follow Create. GetTileSets also returns -1 for a tile it does
    // not know.
    setsPerTile.assign(tiles.size(), -1);
    CreateTileNormals();
    CreateTileColors();
    CreateTileTextureSets(DeepSeaAvailable() ? 2 : 1);
    BuildTileProperties();
    highlightLayer = kNoHighlight;
    InvalidateAllTiles();
    for (int32_t t = 0; t < GetTileCount(); ++t)
    {
        InitTileVertexChannels(t);
        UpdateTileHeights(t);
        UpdateTileLayer(t);
        RebuildTileSurfaces(t);
    }
    // The loop has just redone the surfaces, layer and heights of each tile; marks left in place
    // would make the next Update do that work again.
    dirtySurfaceTiles.clear();
    dirtyVertexTiles.clear();
    dirtyLayerTiles.clear();
    dirtyDeepSeaTiles.clear();
    RefreshRoot();
    built = true;
    builtWorldSize = m_kTerrain.GetWorldSize();
    builtGridSize = m_kTerrain.GetGroundGrid().GetGridSize();
    // The focus layers are sized for the ground's tiles.
    if (FocusSystem* focus = PARKSERVICES().focus)
    {
        focus->ResizeLayers(static_cast<uint32_t>(GetTilesPerSide()));
    }
    return true;
}

// The root must exist: Build calls this after Create has succeeded, DrawGround after its null
// test.
void GroundViewer::RefreshRoot()
{
    root->Update(0.0f, true);
    root->RefreshPropertyStates();
    root->RefreshEffectLists();
}

void GroundViewer::Release()
{
    setsPerTile.clear();
    snowMaps.clear();
    surfaceTextures.clear();
    surfaceNormalTextures.clear();
    blendMaps.clear();
    glossMaps.clear();
    tileProperties.clear();
    // The focus layers and the indications may hold the root past the
    // renderer's end: the tiles' buffers go back to the renderer now.
    if (root)
    {
        ReleaseTreeRendererData(root);
    }
    GraphicTiledGrid::ReleaseTiles();
    // Zero makes DrawPick return before it renders, until the next Build chooses a shader.
    pickShader = 0;
    built = false;
}

int32_t GroundViewer::InvalidateAllTiles()
{
    const int32_t count = tilesPerSide * tilesPerSide;
    for (int32_t t = 0; t < count; ++t)
    {
        dirtySurfaceTiles.insert(t);
        dirtyVertexTiles.insert(t);
        dirtyLayerTiles.insert(t);
        dirtyDeepSeaTiles.insert(t);
    }
    return count;
}

void GroundViewer::MarkTiles(const std::set<int>& cells, std::set<int32_t>& dirty) const
{
    const int32_t n = m_kTerrain.GetGroundGrid().GetGridSize();
    // A grid of one vertex would make last zero, and the divisions below would have no usable
    // result.
    if (n < 2 || tilesPerSide <= 0)
    {
        return;
    }
    const float t = static_cast<float>(tilesPerSide);
    const float last = static_cast<float>(n - 1);
    for (int cell : cells)
    {
        if (cell < 0 || cell >= n * n)
        {
            continue;
        }
        const float x = static_cast<float>(cell % n) / last;
        const float y = static_cast<float>(cell / n) / last;
        // With 129 vertices and 4 tiles a side, cell 128 has x = 1: the factor turns 4 into
        // 3.9999995, so the column is 3. Without it the column would be 4, which the range test
        // drops, and the far border would never be marked.
        const int32_t column = static_cast<int32_t>(std::floor(t * x * kTileFloorFactor));
        const int32_t row = static_cast<int32_t>(std::floor(t * y * kTileFloorFactor));
        if (column >= 0 && column < tilesPerSide && row >= 0 && row < tilesPerSide)
        {
            dirty.insert(column + row * tilesPerSide);
        }
    }
}

void GroundViewer::MarkSurfacesChanged(const std::set<int>& cells)
{
    MarkTiles(cells, dirtySurfaceTiles);
}

void GroundViewer::MarkVerticesChanged(const std::set<int>& cells)
{
    MarkTiles(cells, dirtyVertexTiles);
}

void GroundViewer::MarkLayerChanged(const std::set<int>& cells)
{
    MarkTiles(cells, dirtyLayerTiles);
}

bool GroundViewer::TileVisible(int32_t tile, const NiCamera& camera) const
{
    // Frustum planes 2 to 5 are tested, not 0 and 1. A tile is hidden when its bounding sphere
    // lies wholly behind one of them: with radius 10, a signed distance of -12 hides it and -8
    // does not. The tile number is not tested here, so UpdateDirtySet checks ValidTile first.
    const NiSphereBound& bound = tiles[static_cast<size_t>(tile)]->GetWorldBound();
    for (uint32_t p = 2; p < 6; ++p)
    {
        const NiPlaneEq& plane = camera.GetFrustumPlane(p);
        if (plane.m_kNormal * bound.m_kCenter - plane.m_fConstant <= -bound.m_fRadius)
        {
            return false;
        }
    }
    return true;
}

// Runs one kind of update on the marked tiles. A tile outside the camera's view keeps its mark and
// is done by a later call that sees it; without a camera each valid tile is done.
void GroundViewer::UpdateDirtySet(std::set<int32_t>& dirty, TileUpdate update, NiCamera* camera,
                                  bool marksScene)
{
    for (auto it = dirty.begin(); it != dirty.end();)
    {
        const int32_t tile = *it;
        if (!ValidTile(tile) || (camera && !TileVisible(tile, *camera)))
        {
            ++it;
            continue;
        }
        (this->*update)(tile);
        // erase returns the next element, as the iterator to the removed one is no longer valid.
        it = dirty.erase(it);
        // sceneDirty makes the next DrawGround refresh the whole root instead of running the
        // selected update.
        sceneDirty = sceneDirty || marksScene;
    }
}

bool GroundViewer::Update(NiCamera* camera)
{
    if (tiles.empty())
    {
        return true;
    }
    UpdateDirtySet(dirtySurfaceTiles, &GroundViewer::RebuildTileSurfaces, camera, true);
    UpdateDirtySet(dirtyLayerTiles, &GroundViewer::UpdateTileLayer, camera, true);
    UpdateDirtySet(dirtyVertexTiles, &GroundViewer::UpdateTileHeights, camera, true);
    // While the effect is unavailable its marks stay in the set.
    if (DeepSeaAvailable())
    {
        UpdateDirtySet(dirtyDeepSeaTiles, &GroundViewer::UpdateTileDeepSea, camera, false);
    }
    return true;
}

void GroundViewer::DrawGround(NiCamera& camera)
{
    SetShaderConstants(&camera);
    if (!root)
    {
        return;
    }
    if (sceneDirty)
    {
        RefreshRoot();
        sceneDirty = false;
    }
    else
    {
        root->UpdateSelected(0.0f);
    }
    // The ground shader applies its own fog.
    IDirect3DDevice9* device = GetCurrentDevice();
    if (device)
    {
        device->SetRenderState(D3DRS_FOGENABLE, FALSE);
    }
    root->Cull(camera);
    if (device)
    {
        // Set back from fogEnabled, not from what the device held before, so fogEnabled has to
        // match the fog state wanted after the ground.
        device->SetRenderState(D3DRS_FOGENABLE, fogEnabled ? TRUE : FALSE);
    }
}

void GroundViewer::Draw(NiCamera& camera)
{
    Update(&camera);
    DrawGround(camera);
}

void GroundViewer::DrawPick(NiCamera& camera)
{
    Update(&camera);
    // sceneDirty is left set, so the refresh after these updates still falls to DrawGround.
    if (!root || pickShader == 0)
    {
        return;
    }
    RenderTreeImmediate(NiRenderer::GetCurrentRenderer(), root,
                        SHADERSYSTEM().GetShader(static_cast<EShader>(pickShader)));
}

void GroundViewer::SetWaterGroundColor(float r, float g, float b)
{
    // SetLevel, when the level changes, and Initialize put the default colour back, so a colour
    // set here has to be set again after them.
    waterGroundColor = NiColorA(r, g, b, 1.0f);
}

void GroundViewer::SetDeepSeaEffect(bool on)
{
    if (on == ((flags & kFlagDeepSea) != 0))
    {
        return;
    }
    flags = on ? (flags | kFlagDeepSea) : (flags & ~kFlagDeepSea);
    UpdateShaderModelFlag();
    // Switching off keeps the tiles: the shader constant turns the effect off.
    if (built && DeepSeaAvailable())
    {
        // The number of texture sets and the pick shader are chosen in Build, so existing tiles
        // cannot simply be switched over.
        Build();
    }
}

// Graphic objects take the snow surface's texture for their ground shader map.
NiTexture* GroundViewer::GetSurfaceTexture() const
{
    return m_kSurfaces.GetSurfaceTexture(static_cast<uint32_t>(m_kSurfaces.snowSurface));
}

NiTexturingProperty* GroundViewer::GetTileProperty(int32_t tile) const
{
    return ValidTile(tile) && static_cast<size_t>(tile) < tileProperties.size()
               ? tileProperties[static_cast<size_t>(tile)].Get()
               : nullptr;
}

const std::vector<NiSourceTexturePtr>& GroundViewer::GetBlendMaps(int32_t tile) const
{
    // A shared empty list lets a reference be returned for an unknown tile; it lives until the
    // program ends.
    static const std::vector<NiSourceTexturePtr> none;
    return ValidTile(tile) && static_cast<size_t>(tile) < blendMaps.size()
               ? blendMaps[static_cast<size_t>(tile)]
               : none;
}

const std::vector<NiSourceTexturePtr>& GroundViewer::GetGlossMaps(int32_t tile) const
{
    static const std::vector<NiSourceTexturePtr> none;
    return ValidTile(tile) && static_cast<size_t>(tile) < glossMaps.size()
               ? glossMaps[static_cast<size_t>(tile)]
               : none;
}

int32_t GroundViewer::GetTileSets(int32_t tile) const
{
    return ValidTile(tile) && static_cast<size_t>(tile) < setsPerTile.size()
               ? setsPerTile[static_cast<size_t>(tile)]
               : -1;
}

const int32_t* GroundViewer::TileCells(int32_t tile) const
{
    auto* extra = static_cast<NiIntegersExtraData*>(
        tiles[static_cast<size_t>(tile)]->GetExtraData(kCellIndicesName));
    // Null when the tile carries no cell list or one too short: with 33 vertices a side it needs
    // 1089 entries. The array belongs to the extra data, so callers must not free it or keep it
    // past the tile. The tile number must be valid, as it is not tested here.
    return extra && extra->GetSize() >= static_cast<uint32_t>(vertsPerTile * vertsPerTile)
               ? extra->GetArray()
               : nullptr;
}
