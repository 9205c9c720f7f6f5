/*
 * Collects sprite quads into per-texture batches each frame and hands the filled batches to a
 * culler. Initialize builds the batches, and the Register methods file entries that remember which
 * batch a sprite belongs to. A frame then runs BeginFrame, the Add calls, Update and Draw, in that
 * order, because Update sets the bounds that culling relies on. The pick methods come after the
 * Add calls: they copy four vertices out of a batch into a separate quad, found by the first
 * vertex index that adding the quad gave.
 */
#include "graphicobjects/sprites/BillboardSystem.h"

#include "core/StringConvert.h"
#include "engine/main/geometry/NiTriShapeDynamicData.h"
#include "engine/main/math/MathHelpers.h"
#include "engine/main/math/NiMath.h"
#include "engine/main/properties/NiAlphaProperty.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/render/NiShaderCreator.h"
#include "engine/main/scene/NiCamera.h"
#include "graphicobjects/GraphicsCoreLink.h"
#include "graphicobjects/sprites/SpriteRepository.h"

#include <algorithm>
#include <cmath>

namespace {
// The batches' bound: a sphere this large around the camera is never culled.
constexpr float kBatchBoundRadius = 100000.0f;
// Changed arrays the renderer refreshes: positions, colours and texture
// coordinates of a batch; positions and texture coordinates of the pick quad.
constexpr uint16_t kBatchChanged = 0x2D;
constexpr uint16_t kPickQuadChanged = 0x09;
// Blending of source alpha over the target with alpha test "greater than 0";
// the pick quad tests without blending.
constexpr uint16_t kBlendedAlphaFlags = 0x12ED;
constexpr uint16_t kTestedAlphaFlags = 0x12EC;
constexpr uint32_t kApplyModulate = 2;
constexpr uint32_t kApplyReplace = 0;

// Puts the texture into shader-map slot 0 (shaders) or the base map (fixed
// function), clamped and unfiltered.
void PutTexture(NiTexturingProperty& texturing, NiTexture* texture, bool shaderMap)
{
    if (shaderMap)
    {
        texturing.PutShaderMap(0, new NiTexturingProperty::ShaderMap(texture, 0));
        return;
    }
    texturing.SetMap(
        NiTexturingProperty::BASE_INDEX,
        std::make_unique<NiTexturingProperty::Map>(texture, 0, NiTexturingProperty::CLAMP_S_CLAMP_T,
                                                   NiTexturingProperty::FILTER_NEAREST));
}

NiAlphaProperty* MakeAlpha(uint16_t flags)
{
    auto* alpha = new NiAlphaProperty;
    alpha->SetFlags(flags);
    // With the test "greater than 0", this reference drops only fully transparent pixels.
    alpha->SetTestRef(0);
    return alpha;
}

// The shape draws with its shader, or without one through the texturing's
// apply mode and an alpha property of the flags; then it is brought up to date.
void FinishShape(NiTriShape& shape, NiTexturingProperty& texturing, NiShader* shader,
                 uint32_t applyMode, uint16_t alphaFlags)
{
    if (shader)
    {
        NiShaderCreator::SetShader(&shape, shader);
    }
    else
    {
        texturing.SetApplyMode(applyMode);
        shape.AttachProperty(MakeAlpha(alphaFlags));
    }
    // Properties attached above take part in drawing only once the property states are refreshed,
    // so this comes last.
    shape.Update(0.0f);
    shape.RefreshPropertyStates();
}

float Clamped(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

NiPoint3 Unit(NiPoint3 vector)
{
    vector.Unitize();
    return vector;
}
} // namespace

BillboardSystem::BillboardSystem(const SpriteRepository& repository, GraphicsCoreLink& core)
    : m_kRepository(repository), m_kCore(core)
{
}

// Defined here because the header only declares NiTexturingProperty, and releasing
// m_spPickTexturing needs the full type.
BillboardSystem::~BillboardSystem() = default;

// Number 0 stands for a set without a shader and gives null. The number is written in either case,
// since a batch keeps it to find its shadow variant and to restore its shader later.
NiShader* BillboardSystem::ShaderOfSet(uint16_t set, int32_t& number) const
{
    number = m_kCore.GetShaderNumber(WStringToString(m_kRepository.GetSetShaderName(set)));
    return number ? m_kCore.GetShader(number) : nullptr;
}

// Starts from an empty list, so a second call rebuilds the batches instead of appending to them.
// Batches are stored in the repository's order: m_kBatches[set][texture] must match the set and
// texture indices held in the entries.
bool BillboardSystem::Initialize(NiShader* pickShader)
{
    m_kBatches.clear();
    for (uint16_t set = 0; set < m_kRepository.GetSetCount(); ++set)
    {
        // A set without textures still gets its empty list, which keeps the later sets at their
        // own index.
        auto& batches = m_kBatches.emplace_back();
        for (uint16_t texture = 0; texture < m_kRepository.GetSetTextureCount(set); ++texture)
        {
            auto batch = std::make_unique<BillboardBatch>(set, texture);
            NiTriShape* shape = batch->GetShape();
            auto* texturing = new NiTexturingProperty;
            shape->AttachProperty(texturing);
            int32_t number = 0;
            // The shader is looked up before the texture is placed, because its presence decides
            // whether the texture goes to the shader map or the base map.
            NiShader* shader = ShaderOfSet(set, number);
            batch->SetShader(number);
            PutTexture(*texturing, m_kRepository.GetSetTexture(set, texture), shader != nullptr);
            FinishShape(*shape, *texturing, shader, kApplyModulate, kBlendedAlphaFlags);
            batches.push_back(std::move(batch));
        }
    }

    auto triangles = std::make_unique<uint16_t[]>(6);
    const uint16_t corners[6] = {0, 1, 2, 0, 2, 3};
    std::copy(std::begin(corners), std::end(corners), triangles.get());
    // Unlike a batch, the pick quad has no colours and starts with its 4 vertices and 2 triangles
    // active, since it holds exactly one quad at all times.
    auto* data = new NiTriShapeDynamicData(4, std::make_unique<NiPoint3[]>(4), nullptr, nullptr,
                                           std::make_unique<NiTexCoordPair[]>(4), 1, 0, 2,
                                           std::move(triangles), 4, 2);
    data->SetConsistency(NiGeometryData::VOLATILE);
    m_spPickQuad = new NiTriShape(data);
    m_spPickTexturing = new NiTexturingProperty;
    m_spPickQuad->AttachProperty(m_spPickTexturing);
    FinishShape(*m_spPickQuad, *m_spPickTexturing, pickShader, kApplyReplace, kTestedAlphaFlags);
    return true;
}

// The member pointer names the field that receives the sprite's size; null leaves the size at 0.
// An unknown sprite leaves the entry as it was.
bool BillboardSystem::MakeEntry(const WString& name, const WString& folder, float Entry::*size,
                                Entry& entry)
{
    uint16_t sprite = 0;
    if (!m_kRepository.FindSprite(name, folder, sprite))
    {
        return false;
    }
    const SpriteInfo* info = m_kRepository.GetSpriteInfo(sprite);
    // Set and texture are copied from the sprite's info so that adding a quad finds its batch by
    // index alone.
    entry = Entry{sprite, 0, info->setidx, info->texidx, 0.0f};
    if (size)
    {
        entry.*size = m_kRepository.GetSpriteSize(sprite);
    }
    return true;
}

bool BillboardSystem::RegisterObjectSprite(uint32_t key, const WString& name, const WString& folder)
{
    Entry entry;
    // A failed lookup returns before the map is touched, so an entry already filed under the key
    // survives.
    if (!MakeEntry(name, folder, &Entry::size, entry))
    {
        return false;
    }
    m_kObjectMap[key] = entry;
    return true;
}

void BillboardSystem::RemoveObjectEntry(uint32_t key)
{
    m_kObjectMap.erase(key);
}

void BillboardSystem::ClearObjectEntries()
{
    m_kObjectMap.clear();
}

uint16_t BillboardSystem::RegisterSprite(const WString& name, const WString& folder)
{
    Entry entry;
    if (!MakeEntry(name, folder, nullptr, entry))
    {
        return kNoSprite;
    }
    // An existing entry is kept, so registering a sprite twice does not reset its lastQuad. No
    // size is stored because AddOrientedBillboard is given the width and height.
    m_kSpriteMap.try_emplace(entry.sprite, entry);
    return entry.sprite;
}

// Null for a set or texture out of range; the set is tested first because the second test indexes
// with it.
const BillboardBatch* BillboardSystem::GetBatch(uint16_t set, uint16_t texture) const
{
    return set < m_kBatches.size() && texture < m_kBatches[set].size()
               ? m_kBatches[set][texture].get()
               : nullptr;
}

BillboardBatch* BillboardSystem::BatchOf(const Entry& entry) const
{
    // The cast is valid because the batches are held through pointers to non-const objects;
    // GetBatch adds the const only for outside callers.
    return const_cast<BillboardBatch*>(GetBatch(entry.set, entry.texture));
}

// Has to run before the first quad of a frame, or the new quads would be appended to those of the
// previous one until the batches are full.
void BillboardSystem::BeginFrame()
{
    for (auto& batches : m_kBatches)
    {
        for (auto& batch : batches)
        {
            batch->Clear();
        }
    }
}

// Gives -1 when the entry has no batch, the repository has no cell for the stage, or the batch is
// full; lastQuad then keeps its earlier value.
int32_t BillboardSystem::AddQuad(Entry& entry, const NiPoint3 (&corners)[4], uint32_t stage,
                                 const NiColorA& color)
{
    BillboardBatch* batch = BatchOf(entry);
    float uMin = 0.0f;
    float vMin = 0.0f;
    float uMax = 0.0f;
    float vMax = 0.0f;
    if (!batch || !m_kRepository.GetSpriteTexCoords(entry.sprite, stage, uMin, vMin, uMax, vMax))
    {
        return -1;
    }
    const int32_t first = batch->AddQuad(corners, color, uMin, vMin, uMax, vMax);
    if (first >= 0)
    {
        // Holds the first vertex of the quad. The highest possible value is 2047 * 4 = 8188, so it
        // fits and never equals kNoSprite.
        entry.lastQuad = uint16_t(first);
    }
    return first;
}

void BillboardSystem::AddUprightBillboard(const NiPoint3& facing, uint32_t key,
                                          const NiPoint3& position, uint32_t stage,
                                          const NiColorA& color)
{
    const auto found = m_kObjectMap.find(key);
    if (found == m_kObjectMap.end())
    {
        return;
    }
    Entry& entry = found->second;
    // Only x and y are used, so a facing point above or below the position does not tilt the quad.
    const float yaw = SafeAtan2(facing.x - position.x, facing.y - position.y);
    // Half the width, across the direction to the facing point: the rotation
    // about z by yaw - pi/2 applied to (-size / 2, 0, 0).
    const float angle = yaw - NI_HALF_PI;
    const float half = -entry.size / 2.0f;
    const NiPoint3 across(std::cos(angle) * half, -std::sin(angle) * half, 0.0f);
    // The quad is a square standing on the position: size 40 puts the bottom corners 20 to either
    // side and the top corners 40 above them.
    const NiPoint3 up(0.0f, 0.0f, entry.size);
    const NiPoint3 left = position + across;
    const NiPoint3 right = position - across;
    AddQuad(entry, {left, right, right + up, left + up}, stage, color);
}

// Returns without adding anything for a sprite that was not registered, or when a camera-facing
// quad is asked for without a current camera. Light rays need no camera. The cell is that of stage
// 0 in both cases.
void BillboardSystem::AddOrientedBillboard(const NiPoint3& position, uint16_t sprite, float width,
                                           float height, const NiPoint3& reference,
                                           const NiColorA& color, bool lightRay, uint16_t* quad)
{
    const auto found = m_kSpriteMap.find(sprite);
    if (found == m_kSpriteMap.end())
    {
        return;
    }
    NiPoint3 side;
    NiPoint3 up;
    if (lightRay)
    {
        const NiPoint3 sun = m_kCore.GetSun().direction;
        // Leans the vertical against a quarter of the sun's horizontal direction: (0.8, 0, -0.6)
        // gives (-0.2, 0, 1) before it is made unit length. The sun's z has no influence.
        up = Unit(NiPoint3(-0.25f * sun.x, -0.25f * sun.y, 1.0f));
        // At right angles to both the ray and the line from the reference point. Making it unit
        // length keeps the width independent of the distance to that point.
        side = Unit((position - reference).Cross(up));
    }
    else
    {
        const NiCamera* camera = m_kCore.GetCurrentCamera();
        if (!camera)
        {
            return;
        }
        side = camera->GetWorldRightVector();
        up = camera->GetWorldUpVector();
    }
    // The position is the middle of the bottom edge, not the centre: width 6 reaches 3 to either
    // side, and the height is added upward only.
    const NiPoint3 left = position - side * (width / 2.0f);
    const NiPoint3 right = position + side * (width / 2.0f);
    const int32_t first =
        AddQuad(found->second, {left, right, right + up * height, left + up * height}, 0, color);
    // Without a new quad the caller's value stays untouched. A caller that sets it to kNoSprite
    // beforehand can pass it on to DrawPickQuadOfSprite, which then draws nothing.
    if (first >= 0 && quad)
    {
        *quad = uint16_t(first);
    }
}

void BillboardSystem::Update(const NiCamera& camera)
{
    for (auto& batches : m_kBatches)
    {
        for (auto& batch : batches)
        {
            NiTriShapeDynamicData* data = batch->GetData();
            // An empty batch has nothing to refresh, and Draw skips it by the same test.
            if (data->GetActiveTriangleCount() == 0)
            {
                continue;
            }
            data->MarkAsChanged(kBatchChanged);
            // Set before the shape's update, which derives the world bound from it. The vertices
            // are already world positions and the shape has no transform of its own, so the
            // camera's world location can serve as the centre.
            data->SetBound(NiSphereBound(camera.GetWorldLocation(), kBatchBoundRadius));
            batch->GetShape()->Update(0.0f);
        }
    }
}

// Sets the light colour once for all batches, then passes the filled batches of matching sets to
// the culler.
void BillboardSystem::Draw(NiCamera& culler, int32_t setType, bool shadow)
{
    const GraphicsCoreLink::Sun sun = m_kCore.GetSun();
    // Ambient 0.4 and diffuse 0.8 give 0.6 at dimmer 0.5; at dimmer 1 the sum 1.2 is held at 1.
    const float light[4] = {Clamped((sun.ambient.r + sun.diffuse.r) * sun.dimmer),
                            Clamped((sun.ambient.g + sun.diffuse.g) * sun.dimmer),
                            Clamped((sun.ambient.b + sun.diffuse.b) * sun.dimmer), 1.0f};
    m_kCore.SetGlobalConstant("LIGHT_COLOR", sizeof(light), light);
    for (uint16_t set = 0; set < m_kBatches.size(); ++set)
    {
        if (m_kRepository.GetSetType(set) != setType)
        {
            continue;
        }
        for (auto& batch : m_kBatches[set])
        {
            NiTriShape* shape = batch->GetShape();
            if (batch->GetData()->GetActiveTriangleCount() == 0)
            {
                continue;
            }
            if (!shadow)
            {
                shape->Cull(culler);
                continue;
            }
            // Variant 0 means the shader has no shadow version; such a batch is left out of the
            // shadow pass.
            const int32_t variant = m_kCore.ShadowVariantOf(batch->GetShader());
            NiShader* shadowShader = variant ? m_kCore.GetShader(variant) : nullptr;
            if (!shadowShader)
            {
                continue;
            }
            // The shadow shader is on the shape only around the Cull call. The batch still stores
            // the number of its normal shader, which is put back so that the next ordinary pass
            // draws with it.
            NiShaderCreator::SetShader(shape, shadowShader);
            shape->Cull(culler);
            NiShaderCreator::SetShader(shape, m_kCore.GetShader(batch->GetShader()));
        }
    }
}

// Uses the quad most recently recorded for the key; a key without an entry draws nothing.
void BillboardSystem::DrawPickQuad(uint32_t key, NiCamera& culler)
{
    const auto found = m_kObjectMap.find(key);
    if (found != m_kObjectMap.end())
    {
        DrawPick(found->second, found->second.lastQuad, culler);
    }
}

// The caller passes the vertex index because many billboards can share one sprite, while the entry
// remembers only the last of them.
void BillboardSystem::DrawPickQuadOfSprite(NiCamera& culler, uint16_t firstVertex, uint16_t sprite)
{
    const auto found = m_kSpriteMap.find(sprite);
    if (found != m_kSpriteMap.end() && firstVertex != kNoSprite)
    {
        DrawPick(found->second, firstVertex, culler);
    }
}

void BillboardSystem::DrawPick(const Entry& entry, uint16_t firstVertex, NiCamera& culler)
{
    const BillboardBatch* batch = BatchOf(entry);
    // Only a quad of this frame: vertices past the active ones are stale.
    if (!batch || !m_spPickQuad || firstVertex + 4 > batch->GetData()->GetActiveVertexCount())
    {
        return;
    }
    // One quad serves all sprites, so the texture, vertices and coordinates are replaced for each
    // pick.
    PutTexture(*m_spPickTexturing, m_kRepository.GetSpriteTexture(entry.sprite), true);
    auto* data = static_cast<NiTriShapeDynamicData*>(m_spPickQuad->GetData());
    const NiPoint3* source = batch->GetData()->GetVertices() + firstVertex;
    std::copy(source, source + 4, data->GetVertices());
    // Vertices 0 and 2 are opposite corners, so their midpoint is the centre and half their
    // distance the radius: a 6 by 8 quad gets radius 5.
    const NiPoint3 centre = (source[0] + source[2]) * 0.5f;
    data->SetBound(NiSphereBound(centre, (source[0] - source[2]).Length() / 2.0f));
    float uMin = 0.0f;
    float vMin = 0.0f;
    float uMax = 0.0f;
    float vMax = 0.0f;
    m_kRepository.GetSpriteTexCoords(entry.sprite, 0, uMin, vMin, uMax, vMax);
    const NiTexCoordPair cell[4] = {{uMin, vMax}, {uMax, vMax}, {uMax, vMin}, {uMin, vMin}};
    std::copy(std::begin(cell), std::end(cell), data->GetTextures());
    // The new bound and texture have to reach the shape before it is culled, and the arrays have
    // to be marked so that the renderer takes over the copied data.
    m_spPickQuad->Update(0.0f);
    m_spPickQuad->RefreshPropertyStates();
    data->MarkAsChanged(kPickQuadChanged);
    m_spPickQuad->Cull(culler);
}

// Looks the shader number up again for each batch, since Draw uses the stored one. Batches whose
// set has no shader are left alone and do not make the result false.
bool BillboardSystem::ReapplyShaders()
{
    bool all = true;
    for (uint16_t set = 0; set < m_kBatches.size(); ++set)
    {
        for (auto& batch : m_kBatches[set])
        {
            int32_t number = 0;
            if (NiShader* shader = ShaderOfSet(set, number))
            {
                batch->SetShader(number);
                // The call stands before "&& all" so that one failure does not stop the remaining
                // batches from getting their shader.
                all = NiShaderCreator::SetShader(batch->GetShape(), shader) && all;
            }
        }
    }
    return all;
}

// An estimate from fixed sizes per element, without the batches' vertex arrays. With 10 object
// entries, 5 sprites, 3 batches and 2 sets it gives 56 + 240 + 110 + 132 + 24 = 562.
uint32_t BillboardSystem::GetMemoryUsage() const
{
    uint32_t batches = 0;
    for (const auto& set : m_kBatches)
    {
        batches += uint32_t(set.size());
    }
    return 56 + 24 * uint32_t(m_kObjectMap.size()) + 22 * uint32_t(m_kSpriteMap.size()) +
           44 * batches + 12 * uint32_t(m_kBatches.size());
}
