/*
 * Walks scene graphs recursively to change, query, draw or release what hangs in them. The walks
 * rest on ForEachChild, which passes over empty child slots, and on ForEachGeometry, which can
 * leave particle systems out. Shaders by number, buffer building and the blur size come through
 * the graphics core, which may be absent, while textures come from the installed registry under a
 * load count. Beside the walks stand a few pieces of maths: a side-plane test, a blur kernel and a
 * table-driven vector normalisation.
 */
#include "graphicobjects/SceneGraphHelpers.h"

#include "engine/animation/controllers/NiBoneLODController.h"
#include "engine/animation/controllers/NiGeomMorpherController.h"
#include "engine/animation/controllers/properties/NiMaterialColorController.h"
#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/geometry/NiTriBasedGeom.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTriStrips.h"
#include "engine/main/geometry/particles/NiParticles.h"
#include "engine/main/geometry/skin/NiSkinInstance.h"
#include "engine/main/geometry/skin/NiSkinPartition.h"
#include "engine/main/object/NiTimeController.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/render/NiShaderCreator.h"
#include "engine/main/scene/NiBillboardNode.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/lod/NiLODNode.h"
#include "graphicobjects/GraphicsCoreLink.h"
#include "graphicobjects/data/GraphicDataEntry.h"
#include "graphicobjects/data/InstalledGraphicData.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>

// Shared by all users of the blur: zero until BuildGaussianKernel fills it, while the offsets go
// to the caller's own array.
std::array<float, GaussianKernelTaps> GaussianKernelWeights{};

namespace {
// Runs the visitor on every non-empty child slot of a node.
template <class Visit> void ForEachChild(NiAVObject* object, Visit&& visit)
{
    NiNode* node = NiDynamicCast<NiNode>(object);
    if (!node)
    {
        return;
    }
    const uint32_t count = node->GetArrayCount();
    for (uint32_t i = 0; i < count; ++i)
    {
        if (NiAVObject* child = node->GetAt(i))
        {
            // The index is the slot number, not a running count of children, so a level keeps its
            // number when a slot before it is empty.
            visit(child, i);
        }
    }
}

// Runs the action on every geometry of the tree, particle systems skipped
// when asked.
template <class Act> void ForEachGeometry(NiAVObject* tree, bool skipParticles, Act&& act)
{
    if (!tree)
    {
        return;
    }
    if (NiGeometry* geometry = NiDynamicCast<NiGeometry>(tree))
    {
        if (!skipParticles || !IsParticleSystem(geometry))
        {
            act(geometry);
        }
    }
    ForEachChild(tree,
                 [&](NiAVObject* child, uint32_t) { ForEachGeometry(child, skipParticles, act); });
}

bool StartsWithParticlePrefix(const char* name)
{
    return name && std::strncmp(name, "particle_", 9) == 0;
}

void SetControllerCycleTypes(NiObjectNET* object, uint32_t cycleType)
{
    for (NiTimeController* controller = object->GetControllers(); controller;
         controller = controller->GetNext())
    {
        controller->SetCycleType(static_cast<NiTimeController::CycleType>(cycleType));
    }
}

void ReleaseGeometryBuffers(NiGeometry& geometry)
{
    if (NiSkinInstance* skin = geometry.GetSkinInstance())
    {
        if (NiSkinPartition* partition = skin->GetSkinPartition())
        {
            NiRenderer::ReleaseSkinPartition(partition);
        }
    }
    if (NiGeometryData* data = geometry.GetModelData())
    {
        NiRenderer::ReleaseGeometryData(data);
    }
}

// For i < 128 the mantissa of sqrt(1 + i/128), for i >= 128 that of
// sqrt(2 (1 + (i - 128)/128)).
const std::array<uint32_t, 256>& FastSqrtTable()
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> entries{};
        for (uint32_t i = 0; i < 256; ++i)
        {
            const double value =
                i < 128 ? std::sqrt(1.0 + i / 128.0) : std::sqrt(2.0 * (1.0 + (i - 128) / 128.0));
            // The roots all lie in [1, 2), so their exponent is fixed and the mantissa alone is
            // enough. Entry 0 is 0 for a root of 1, entry 128 is 0x3504F3 for the root of 2.
            entries[i] = std::bit_cast<uint32_t>(static_cast<float>(value)) & 0x7FFFFF;
        }
        return entries;
    }();
    return table;
}
} // namespace

bool IsParticleSystem(const NiObject* object)
{
    return NiClassRecord::IsKindOf(NiParticles::ms_kClassRecord, object);
}

// A particle system, a billboard or a node with the particle prefix ends the walk for its whole
// branch, so nothing below it is retextured either. Nodes without a texturing property are passed
// over, but their children are still visited.
void SetTreeTexture(NiAVObject* tree, NiTexture* texture, bool asShaderMap, uint32_t texCoordSet,
                    uint32_t shaderMapIndex, uint32_t mapId)
{
    if (!tree || !texture || IsParticleSystem(tree) ||
        NiClassRecord::IsKindOf(NiBillboardNode::ms_kClassRecord, tree) ||
        StartsWithParticlePrefix(tree->GetName()))
    {
        return;
    }
    if (auto* texturing =
            static_cast<NiTexturingProperty*>(tree->GetProperty(NiProperty::TEXTURING)))
    {
        if (asShaderMap)
        {
            // Each texturing property gets a map object of its own; the index picks the place in
            // the property, the id is stored in the map.
            auto* map = new NiTexturingProperty::ShaderMap(texture, texCoordSet,
                                                           NiTexturingProperty::WRAP_S_WRAP_T,
                                                           NiTexturingProperty::FILTER_BILERP);
            map->m_uiID = mapId;
            texturing->PutShaderMap(shaderMapIndex, map);
        }
        else
        {
            texturing->SetFirstArrayRef(texture);
        }
    }
    ForEachChild(tree, [&](NiAVObject* child, uint32_t) {
        SetTreeTexture(child, texture, asShaderMap, texCoordSet, shaderMapIndex, mapId);
    });
}

// On success the load count stays raised, and the caller has to give it back with ReleaseResource.
// The entry pointer is written on success only, so a caller must not read it after a null result.
NiRefPtr<NiTexture> GetGraphicDataTexture(std::u16string_view cast, std::u16string_view name,
                                          GraphicDataEntry** entry)
{
    GraphicDataLink* data = InstalledGraphicData(u"Source\\SceneGraphHelpers", __LINE__);
    GraphicDataEntry* found = data ? data->LookupTextureEntry(cast, name) : nullptr;
    if (!found)
    {
        return nullptr;
    }
    // A call that finds the entry counts even when it fails, so a failure
    // gives its count back at once.
    if (!data->LoadResource(cast, name, true) || !found->GetTexture())
    {
        data->ReleaseResource(cast, name, true);
        return nullptr;
    }
    if (entry)
    {
        *entry = found;
    }
    return found->GetTexture();
}

// Hidden geometry gets the shader too, unlike in SetTreeEShader. A null shader leaves the tree as
// it is.
void SetTreeShader(NiAVObject* tree, NiShader* shader, bool skipParticles)
{
    if (!shader)
    {
        return;
    }
    ForEachGeometry(tree, skipParticles, [shader](NiGeometry* geometry) {
        NiShaderCreator::SetShader(geometry, shader);
    });
}

// Only the geometry's own culled flag is tested, so a shape below a hidden node is still
// collected.
void CollectShownGeometry(NiAVObject* tree, std::vector<NiGeometry*>& geometry)
{
    ForEachGeometry(tree, false, [&geometry](NiGeometry* shape) {
        if (!shape->GetAppCulled())
        {
            geometry.push_back(shape);
        }
    });
}

void SetTreeEShader(NiAVObject* tree, int32_t shaderNumber)
{
    // Without a tree the core is not asked for, so a null tree does not use up the one log message
    // about a missing core.
    GraphicsCoreLink* core = tree ? GRAPHICSCORE() : nullptr;
    NiShader* shader = core ? core->GetShader(shaderNumber) : nullptr;
    if (!shader)
    {
        return;
    }
    std::vector<NiGeometry*> shown;
    CollectShownGeometry(tree, shown);
    for (NiGeometry* geometry : shown)
    {
        NiShaderCreator::SetShader(geometry, shader);
    }
}

// True means that nothing failed: null or hidden trees, particle systems and objects that are
// neither node nor geometry need no buffers and count as done.
bool PrepareTreeForRenderer(NiAVObject* tree, bool deformed)
{
    if (!tree || tree->GetAppCulled())
    {
        return true;
    }
    if (NiNode* node = NiDynamicCast<NiNode>(tree))
    {
        bool all = true;
        ForEachChild(node, [&](NiAVObject* child, uint32_t) {
            // The recursive call stands left of the && so that the remaining children are still
            // prepared after one has failed.
            all = PrepareTreeForRenderer(child, deformed) && all;
        });
        return all;
    }
    NiGeometry* geometry = NiDynamicCast<NiGeometry>(tree);
    if (!geometry || IsParticleSystem(geometry))
    {
        return true;
    }
    const NiRenderer* renderer = NiRenderer::GetCurrentRenderer();
    // The || binds tighter than the ?:, so the whole test picks the branch. With a renderer that
    // lacks the 0x200 bit all data is volatile; otherwise only deformed data is.
    bool volatileData = !renderer || (renderer->GetFeatureFlags() & 0x200) ? deformed : true;
    if (geometry->GetController(NiGeomMorpherController::ms_kClassRecord))
    {
        // A morpher rewrites the vertices while it runs, so its geometry cannot be static even in
        // an undeformed tree.
        volatileData = true;
    }
    if (NiGeometryData* data = geometry->GetModelData())
    {
        // Consistency and keep flags are set before PrecacheGeometry below, since the buffers are
        // built from this data.
        data->SetConsistency(volatileData ? NiGeometryData::VOLATILE : NiGeometryData::STATIC);
        data->SetKeepFlags(0x1F);
    }
    uint32_t mask = 0;
    if (auto* texturing =
            static_cast<NiTexturingProperty*>(geometry->GetProperty(NiProperty::TEXTURING)))
    {
        mask = texturing->GetWrapOnlySetMask();
    }
    GraphicsCoreLink* core = GRAPHICSCORE();
    // Without a graphics core nothing can be built, so the geometry reports failure.
    return core && (core->PrecacheGeometry(geometry, mask) & 1) != 0;
}

bool ReleaseTreeRendererData(NiAVObject* tree)
{
    if (!tree)
    {
        return false;
    }
    if (IsParticleSystem(tree))
    {
        return true;
    }
    // Goes false only through a null geometry in the controller's list, as empty child slots are
    // not visited.
    bool all = true;
    if (auto* bones = static_cast<NiBoneLODController*>(
            tree->GetController(NiBoneLODController::ms_kClassRecord)))
    {
        std::vector<NiGeometry*> levels;
        std::vector<NiSkinInstance*> skins;
        // The controller's skin geometry is released from its own list, so this does not depend on
        // each level hanging in the tree as a child.
        bones->CollectSkinGeometry(levels, skins);
        for (NiGeometry* geometry : levels)
        {
            all = ReleaseTreeRendererData(geometry) && all;
        }
    }
    if (NiGeometry* geometry = NiDynamicCast<NiGeometry>(tree))
    {
        ReleaseGeometryBuffers(*geometry);
    }
    ForEachChild(tree,
                 [&](NiAVObject* child, uint32_t) { all = ReleaseTreeRendererData(child) && all; });
    return all;
}

void RenderGeometryWithShader(NiGeometry* geometry, NiRenderer* renderer, NiShader* shader)
{
    if (!geometry)
    {
        return;
    }
    // The smart pointer keeps the old shader alive while another one is set on the geometry.
    NiShaderPtr remembered = geometry->GetShader();
    if (shader)
    {
        NiShaderCreator::SetShader(geometry, shader);
    }
    geometry->RenderImmediate(renderer);
    if (shader)
    {
        // The temporary shader is released before the old one is set again. A geometry that had no
        // shader gets none back, and with a null shader argument it is drawn with what it has and
        // left alone.
        NiShaderCreator::ReleaseGeometry(geometry);
        if (remembered)
        {
            NiShaderCreator::SetShader(geometry, remembered);
        }
    }
}

// The culled flag is tested on children only, so the tree passed in is drawn even when it is
// hidden itself. Geometry other than triangle shapes and strips, such as particles, is not drawn.
void RenderTreeImmediate(NiRenderer* renderer, NiAVObject* tree, NiShader* shader)
{
    if (!tree)
    {
        return;
    }
    if (NiClassRecord::IsKindOf(NiTriShape::ms_kClassRecord, tree) ||
        NiClassRecord::IsKindOf(NiTriStrips::ms_kClassRecord, tree))
    {
        RenderGeometryWithShader(static_cast<NiGeometry*>(tree), renderer, shader);
        return;
    }
    ForEachChild(tree, [&](NiAVObject* child, uint32_t) {
        if (!child->GetAppCulled())
        {
            RenderTreeImmediate(renderer, child, shader);
        }
    });
}

// The nearest level-of-detail node above a geometry decides its level: in slot 2 of an outer one
// and slot 0 of an inner one it files under 0. A negative level also files under 0, so geometry
// outside such nodes joins the first level.
void CollectTreeGeometryByLevel(NiAVObject* tree, GeometryByLevel& levels, bool skipParticles,
                                int32_t level)
{
    if (!tree)
    {
        return;
    }
    if (NiGeometry* geometry = NiDynamicCast<NiGeometry>(tree))
    {
        if (!skipParticles || !IsParticleSystem(geometry))
        {
            levels[std::max(level, 0)].push_back(geometry);
        }
        return;
    }
    const bool lodNode = NiClassRecord::IsKindOf(NiLODNode::ms_kClassRecord, tree);
    ForEachChild(tree, [&](NiAVObject* child, uint32_t index) {
        CollectTreeGeometryByLevel(child, levels, skipParticles,
                                   lodNode ? static_cast<int32_t>(index) : level);
    });
}

// Only widens the box, so the caller must set both corners first, for instance to a point or to an
// inverted box. Vertices are taken as stored, without the transforms of the nodes above, and
// geometry that is not triangle-based is left out.
void GrowBoxByTreeVertices(NiAVObject* tree, NiPoint3& minimum, NiPoint3& maximum)
{
    ForEachGeometry(tree, false, [&](NiGeometry* geometry) {
        if (!NiClassRecord::IsKindOf(NiTriBasedGeom::ms_kClassRecord, geometry))
        {
            return;
        }
        const NiPoint3* vertices = geometry->GetVertices();
        for (uint16_t i = 0; vertices && i < geometry->GetVertexCount(); ++i)
        {
            minimum.x = std::min(minimum.x, vertices[i].x);
            minimum.y = std::min(minimum.y, vertices[i].y);
            minimum.z = std::min(minimum.z, vertices[i].z);
            maximum.x = std::max(maximum.x, vertices[i].x);
            maximum.y = std::max(maximum.y, vertices[i].y);
            maximum.z = std::max(maximum.z, vertices[i].z);
        }
    });
}

bool HasTreeDataHighFlags(NiAVObject* tree)
{
    if (NiGeometry* geometry = NiDynamicCast<NiGeometry>(tree))
    {
        const NiGeometryData* data = geometry->GetModelData();
        // One of the four bits is enough. Geometry without data counts as having them, and so does
        // a node without children, so neither can turn the answer false.
        return !data || (data->GetDataFlags() & 0xF000) != 0;
    }
    bool all = true;
    ForEachChild(tree,
                 [&](NiAVObject* child, uint32_t) { all = HasTreeDataHighFlags(child) && all; });
    return all;
}

void HideTreeNodeByName(NiAVObject* tree, const char* name)
{
    if (!tree || !name)
    {
        return;
    }
    if (tree->GetName() && std::strcmp(tree->GetName(), name) == 0)
    {
        tree->SetAppCulled(true);
        // The walk stops below a match, as hiding the node hides its branch, but it goes on in
        // sibling branches, so further nodes of that name are hidden as well.
        return;
    }
    ForEachChild(tree, [name](NiAVObject* child, uint32_t) { HideTreeNodeByName(child, name); });
}

void SetTreeCycleType(NiAVObject* tree, uint32_t cycleType)
{
    if (!tree)
    {
        return;
    }
    SetControllerCycleTypes(tree, cycleType);
    const NiAVObject::PropertyList& properties = tree->GetPropertyList();
    for (auto pos = properties.GetHeadPos(); pos;)
    {
        // GetNext also moves the position on, which is why the loop header has no step of its own.
        SetControllerCycleTypes(properties.GetNext(pos), cycleType);
    }
    ForEachChild(tree,
                 [cycleType](NiAVObject* child, uint32_t) { SetTreeCycleType(child, cycleType); });
}

void SetTreeMaterialColor(NiAVObject* tree, const NiColor& color, uint32_t which)
{
    // The number is cast to TargetColor below, so values beyond the four colours are dropped here.
    if (which > 3)
    {
        return;
    }
    ForEachGeometry(tree, false, [&](NiGeometry* geometry) {
        auto* material =
            static_cast<NiMaterialProperty*>(geometry->GetProperty(NiProperty::MATERIAL));
        if (!material)
        {
            return;
        }
        // Writes into the material itself, so other geometry that shares this property changes
        // colour too.
        NiMaterialColorController::WriteMaterialColor(
            *material, NiMaterialColorController::TargetColor(which), color);
    });
}

void AddTreeExtraData(NiAVObject* tree, NiExtraData* extra)
{
    // The same object is handed to each geometry, with no copy made per geometry; particle systems
    // are left out here and in RemoveTreeExtraData.
    ForEachGeometry(tree, true, [extra](NiGeometry* geometry) { geometry->AddExtraData(extra); });
}

void RemoveTreeExtraData(NiAVObject* tree, const char* name)
{
    ForEachGeometry(tree, true, [name](NiGeometry* geometry) { geometry->RemoveExtraData(name); });
}

// Tests planes 2 to 5 and skips the first two. A sphere that crosses a plane still passes; it
// fails once it lies wholly behind one or just touches it from there: with radius 2, a distance of
// -1.9 passes and -2 fails.
bool SphereInsideSidePlanes(const NiSphereBound& sphere, const NiPlaneEq (&planes)[6])
{
    for (uint32_t i = 2; i < 6; ++i)
    {
        const float distance = planes[i].m_kNormal * sphere.m_kCenter - planes[i].m_fConstant;
        if (-sphere.m_fRadius >= distance)
        {
            return false;
        }
    }
    return true;
}

void ComputeGaussianKernel(uint32_t size, std::array<float, GaussianKernelTaps>& offsets,
                           std::array<float, GaussianKernelTaps>& weights)
{
    // The step is one texel of a target of that size: 128 gives offsets from -6/128 to 6/128. Size
    // 0 would divide by zero and gives offsets of 0 instead.
    const float step = size ? 1.0f / static_cast<float>(size) : 0.0f;
    const float norm = static_cast<float>(std::sqrt(8.0 * std::numbers::pi));
    for (int32_t i = -6; i <= 6; ++i)
    {
        offsets[i + 6] = static_cast<float>(i) * step;
        // A Gaussian with a standard deviation of 2 taps: the centre weighs about 0.1995 and the
        // outermost taps about 0.0022. The tails beyond 6 are cut off, so the sum stays slightly
        // below 1.
        weights[i + 6] = std::exp(-static_cast<float>(i * i) / 8.0f) / norm;
    }
}

bool BuildGaussianKernel(std::array<float, GaussianKernelTaps>& offsets)
{
    GraphicsCoreLink* core = GRAPHICSCORE();
    // Without a core the kernel is built for a size of 128, so the result is true either way.
    ComputeGaussianKernel(core ? core->GetPostProcessBlurSize() : 128, offsets,
                          GaussianKernelWeights);
    return true;
}

// Normalises with a table lookup for the root. The lookup uses the top seven mantissa bits and
// drops the rest, so the root is never too large and the result can be up to about 0.4 percent
// longer than 1.
void FastUnitize(NiPoint3& vector)
{
    const float lengthSquared = vector.x * vector.x + vector.y * vector.y + vector.z * vector.z;
    // A zero vector stays zero; without this the inverse below would be meaningless.
    if (lengthSquared == 0.0f)
    {
        vector = NiPoint3(0.0f, 0.0f, 0.0f);
        return;
    }
    const uint32_t bits = std::bit_cast<uint32_t>(lengthSquared);
    const int32_t exponent = static_cast<int32_t>((bits >> 23) & 0xFF) - 127;
    // An odd exponent leaves a factor of 2 under the root, which the upper table half contains.
    // For (3, 4, 0) the square is 25 = 1.5625 x 2^4: index 72, half 2, root 1.25 x 4 = 5.
    const uint32_t index = ((bits >> 16) & 0x7F) + ((exponent & 1) ? 128 : 0);
    // floor(e / 2) for negative exponents as well.
    const int32_t half = exponent >= 0 ? exponent / 2 : -((-exponent + 1) / 2);
    const uint32_t rootBits = (static_cast<uint32_t>(half + 127) << 23) | FastSqrtTable()[index];
    const float inverse = 1.0f / std::bit_cast<float>(rootBits);
    vector.x *= inverse;
    vector.y *= inverse;
    vector.z *= inverse;
}
