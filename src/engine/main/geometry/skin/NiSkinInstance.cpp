/*
 * Ties shared skin data to the scene objects that act as its bones, and deforms the mesh from
 * their current world transforms. The bound update and the vertex blending both refuse an
 * incomplete instance and both bring their results back from world space to skin space through the
 * same helper. Skin data and partition are held by reference, while root parent and bones are
 * plain pointers that the scene must keep alive. Loading therefore goes through three stages: read
 * the links, resolve and check them, then confirm that the bones belong to a scene the file keeps.
 */
#include "engine/main/geometry/skin/NiSkinInstance.h"

#include "engine/main/math/NiMath.h"
#include "engine/main/object/NiCloneContext.h"
#include "engine/main/object/NiCloneLookup.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/stream/NiSceneStream.h"

#include <algorithm>
#include <cstring>

NI_IMPLEMENT_CLASS(NiSkinInstance, NiObject);
NI_IMPLEMENT_STREAM_CREATE(NiSkinInstance);

namespace {
// Takes world space back to skin space: the inverse of the root parent's world transform applies
// first, then the root-parent-to-skin transform. The world transforms must be up to date before
// this is called.
NiXform SkinToWorldBase(const NiSkinData& data, const NiAVObject& rootParent)
{
    NiXform inverseRoot;
    rootParent.GetWorldTransform().Invert(inverseRoot);
    return data.GetRootParentToSkin() * inverseRoot;
}

// The stride is in bytes, not points: index 2 with a stride of 32 lies 64 bytes after the base.
// This lets the outputs sit inside interleaved vertices.
NiPoint3& At(NiPoint3* base, uint32_t index, uint32_t stride)
{
    return *reinterpret_cast<NiPoint3*>(reinterpret_cast<char*>(base) +
                                        static_cast<size_t>(index) * stride);
}

void Clear(NiPoint3* out, uint16_t count, uint32_t stride)
{
    if (stride == sizeof(NiPoint3))
    {
        std::memset(static_cast<void*>(out), 0, sizeof(NiPoint3) * count);
        return;
    }
    // With a wider stride only the points themselves are zeroed, so whatever lies between them
    // keeps its value.
    for (uint32_t i = 0; i < count; ++i)
    {
        At(out, i, stride) = NiPoint3::ZERO;
    }
}
} // namespace

NiSkinInstance::NiSkinInstance(NiSkinData* data, NiAVObject* rootParent,
                               std::vector<NiAVObject*> bones)
    : m_spSkinData(data), m_pkRootParent(rootParent), m_kBones(std::move(bones))
{
}

NiSkinInstance::~NiSkinInstance()
{
    m_kBones.clear();
    // The renderer lets go of the instance while skin data and partition are still held; they are
    // dropped afterwards.
    NiRenderer::ReleaseSkinInstance(this);
    m_spSkinPartition = nullptr;
    m_spSkinData = nullptr;
}

// The methods that index bones by the skin data's count rely on this check: the two counts must
// match and no bone may be null. SetBone and SetRootParent accept null, so the state can change
// after loading.
bool NiSkinInstance::IsComplete() const
{
    return m_spSkinData && m_pkRootParent && m_kBones.size() == m_spSkinData->GetBoneCount() &&
           std::none_of(m_kBones.begin(), m_kBones.end(),
                        [](const NiAVObject* bone) { return bone == nullptr; });
}

bool NiSkinInstance::UpdateModelBound(NiSphereBound& bound) const
{
    if (!IsComplete() || m_kBones.empty())
    {
        return false;
    }
    NiSphereBound merged;
    for (size_t b = 0; b < m_kBones.size(); ++b)
    {
        NiSphereBound boneBound;
        // Each bone's bound is stored in that bone's own space, so the bone's world transform
        // makes it comparable with the others.
        boneBound.Transform(m_spSkinData->GetBone(static_cast<uint32_t>(b)).m_kBound,
                            m_kBones[b]->GetWorldTransform());
        // The first bound is copied, not merged, so that the default sphere never becomes part of
        // the result.
        if (b == 0)
        {
            merged = boneBound;
        }
        else
        {
            merged.Merge(boneBound);
        }
    }
    bound.Transform(merged, SkinToWorldBase(*m_spSkinData, *m_pkRootParent));
    return true;
}

bool NiSkinInstance::SkinVertices(const NiPoint3* sourcePositions, const NiPoint3* sourceNormals,
                                  uint16_t vertices, NiPoint3* positions, NiPoint3* normals,
                                  NiPoint3* binormals, NiPoint3* tangents, uint32_t stride) const
{
    // Every refusal happens before the clearing below, which is what leaves the outputs untouched.
    // A stride smaller than a point would make neighbouring outputs overlap.
    if (!IsComplete() || !sourcePositions || !positions || stride < sizeof(NiPoint3))
    {
        return false;
    }
    const bool withNormals = sourceNormals && normals;
    const bool withTangents = withNormals && binormals && tangents;
    // The loop below adds each bone's share to the output, so it has to start from zero. A vertex
    // that no bone weights stays at zero.
    Clear(positions, vertices, stride);
    if (withNormals)
    {
        Clear(normals, vertices, stride);
    }
    if (withTangents)
    {
        Clear(binormals, vertices, stride);
        Clear(tangents, vertices, stride);
    }
    // The normals, binormals and tangents lie one after another in a single source block. With 100
    // vertices, binormals start at element 100 and tangents at 200, so a caller who asks for
    // tangents must supply 300 elements.
    const NiPoint3* sourceBinormals = sourceNormals ? sourceNormals + vertices : nullptr;
    const NiPoint3* sourceTangents = sourceNormals ? sourceNormals + 2 * vertices : nullptr;

    const NiXform base = SkinToWorldBase(*m_spSkinData, *m_pkRootParent);
    for (uint32_t b = 0; b < m_spSkinData->GetBoneCount(); ++b)
    {
        const NiSkinData::BoneData& bone = m_spSkinData->GetBone(b);
        // Reads from right to left: skin to bone at rest, bone to world as it stands now, then
        // world back to skin. The product is built once per bone, outside the weight loop.
        const NiXform m = base * m_kBones[b]->GetWorldTransform() * bone.m_kSkinToBone;
        const NiRotMatrix scaled = m.m_Rotate * m.m_fScale;
        for (const NiSkinData::BoneVertData& weight : bone.m_kWeights)
        {
            const uint16_t v = weight.m_usVert;
            // Weights of vertices the caller's arrays do not have are skipped.
            if (v >= vertices)
            {
                continue;
            }
            const float w = weight.m_fWeight;
            // Sums weighted positions: a vertex at x = 4 under one bone with weight 0.75 and at x
            // = 8 under another with 0.25 ends at 3 + 2 = 5. The weights are used as stored and
            // not normalised.
            At(positions, v, stride) += (scaled * sourcePositions[v] + m.m_Translate) * w;
            if (withNormals)
            {
                // Only the rotation applies to directions. Scale or translation would skew the
                // blend between bones.
                At(normals, v, stride) += (m.m_Rotate * sourceNormals[v]) * w;
            }
            if (withTangents)
            {
                At(binormals, v, stride) += (m.m_Rotate * sourceBinormals[v]) * w;
                At(tangents, v, stride) += (m.m_Rotate * sourceTangents[v]) * w;
            }
        }
    }
    // Blended directions come out shorter than one: equal halves of (1,0,0) and (0,1,0) give
    // (0.5,0.5,0), about 0.71 long, so they are brought back to unit length.
    if (withNormals)
    {
        NiUnitizePoints(normals, vertices, stride);
    }
    if (withTangents)
    {
        NiUnitizePoints(binormals, vertices, stride);
        NiUnitizePoints(tangents, vertices, stride);
    }
    return true;
}

// Depends on the scene objects' copies being known to the context already. If neither the root
// parent nor a bone was cloned, the instance returns itself and is shared; otherwise the copy
// points at the clones where they exist and at the original objects elsewhere.
NiObject* NiSkinInstance::CreateCopy(NiCloneContext& context)
{
    const auto cloned = [&](NiAVObject* object) {
        return object && NiCopyOf<NiAVObject>(context, object);
    };
    const bool anyCloned =
        cloned(m_pkRootParent) || std::any_of(m_kBones.begin(), m_kBones.end(), cloned);
    if (!anyCloned)
    {
        return this;
    }
    auto* copy = new NiSkinInstance;
    NiObject::CopyFieldsTo(copy, context);
    // Skin data and partition are shared with the copy, not duplicated. The renderer's fields keep
    // their defaults.
    copy->m_spSkinData = m_spSkinData;
    copy->m_spSkinPartition = m_spSkinPartition;
    copy->m_pkRootParent = NiClonedOrSame(context, m_pkRootParent);
    for (NiAVObject* bone : m_kBones)
    {
        copy->m_kBones.push_back(NiClonedOrSame(context, bone));
    }
    return copy;
}

void NiSkinInstance::LoadBinary(NiSceneStream& stream)
{
    NiObject::LoadBinary(stream);
    stream.ReadObjectLink();
    if (stream.GetFileVersion() >= NiSceneStream::GetVersion(10, 1, 0, 101))
    {
        stream.ReadObjectLink();
    }
    stream.ReadObjectLink();
    stream.ReadLinkArray();
}

void NiSkinInstance::LinkObjects(NiSceneStream& stream)
{
    NiObject::LinkObjects(stream);
    m_spSkinData = stream.LookupLinkedObjectAs<NiSkinData>();
    if (stream.GetFileVersion() >= NiSceneStream::GetVersion(10, 1, 0, 101))
    {
        m_spSkinPartition = stream.LookupLinkedObjectAs<NiSkinPartition>();
    }
    m_pkRootParent = stream.LookupLinkedObjectAs<NiAVObject>();
    const uint32_t count = stream.NextLinkCount();
    m_kBones.clear();
    for (uint32_t b = 0; b < count && !stream.IsDamaged(); ++b)
    {
        // A link that resolves to null is still stored, so each bone keeps its index; the check
        // after the loop then rejects the instance.
        m_kBones.push_back(stream.LookupLinkedObjectAs<NiAVObject>());
    }
    // Every later use walks the skin data's bones through this array.
    if (!stream.IsDamaged() && !IsComplete())
    {
        stream.SetDamaged("a skin instance lacks its data, its root parent or a bone");
    }
}

bool NiSkinInstance::RegisterForStream(NiSceneStream& stream)
{
    if (!NiObject::RegisterForStream(stream))
    {
        return false;
    }
    RegisterHeld(stream, {m_spSkinData, m_spSkinPartition, m_pkRootParent});
    for (NiAVObject* bone : m_kBones)
    {
        RegisterHeld(stream, {bone});
    }
    return true;
}

void NiSkinInstance::SaveBinary(NiSceneStream& stream)
{
    NiObject::SaveBinary(stream);
    stream.WriteLinkId(m_spSkinData);
    stream.WriteLinkId(m_spSkinPartition);
    stream.WriteLinkId(m_pkRootParent);
    // The skin data decides how many bones are written. With four bones in the data and three held
    // here, the fourth link is null, and any surplus is dropped.
    const uint32_t count = m_spSkinData ? m_spSkinData->GetBoneCount() : 0;
    stream.WriteU32(count);
    for (uint32_t b = 0; b < count; ++b)
    {
        stream.WriteLinkId(b < m_kBones.size() ? m_kBones[b] : nullptr);
    }
}

// Compares skin data and partition by content; root parent and bones take no part, so the same
// skin on two skeletons counts as equal.
bool NiSkinInstance::IsEqual(const NiObject* other) const
{
    if (!NiObject::IsEqual(other))
    {
        return false;
    }
    const auto* skin = static_cast<const NiSkinInstance*>(other);
    if (!m_spSkinData || !skin->m_spSkinData)
    {
        // At least one side is null here, so the pointers match only when both are.
        if (m_spSkinData != skin->m_spSkinData)
        {
            return false;
        }
    }
    else if (!m_spSkinData->IsEqual(skin->m_spSkinData))
    {
        return false;
    }
    if (!m_spSkinPartition || !skin->m_spSkinPartition)
    {
        return !m_spSkinPartition && !skin->m_spSkinPartition;
    }
    return m_spSkinPartition->IsEqual(skin->m_spSkinPartition);
}

void NiSkinInstance::GetDebugStrings(NiDebugStrings& strings) const
{
    NiObject::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiSkinInstance"));
    if (m_pkRootParent)
    {
        const char* name = m_pkRootParent->GetName();
        strings.push_back(NiDebugString("Root Parent", name ? name : ""));
    }
    if (!m_spSkinData)
    {
        return;
    }
    strings.push_back(NiDebugString(
        "Hardware partitions", m_spSkinPartition ? m_spSkinPartition->GetPartitionCount() : 0u));
    strings.push_back(NiDebugString("Bone Count", m_spSkinData->GetBoneCount()));
    std::vector<const char*> names;
    for (const NiAVObject* bone : m_kBones)
    {
        names.push_back(bone ? bone->GetName() : nullptr);
    }
    // Unnamed and null bones sort as empty strings and come first. The numbers printed below are
    // places in this sorted list, not bone indices.
    std::stable_sort(names.begin(), names.end(), [](const char* a, const char* b) {
        return std::strcmp(a ? a : "", b ? b : "") < 0;
    });
    for (size_t i = 0; i < names.size(); ++i)
    {
        strings.push_back(NiDebugString(NiDebugFormat("  %3d", static_cast<int>(i)).c_str(),
                                        names[i] ? names[i] : "<noname>"));
    }
}

void NiSkinInstance::AfterLinkObjects(NiSceneStream& stream)
{
    NiObject::AfterLinkObjects(stream);
    if (stream.GetFileVersion() <= NiSceneStream::GetVersion(10, 1, 0, 100) && m_spSkinData)
    {
        // Waits until linking is over, because the skin data receives its partition in its own
        // LinkObjects. Taking it also clears the skin data's reference.
        m_spSkinPartition = m_spSkinData->TakeOldPartition();
    }
    // Root parent and bones are plain pointers: only objects in a scene
    // tree that the file keeps as a root outlive the load.
    const auto keptByRoots = [&stream](const NiAVObject* object) {
        // Climbs to the topmost parent and looks for it among the file's roots. A null object
        // skips both loops and counts as not kept.
        while (object && object->GetParent())
        {
            object = object->GetParent();
        }
        for (uint32_t r = 0; object && r < stream.GetRootCount(); ++r)
        {
            if (stream.GetRootAt(r) == object)
            {
                return true;
            }
        }
        return false;
    };
    if (!keptByRoots(m_pkRootParent) || !std::all_of(m_kBones.begin(), m_kBones.end(), keptByRoots))
    {
        stream.SetDamaged("a skin instance's bones are not part of a scene in the file");
    }
}
