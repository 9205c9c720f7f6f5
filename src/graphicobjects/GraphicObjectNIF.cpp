/*
 * Builds and updates a graphic object whose model is taken from the graphic data registry. Build
 * copies or clones the registry's model, gathers its geometry and level-of-detail nodes, and picks
 * a shader. Setters then raise update bits, and Update consumes them in a fixed order: distances,
 * level, decay, deformation, placement, tree update. Fences and flight paths are deformed by
 * reading the registry's vertices and writing this object's own, paired by their place in the
 * geometry lists. A deformation raises the transform bit, so it has to run before the root is
 * placed.
 */
#include "graphicobjects/GraphicObjectNIF.h"

#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/geometry/NiGeometryData.h"
#include "engine/main/object/NiCloneContext.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/lod/NiLODNode.h"
#include "engine/main/scene/lod/NiRangeLODData.h"
#include "engine/main/stream/NiSceneStream.h"
#include "graphicobjects/SceneGraphHelpers.h"
#include "graphicobjects/data/GraphicDataEntry.h"
#include "graphicobjects/data/InstalledGraphicData.h"
#include "graphicobjects/paths/SplinePathManager.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

namespace {
// Goes to InstalledGraphicData together with the line number; both calls test the result for null
// before using it.
constexpr char16_t GraphicObjectNIFSource[] = u"Source\\GraphicObjectNIF";
constexpr int32_t StandardShaderNIF = 11;
constexpr int32_t StandardNoTexShader = 12;
// An end rotation this close to a right angle would shear without bound.
constexpr float ShearLimit = 0.4f;

// Texturing properties and level-of-detail nodes in depth-first walk order.
struct ModelParts
{
    std::vector<NiTexturingProperty*> texturing;
    std::vector<NiLODNode*> lodNodes;
};

// Visits a parent before its children and goes through every child of a level-of-detail node, not
// just the one showing. CopyModel relies on this order being the same for a model and its copy.
// Empty child slots arrive here as null and end the recursion.
void CollectModelParts(NiAVObject* object, ModelParts& parts)
{
    if (!object)
    {
        return;
    }
    if (auto* texturing =
            static_cast<NiTexturingProperty*>(object->GetProperty(NiProperty::TEXTURING)))
    {
        parts.texturing.push_back(texturing);
    }
    if (auto* lod = NiDynamicCast<NiLODNode>(object))
    {
        parts.lodNodes.push_back(lod);
    }
    if (auto* node = NiDynamicCast<NiNode>(object))
    {
        for (uint32_t i = 0; i < node->GetArrayCount(); ++i)
        {
            CollectModelParts(node->GetAt(i), parts);
        }
    }
}

NiTexture* BaseTextureOfProperty(const NiTexturingProperty* texturing)
{
    // The map count is tested first because a property may hold fewer maps than the base index
    // needs.
    const NiTexturingProperty::Map* map =
        texturing && texturing->GetMapCount() > NiTexturingProperty::BASE_INDEX
            ? texturing->GetMap(NiTexturingProperty::BASE_INDEX)
            : nullptr;
    return map ? map->m_spTexture.Get() : nullptr;
}

NiRangeLODData* RangeDataOf(NiAVObject* node)
{
    // The unchecked cast holds only for lists of level-of-detail nodes; Build fills the list from
    // the nodes that passed the dynamic cast in CollectModelParts.
    auto* lod = static_cast<NiLODNode*>(node);
    return NiDynamicCast<NiRangeLODData>(lod->GetLODData());
}

// The part of the value after its truncation toward zero.
float Fraction(float value)
{
    // The sign is kept: 3.4 gives 0.4 and -3.4 gives -0.4.
    return value - std::trunc(value);
}

// Turns an end angle into the slope used by BendFence. An angle of 1.0 is 0.57 away from a right
// angle and gives about 1.56; 1.3 is only 0.27 away and gives 0, a straight end. With the limit at
// 0.4 the slope stays below about 2.37 in size.
float ShearTangent(float angle)
{
    const float fromRightAngle = std::fabs(std::fabs(angle) - std::numbers::pi_v<float> / 2.0f);
    return angle != 0.0f && fromRightAngle > ShearLimit ? std::tan(angle) : 0.0f;
}

bool HasTextureCoordinates(const NiGeometryData& data)
{
    // Both the set count and the array are tested, since callers index the array directly.
    return data.GetTextureSets() > 0 && data.GetTextures();
}
} // namespace

GraphicObjectNIF::GraphicObjectNIF(const WString& cast, const WString& name)
    : GraphicObject(cast, name)
{
}

// Only the parameter and the object's own textures count here; the name, cast and node are
// ignored.
int32_t GraphicObjectNIF::ChooseShader(const WString&, const WString&, const WString& parameter,
                                       NiAVObject*)
{
    return ChooseShaderFromTextures(parameter);
}

// Bending rewrites every vertex, so a bit is raised only when an angle of that end really changes.
// The end bits alone are enough to make the next Update call BendFence.
void GraphicObjectNIF::SetEndRotations(float front, float back, float frontY, float backY)
{
    if (front != m_fFrontRotation || frontY != m_fFrontYRotation)
    {
        m_fFrontRotation = front;
        m_fFrontYRotation = frontY;
        RaiseUpdateBits(UPDATE_FRONT_END);
    }
    if (back != m_fBackRotation || backY != m_fBackYRotation)
    {
        m_fBackRotation = back;
        m_fBackYRotation = backY;
        RaiseUpdateBits(UPDATE_BACK_END);
    }
}

// ---------------------------------------------------------------------------
// Building

bool GraphicObjectNIF::CopyModel(GraphicDataEntry& entry, NiAVObject* source)
{
    if (m_uiState & STATE_COPY)
    {
        GraphicDataLink* data = InstalledGraphicData(GraphicObjectNIFSource, __LINE__);
        if (!data)
        {
            return false;
        }
        data->BeginLoad(GetCast(), entry.GetCastRootIndex());
        NiObjectPtr copy = source->CreateDeepCopy();
        // The load is closed before the result is looked at, so a failed copy does not leave it
        // open.
        data->EndLoad();
        SetRoot(NiDynamicCast<NiAVObject>(copy.Get()));
        if (!GetRoot())
        {
            return false;
        }
        // The copy owns its geometry but shares the registry's textures.
        ModelParts sourceParts;
        ModelParts copyParts;
        CollectModelParts(source, sourceParts);
        CollectModelParts(GetRoot(), copyParts);
        // Properties are matched by their position in the walk. If the counts differ the positions
        // no longer correspond, and the copy keeps the textures it came with.
        if (sourceParts.texturing.size() == copyParts.texturing.size())
        {
            for (size_t i = 0; i < copyParts.texturing.size(); ++i)
            {
                if (NiTexture* texture = BaseTextureOfProperty(sourceParts.texturing[i]))
                {
                    copyParts.texturing[i]->SetFirstArrayRef(texture);
                }
            }
        }
        return true;
    }
    NiCloneContext context;
    // Node names stay unchanged in the clone, so lookups by name find the same nodes as in the
    // source.
    context.m_eNameCopyMode = NiCloneContext::COPY_EXACT;
    NiObjectPtr clone = source->Clone(context);
    SetRoot(NiDynamicCast<NiAVObject>(clone.Get()));
    return GetRoot() != nullptr;
}

// Returns false without a usable first root or when the copy fails, before any geometry is
// gathered. The root must be set by CopyModel first, because all later steps walk this object's
// tree and not the registry's.
bool GraphicObjectNIF::Build(GraphicDataEntry* entry, const WString& parameter)
{
    NiSceneStream* stream = entry ? entry->GetSceneStream() : nullptr;
    NiAVObjectPtr source = stream && stream->GetRootCount() > 0
                               ? NiDynamicCast<NiAVObject>(stream->GetRootAt(0))
                               : nullptr;
    if (!source || !CopyModel(*entry, source))
    {
        return false;
    }
    CollectGeometry();
    ModelParts parts;
    CollectModelParts(GetRoot(), parts);
    LodNodes().assign(parts.lodNodes.begin(), parts.lodNodes.end());
    for (NiLODNode* node : parts.lodNodes)
    {
        if (auto* data = NiDynamicCast<NiRangeLODData>(node->GetLODData()))
        {
            SetLODRanges(*data);
        }
        // The object selects the levels itself.
        node->SetLODActive(false);
    }
    m_afRowOffsets = {0.0f, 0.0f, 0.0f};
    std::vector<NiGeometry*> shown;
    CollectShownGeometry(GetRoot(), shown);
    const bool fence = (m_uiState & STATE_FENCE) != 0;
    if (fence || (m_uiState & STATE_FLIGHT_PATH))
    {
        for (NiGeometry* geometry : shown)
        {
            // BendFence and BendFlightPath rewrite these vertices while the object lives, so the
            // data must be marked as changeable.
            if (NiGeometryData* data = geometry->GetModelData())
            {
                data->SetConsistency(NiGeometryData::MUTABLE);
            }
        }
    }
    if (fence)
    {
        // The first texturing property in walk order gives the size for the whole fence.
        NiTexture* texture =
            parts.texturing.empty() ? nullptr : BaseTextureOfProperty(parts.texturing.front());
        // A texture of unknown size (0) counts as 1, so rows never divide by zero.
        const uint32_t width = texture ? texture->GetWidth() : 0;
        const uint32_t height = texture ? texture->GetHeight() : 0;
        m_fTextureWidth = width ? static_cast<float>(width) : 1.0f;
        m_fTextureHeight = height ? static_cast<float>(height) : 1.0f;
        // Offsets are in texels; ApplyFenceRow divides them by the texture height. At a height of
        // 1024, 256 becomes a shift of 0.25 in v.
        m_afRowOffsets[1] = 256.0f;
        m_afRowOffsets[2] = 256.0f;
    }
    int32_t shader = ChooseShader(GetName(), GetCast(), parameter, GetRoot());
    // Only the standard shader is swapped; any other choice stands. A model with no shown geometry
    // also ends up here, as none_of is true for an empty list.
    if (shader == StandardShaderNIF &&
        std::none_of(shown.begin(), shown.end(), [](const NiGeometry* geometry) {
            return geometry->GetModelData() && HasTextureCoordinates(*geometry->GetModelData());
        }))
    {
        shader = StandardNoTexShader;
    }
    SetShaderId(shader);
    InitDefaultShaderMaps(GetRoot(), false);
    // The first Update needs these bits to place the root. UPDATE_TRANSFORM also triggers the
    // first bend of a fence or flight path.
    RaiseUpdateBits(UPDATE_TRANSFORM | UPDATE_WORLD | UPDATE_EFFECTS | UPDATE_PROPERTIES);
    return true;
}

// Spreads the object's distances over the model's ranges, nearest range first. With four ranges,
// near 10, far 50, hide 100 and no larger far value in the model, the step is (50 - 10) / 2 = 20
// and the ranges become 0-10, 10-30, 30-50 and 50-100.
void GraphicObjectNIF::SetLODRanges(NiRangeLODData& data)
{
    const uint32_t count = data.GetNumRanges();
    SetLodCount(static_cast<int32_t>(count));
    if (count == 0)
    {
        return;
    }
    // Ranges may be stored in any order, so their indices are sorted by near distance. Equal
    // distances keep index order, which makes the result repeatable.
    std::vector<std::pair<float, uint32_t>> byNear;
    float largestFar = -FLT_MAX;
    for (uint32_t i = 0; i < count; ++i)
    {
        byNear.emplace_back(data.GetRange(i).m_fNear, i);
        largestFar = std::max(largestFar, data.GetRange(i).m_fFar);
    }
    std::stable_sort(byNear.begin(), byNear.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const float hide = GetHideDistance();
    // Clamping far to hide and then near to far keeps every range from running backwards. Near 60,
    // far 50 and hide 40 give 40 for both.
    const float far = std::min(GetFarDistance(), hide);
    const float near = std::min(GetNearDistance(), far);
    // The last range reaches at least as far as the largest far value already in the data, even
    // when the hide distance is shorter.
    const float end = hide >= largestFar ? hide : largestFar;
    data.SetRange(byNear.front().second, 0.0f, near);
    // Two ranges meet at the near distance; the far distance then matters only as the upper limit
    // for near.
    if (count == 2)
    {
        data.SetRange(byNear.back().second, near, end);
        return;
    }
    data.SetRange(byNear.back().second, far, end);
    if (count < 3)
    {
        return;
    }
    const float step = (far - near) / static_cast<float>(count - 2);
    for (uint32_t k = 1; k + 1 < count; ++k)
    {
        data.SetRange(byNear[k].second, near + static_cast<float>(k - 1) * step,
                      near + static_cast<float>(k) * step);
    }
}

// Appends the registry model's shown geometry. The pointers are borrowed from the registry's scene
// and not owned by the list. A model whose first root is not a node adds nothing.
bool GraphicObjectNIF::CollectSourceGeometry(const WString& cast, const WString& name,
                                             std::vector<NiGeometry*>& geometry)
{
    const GraphicDataLink* data = InstalledGraphicData(GraphicObjectNIFSource, __LINE__);
    const GraphicDataEntry* entry = data ? data->LookupEntry(cast, name) : nullptr;
    const NiSceneStream* stream = entry ? entry->GetSceneStream() : nullptr;
    NiNode* root = stream && stream->GetRootCount() > 0
                       ? NiDynamicCast<NiNode>(stream->GetRootAt(0))
                       : nullptr;
    if (root)
    {
        CollectShownGeometry(root, geometry);
    }
    return !geometry.empty();
}

// ---------------------------------------------------------------------------
// Per frame

int32_t GraphicObjectNIF::SelectLevel(NiCamera& camera)
{
    int32_t level = 0;
    NiLODData* mapping = nullptr;
    for (NiAVObject* object : GetLodNodes())
    {
        auto* node = static_cast<NiLODNode*>(object);
        if (NiLODData* data = node->GetLODData())
        {
            // The highest level wins, so all nodes switch together. Starting from 0 also turns a
            // negative answer into level 0.
            level = std::max(level, data->GetLODLevel(camera, *node));
            mapping = mapping ? mapping : data;
        }
    }
    // A global level of 0 or more overrides the distances; the first node with data translates it
    // into an index for all nodes.
    if (mapping && NiLODNode::GetGlobalLOD() >= 0)
    {
        level = mapping->GetLODIndex(NiLODNode::GetGlobalLOD());
    }
    return level;
}

void GraphicObjectNIF::Update(float time, NiCamera* camera, bool lodOnly)
{
    GraphicObject::Update(time, camera, lodOnly);
    NiAVObject* root = GetRoot();
    if (!root)
    {
        return;
    }
    // New distances have to reach the ranges before SelectLevel reads them, or the level would lag
    // by one update.
    if (GetUpdateBits() & UPDATE_DISTANCES)
    {
        for (NiAVObject* node : GetLodNodes())
        {
            if (NiRangeLODData* data = RangeDataOf(node))
            {
                SetLODRanges(*data);
            }
        }
        ClearUpdateBits(UPDATE_DISTANCES);
    }
    bool levelChanged = false;
    if (!GetLodNodes().empty() && camera)
    {
        const int32_t level = SelectLevel(*camera);
        if (level != GetLodLevel())
        {
            SetLodLevel(level);
            for (NiAVObject* object : GetLodNodes())
            {
                auto* node = static_cast<NiLODNode*>(object);
                // A node with too few children keeps its present child. The count is widened so
                // that it is compared as a signed number.
                if (static_cast<int64_t>(node->GetArrayCount()) > level)
                {
                    node->SetIndex(level);
                }
            }
            levelChanged = true;
        }
        else if (lodOnly)
        {
            // With lodOnly, an unchanged level ends the update here and the other bits wait for a
            // full one. A changed level carries on, because the newly shown child needs its tree
            // updated.
            return;
        }
    }
    else if (lodOnly)
    {
        return;
    }

    bool tilted = false;
    NiPoint3 tilt;
    if (GetUpdateBits() & UPDATE_DECAY)
    {
        if (m_uiState & STATE_JAMB)
        {
            tilt = JambTilt();
            tilted = true;
            RaiseUpdateBits(UPDATE_TRANSFORM);
        }
        else if (m_uiState & STATE_FENCE)
        {
            ApplyFenceRow();
            // Also brings the fence into BendFence below. The two do not undo each other: the row
            // shift writes only v, the bend only u.
            RaiseUpdateBits(UPDATE_TRANSFORM);
        }
        ClearUpdateBits(UPDATE_DECAY);
    }
    const uint32_t endBits = UPDATE_TRANSFORM | UPDATE_DEFORM | UPDATE_FRONT_END | UPDATE_BACK_END;
    if ((m_uiState & STATE_FENCE) && (GetUpdateBits() & endBits))
    {
        BendFence(GetFrontTranslation().z, GetBackTranslation().z);
    }
    else if ((m_uiState & STATE_FLIGHT_PATH) &&
             (GetUpdateBits() & (UPDATE_TRANSFORM | UPDATE_DEFORM)))
    {
        BendFlightPath();
    }
    if (GetUpdateBits() & UPDATE_LOOP)
    {
        SetTreeCycleType(root, (m_uiState & STATE_LOOPING) ? 0 : 2);
        ClearUpdateBits(UPDATE_LOOP);
    }
    if (GetUpdateBits() & UPDATE_TRANSFORM)
    {
        NiRotMatrix rotation = GetRotationMatrix();
        if (tilted)
        {
            // The tilt replaces the rotation about x and y, while the turn about z stays the
            // owner's.
            rotation.SetFromAnglesXYZ(tilt.x, tilt.y, GetRotation().z);
        }
        root->SetTranslate(GetTranslation());
        root->SetRotate(rotation);
        // The sign of the scale is dropped, so -2 is drawn at the same size as 2.
        root->SetScale(std::fabs(GetScale()));
    }
    if (GetUpdateBits() & (UPDATE_WORLD_DERIVED | UPDATE_WORLD))
    {
        RaiseUpdateBits(UPDATE_WORLD_DERIVED);
    }
    else
    {
        ClearUpdateBits(UPDATE_WORLD_DERIVED);
    }
    const uint32_t bits = GetUpdateBits();
    if ((bits & (UPDATE_TRANSFORM | UPDATE_TIME)) || levelChanged)
    {
        // A mere move must not advance a stopped animation, so controllers run only while playing,
        // on a new time, or on a level change, where the child now showing may hold an old pose.
        const bool runControllers =
            (m_uiState & STATE_PLAY) || (bits & UPDATE_TIME) || levelChanged;
        root->Update(GetTimeScale() * GetTime(), runControllers);
        ClearUpdateBits(UPDATE_TRANSFORM | UPDATE_TIME);
        RaiseUpdateBits(UPDATE_TREE_UPDATED);
    }
    RefreshRequestedStates(*root);
}

// Derives a lean from the position alone, so a jamb leans the same way each time. At x 12 and y
// 34, fx is 0.2 and fy 0.4, kx is 6 degrees and ky 4; with decay 1 the tilt is 6 * 0.75 * 0.2 =
// 0.9 degrees about x and 1.2 about y. Decay 0 gives no tilt.
NiPoint3 GraphicObjectNIF::JambTilt() const
{
    const float x = GetTranslation().x;
    const float y = GetTranslation().y;
    const float fx = Fraction(0.1f * x);
    const float fy = Fraction(0.1f * y);
    float ax = fx < 0.5f ? fx : fx + 0.5f;
    float ay = fy < 0.5f ? fy : fy + 0.5f;
    const float g = fx * fy - std::trunc(10.0f * fx * fy);
    if (g > 0.25f)
    {
        ax -= 1.0f;
    }
    if (g > 0.75f)
    {
        ay -= 1.0f;
    }
    constexpr float Degree = std::numbers::pi_v<float> / 180.0f;
    const float kx = static_cast<float>(static_cast<int32_t>(y * fx) % 16) * Degree;
    const float ky = static_cast<float>(static_cast<int32_t>(x * fy) % 16) * Degree;
    const float decay = GetDecay();
    return NiPoint3(decay * kx * 0.75f * ax, decay * ky * 0.75f * ay, 0.0f);
}

// Pairs geometry by index, which requires both lists to be in the same order. Returns false when
// the counts differ; a single mismatch in vertex count only clears allPaired, and the caller
// decides whether that matters. The source gives the undeformed shape only as long as the two do
// not share their data.
bool GraphicObjectNIF::PairSourceGeometry(std::vector<DataPair>& pairs, bool& allPaired) const
{
    std::vector<NiGeometry*> source;
    if (!CollectSourceGeometry(GetCast(), GetName(), source) ||
        source.size() != GetGeometryList().size())
    {
        return false;
    }
    allPaired = true;
    for (size_t i = 0; i < source.size(); ++i)
    {
        const NiGeometryData* from = source[i]->GetModelData();
        NiGeometryData* to = GetGeometryList()[i]->GetModelData();
        if (from && to && from->GetVertexCount() == to->GetVertexCount())
        {
            pairs.push_back({from, to});
        }
        else
        {
            allPaired = false;
        }
    }
    return true;
}

void GraphicObjectNIF::ApplyFenceRow()
{
    const float decay = GetDecay();
    // The limits belong to the higher step: a decay of exactly 0.25 takes the second offset and
    // 0.5 the third.
    const float row = decay < 0.25f  ? m_afRowOffsets[0]
                      : decay < 0.5f ? m_afRowOffsets[1]
                                     : m_afRowOffsets[2];
    const float vOffset = row / m_fTextureHeight;
    std::vector<DataPair> pairs;
    bool allPaired = false;
    if (!PairSourceGeometry(pairs, allPaired))
    {
        return;
    }
    for (const auto& [from, to] : pairs)
    {
        if (HasTextureCoordinates(*from) && HasTextureCoordinates(*to))
        {
            for (uint16_t v = 0; v < to->GetVertexCount(); ++v)
            {
                // Added to the source's v and not to the current one, so repeated calls do not
                // pile up shifts.
                to->GetTextures()[v].v = from->GetTextures()[v].v + vOffset;
            }
            to->MarkAsChanged(NiGeometryData::DIRTY_MASK);
        }
    }
}

void GraphicObjectNIF::FinishDeformation(NiGeometryData& copy)
{
    copy.MarkAsChanged(NiGeometryData::DIRTY_MASK);
    NiSphereBound bound;
    bound.m_kCenter =
        NiPoint3(GetTranslation().x, GetTranslation().y, GetTranslation().z + GetDimension().z);
    bound.m_fRadius = GetDimension().Length();
    copy.SetBound(bound);
    // Update tests the transform bit after the bend, so the root is placed and the tree updated in
    // the same call.
    RaiseUpdateBits(UPDATE_TRANSFORM | UPDATE_WORLD);
}

void GraphicObjectNIF::BendFence(float frontHeight, float backHeight)
{
    std::vector<DataPair> pairs;
    bool allPaired = false;
    // One piece left unbent would no longer meet the others, so a fence is bent as a whole or not
    // at all. On this return the deform and end bits stay set, and the next full Update tries
    // again.
    if (!PairSourceGeometry(pairs, allPaired) || !allPaired)
    {
        return;
    }
    const float tF = ShearTangent(m_fFrontRotation);
    const float tB = ShearTangent(m_fBackRotation);
    const float tFY = ShearTangent(m_fFrontYRotation);
    const float tBY = ShearTangent(m_fBackYRotation);
    // The root's scale is applied on top of the vertices, so it is divided out first: a dimension
    // of 20 at scale 2 puts the ends at -10 and 10.
    const float length = GetDimension().x / GetScale();
    const float z0 = GetTranslation().z;
    for (const auto& [from, to] : pairs)
    {
        const bool withUV = HasTextureCoordinates(*from) && HasTextureCoordinates(*to);
        const uint16_t sets = std::min(from->GetTextureSets(), to->GetTextureSets());
        for (uint16_t v = 0; v < to->GetVertexCount(); ++v)
        {
            const NiPoint3& s = from->GetVertices()[v];
            NiPoint3& d = to->GetVertices()[v];
            d.y = s.y;
            float ratio = 1.0f;
            // The sign of x alone decides which end a vertex belongs to, and it is moved there
            // whatever its distance. A vertex at x 0 belongs to neither and has only its y
            // rewritten.
            if (s.x < 0.0f)
            {
                d.x = -length + tB * s.y + tBY * s.z;
                d.y = s.y - tBY * s.z * tB;
                d.z = s.z + (backHeight - z0);
                ratio = (-length + tB * s.y) / s.x;
            }
            else if (s.x > 0.0f)
            {
                // With length 10, a front slope of 1, no Y slope, front height 7 and z0 4, the
                // vertex (5, 2, 1) moves to (12, 2, 4). The ratio is 12 / 5 = 2.4, so a u of 0.5
                // becomes 1.2 and the texture repeats instead of stretching.
                d.x = length + tF * s.y + tFY * s.z;
                d.y = s.y - tFY * s.z * tF;
                d.z = s.z + (frontHeight - z0);
                ratio = (length + tF * s.y) / s.x;
            }
            for (uint16_t set = 0; withUV && set < sets; ++set)
            {
                to->GetTextureSet(set)[v].u = from->GetTextureSet(set)[v].u * ratio;
            }
        }
        FinishDeformation(*to);
    }
    GetRoot()->ComputeWorldBound();
    // The transform bit is left set on purpose, as the root still has to be placed.
    ClearUpdateBits(UPDATE_DEFORM | UPDATE_FRONT_END | UPDATE_BACK_END);
}

void GraphicObjectNIF::BendFlightPath()
{
    std::vector<DataPair> pairs;
    bool allPaired = false;
    if (!PairSourceGeometry(pairs, allPaired))
    {
        return;
    }
    // Without a path under the owner's ID nothing is bent, and a pending deform bit stays set for
    // the next full Update.
    SplinePath* path = SPLINEPATHMANAGER().FindPath(static_cast<int32_t>(GetOwnerId()));
    if (!path)
    {
        return;
    }
    // The path takes over the owner's placement before it is evaluated. This changes the manager's
    // own path object, not a copy.
    path->m_kRotation.SetFromAnglesXYZ(GetRotation().x, GetRotation().y, GetRotation().z);
    path->m_kTranslation = GetTranslation();
    path->m_fScale = GetScale();
    const float scale = GetScale();
    for (const auto& [from, to] : pairs)
    {
        // Here a piece that does not fit is skipped and the rest still bends, unlike in BendFence.
        if (from->GetTextureSets() != to->GetTextureSets() || !HasTextureCoordinates(*from))
        {
            continue;
        }
        for (uint16_t v = 0; v < to->GetVertexCount(); ++v)
        {
            const NiPoint3 p = EvaluateSplinePath(*path, from->GetTextures()[v].u);
            const NiPoint3& s = from->GetVertices()[v];
            // The source's u says where on the path a vertex lies, and its x is dropped. Its y and
            // z remain as offsets from the path: at scale 2, path point (30, 8, 4) and vertex (9,
            // 1, 0.5) give (15, 5, 2.5).
            to->GetVertices()[v] = NiPoint3(p.x / scale, p.y / scale + s.y, p.z / scale + s.z);
        }
        FinishDeformation(*to);
    }
    GetRoot()->ComputeWorldBound();
    ClearUpdateBits(UPDATE_DEFORM);
}
