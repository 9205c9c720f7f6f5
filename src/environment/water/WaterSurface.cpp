/*
 * Draws the water either as a flat grid of its own or as a node supplied from outside, whichever
 * m_spDrawnNode refers to. Initialize loads the settings and textures and builds the grid; each
 * Draw then places the surface, sets its textures, updates the bump matrix, sends the shader
 * constants and culls the node, in that order. The grid's vertices are rewritten only when the
 * plane has changed. SetWaterNode switches between the two kinds of surface, and the grid is kept
 * meanwhile so that it can be drawn again.
 */
#include "environment/water/WaterSurface.h"

#include "ai/AITime.h"
#include "app/events/EventSystem.h"
#include "core/Rand15.h"
#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/image/NiPixelData.h"
#include "engine/main/image/NiPixelLayout.h"
#include "engine/main/properties/NiAlphaProperty.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/render/NiShaderCreator.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/picking/CollectGeometryLeaves.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "environment/EnvironmentShading.h"
#include "environment/ground/BuildGridStrip.h"
#include "environment/water/WaterSettings.h"
#include "graphicobjects/GraphicObject.h"
#include "graphicobjects/SceneGraphHelpers.h"
#include "graphics/shadow/ShadowMappingLink.h"
#include "graphics/water/MirrorWaterLink.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr std::u16string_view kWaterFolder = u"environment";
// Blending on, source alpha over inverse source alpha; the ninth bit and
// above (alpha test) are the geometry's own.
constexpr uint16_t kWaterBlendFlags = 0x00ED;
// Covers the low nine bits, which SetWaterNode replaces while it keeps the rest.
constexpr uint16_t kWaterBlendMask = 0x01FF;

// UpdateBumpMatrix writes only entries 0, 1, 4 and 5, so the others keep the values given here.
WaterSurface::Matrix IdentityWaterMatrix()
{
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

float WaterGameTime()
{
    return static_cast<float>(AITIME().GetCount()) * EVENTSYSTEM().GetTimerInterval();
}

// Compares only what shapes the grid. The plane's textures are left out, since they are set on
// every draw and do not move a vertex.
bool WaterPlaneMoved(const WaterPlaneDescription& a, const WaterPlaneDescription& b)
{
    const float pairs[][2] = {{a.centreX, b.centreX}, {a.centreY, b.centreY}, {a.height, b.height},
                              {a.width, b.width},     {a.depth, b.depth},     {a.repeat, b.repeat}};
    return std::any_of(std::begin(pairs), std::end(pairs), [](const float(&pair)[2]) {
        return std::fabs(pair[0] - pair[1]) > FLT_EPSILON;
    });
}

// A property of the type on the geometry, made and attached when missing.
template <typename T> T& WaterGeometryProperty(NiGeometry& geometry, uint32_t type)
{
    // The cast is unchecked: the type number passed in must belong to T, as in the pairs used by
    // SetWaterNode.
    if (auto* property = static_cast<T*>(geometry.GetProperty(type)))
    {
        return *property;
    }
    auto* property = new T;
    geometry.AttachProperty(property);
    return *property;
}

} // namespace

WaterSurface::WaterSurface() : m_kBumpMatrix(IdentityWaterMatrix()) {}

WaterSurface::~WaterSurface()
{
    Release();
}

bool WaterSurface::Initialize()
{
    WaterSettings& settings = WATERSETTINGS();
    // Each step builds on the one before: defaults, then the record over them, then the copy that
    // the shader constants are read from.
    settings.SetDefaults();
    settings.LoadBase();
    settings.ResetCurrent();

    auto pixels =
        NiRefPtr<NiPixelData>(new NiPixelData(kNoiseSize, kNoiseSize, NiPixelLayout::RGBA32, 1));
    uint8_t* texel = pixels->GetPixels();
    Rand15& random = RAND15();
    for (uint32_t i = 0; i < kNoiseSize * kNoiseSize; ++i, texel += 4)
    {
        // The noise takes two draws per texel from the shared generator, so changing their number
        // shifts what later users of it draw.
        texel[0] = static_cast<uint8_t>(random.Next() % 256);
        texel[1] = static_cast<uint8_t>(random.Next() % 256);
        texel[2] = 0;
        texel[3] = 0;
    }
    NiTexture::FormatPreferences prefs;
    prefs.m_ePixelLayout = NiTexture::FormatPreferences::LAYOUT_32BIT;
    prefs.m_eMipMapped = NiTexture::FormatPreferences::MIPMAP_NO;
    prefs.m_eAlphaFmt = NiTexture::FormatPreferences::ALPHA_FULL;
    m_spNoise = NiSourceTexture::Create(pixels, prefs).Get();

    // This member is assigned only on success, while the two below become null when their texture
    // is missing; GetNormalMap then falls back on what there is.
    if (NiTexturePtr base = m_kResources.LoadTexture(kWaterFolder, u"zw_normal"))
    {
        m_spBaseNormal = base;
    }
    m_spNormal1 = m_kResources.LoadTexture(kWaterFolder, u"water_n1");
    m_spNormal2 = m_kResources.LoadTexture(kWaterFolder, u"water_n2");

    // Comes after the noise texture is made, because the grid is given that texture as it is
    // built.
    BuildGrid();
    return true;
}

void WaterSurface::BuildGrid()
{
    // Vertex numbers are stored in 16 bits below, so the square of kResolution must stay within
    // that range.
    constexpr uint16_t vertices = kResolution * kResolution;
    const IQXGrid2D<int32_t> grid(kResolution);
    std::vector<int32_t> stripLengths;
    std::vector<int32_t> indices;
    BuildGridStrip(grid, stripLengths, false, indices);
    auto strip = std::make_unique<uint16_t[]>(indices.size());
    std::transform(indices.begin(), indices.end(), strip.get(),
                   [](int32_t index) { return static_cast<uint16_t>(index); });
    auto lengths = std::make_unique<uint16_t[]>(1);
    // The whole grid is a single strip, and a strip of n indices makes n - 2 triangles: 10 indices
    // give 8.
    lengths[0] = static_cast<uint16_t>(indices.size());
    // Positions and texture coordinates are only allocated here; UpdateGeometry fills them on the
    // first draw that uses the grid.
    m_spGrid = new NiTriStrips(vertices, std::make_unique<NiPoint3[]>(vertices), nullptr, nullptr,
                               std::make_unique<NiTexCoordPair[]>(vertices), 1, 0,
                               static_cast<uint16_t>(indices.size() - 2), 1, std::move(lengths),
                               std::move(strip));
    auto* texturing = new NiTexturingProperty;
    texturing->SetApplyMode(0);
    m_spGrid->AttachProperty(texturing);
    auto* alpha = new NiAlphaProperty;
    alpha->SetFlags(kWaterBlendFlags);
    alpha->SetTestRef(0);
    m_spGrid->AttachProperty(alpha);
    SetTreeTexture(m_spGrid, m_spNoise, true, 0, 0);
    AttachEnvironmentShader(m_spGrid, ReflectionShader());
    RefreshEnvironmentPiece(*m_spGrid);
    // A new grid has no plane yet: the first draw places it.
    m_kPlane = WaterPlaneDescription();
    // No real plane has a negative width, so the comparison in UpdateGeometry is sure to find a
    // difference.
    m_kPlane.width = -1.0f;
    // A node set from outside stays the drawn one when the grid is rebuilt.
    if (!m_bExternalNode)
    {
        m_spDrawnNode = m_spGrid.Get();
    }
}

void WaterSurface::Release()
{
    m_spNoise = nullptr;
    m_spBaseNormal = nullptr;
    m_spNormal1 = nullptr;
    m_spNormal2 = nullptr;
    m_kResources.ReleaseAll();
    m_spGrid = nullptr;
    // With no node to draw, Draw returns at once until BuildGrid or SetWaterNode supplies one.
    m_spDrawnNode = nullptr;
    m_bExternalNode = false;
}

void WaterSurface::SetReflection(bool on)
{
    m_bReflection = on;
    // The grid gets the shader even while another node is drawn, so it is ready when SetWaterNode
    // switches back to it.
    AttachEnvironmentShader(m_spGrid, ReflectionShader());
    if (m_bExternalNode)
    {
        AttachEnvironmentShader(m_spDrawnNode, ReflectionShader());
    }
}

bool WaterSurface::ReapplyShader()
{
    AttachEnvironmentShader(m_spGrid, ReflectionShader());
    return ReleaseTreeRendererData(m_spGrid);
}

void WaterSurface::SetMirrorNode(GraphicObject* graphic)
{
    SetWaterNode(graphic ? graphic->GetRoot() : nullptr);
}

void WaterSurface::SetWaterNode(NiAVObject* node)
{
    if (!node)
    {
        // The grid is placed from the plane again, so it no longer counts
        // as a mirror node.
        m_bExternalNode = false;
        // m_kPlane still describes where the grid was last placed, so the next draw rewrites its
        // vertices only if the plane has changed since.
        m_spDrawnNode = m_spGrid.Get();
        return;
    }
    m_spDrawnNode = node;
    m_bExternalNode = true;
    // The node and the flag must be set before this call, which shades an outside node only when
    // the flag is on.
    SetReflection(m_bReflection);
    std::vector<NiGeometry*> geometry;
    CollectGeometryLeaves(node, geometry);
    for (NiGeometry* shape : geometry)
    {
        NiAlphaProperty& alpha = WaterGeometryProperty<NiAlphaProperty>(*shape, NiProperty::ALPHA);
        // Flags of 0x1203 become 0x1200 after masking and 0x12ED with the water's blending, so the
        // upper bits survive.
        alpha.SetFlags(
            static_cast<uint16_t>((alpha.GetFlags() & ~kWaterBlendMask) | kWaterBlendFlags));
        WaterGeometryProperty<NiTexturingProperty>(*shape, NiProperty::TEXTURING).SetApplyMode(0);
    }
    // Runs last, once every shape has its shader and properties.
    RefreshEnvironmentPiece(*node);
}

// The first layer falls back from its own map to the base normal; any other layer tries the second
// map, then the first, then the base. The result is null only when none of them is loaded.
NiTexture* WaterSurface::GetNormalMap(uint32_t layer) const
{
    if (layer == 0)
    {
        return m_spNormal1 ? m_spNormal1.Get() : m_spBaseNormal.Get();
    }
    if (m_spNormal2)
    {
        return m_spNormal2;
    }
    return m_spNormal1 ? m_spNormal1.Get() : m_spBaseNormal.Get();
}

void WaterSurface::UpdateBumpMatrix()
{
    // With reflection on, the matrix is not animated and keeps its last values, which are still
    // sent to the shader.
    if (m_bReflection)
    {
        return;
    }
    const WaterSettings& settings = WATERSETTINGS();
    const float angle = WaterGameTime() * settings.GetCurrent(WaterSettings::BumpSpeed);
    const float radius = settings.GetCurrent(WaterSettings::BumpRadius);
    // The upper left 2 by 2 part is a rotation scaled by the radius. At angle 0 it holds radius,
    // 0, 0, radius; the angle grows with game time, so it stands still when the game clock does.
    m_kBumpMatrix[0] = std::cos(angle) * radius;
    m_kBumpMatrix[1] = -std::sin(angle) * radius;
    m_kBumpMatrix[4] = std::sin(angle) * radius;
    m_kBumpMatrix[5] = std::cos(angle) * radius;
}

void WaterSurface::UpdateGeometry(const WaterPlaneDescription& plane)
{
    // Rewriting every vertex and the bound is costly, so an unchanged plane ends here, as does a
    // grid that has been released.
    if (!m_spGrid || !WaterPlaneMoved(plane, m_kPlane))
    {
        return;
    }
    // Only the six compared fields are copied, so the plane's textures are not held on to between
    // draws.
    m_kPlane.centreX = plane.centreX;
    m_kPlane.centreY = plane.centreY;
    m_kPlane.height = plane.height;
    m_kPlane.width = plane.width;
    m_kPlane.depth = plane.depth;
    m_kPlane.repeat = plane.repeat;
    NiGeometryData& data = *m_spGrid->GetModelData();
    NiPoint3* positions = data.GetVertices();
    NiTexCoordPair* coords = data.GetTextures();
    const float step = 1.0f / kResolution;
    for (uint16_t j = 0; j < kResolution; ++j)
    {
        for (uint16_t k = 0; k < kResolution; ++k)
        {
            // Vertices are numbered row by row, k along x and j along y, and this must agree with
            // the numbering BuildGridStrip uses for its indices.
            const uint16_t i = j * kResolution + k;
            positions[i] =
                NiPoint3(plane.centreX - plane.width * 0.5f + k * step * plane.width,
                         plane.centreY - plane.depth * 0.5f + j * step * plane.depth, plane.height);
            // The second coordinate runs against y: row 0 has the full repeat, and the value falls
            // as j grows.
            coords[i] = NiTexCoordPair(k * step * plane.repeat, (1.0f - j * step) * plane.repeat);
        }
    }
    NiSphereBound bound;
    // Culling relies on the bound, so a moved grid with its old bound could vanish while it is in
    // view.
    bound.ComputeFromData(data.GetVertexCount(), positions);
    data.SetBound(bound);
    // Marks all the vertex data as changed so that the renderer takes up the new positions; the
    // update after it carries the new bound into world space.
    data.MarkAsChanged(NiGeometryData::DIRTY_MASK);
    m_spGrid->Update(0.0f, true);
}

void WaterSurface::SetTextures(const WaterPlaneDescription& plane) const
{
    NiAVObject* node = m_spDrawnNode;
    SetTreeTexture(node, plane.reflectionTexture, false, 0, 0);
    SetTreeTexture(node, GetNormalMap(0), true, 0, 1);
    SetTreeTexture(node, GetNormalMap(1), true, 0, 2);
    // Both the shadow provider and its texture may be missing; then the call is skipped and
    // whatever the node had there stays.
    if (NiTexture* shadow = m_pkShadow ? m_pkShadow->GetTexture() : nullptr)
    {
        SetTreeTexture(node, shadow, true, 0, 5);
    }
    if (plane.refractionTexture)
    {
        // Refraction is optional, unlike reflection, without which Draw does not get this far.
        SetTreeTexture(node, plane.refractionTexture, true, 0, 3);
    }
}

void WaterSurface::SetShaderConstants(NiCamera& camera, bool underWater) const
{
    const WaterSettings& settings = WATERSETTINGS();
    const auto value = [&settings](WaterSettings::Value index) {
        return settings.GetCurrent(index);
    };
    NiShaderCreator::SetGlobalConstant("matBump", sizeof(m_kBumpMatrix), m_kBumpMatrix.data());
    SetEnvironmentConstant("WaterPowerVI", value(WaterSettings::IndependentPower));
    SetEnvironmentConstant("WaterGlossVI", value(WaterSettings::IndependentGloss));
    SetEnvironmentConstant("WaterPower", value(WaterSettings::Power));
    SetEnvironmentConstant("WaterGloss", value(WaterSettings::Gloss));
    SetEnvironmentConstant(
        "WaterAlpha", value(underWater ? WaterSettings::UnderwaterAlpha : WaterSettings::Alpha));
    // Without a mirror, or while it has no matrix, the constant is not sent and keeps its previous
    // value.
    if (const float* mirror = m_pkMirror ? m_pkMirror->GetCameraMatrix() : nullptr)
    {
        Matrix transposed;
        for (int row = 0; row < 4; ++row)
        {
            for (int column = 0; column < 4; ++column)
            {
                // Rows and columns change places: the entry at row 0, column 1 moves from index 1
                // to index 4.
                transposed[column * 4 + row] = mirror[row * 4 + column];
            }
        }
        NiShaderCreator::SetGlobalConstant("matWorldViewWater", sizeof(transposed),
                                           transposed.data());
    }
    SetEnvironmentConstant("EW_WATER_COLOR",
                           NiColorA(settings.color.r, settings.color.g, settings.color.b, 1.0f));
    // Direct3D's cull and fill modes: clockwise/wireframe 2, counter-clockwise/solid 3.
    SetEnvironmentConstant("EW_CULL_MODE", underWater ? 3 : 2);
    // The wireframe switch is read on each draw, so a change shows at once without rebuilding
    // anything.
    SetEnvironmentConstant("ENVIRONMENT_WATER_FILL_MODE", wireframe ? 2 : 3);
    SetEnvironmentConstant("SUN_LIGHT_DIRECTION_WS", SunDirection());
    SetEnvironmentConstant("SUN_LIGHT_AMBIENT", SunAmbientColor());
    SetEnvironmentConstant("SUN_LIGHT_DIFFUSE", SunDiffuseColor());
    // The water's highlight is the dimmed specular colour squared.
    const NiColorA specular = SunSpecularColor();
    // Squaring darkens weak light more than strong light: a channel of 0.5 becomes 0.25, while 1
    // stays 1.
    SetEnvironmentConstant(
        "SUN_LIGHT_SPECULAR",
        NiColorA(specular.r * specular.r, specular.g * specular.g, specular.b * specular.b, 1.0f));
    SetEnvironmentConstant("CAMERA_POS_WS", camera.GetWorldLocation());
    // The first two numbers are fixed; the third is game time in the same measure that turns the
    // bump matrix.
    SetEnvironmentConstant("WIND_AND_TIME", NiPoint3(0.4f, 0.7f, WaterGameTime()));
    const auto motion = [](const char* name, const WaterSettings::Motion& m) {
        const float data[2] = {m.x, m.y};
        NiShaderCreator::SetGlobalConstant(name, sizeof(data), data);
    };
    SetEnvironmentConstant("g_NormTLyr0Scale", value(WaterSettings::Norm1TexScale));
    // The motions come from the current settings, not the base ones, so edits made while running
    // take effect on the next draw.
    motion("g_NormTLyr0DirNSpeed", settings.currentMotion1);
    SetEnvironmentConstant("g_NormLyr0Factor", value(WaterSettings::Norm1Mix));
    SetEnvironmentConstant("g_NormTLyr1Scale", value(WaterSettings::Norm2TexScale));
    motion("g_NormTLyr1DirNSpeed", settings.currentMotion2);
    SetEnvironmentConstant("g_NormLyr1Factor", value(WaterSettings::Norm2Mix));
    SetEnvironmentConstant("g_ReflScale", value(WaterSettings::ReflectScale));
    SetEnvironmentConstant("g_RefractScale", value(WaterSettings::RefractScale));
    SetEnvironmentConstant("g_NormStrength", value(WaterSettings::BumpStrength));
    SetEnvironmentConstant("r0", value(WaterSettings::ReflectZero));
    SetEnvironmentConstant("r1", value(WaterSettings::ReflectOne));
}

void WaterSurface::Draw(const WaterPlaneDescription& plane, NiCamera* camera, bool underWater,
                        bool depthPass)
{
    // Reflection is required even for the depth pass, and a depth pass from below the surface
    // draws nothing.
    if (!camera || !plane.reflectionTexture || !m_spDrawnNode || (depthPass && underWater))
    {
        return;
    }
    if (m_bExternalNode)
    {
        // Only the height of an outside node follows the plane; its x, y and shape stay its own,
        // and the plane's centre and size are not used.
        NiPoint3 translate = m_spDrawnNode->GetTranslate();
        translate.z = plane.height;
        m_spDrawnNode->SetTranslate(translate);
        m_spDrawnNode->Update(0.0f, true);
    }
    else
    {
        UpdateGeometry(plane);
    }
    SetTextures(plane);
    // Must come before the constants, which send the matrix; the other way round the shader would
    // get the previous draw's rotation.
    UpdateBumpMatrix();
    SetShaderConstants(*camera, underWater);
    if (depthPass)
    {
        // The depth shader is attached for this one draw and replaced right after it, since other
        // draws do not attach a shader and would go on using it.
        AttachEnvironmentShader(m_spDrawnNode, SHADER_WATERDEPTH);
    }
    // Textures, constants and shader must all be in place by this call, and the usual shader may
    // return only after it.
    m_spDrawnNode->Cull(*camera);
    if (depthPass)
    {
        AttachEnvironmentShader(m_spDrawnNode, ReflectionShader());
    }
}
