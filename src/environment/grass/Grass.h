#pragma once
// What both grass renderers share: the settings of the "decals" record, the
// atlas row of each ground surface, eight random blade variants, the blades
// generated on a terrain cell, the objects that hide grass and how a blade's
// quad is laid out. A cell grows grass while no hider stands on it, its
// surface has an atlas row and its snow lies below the fade amount; snow and
// decay shorten the blades of surfaces that decay.

#include "core/Strings.h"
#include "engine/main/math/NiPoint3.h"
#include "engine/main/texture/NiTexture.h"
#include "environment/GraphicResourceHold.h"
#include "graphics/shaders/EShader.h"
#include "objects/world/GrassRenderer.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

class GroundSurfaceManager;
class NiTexCoordPair;
class NiTriShape;
class ShadowMappingLink;
class TerrainImpl;

// One quad standing on a terrain cell between two base points.
struct GrassBlade
{
    int32_t cell = -1;
    NiPoint3 start;
    NiPoint3 end;
    // Which way the top sways, scaled by the blade's height.
    float swayX = 0.0f;
    float swayY = 0.0f;
    // Variant numbers 0 ... 7.
    uint8_t tile = 0;
    uint8_t phase = 0;
    uint8_t height = 0;
    uint8_t repeat = 0;
};

struct GrassSettings
{
    uint32_t repeats = 0;
    uint32_t height = 100;
    uint32_t cellsPerNodeSide = 4;
    float variation = 50.0f;
    float hideDistance = 3000.0f;
    float farDistance = 2200.0f;
    float snowFade = 0.75f;
    float snowFadeInverse = 1.3333334f;
    uint8_t density = 4;
    uint32_t textureSize = 128;
};

struct GrassVariant
{
    float column = 0.0f;
    float repeats = 1.0f;
    float height = 0.0f;
};

class Grass : public GrassRenderer
{
public:
    static constexpr uint32_t kVariants = 8;
    static constexpr uint32_t kMaxDensity = 60;
    static constexpr float kMaxFarDistance = 5400.0f;
    static constexpr float kMaxHideDistance = 6000.0f;
    static constexpr std::u16string_view kAtlasFolder = u"environment";
    static constexpr std::u16string_view kAtlasName = u"decals";

    Grass(TerrainImpl& terrain, GroundSurfaceManager& surfaces);
    ~Grass() override;
    Grass(const Grass&) = delete;
    Grass& operator=(const Grass&) = delete;

    void OnObjectAdded(GameObject& object) override;
    void OnObjectRemoved(GameObject& object) override;
    void SetAnimation(bool on) override { m_bAnimation = on; }
    bool GetAnimation() const { return m_bAnimation; }

    // The pass whose shadow map the grass receives; none leaves the slot empty.
    void SetShadowMapping(const ShadowMappingLink* shadow) { m_pkShadow = shadow; }
    // True when the last drawing gave the grass the shadow map.
    bool DrewShadowMap() const { return m_bDrewShadowMap; }
    // The atlas tile size follows the option "TextureQuality" unless a
    // quality is given here.
    void SetTextureQuality(WString quality) { m_kTextureQuality = std::move(quality); }

    // Settings, decal table, atlas, variants and zeroed block counts; null
    // (and nothing held) when a step fails.
    NiTexturePtr Load(uint32_t cellCount);
    bool LoadSettings(std::u16string_view textureQuality);
    bool LoadDecalTable();

    const GrassSettings& GetSettings() const { return m_kSettings; }
    float GetRowHeight() const { return m_fRowHeight; }
    uint32_t GetTilesAcross() const { return m_uiTilesAcross; }
    const GrassVariant& GetVariant(uint32_t i) const { return m_akVariants[i]; }
    int32_t GetDecalIndex(int32_t surface) const;
    bool GetDecayFlag(int32_t surface) const;
    int32_t GetBlockCount(int32_t cell) const;
    bool IsLoaded() const { return m_bLoaded; }

protected:
    // The blades of one cell, appended; extraDraw spends one more random
    // number per blade, as the node renderer's generator does.
    void GenerateBlades(int32_t cell, std::vector<GrassBlade>& out, bool extraDraw) const;
    // Grass stands on the cell: no hider, a surface with an atlas row.
    bool CellHasGrass(int32_t cell) const;
    bool SnowCovers(int32_t cell) const;
    // How much of a blade's height snow and decay leave on the cell.
    float HeightScale(int32_t cell) const;
    void PlaceOnGround(GrassBlade& blade) const;
    // Four corners and texture coordinates; the top corners are raised by
    // the height variant times heightScale.
    void WriteQuad(const GrassBlade& blade, float heightScale, NiPoint3* positions,
                   NiTexCoordPair* coordinates) const;
    // Fade start and hide distance at the graphic system's distance factors.
    float FadeStart() const;
    float HideDistance() const;
    // 1 up to the fade start, falling to 0 at the hide distance.
    float Fade(float distance) const;
    // The sun's colour constants and the blend switch of the grass effects.
    void SetLightConstants(bool alphaBlend) const;
    // The shadow map when shadows are on and the pass has one; remembered for DrewShadowMap.
    NiTexture* ShadowTexture(bool shadows);
    void ReleaseAtlas();
    // A shape with room for that many quads (indices laid out quad by quad,
    // colours white, none active) carrying the atlas and the shader; the
    // caller adds its properties and refreshes it.
    NiTriShape* MakeQuadShape(uint32_t quads, bool withNormals, EShader shader) const;
    std::pair<float, float> CellPosition(int32_t cell) const;

    TerrainImpl& m_kTerrain;
    GroundSurfaceManager& m_kSurfaces;
    GrassSettings m_kSettings;
    bool m_bLoaded = false;
    bool m_bDrewShadowMap = false;

private:
    // Row height and tiles across of an atlas of that size.
    void SetAtlasLayout(uint32_t width, uint32_t height);
    void MakeVariants();

    NiTexturePtr m_spAtlas;
    GraphicResourceHold m_kResources;
    const ShadowMappingLink* m_pkShadow = nullptr;
    std::optional<WString> m_kTextureQuality;
    std::vector<int32_t> m_kBlockCounts;
    std::vector<int32_t> m_kDecalIndices;
    std::vector<bool> m_kDecayFlags;
    // The cells each counted hider raised, so that its removal lowers exactly those.
    std::unordered_map<uint32_t, std::vector<int32_t>> m_kHiders;
    std::array<GrassVariant, kVariants> m_akVariants{};
    float m_fRowHeight = 0.0f;
    uint32_t m_uiTilesAcross = 1;
    bool m_bAnimation = true;
};
