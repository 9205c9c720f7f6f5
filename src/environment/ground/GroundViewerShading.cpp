// The shading side of the ground: each tile's shader by its number of surface
// sets, the textures in its shader-map slots and the ground's global constants.

#include "environment/ground/GroundViewer.h"

#include "engine/main/render/NiShaderCreator.h"
#include "engine/main/scene/NiCamera.h"
#include "environment/EnvironmentShading.h"
#include "environment/ground/GroundSurfaceManager.h"
#include "environment/water/CausticsFlipBook.h"
#include "graphicobjects/SceneGraphHelpers.h"
#include "graphicobjects/data/InstalledGraphicData.h"
#include "graphics/shaders/CShaderSystem.h"
#include "graphics/shadow/ShadowMappingLink.h"

namespace {
// Chooses a shader for each tile and keeps the textures it reads in step with the tile's surfaces.
// BuildTileProperties gives each tile a fresh texturing property and fills the slots that do not
// depend on its surfaces; AssignTileShader later adds the shadow, blend, gloss and surface
// textures. GetGroundShader is the single place that turns the mode flags and set count into a
// shader number, so a mode switch sets its flag first and then reapplies shaders.
// SetShaderConstants supplies the values shared by all tiles and also moves the caustics on.
constexpr int32_t kMaxSurfaceSets = 10;
// The set count, 1 to 10, is added to a base, so each base stands one below its first shader. Four
// sets give 61 plain, 71 with deep sea and 81 with normal mapping.
constexpr int32_t kPlainShaderBase = 57;
constexpr int32_t kDeepSeaShaderBase = 67;
constexpr int32_t kNormalShaderBase = 77;
constexpr uint32_t kGroundTransparentTexture = 1;
constexpr uint32_t kFogLinear = 3;

NiTexture* BuiltInTexture(uint32_t index)
{
    return DefaultGraphicTexture(index, u"Source\\GroundViewerShading", __LINE__);
}

// Sends exactly the bytes of the argument's type, so the casts at the calls decide the constant's
// size; dropping one would change what the shader receives.
template <typename T> void SetGroundConstant(const char* name, const T& value)
{
    NiShaderCreator::SetGlobalConstant(name, sizeof(T), &value);
}
} // namespace

// The order of the tests is the priority: shadow generation overrides everything, even an invalid
// set count, and normal mapping wins over deep sea. Zero means that no shader fits.
int32_t GroundViewer::GetGroundShader(int32_t sets) const
{
    if (shadowGeneration)
    {
        return kShadowShader;
    }
    if (sets < 1 || sets > kMaxSurfaceSets)
    {
        return 0;
    }
    if (normalMapping)
    {
        return kNormalShaderBase + sets;
    }
    // All three bits must be set; with any one missing the plain shaders are used.
    // SetShaderConstants repeats this test for DEEPSEA_ENABLED, and the two must agree.
    constexpr uint32_t kDeepSeaFlags = kFlagShaderModel2 | kFlagDeepSea | kFlagWaterGround;
    return (flags & kDeepSeaFlags) == kDeepSeaFlags ? kDeepSeaShaderBase + sets
                                                    : kPlainShaderBase + sets;
}

// Shader 0 is never looked up and gives false, as does a missing tile or program.
bool GroundViewer::SetTileShader(int32_t tile, int32_t shader)
{
    NiTriStripsPtr geometry = GetTile(tile);
    NiShader* program = shader ? SHADERSYSTEM().GetShader(static_cast<EShader>(shader)) : nullptr;
    return geometry && program && NiShaderCreator::SetShader(geometry, program);
}

void GroundViewer::PutSlot(NiTexturingProperty& property, uint32_t slot, NiTexture* texture) const
{
    property.PutShaderMap(slot, new NiTexturingProperty::ShaderMap(texture, 0));
}

// Returns false only for a bad tile index or when no shader fits the set count. If the shader
// cannot be applied, or the tile has no property, it returns true and leaves the slots as they
// were.
bool GroundViewer::AssignTileShader(int32_t tile, const SurfaceVertices& surfaces)
{
    if (!ValidTile(tile) || static_cast<size_t>(tile) >= setsPerTile.size())
    {
        return false;
    }
    // Rounds up to whole sets: 7 surfaces give 6 / 3 + 1 = 3. No surfaces still give 1, because -1
    // / 3 truncates to 0. With 31 the result is 11, which GetGroundShader turns down outside
    // shadow generation.
    const int32_t sets = (static_cast<int32_t>(surfaces.size()) - 1) / 3 + 1;
    setsPerTile[static_cast<size_t>(tile)] = sets;
    const int32_t shader = GetGroundShader(sets);
    if (shader == 0)
    {
        return false;
    }
    if (!SetTileShader(tile, shader))
    {
        return true;
    }
    NiTexturingProperty* property = GetTileProperty(tile);
    if (!property)
    {
        return true;
    }
    // While the shadow map itself is being generated, the tile gets the transparent texture
    // instead of that map.
    PutSlot(*property, kSlotShadow,
            groundShadows && !shadowGeneration ? GroundShadowTexture()
                                               : BuiltInTexture(kGroundTransparentTexture));
    const auto& blends = blendMaps[static_cast<size_t>(tile)];
    for (size_t k = 0; k < blends.size(); ++k)
    {
        PutSlot(*property, static_cast<uint32_t>(k), blends[k]);
    }
    if (normalMapping)
    {
        const auto& gloss = glossMaps[static_cast<size_t>(tile)];
        for (size_t k = 0; k < gloss.size(); ++k)
        {
            PutSlot(*property, kSlotGlossMaps + static_cast<uint32_t>(k), gloss[k]);
        }
    }
    FillSurfaceSlots(*property, surfaces, sets);
    return true;
}

// Places textures in the map's ascending order, the same order in which UpdateBlendMaps hands out
// channels. A surface without a loaded texture gets a null one, but keeps its place.
void GroundViewer::FillSurfaceSlots(NiTexturingProperty& property, const SurfaceVertices& surfaces,
                                    int32_t sets) const
{
    uint32_t k = 0;
    for (const auto& [surface, vertices] : surfaces)
    {
        const auto texture = surfaceTextures.find(surface);
        PutSlot(property, kSlotSurfaces + k,
                texture != surfaceTextures.end() ? texture->second.Get() : nullptr);
        if (normalMapping)
        {
            const auto normal = surfaceNormalTextures.find(surface);
            PutSlot(property, kSlotSurfaceNormals + k,
                    normal != surfaceNormalTextures.end() ? normal->second.Get() : nullptr);
        }
        ++k;
    }
    // Fills the unused places of the last set, as the shader is chosen by whole sets. With 7
    // surfaces and 3 sets, k runs over 7 and 8, which are slots 18 and 19.
    for (; k < static_cast<uint32_t>(3 * sets); ++k)
    {
        PutSlot(property, kSlotSurfaces + k, BuiltInTexture(kGroundTransparentTexture));
        PutSlot(property, kSlotSurfaceNormals + k,
                normalMapping ? BuiltInTexture(GroundSurfaceManager::kFlatNormalTexture) : nullptr);
    }
}

// Expects the tiles to exist already. Blend and gloss lists start empty and are filled when a
// tile's surfaces are rebuilt, while snow maps are created here, one per tile.
bool GroundViewer::BuildTileProperties()
{
    const size_t count = tiles.size();
    blendMaps.assign(count, {});
    glossMaps.assign(count, {});
    tileProperties.assign(count, nullptr);
    blendMapSize = 1;
    // Finds the smallest power of two that holds one texel per vertex: 9 vertices give 16.
    while (blendMapSize < vertsPerTile)
    {
        blendMapSize *= 2;
    }
    const float side = static_cast<float>(blendMapSize);
    // Half a texel inwards puts the first and last vertex on texel centres. With 9 vertices and
    // side 16 the range is 0.03125 to 0.53125, so the unused texels beyond are not reached.
    blendTexelMin = 0.5f / side;
    blendTexelMax = (static_cast<float>(vertsPerTile) - 0.5f) / side;

    for (size_t t = 0; t < count; ++t)
    {
        NiTexturingPropertyPtr property = new NiTexturingProperty;
        // Takes off the property from an earlier build, so the tile uses the one recorded in
        // tileProperties, which later slot changes go to.
        if (NiProperty* old = tiles[t]->GetProperty(NiProperty::TEXTURING))
        {
            tiles[t]->DetachProperty(old);
        }
        tiles[t]->AttachProperty(property);
        tileProperties[t] = property;
    }
    snowMaps.clear();
    NiTexture* snowTexture =
        m_kSurfaces.GetSurfaceTexture(static_cast<uint32_t>(m_kSurfaces.snowSurface));
    for (size_t t = 0; t < count; ++t)
    {
        snowMaps.push_back(NewMapTexture(blendMapSize, true));
        PutSlot(*tileProperties[t], kSlotSnowMap, snowMaps.back());
        PutSlot(*tileProperties[t], kSlotSnowSurface, snowTexture);
    }
    NiSourceTexture::SetUseMipmapping(true);
    for (uint32_t s = 0; s < m_kSurfaces.GetSurfaceCount(); ++s)
    {
        surfaceTextures[static_cast<int32_t>(s)] = m_kSurfaces.GetSurfaceTexture(s);
        surfaceNormalTextures[static_cast<int32_t>(s)] = m_kSurfaces.GetSurfaceNormalTexture(s);
    }
    // Has to come after the properties are created, because it writes the current frame into each
    // of them.
    LoadCaustics();
    if (normalMapping)
    {
        NiTexture* normalTexture = nullptr;
        if (m_kSurfaces.useNormalSurface)
        {
            // Surface number 0 means that no own normal surface is chosen; the flat normal texture
            // then stands in, as it does when the chosen one has no texture.
            NiTexture* own = m_kSurfaces.normalSurface != 0
                                 ? m_kSurfaces.GetSurfaceTexture(
                                       static_cast<uint32_t>(m_kSurfaces.normalSurface))
                                 : nullptr;
            normalTexture = own ? own : BuiltInTexture(GroundSurfaceManager::kFlatNormalTexture);
        }
        NiTexture* snowNormal =
            m_kSurfaces.GetSurfaceNormalTexture(static_cast<uint32_t>(m_kSurfaces.snowSurface));
        for (const NiTexturingPropertyPtr& property : tileProperties)
        {
            PutSlot(*property, kSlotNormalSurface, normalTexture);
            PutSlot(*property, kSlotSnowNormal, snowNormal);
        }
    }
    return true;
}

// The constants are global, so one call serves all tiles. The camera may be null.
void GroundViewer::SetShaderConstants(NiCamera* camera)
{
    SetGroundConstant("GROUND_FILL_MODE", static_cast<uint32_t>(wireframe ? 2 : 3));
    SetGroundConstant("WATERGROUND_COLOR", waterGroundColor);
    SetGroundConstant("SUN_LIGHT_DIRECTION_WS", SunDirection());
    SetGroundConstant("SUN_LIGHT_AMBIENT", SunAmbientColor());
    SetGroundConstant("SUN_LIGHT_DIFFUSE", SunDiffuseColor());
    SetGroundConstant("SUN_LIGHT_SPECULAR", SunSpecularColor());
    const GroundSurfaceManager::LayerColorPair& layer = m_kSurfaces.GetLayerColors(highlightLayer);
    SetGroundConstant("GROUND_BLEND_COLOR_MIN", layer.min);
    SetGroundConstant("GROUND_BLEND_COLOR_MAX", layer.max);
    SetGroundConstant("FogTypeLinear", static_cast<uint8_t>(fogMode == kFogLinear));
    SetGroundConstant("FOG_COLOR", fogColor);
    SetGroundConstant("FOG_NEAR_DIST", fogNear);
    SetGroundConstant("FOG_FAR_DIST", fogFar);
    SetGroundConstant("FOG_DENSITY", fogDensity);
    // Not just a constant: when the flip book moves to a new frame, this replaces a texture slot
    // on the tiles.
    AdvanceCaustics();
    SetGroundConstant("CAUST_ITERATION_FACTOR", caustIterationFactor);
    // Without a camera the previous position stays in effect.
    if (normalMapping && camera)
    {
        SetGroundConstant("CAMERA_POS_WS", camera->GetWorldTranslate());
    }
    constexpr uint32_t kDeepSeaFlags = kFlagShaderModel2 | kFlagDeepSea | kFlagWaterGround;
    SetGroundConstant("DEEPSEA_ENABLED",
                      static_cast<uint8_t>((flags & kDeepSeaFlags) == kDeepSeaFlags));
}

// Collects the surfaces again because AssignTileShader needs them to count sets and fill slots;
// the snow values are discarded. Individual failures are ignored, and the result only tells
// whether the ground is built.
bool GroundViewer::SetNormalMapping(bool on)
{
    normalMapping = on;
    for (int32_t t = 0; t < GetTileCount(); ++t)
    {
        SurfaceVertices surfaces;
        SnowValues snow;
        CollectTileSurfaces(t, surfaces, snow);
        AssignTileShader(t, surfaces);
    }
    return built;
}

bool GroundViewer::SetShadowGeneration(bool on)
{
    if (on == shadowGeneration)
    {
        return true;
    }
    // Set before the loop, because GetGroundShader reads it.
    shadowGeneration = on;
    bool ok = true;
    for (int32_t t = 0; t < tilesPerSide * tilesPerSide; ++t)
    {
        // The call stands before "&& ok" so that one failing tile does not keep the rest from
        // being switched.
        ok = SetTileShader(t, GetGroundShader(GetTileSets(t))) && ok;
    }
    return ok;
}

bool GroundViewer::RebuildAllTileSurfaces()
{
    bool ok = true;
    for (int32_t t = 0; t < GetTileCount(); ++t)
    {
        ok = RebuildTileSurfaces(t) && ok;
    }
    // The renderer data is released even when a tile failed, since the call is evaluated before
    // ok.
    return ReleaseTreeRendererData(root) && ok;
}

NiTexture* GroundViewer::GroundShadowTexture() const
{
    NiTexture* shadow = m_pkShadowMapping ? m_pkShadowMapping->GetTexture() : nullptr;
    return shadow ? shadow : BuiltInTexture(kGroundTransparentTexture);
}

// Without deep sea the flip book is not even loaded, and the caustics slot is left alone.
void GroundViewer::LoadCaustics()
{
    if (!DeepSeaAvailable() || !CAUSTICSFLIPBOOK().Load(numCaustMaps, numCaustLoopsPerSec))
    {
        return;
    }
    NiTexture* frame = CAUSTICSFLIPBOOK().GetCurrentTexture();
    for (const NiTexturingPropertyPtr& property : tileProperties)
    {
        PutSlot(*property, kSlotCaustics, frame);
    }
}

// The slots are rewritten only when Advance reports true, which spares the tiles needless changes
// between frames.
void GroundViewer::AdvanceCaustics()
{
    if (!DeepSeaAvailable() || !CAUSTICSFLIPBOOK().Advance())
    {
        return;
    }
    NiTexture* frame = CAUSTICSFLIPBOOK().GetCurrentTexture();
    for (const NiTexturingPropertyPtr& property : tileProperties)
    {
        if (property)
        {
            PutSlot(*property, kSlotCaustics, frame);
        }
    }
}
