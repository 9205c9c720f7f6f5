/*
 * Holds the bind data of a skinned mesh and moves it between memory and files of several versions.
 * Loading fills the bones in one pass and notes whether the file had a partition link, linking
 * resolves that link only if it was read, and TakeOldPartition then hands the partition over.
 * Saving writes the transform and the bones but no partition, and equality leaves the partition
 * out too.
 */
#include "engine/main/geometry/skin/NiSkinData.h"

#include "engine/main/geometry/skin/NiSkinPartition.h"
#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiSkinData, NiObject);
NI_IMPLEMENT_STREAM_CREATE(NiSkinData);

namespace {
// More bones than any skeleton has; a larger count means a damaged file.
constexpr uint32_t MaxBones = 0xFFFF;
} // namespace

NiSkinData::NiSkinData(const NiXform& rootParentToSkin, std::vector<BoneData> bones)
    : m_kRootParentToSkin(rootParentToSkin), m_kBones(std::move(bones))
{
}

NiSkinData::~NiSkinData() = default;

// Lets a caller check the weights against a mesh before using them as indices. With 100 vertices,
// index 99 passes and index 100 fails; data without weights fits any count, even zero.
bool NiSkinData::WeightsFitVertexCount(uint32_t vertices) const
{
    for (const BoneData& bone : m_kBones)
    {
        for (const BoneVertData& weight : bone.m_kWeights)
        {
            if (weight.m_usVert >= vertices)
            {
                return false;
            }
        }
    }
    return true;
}

NiSkinPartition* NiSkinData::GetOldPartition() const
{
    return m_spOldPartition;
}

NiRefPtr<NiSkinPartition> NiSkinData::TakeOldPartition()
{
    // The local reference keeps the partition alive while the member is cleared. A second call
    // returns null.
    NiRefPtr<NiSkinPartition> partition = m_spOldPartition;
    m_spOldPartition = nullptr;
    return partition;
}

void NiSkinData::LoadBinary(NiSceneStream& stream)
{
    NiObject::LoadBinary(stream);
    const uint32_t version = stream.GetFileVersion();
    m_kRootParentToSkin.LoadBinary(stream);
    const uint32_t bones = stream.ReadU32();
    // Tested before any bone is read, so a damaged count cannot drive the loop below; 0xFFFF
    // itself still passes.
    if (bones > MaxBones)
    {
        stream.SetDamaged("skin data claims too many bones");
        return;
    }
    // Both ends of the version range are included. The result is kept in a member because
    // LinkObjects must look up a link exactly when one was read here, or later lookups would fall
    // out of step.
    m_bOldPartitionLink = version >= NiSceneStream::GetVersion(4, 0, 0, 1) &&
                          version <= NiSceneStream::GetVersion(10, 1, 0, 100);
    if (m_bOldPartitionLink)
    {
        stream.ReadObjectLink();
    }
    const bool hasWeights = version < NiSceneStream::GetVersion(4, 1, 0, 13) || stream.ReadBool();
    m_kBones.clear();
    for (uint32_t b = 0; b < bones && !stream.IsDamaged(); ++b)
    {
        BoneData bone;
        bone.m_kSkinToBone.LoadBinary(stream);
        bone.m_kBound.LoadBinary(stream);
        // The count is in the file even when the weights are not, so it is read either way and
        // then ignored without them.
        const uint16_t count = stream.ReadU16();
        if (hasWeights)
        {
            bone.m_kWeights.resize(count);
            for (BoneVertData& weight : bone.m_kWeights)
            {
                weight.m_usVert = stream.ReadU16();
                weight.m_fWeight = stream.ReadFloat();
            }
        }
        m_kBones.push_back(std::move(bone));
    }
    // This one version has an extra byte after the bones; it is read only to keep the stream
    // position right.
    if (version == NiSceneStream::GetVersion(4, 1, 0, 9))
    {
        stream.ReadU8();
    }
}

void NiSkinData::LinkObjects(NiSceneStream& stream)
{
    NiObject::LinkObjects(stream);
    if (m_bOldPartitionLink)
    {
        m_spOldPartition = stream.LookupLinkedObjectAs<NiSkinPartition>();
    }
}

void NiSkinData::SaveBinary(NiSceneStream& stream)
{
    NiObject::SaveBinary(stream);
    m_kRootParentToSkin.SaveBinary(stream);
    stream.WriteU32(GetBoneCount());
    stream.WriteBool(!m_kBones.empty());
    for (BoneData& bone : m_kBones)
    {
        bone.m_kSkinToBone.SaveBinary(stream);
        bone.m_kBound.SaveBinary(stream);
        stream.WriteU16(static_cast<uint16_t>(bone.m_kWeights.size()));
        for (const BoneVertData& weight : bone.m_kWeights)
        {
            stream.WriteU16(weight.m_usVert);
            stream.WriteFloat(weight.m_fWeight);
        }
    }
}

bool NiSkinData::IsEqual(const NiObject* other) const
{
    if (!NiObject::IsEqual(other))
    {
        return false;
    }
    const auto* data = static_cast<const NiSkinData*>(other);
    if (m_kRootParentToSkin != data->m_kRootParentToSkin ||
        m_kBones.size() != data->m_kBones.size())
    {
        return false;
    }
    for (size_t b = 0; b < m_kBones.size(); ++b)
    {
        const BoneData& mine = m_kBones[b];
        const BoneData& theirs = data->m_kBones[b];
        if (mine.m_kSkinToBone != theirs.m_kSkinToBone || !(mine.m_kBound == theirs.m_kBound) ||
            mine.m_kWeights.size() != theirs.m_kWeights.size())
        {
            return false;
        }
        // Weights are compared in order and exactly, so the same weights listed in another order
        // make the data unequal.
        for (size_t w = 0; w < mine.m_kWeights.size(); ++w)
        {
            if (mine.m_kWeights[w].m_usVert != theirs.m_kWeights[w].m_usVert ||
                mine.m_kWeights[w].m_fWeight != theirs.m_kWeights[w].m_fWeight)
            {
                return false;
            }
        }
    }
    return true;
}

void NiSkinData::GetDebugStrings(NiDebugStrings& strings) const
{
    NiObject::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiSkinData"));
    strings.push_back(NiDebugString("Bone Count", GetBoneCount()));
}
