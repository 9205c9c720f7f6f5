/*
 * Loads the grass settings, decal table and texture atlas, then supplies what is needed to grow
 * blades: random placement, quad corners, fading, lighting and shapes. Load must succeed first,
 * because blades index the random variants it makes and the texture layout it computes. Objects
 * that hide grass raise a count on the cells they cover and lower it when removed; a cell grows
 * grass only while its count is 0 and its surface has a decal. Changes to these counts are
 * announced through CellsChanged.
 */
#include "environment/grass/Grass.h"

#include "ai/terrain/TerrainImpl.h"
#include "app/options/Options.h"
#include "core/ErrorImpl.h"
#include "core/Rand15.h"
#include "core/StringConvert.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTriShapeDynamicData.h"
#include "engine/main/math/NiTexCoordPair.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/render/NiShaderCreator.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "environment/EnvironmentShading.h"
#include "environment/ground/GroundSurfaceManager.h"
#include "graphicobjects/SceneGraphHelpers.h"
#include "graphicobjects/data/GraphicData.h"
#include "graphics/GraphicsServices.h"
#include "graphics/shadow/ShadowMappingLink.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "objects/Config.h"
#include "objects/Keywords.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace {

constexpr char kGrassSource[] = "Grass.cpp";
constexpr float kRandMax = 32767.0f;
// Blades narrower than this stand at the widest negative half width instead.
constexpr float kNarrowestHalfWidth = 25.0f;
// Base points sit a little into the ground so that slopes show no gap.
constexpr float kGroundSink = 2.0f;

// Gives a whole number as a float; callers scale it by kRandMax to get their own range.
float NextGrassRandom()
{
    return static_cast<float>(RAND15().Next());
}

// The comparison ignores ASCII case, and any other word counts as full quality. A texture size of
// 256 becomes 128 on medium and 64 on low.
uint32_t TextureQualityDivisor(std::u16string_view quality)
{
    const WString lower = ToLowerAscii(quality);
    return lower == u"medium" ? 2 : lower == u"low" ? 4 : 1;
}

// Bad floats in the record keep the built-in value.
float FiniteOr(float value, float fallback)
{
    return std::isfinite(value) ? value : fallback;
}

} // namespace

Grass::Grass(TerrainImpl& terrain, GroundSurfaceManager& surfaces)
    : m_kTerrain(terrain), m_kSurfaces(surfaces)
{
}

Grass::~Grass()
{
    ReleaseAtlas();
}

// Reads into a local copy and stores it only at the end, so a failed reading leaves the previous
// settings untouched.
bool Grass::LoadSettings(std::u16string_view textureQuality)
{
    Config record{WString(kAtlasName), WString(kAtlasFolder)};
    // Every reading starts from the built-in values, which bad floats keep.
    GrassSettings read;
    bool found = false;
    // The first key that can be neither read nor created stops the reading.
    const auto readAll = [&] {
        read.density = record.Get<uint8_t>("density", found, read.density);
        if (!found)
        {
            return false;
        }
        for (auto [key, value] : {std::pair{"repeats", &read.repeats}, {"height", &read.height}})
        {
            *value = record.Get<uint32_t>(key, found, *value);
            if (!found)
            {
                return false;
            }
        }
        for (auto [key, value] : {std::pair{"variation", &read.variation},
                                  {"fardistance", &read.farDistance},
                                  {"hidedistance", &read.hideDistance}})
        {
            *value = FiniteOr(record.Get<float>(key, found, *value), *value);
            if (!found)
            {
                return false;
            }
        }
        for (auto [key, value] : {std::pair{"texturesize", &read.textureSize},
                                  {"numcellspergrassnodeside", &read.cellsPerNodeSide}})
        {
            *value = record.Get<uint32_t>(key, found, *value);
            if (!found)
            {
                return false;
            }
        }
        read.snowFade =
            FiniteOr(record.Get<float>("snowfadegras", found, read.snowFade), read.snowFade);
        return found;
    };
    if (!readAll())
    {
        return false;
    }
    // Repeats first: the density is divided by it.
    read.repeats = std::max<uint32_t>(read.repeats, 1);
    // The division drops the remainder: density 14 with 4 repeats gives 3 blades per cell, before
    // the upper limit. A density below the repeats gives none.
    read.density =
        static_cast<uint8_t>(std::min<uint32_t>(read.density / read.repeats, kMaxDensity));
    read.height = std::max<uint32_t>(read.height, 1);
    // Half a cell at most, so a blade's centre strays no further than midway to the next cell
    // position on either axis.
    read.variation = std::min(std::fabs(read.variation), m_kTerrain.GetCellSize() * 0.5f);
    read.farDistance = std::min(std::fabs(read.farDistance), kMaxFarDistance);
    read.hideDistance = std::min(std::fabs(read.hideDistance), kMaxHideDistance);
    // At least 1, because SetAtlasLayout divides by the tile size.
    read.textureSize =
        std::max<uint32_t>(read.textureSize / TextureQualityDivisor(textureQuality), 1);
    read.cellsPerNodeSide = std::max<uint32_t>(read.cellsPerNodeSide, 1);
    read.snowFade = std::clamp(read.snowFade, 0.0f, 1.0f);
    // Kept as a factor for HeightScale. A fade of 0 gets 0 here instead of a division by zero.
    read.snowFadeInverse = read.snowFade > 0.0f ? 1.0f / read.snowFade : 0.0f;
    m_kSettings = read;
    return true;
}

// Fills two tables indexed by surface from the ground records. A surface without a decal index
// stays at -1, which CellHasGrass takes as bare ground, and its decay flag stays true.
bool Grass::LoadDecalTable()
{
    const uint32_t surfaces = m_kSurfaces.GetSurfaceCount();
    m_kDecalIndices.assign(surfaces, -1);
    m_kDecayFlags.assign(surfaces, true);
    const auto& folders = DATA().GetFolderMap();
    const auto ground = folders.find(u"ground");
    if (ground == folders.end())
    {
        return false;
    }
    bool found = false;
    for (const WString& name : ground->second)
    {
        Config record(name, u"ground");
        if (!record.HasVariable<uint8_t>("decalindex"))
        {
            continue;
        }
        // A name that matches no surface selects surface 0.
        const uint32_t surface = m_kSurfaces.FindSurfaceIndex(name);
        // Still needed when there are no surfaces at all, since even index 0 is then out of range.
        if (surface >= surfaces)
        {
            continue;
        }
        m_kDecalIndices[surface] = record.Get<uint8_t>("decalindex", found, 0);
        if (record.HasVariable<bool>("decaldecaydisable"))
        {
            // The record says whether decay is disabled, while the table says whether it applies,
            // hence the negation.
            m_kDecayFlags[surface] = !record.Get<bool>("decaldecaydisable", found, false);
        }
    }
    return true;
}

// For a 1024 x 512 atlas with tiles of 128, a row is 0.25 of the height and 8 tiles fit across. At
// least one tile is assumed, because MakeVariants and WriteQuad divide by the count.
void Grass::SetAtlasLayout(uint32_t width, uint32_t height)
{
    const uint32_t tile = m_kSettings.textureSize;
    m_fRowHeight = height > 0 ? static_cast<float>(tile) / static_cast<float>(height) : 1.0f;
    m_uiTilesAcross = std::max<uint32_t>(width / tile, 1);
}

// Blades pick their height, repeats and column from this small shared table. The random draws come
// in a fixed order, so adding or moving one changes all later grass from the same generator state.
void Grass::MakeVariants()
{
    const float tallest = static_cast<float>(m_kSettings.height);
    for (GrassVariant& variant : m_akVariants)
    {
        // Spreads heights between 55 and 100 percent of the setting: with 200, the lowest draw
        // gives 110 and the highest 200.
        variant.height =
            NextGrassRandom() * (tallest - 0.55f * tallest) / kRandMax + 0.55f * tallest;
        // The remainder plus 1 gives 1 up to the repeats setting, so a blade is at least one tile
        // wide.
        variant.repeats =
            static_cast<float>(RAND15().Next() % std::max<uint32_t>(m_kSettings.repeats, 1) + 1);
        variant.column = static_cast<float>(RAND15().Next() % m_uiTilesAcross);
    }
}

// Returns null on failure, with the former atlas already released. The order matters: the tile
// size from the settings feeds the layout, and the layout's tile count feeds the variants.
NiTexturePtr Grass::Load(uint32_t cellCount)
{
    ReleaseAtlas();
    const WString quality = m_kTextureQuality.value_or(OPTIONS().GetValueW("TextureQuality"));
    if (!LoadSettings(quality) || !LoadDecalTable())
    {
        return nullptr;
    }
    NiTexturePtr atlas = m_kResources.LoadTexture(kAtlasFolder, kAtlasName);
    // A texture read on demand knows its size once its pixels are read.
    auto* source = NiDynamicCast<NiSourceTexture>(atlas.Get());
    if (source && source->GetWidth() == 0)
    {
        source->LoadImageFromFile();
    }
    // A zero size is refused like a missing texture, since the row height could not be derived
    // from it.
    if (!atlas || atlas->GetWidth() == 0 || atlas->GetHeight() == 0)
    {
        m_kResources.ReleaseAll();
        ERRORLOG()
            .At(kGrassSource, __LINE__)
            .Error(u"load graphic data (#/#) failed", WString(kAtlasFolder), WString(kAtlasName));
        return nullptr;
    }
    m_spAtlas = atlas;
    SetAtlasLayout(atlas->GetWidth(), atlas->GetHeight());
    MakeVariants();
    // Counts and hiders are reset together. A hider kept from before would lower counts it never
    // raised, or index past a shorter table. Objects already standing must be added again to hide
    // grass.
    m_kBlockCounts.assign(cellCount, 0);
    m_kHiders.clear();
    return atlas;
}

void Grass::ReleaseAtlas()
{
    m_spAtlas = nullptr;
    m_kResources.ReleaseAll();
    m_bLoaded = false;
}

// Surfaces outside the table read as having no decal, so callers may pass an unchecked index.
int32_t Grass::GetDecalIndex(int32_t surface) const
{
    return surface >= 0 && static_cast<size_t>(surface) < m_kDecalIndices.size()
               ? m_kDecalIndices[static_cast<size_t>(surface)]
               : -1;
}

bool Grass::GetDecayFlag(int32_t surface) const
{
    return surface >= 0 && static_cast<size_t>(surface) < m_kDecayFlags.size()
               ? m_kDecayFlags[static_cast<size_t>(surface)]
               : true;
}

int32_t Grass::GetBlockCount(int32_t cell) const
{
    return cell >= 0 && static_cast<size_t>(cell) < m_kBlockCounts.size()
               ? m_kBlockCounts[static_cast<size_t>(cell)]
               : 0;
}

// Cells are numbered row by row along x: with 5 vertices per side and a cell size of 10, cell 7
// lies at x 20, y 10.
std::pair<float, float> Grass::CellPosition(int32_t cell) const
{
    const int32_t n = m_kTerrain.GetVerticesPerSide();
    const float size = m_kTerrain.GetCellSize();
    return {static_cast<float>(cell % n) * size, static_cast<float>(cell / n) * size};
}

// Each end takes its own ground height, so the base follows a slope. Any earlier z is overwritten.
void Grass::PlaceOnGround(GrassBlade& blade) const
{
    for (NiPoint3* base : {&blade.start, &blade.end})
    {
        base->z = m_kTerrain.GetHeight(base->x, base->y, true) - kGroundSink;
    }
}

// Appends to the output without clearing it. It does not test for hiders, decals or snow;
// CellHasGrass and SnowCovers answer those questions.
void Grass::GenerateBlades(int32_t cell, std::vector<GrassBlade>& out, bool extraDraw) const
{
    const auto [cellX, cellY] = CellPosition(cell);
    const float v = m_kSettings.variation;
    for (uint32_t k = 0; k < m_kSettings.density; ++k)
    {
        GrassBlade blade;
        blade.cell = cell;
        // These four fields are indices from 0 to 7 into the variants, not measures. They are
        // drawn separately, so one blade can mix the height of one variant with the repeats of
        // another.
        blade.tile = static_cast<uint8_t>(RAND15().Next() & 7);
        blade.height = static_cast<uint8_t>(RAND15().Next() & 7);
        blade.repeat = static_cast<uint8_t>(RAND15().Next() & 7);
        blade.phase = static_cast<uint8_t>(RAND15().Next() & 7);
        if (extraDraw)
        {
            // Throws one value away, which shifts every later draw. The flag must therefore stay
            // the same wherever the same blades are to be generated again.
            RAND15().Next();
        }
        // Maps a draw onto the range from -v to v: with a variation of 30, a draw of 0 gives -30
        // and the highest gives 30.
        const float offsetX = NextGrassRandom() * 2.0f * v / kRandMax - v;
        const float offsetY = NextGrassRandom() * 2.0f * v / kRandMax - v;
        const float bladeHeight = m_akVariants[blade.height].height;
        // Width is repeats times height, which keeps the tiles square. One repeat at height 40
        // gives a half width of 20, which the limit below turns into -25: a base 50 wide with its
        // ends swapped.
        float half = m_akVariants[blade.repeat].repeats * bladeHeight * 0.5f;
        if (half > -kNarrowestHalfWidth && half < kNarrowestHalfWidth)
        {
            half = -kNarrowestHalfWidth;
        }
        const float angle =
            NextGrassRandom() * 360.0f / kRandMax * std::numbers::pi_v<float> / 180.0f;
        const float dx = half * std::cos(angle);
        const float dy = half * std::sin(angle);
        const float x = cellX + offsetX;
        const float y = cellY + offsetY;
        blade.start = NiPoint3(x + dx, y + dy, 0.0f);
        blade.end = NiPoint3(x - dx, y - dy, 0.0f);
        PlaceOnGround(blade);
        const float spanX = blade.end.x - blade.start.x;
        const float spanY = blade.end.y - blade.start.y;
        const float span = std::sqrt(spanX * spanX + spanY * spanY);
        if (span > 1e-6f)
        {
            // The sway points along the base from start to end and is a tenth of the blade's full
            // height long, so a height of 80 gives 8.
            blade.swayX = spanX / span * bladeHeight * 0.1f;
            blade.swayY = spanY / span * bladeHeight * 0.1f;
        }
        out.push_back(blade);
    }
}

bool Grass::CellHasGrass(int32_t cell) const
{
    if (GetBlockCount(cell) >= 1)
    {
        return false;
    }
    return GetDecalIndex(m_kTerrain.GetGroundGrid().Surfaces().GetCell(cell).baseSurface) != -1;
}

// At this point the snow factor in HeightScale has reached 0 for a fade above 0; past it the
// factor would be negative.
bool Grass::SnowCovers(int32_t cell) const
{
    return m_kTerrain.GetGroundGrid().Surfaces().GetCell(cell).surfaceValue >= m_kSettings.snowFade;
}

float Grass::HeightScale(int32_t cell) const
{
    const SurfaceData& ground = m_kTerrain.GetGroundGrid().Surfaces().GetCell(cell);
    if (!GetDecayFlag(ground.baseSurface))
    {
        return 1.0f;
    }
    // With a fade of 0.5 the inverse is 2, so a surface value of 0.25 halves the height; a value4
    // of 0.2 then leaves 0.4 of it.
    return (1.0f - ground.surfaceValue * m_kSettings.snowFadeInverse) * (1.0f - ground.value4);
}

// Writes four corners: start and end on the ground, then the tops above end and start. Both arrays
// need room for four entries. MakeQuadShape's indices rely on this order.
void Grass::WriteQuad(const GrassBlade& blade, float heightScale, NiPoint3* positions,
                      NiTexCoordPair* coordinates) const
{
    const float h = m_akVariants[blade.height].height * heightScale;
    positions[0] = blade.start;
    positions[1] = blade.end;
    positions[2] = NiPoint3(blade.end.x, blade.end.y, blade.end.z + h);
    positions[3] = NiPoint3(blade.start.x, blade.start.y, blade.start.z + h);
    const int32_t surface = m_kTerrain.GetGroundGrid().Surfaces().GetCell(blade.cell).baseSurface;
    const float row = static_cast<float>(GetDecalIndex(surface));
    const float tileWidth = 1.0f / static_cast<float>(m_uiTilesAcross);
    const float left = m_akVariants[blade.tile].column * tileWidth;
    // May exceed 1 when the repeats run past the last column, so the texture has to wrap across.
    const float right = left + m_akVariants[blade.repeat].repeats * tileWidth;
    // The inset of 0.01 keeps sampling off the neighbouring rows. Row 1 with a row height of 0.25
    // spans 0.26 to 0.49.
    const float bottom = row * m_fRowHeight + m_fRowHeight - 0.01f;
    const float top = row * m_fRowHeight + 0.01f;
    coordinates[0] = NiTexCoordPair(left, bottom);
    coordinates[1] = NiTexCoordPair(right, bottom);
    coordinates[2] = NiTexCoordPair(right, top);
    coordinates[3] = NiTexCoordPair(left, top);
}

float Grass::FadeStart() const
{
    const GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
    return m_kSettings.farDistance * (graphics ? graphics->GetFarMultiplier() : 1.0f);
}

float Grass::HideDistance() const
{
    // The graphic system keeps 0.2 + 0.8 x the option's fraction. A fraction
    // past 1 would gather more cells than the renderers' geometry can hold.
    const GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
    // Undoes that formula: a multiplier of 0.6 gives a fraction of 0.5. Without a graphic system
    // the result is the full distance.
    const float fraction = ((graphics ? graphics->GetHideMultiplier() : 1.0f) - 0.2f) * 1.25f;
    return m_kSettings.hideDistance * std::clamp(fraction, 0.0f, 1.0f);
}

float Grass::Fade(float distance) const
{
    const float start = FadeStart();
    const float hide = HideDistance();
    if (distance <= start)
    {
        return 1.0f;
    }
    // Falls in a straight line from start to hide: with 1000 and 3000, a distance of 2000 gives
    // 0.5. If hiding does not lie beyond the start, blades vanish at the start, which also avoids
    // dividing by zero.
    return hide > start ? std::clamp(1.0f - (distance - start) / (hide - start), 0.0f, 1.0f) : 0.0f;
}

void Grass::SetLightConstants(bool alphaBlend) const
{
    // The steeper the sun shines down, the brighter the diffuse light. A direction z of -0.5 gives
    // half, and light coming level or from below gives none.
    const float lit = std::max(0.0f, -SunDirection().z);
    const NiColorA diffuse = SunDiffuseColor();
    SetEnvironmentConstant("LIGHT_COLOR_AMB", SunAmbientColor());
    SetEnvironmentConstant("LIGHT_COLOR_DIFF",
                           NiColorA(diffuse.r * lit, diffuse.g * lit, diffuse.b * lit, 1.0f));
    const uint8_t blend = alphaBlend ? 1 : 0;
    NiShaderCreator::SetGlobalConstant("AlphaBlend", sizeof(blend), &blend);
}

NiTexture* Grass::ShadowTexture(bool shadows)
{
    NiTexture* shadow = shadows && m_pkShadow ? m_pkShadow->GetTexture() : nullptr;
    // Records whether a shadow texture was really supplied, not merely asked for.
    m_bDrewShadowMap = shadow != nullptr;
    return shadow;
}

// Vertex counts and indices are 16 bits wide, so quads must not exceed 16383, which makes 65532
// vertices.
NiTriShape* Grass::MakeQuadShape(uint32_t quads, bool withNormals, EShader shader) const
{
    const uint32_t vertices = quads * 4;
    auto colors = std::make_unique<NiColorA[]>(vertices);
    std::fill_n(colors.get(), vertices, NiColorA(1.0f, 1.0f, 1.0f, 1.0f));
    auto indices = std::make_unique<uint16_t[]>(size_t(quads) * 6);
    for (uint32_t k = 0; k < quads; ++k)
    {
        const uint16_t first = static_cast<uint16_t>(4 * k);
        // Two triangles share the diagonal from the first to the third corner. Quad 1 uses 4, 5, 6
        // and 4, 6, 7.
        const uint16_t quad[6] = {
            first, static_cast<uint16_t>(first + 1), static_cast<uint16_t>(first + 2),
            first, static_cast<uint16_t>(first + 2), static_cast<uint16_t>(first + 3)};
        std::copy(std::begin(quad), std::end(quad), indices.get() + size_t(k) * 6);
    }
    auto* data = new NiTriShapeDynamicData(
        static_cast<uint16_t>(vertices), std::make_unique<NiPoint3[]>(vertices),
        withNormals ? std::make_unique<NiPoint3[]>(vertices) : nullptr, std::move(colors),
        std::make_unique<NiTexCoordPair[]>(vertices), 1, 0, static_cast<uint16_t>(quads * 2),
        std::move(indices), 0, 0);
    auto* shape = new NiTriShape(data);
    auto* texturing = new NiTexturingProperty;
    texturing->SetApplyMode(0);
    shape->AttachProperty(texturing);
    SetTreeTexture(shape, m_spAtlas, true, 0, 0);
    AttachEnvironmentShader(shape, shader);
    return shape;
}

// Counts an object once, and only if it carries all three flags. Before Load there are no counts,
// so objects are ignored.
void Grass::OnObjectAdded(GameObject& object)
{
    if (m_kBlockCounts.empty() || m_kHiders.contains(object.id) || !object.GetFlag(OBSTACLE) ||
        !object.GetFlag(HIDEGRASS) || !object.GetFlag(GROUNDFIXED))
    {
        return;
    }
    const NiPoint3& centre = object.GetVariable<NiPoint3>(TRANSLATION);
    const NiPoint3& size = object.GetVariable<NiPoint3>(DIMENSION);
    const float pad = m_kTerrain.GetCellSize() * 0.5f;
    std::set<int32_t> cells;
    m_kTerrain.GetCellsInRectangle(cells, centre.x, centre.y, size.x + pad, size.y + pad,
                                   object.GetVariable<NiPoint3>(ROTATION).z, false);
    // Remembers exactly the cells that were raised, so that removal lowers the same ones even if
    // the object has since moved or turned.
    std::vector<int32_t>& raised = m_kHiders[object.id];
    for (const int32_t cell : cells)
    {
        if (cell >= 0 && static_cast<size_t>(cell) < m_kBlockCounts.size())
        {
            ++m_kBlockCounts[static_cast<size_t>(cell)];
            raised.push_back(cell);
        }
    }
    // Called once the counts are final, so that anything reading them in response sees the new
    // state.
    CellsChanged(kSurfacesChanged, cells);
}

void Grass::OnObjectRemoved(GameObject& object)
{
    // A hider placed before the grass loaded was never counted: lowering its
    // cells would let another hider's cells grow grass again.
    const auto counted = m_kHiders.find(object.id);
    if (counted == m_kHiders.end())
    {
        return;
    }
    std::set<int32_t> cells;
    for (const int32_t cell : counted->second)
    {
        // Needs no range check: only cells inside the table were recorded, and Load clears the
        // hiders whenever it resizes the table.
        int32_t& count = m_kBlockCounts[static_cast<size_t>(cell)];
        count = std::max(count - 1, 0);
        cells.insert(cell);
    }
    m_kHiders.erase(counted);
    CellsChanged(kSurfacesChanged, cells);
}
