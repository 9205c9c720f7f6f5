#pragma once
// The drawn terrain ground: a tiled grid over the terrain's height grid whose
// tiles follow the terrain. Changed cells mark their tiles in four dirty sets
// (surfaces, vertices, highlight layer, deep-sea depth); a dirty tile is brought
// up to date only when the camera can see it. Each tile blends up to ten sets
// of three surfaces through small blend maps and picks its shader by the
// number of sets.

#include "ai/terrain/GroundTileListener.h"
#include "core/Singleton.h"
#include "engine/main/math/NiColorA.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "environment/terrain/GraphicTiledGrid.h"
#include "graphics/scene/GroundViewerLink.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

class NiCamera;
class NiGeometryData;
class ShadowMappingLink;
class TerrainImpl;
class GroundSurfaceManager;

class GroundViewer : public GraphicTiledGrid, public GroundTileListener, public GroundViewerLink
{
public:
    static constexpr int32_t kNoHighlight = 255;
    static constexpr uint32_t kFlagShaderModel2 = 1u << 0;
    static constexpr uint32_t kFlagDeepSea = 1u << 1;
    static constexpr uint32_t kFlagWaterGround = 1u << 2;
    static constexpr int32_t kPickShader = 94;
    static constexpr int32_t kPickShaderDeepSea = 95;
    static constexpr int32_t kShadowShader = 124;
    // Shader-map slots of a tile's texturing property.
    static constexpr uint32_t kSlotShadow = 5;
    static constexpr uint32_t kSlotSnowMap = 10;
    static constexpr uint32_t kSlotSurfaces = 11;
    static constexpr uint32_t kSlotSnowSurface = 41;
    static constexpr uint32_t kSlotCaustics = 42;
    static constexpr uint32_t kSlotNormalSurface = 43;
    static constexpr uint32_t kSlotSnowNormal = 44;
    static constexpr uint32_t kSlotSurfaceNormals = 45;
    static constexpr uint32_t kSlotGlossMaps = 75;

    // Surface number → main-vertex indices, and main-vertex index → snow value.
    using SurfaceVertices = std::map<int32_t, std::vector<int32_t>>;
    using SnowValues = std::map<int32_t, float>;

    GroundViewer(TerrainImpl& terrain, GroundSurfaceManager& surfaces);
    GroundViewer();
    ~GroundViewer() override;

    // The device's shader versions (major + minor / 10); bit 0 of flags needs 2.0.
    void SetShaderVersions(float vertexShader, float pixelShader);
    // The shadow map the ground receives; none leaves the slot transparent.
    void SetShadowMapping(ShadowMappingLink* shadowMapping) { m_pkShadowMapping = shadowMapping; }

    bool Initialize(uint16_t resolution, bool normalMapping);
    bool SetLevel(uint16_t resolution);
    bool Build();
    void Release();
    bool LoadSettings();
    bool Update(NiCamera* camera);
    void DrawGround(NiCamera& camera);
    int32_t InvalidateAllTiles();
    void SetWaterGroundColor(float r, float g, float b);
    void SetDeepSeaEffect(bool on);
    bool SetShadowGeneration(bool on);
    bool RebuildAllTileSurfaces();

    // GroundTileListener
    void MarkSurfacesChanged(const std::set<int>& cells) override;
    void MarkVerticesChanged(const std::set<int>& cells) override;
    void MarkLayerChanged(const std::set<int>& cells) override;

    // Shading
    bool BuildTileProperties();
    int32_t GetGroundShader(int32_t sets) const;
    bool AssignTileShader(int32_t tile, const SurfaceVertices& surfaces);
    void SetShaderConstants(NiCamera* camera);

    // Blending
    bool RebuildTileSurfaces(int32_t tile);
    void CollectTileSurfaces(int32_t tile, SurfaceVertices& surfaces, SnowValues& snow) const;
    bool UpdateBlendMaps(const SurfaceVertices& surfaces, int32_t tile);
    bool UpdateSnowMap(int32_t tile, const SnowValues& snow);

    // Vertex channels
    bool InitTileVertexChannels(int32_t tile);
    bool UpdateTileHeights(int32_t tile);
    bool UpdateTileLayer(int32_t tile);
    bool UpdateTileDeepSea(int32_t tile);

    // GroundViewerLink: the graphic system's view of the ground.
    NiNode* GetRootNode() const override { return root; }
    uint32_t GetTileResolution() const override { return terrainResolution; }
    bool FitTerrain(bool normalMapping) override;
    bool SetNormalMapping(bool on) override;
    void SetWireframe(bool on) override { wireframe = on; }
    void SetShadows(bool on) override { groundShadows = on; }
    void SetDepthPass(bool on) override { SetShadowGeneration(on); }
    void Draw(NiCamera& camera) override;
    void DrawPick(NiCamera& camera) override;
    uint32_t GetCausticsMode() const override { return flags; }
    float GetDeepSeaFactor() const override { return deepSeaFactor; }
    bool ReapplyShaders() override { return RebuildAllTileSurfaces(); }
    void ReleaseTiles() override { Release(); }
    NiTexture* GetSurfaceTexture() const override;
    int32_t GetGroundTilesPerSide() const override { return GetTilesPerSide(); }
    int32_t GetGroundVerticesPerTile() const override { return GetVertsPerTile(); }

    const std::set<int32_t>& GetDirtySurfaceTiles() const { return dirtySurfaceTiles; }
    const std::set<int32_t>& GetDirtyVertexTiles() const { return dirtyVertexTiles; }
    const std::set<int32_t>& GetDirtyLayerTiles() const { return dirtyLayerTiles; }
    const std::set<int32_t>& GetDirtyDeepSeaTiles() const { return dirtyDeepSeaTiles; }
    NiTexturingProperty* GetTileProperty(int32_t tile) const;
    const std::vector<NiSourceTexturePtr>& GetBlendMaps(int32_t tile) const;
    const std::vector<NiSourceTexturePtr>& GetGlossMaps(int32_t tile) const;
    int32_t GetTileSets(int32_t tile) const;
    bool IsBuilt() const { return built; }

    bool sceneDirty = false;
    int32_t blendMapSize = 2;
    float blendTexelMin = 0.0f;
    float blendTexelMax = 1.0f;
    float surfaceIterationsPerUnit = 1.0f;
    float caustIterationFactor = 4.0f;
    bool wireframe = false;
    uint32_t flags = 0;
    float deepSeaFactor = 0.001f;
    // No caustic frames and one play a second until the settings say otherwise.
    int32_t numCaustMaps = 0;
    float numCaustLoopsPerSec = 1.0f;
    int32_t highlightLayer = kNoHighlight;
    NiColorA waterGroundColor{0.0f, 0.5f, 0.75f, 1.0f};
    NiColorA defaultWaterGroundColor{0.0f, 0.5f, 0.75f, 1.0f};
    uint16_t terrainResolution = 1;
    int32_t pickShader = 0;
    int32_t fogModeState = 35;
    int32_t fogMode = 1;
    NiColorA fogColor{0.0f, 0.0f, 0.0f, 0.0f};
    float fogNear = 0.0f;
    float fogFar = 10000.0f;
    float fogDensity = 0.0f;
    bool fogEnabled = false;
    bool normalMapping = false;
    bool shadowGeneration = false;
    bool groundShadows = true;
    bool settingsLoaded = false;

private:
    bool DeepSeaAvailable() const;
    void MarkTiles(const std::set<int>& cells, std::set<int32_t>& dirty) const;
    void UpdateShaderModelFlag();
    bool TileVisible(int32_t tile, const NiCamera& camera) const;
    using TileUpdate = bool (GroundViewer::*)(int32_t);
    void UpdateDirtySet(std::set<int32_t>& dirty, TileUpdate update, NiCamera* camera,
                        bool marksScene);
    void RefreshRoot();
    bool SetTileShader(int32_t tile, int32_t shader);
    NiTexture* GroundShadowTexture() const;
    void LoadCaustics();
    void AdvanceCaustics();
    void PutSlot(NiTexturingProperty& property, uint32_t slot, NiTexture* texture) const;
    NiSourceTexturePtr NewMapTexture(int32_t side, bool snow) const;
    void FillSurfaceSlots(NiTexturingProperty& property, const SurfaceVertices& surfaces,
                          int32_t sets) const;
    // Mesh coordinates of a tile's first vertex.
    int32_t TileMeshX(int32_t tile) const { return (tile % tilesPerSide) * (vertsPerTile - 1); }
    int32_t TileMeshY(int32_t tile) const { return (tile / tilesPerSide) * (vertsPerTile - 1); }
    const int32_t* TileCells(int32_t tile) const;
    bool ValidTile(int32_t tile) const { return tile >= 0 && tile < GetTileCount(); }
    // Runs the fill on the tile's geometry data with its vertices' cells and marks the data
    // changed; false for a tile out of range or without cells.
    bool UpdateTileData(int32_t tile,
                        const std::function<void(NiGeometryData&, const int32_t*)>& fill);

    TerrainImpl& m_kTerrain;
    GroundSurfaceManager& m_kSurfaces;
    ShadowMappingLink* m_pkShadowMapping = nullptr;
    float m_fVertexShaderVersion = 0.0f;
    float m_fPixelShaderVersion = 0.0f;
    std::vector<std::vector<NiSourceTexturePtr>> blendMaps;
    std::vector<std::vector<NiSourceTexturePtr>> glossMaps;
    std::vector<NiSourceTexturePtr> snowMaps;
    std::map<int32_t, NiTexturePtr> surfaceTextures;
    std::vector<NiTexturingPropertyPtr> tileProperties;
    std::map<int32_t, NiTexturePtr> surfaceNormalTextures;
    std::set<int32_t> dirtySurfaceTiles;
    std::set<int32_t> dirtyVertexTiles;
    std::set<int32_t> dirtyLayerTiles;
    std::set<int32_t> dirtyDeepSeaTiles;
    std::vector<int32_t> setsPerTile;
    bool built = false;
    // The terrain the tiles were built over.
    float builtWorldSize = 0.0f;
    int32_t builtGridSize = 0;
};

inline GroundViewer& GROUNDVIEWER()
{
    return Singleton<GroundViewer>::Instance();
}
