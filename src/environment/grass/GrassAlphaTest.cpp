/*
 * Splits the terrain into square nodes, each with its own shape and blades, and lowers distant
 * grass instead of making it transparent. Initialize generates the blades; Update measures each
 * node's distance, tests it against the view and rewrites the vertices of visible nodes that need
 * it. CellsChanged leaves a dirty mark for Update to pick up. Draw batches the visible nodes that
 * have vertices. Sway is not written into the positions but handed on through the normals and
 * shader constants.
 */
#include "environment/grass/GrassAlphaTest.h"

#include "ai/AITime.h"
#include "ai/terrain/TerrainImpl.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "app/events/EventSystem.h"
#include "engine/main/geometry/NiTriShapeDynamicData.h"
#include "engine/main/math/NiSphereBound.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "environment/EnvironmentShading.h"
#include "graphicobjects/SceneGraphHelpers.h"
#include "graphicobjects/data/InstalledGraphicData.h"
#include "graphicobjects/data/TextureUtilities.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

namespace {

// Changed-mask bits: positions, normals, texture coordinates and bound.
constexpr uint16_t kNodeVertexChanges = 0x0001 | 0x0002 | 0x0008 | 0x0010;

bool NodeInView(const GrassAlphaTest::Node& node, const NiCamera& camera)
{
    NiPlaneEq planes[6];
    for (uint32_t i = 0; i < 6; ++i)
    {
        planes[i] = camera.GetFrustumPlane(i);
    }
    return SphereInsideSidePlanes(NiSphereBound(node.centre, node.radius), planes);
}

} // namespace

GrassAlphaTest::~GrassAlphaTest()
{
    Release();
}

bool GrassAlphaTest::Initialize(uint32_t cellCount)
{
    Release();
    if (!Load(cellCount))
    {
        return false;
    }
    const uint32_t side = m_kSettings.cellsPerNodeSide;
    const uint64_t quads = QuadsPerNode(side, m_kSettings.density);
    if (4 * quads >= kMaxNodeVertices)
    {
        ReleaseAtlas();
        return false;
    }
    const int32_t n = m_kTerrain.GetVerticesPerSide();
    // Rounds up so that the last cells get a node too: 10 cells a side in nodes of 4 give (10 + 3)
    // / 4 = 3, the third covering just 2.
    const int32_t nodesPerSide = static_cast<int32_t>((uint32_t(n) + side - 1) / side);
    if (quads > 0)
    {
        m_kNodes.reserve(size_t(nodesPerSide) * size_t(nodesPerSide));
        for (int32_t row = 0; row < nodesPerSide; ++row)
        {
            for (int32_t column = 0; column < nodesPerSide; ++column)
            {
                BuildNode(row, column, static_cast<uint32_t>(quads));
            }
        }
    }
    m_bLoaded = true;
    return true;
}

void GrassAlphaTest::BuildNode(int32_t row, int32_t column, uint32_t quads)
{
    const int32_t side = static_cast<int32_t>(m_kSettings.cellsPerNodeSide);
    const int32_t n = m_kTerrain.GetVerticesPerSide();
    const float size = m_kTerrain.GetCellSize();
    Node& node = m_kNodes.emplace_back();
    // With side 4 and cell size 100, node column 1 covers x from 400 to 700 and is centred at (4 +
    // 2) * 100 = 600. The radius, 1.414 * 2 * 100 = 283, reaches the farthest corner.
    const float x = static_cast<float>(side * column + side / 2) * size;
    const float y = static_cast<float>(side * row + side / 2) * size;
    node.centre = NiPoint3(x, y, m_kTerrain.GetHeight(x, y, true));
    node.radius = std::numbers::sqrt2_v<float> * static_cast<float>(side / 2) * size;
    node.blades.reserve(size_t(quads));
    for (int32_t r = side * row; r < side * (row + 1) && r < n; ++r)
    {
        for (int32_t c = side * column; c < side * (column + 1) && c < n; ++c)
        {
            GenerateBlades(c + r * n, node.blades, true);
        }
    }
    node.shape = MakeQuadShape(quads, true, SHADER_ANIMATEDGRASS);
    node.shape->GetModelData()->SetBound(NiSphereBound(node.centre, node.radius));
    RefreshEnvironmentPiece(*node.shape);
}

// The nodes go in any case, the atlas just when loading was completed; Initialize lets go of it
// itself when a node would need too many vertices.
void GrassAlphaTest::Release()
{
    m_kNodes.clear();
    if (m_bLoaded)
    {
        ReleaseAtlas();
    }
}

void GrassAlphaTest::AttachShader(EShader shader)
{
    for (Node& node : m_kNodes)
    {
        AttachEnvironmentShader(node.shape, shader);
    }
}

bool GrassAlphaTest::ReapplyShaders()
{
    AttachShader(SHADER_ANIMATEDGRASS);
    for (Node& node : m_kNodes)
    {
        ReleaseTreeRendererData(node.shape);
    }
    return true;
}

// The cell set is ignored and every node is marked. Surfaces count as well as heights, since the
// choice of cells that have grass stays in the vertices until a rebuild.
bool GrassAlphaTest::CellsChanged(int32_t kind, const std::set<int32_t>&)
{
    if (kind == kSurfacesChanged || kind == kHeightsChanged)
    {
        for (Node& node : m_kNodes)
        {
            node.dirty = true;
        }
    }
    return true;
}

bool GrassAlphaTest::SetShadowGeneration(bool on)
{
    if (on != m_bShadowGeneration && !m_kNodes.empty())
    {
        AttachShader(on ? SHADER_SHADOWMAPGENERATION_ANIMATEDGRASS : SHADER_ANIMATEDGRASS);
        m_bShadowGeneration = on;
    }
    return true;
}

bool GrassAlphaTest::Update(NiCamera* camera, float)
{
    if (!camera || m_kNodes.empty())
    {
        return false;
    }
    const float start = FadeStart();
    const float hide = HideDistance();
    const NiPoint3& eye = camera->GetWorldLocation();
    for (Node& node : m_kNodes)
    {
        const float d = (eye - node.centre).Length();
        const bool changed = d != node.distance || node.dirty;
        node.distance = d;
        node.visible = d < hide && NodeInView(node, *camera);
        if (!node.visible)
        {
            // The dirty mark is left standing, so the change is still applied when the node comes
            // back into view.
            node.full = false;
            continue;
        }
        float fade = 1.0f;
        if (d > start)
        {
            fade = Fade(d);
            node.full = false;
        }
        // Beyond the fade start, full is cleared on each pass, so the height follows the distance;
        // nearer, a full node is left alone until it is dirty. A camera at rest leaves the
        // distance equal and rebuilds just dirty nodes.
        if ((!node.full || node.dirty) && changed)
        {
            node.full = true;
            node.dirty = false;
            RebuildVertices(node, fade);
        }
    }
    return true;
}

void GrassAlphaTest::RebuildVertices(Node& node, float fade)
{
    auto& data = static_cast<NiTriShapeDynamicData&>(*node.shape->GetModelData());
    NiPoint3* positions = data.GetVertices();
    NiPoint3* normals = data.GetNormals();
    NiTexCoordPair* coordinates = data.GetTextures();
    uint32_t v = 0;
    float highest = -FLT_MAX;
    for (GrassBlade& blade : node.blades)
    {
        // Blades are generated once, so cells without grass or under snow are left out at each
        // rebuild and the remaining quads packed without gaps.
        if (!CellHasGrass(blade.cell) || SnowCovers(blade.cell))
        {
            continue;
        }
        PlaceOnGround(blade);
        WriteQuad(blade, fade * HeightScale(blade.cell), positions + v, coordinates + v);
        const float top = static_cast<float>(blade.phase + 1) * 0.125f;
        for (uint32_t corner = 0; corner < 4; ++corner)
        {
            // These are not surface directions: x and y hold the sway, z is 0 at the base and
            // (phase + 1) / 8 at the top, from 0.125 for phase 0 to 1 for phase 7.
            normals[v + corner] = NiPoint3(blade.swayX, blade.swayY, corner < 2 ? 0.0f : top);
        }
        highest = std::max(highest, blade.start.z);
        v += 4;
    }
    data.SetActiveVertexCount(static_cast<uint16_t>(v));
    data.SetActiveTriangleCount(static_cast<uint16_t>(v / 2));
    // The counts are set before this return so that Draw skips the empty node; going on would move
    // its centre to -FLT_MAX.
    if (v == 0)
    {
        return;
    }
    node.centre.z = highest;
    data.SetBound(NiSphereBound(node.centre, node.radius));
    data.MarkAsChanged(kNodeVertexChanges);
    node.shape->Update(0.0f, true);
}

void GrassAlphaTest::Draw(NiCamera&, bool shadows)
{
    if (m_kNodes.empty())
    {
        return;
    }
    SetLightConstants(false);
    const float now = static_cast<float>(AITIME().GetCount()) * EVENTSYSTEM().GetTimerInterval();
    const float wind = AIWEATHERSYSTEM().wind;
    // Adds up scaled steps instead of scaling the whole time: at time 1000, a wind rising from 0
    // to 0.1 would make the latter jump by 100. A clock that runs backwards adds nothing.
    m_fWindTime += (wind + 1.0f) * std::max(0.0f, now - m_fLastTime);
    m_fLastTime = now;
    SetEnvironmentConstant("TIME", m_fWindTime);
    SetEnvironmentConstant("WIND", wind);

    NiTexturePtr shadow = ShadowTexture(shadows);
    if (!shadow)
    {
        shadow = DefaultGraphicTexture(1, u"Source\\GrassAlphaTest", __LINE__).Get();
    }
    auto* renderer = GetCurrentDX9Renderer();
    bool batching = false;
    for (Node& node : m_kNodes)
    {
        if (!node.visible || node.shape->GetModelData()->GetActiveVertexCount() == 0)
        {
            continue;
        }
        SetTreeTexture(node.shape, shadow, true, 0, 5);
        if (!renderer)
        {
            continue;
        }
        // Opened at the first node to be drawn, whose property state serves the whole batch; with
        // no such node, no batch is begun or ended.
        if (!batching)
        {
            renderer->BeginBatch(node.shape->GetPropertyState(), nullptr);
            batching = true;
        }
        renderer->BatchShape(node.shape);
    }
    if (batching)
    {
        renderer->EndBatch();
    }
}
