#pragma once
// The shareable part of a skinned mesh: the transform into skin space and,
// per bone, its bind transform, its bound and the vertices it weights.

#include "engine/main/math/NiSphereBound.h"
#include "engine/main/math/NiXform.h"
#include "engine/main/object/NiObject.h"

#include <cstdint>
#include <vector>

class NiSkinPartition;

class NiSkinData : public NiObject
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    struct BoneVertData
    {
        uint16_t m_usVert = 0;
        float m_fWeight = 0.0f;
    };
    struct BoneData
    {
        NiXform m_kSkinToBone;
        NiSphereBound m_kBound;
        std::vector<BoneVertData> m_kWeights;
    };

    NiSkinData() = default;
    NiSkinData(const NiXform& rootParentToSkin, std::vector<BoneData> bones);
    ~NiSkinData() override;

    const NiXform& GetRootParentToSkin() const { return m_kRootParentToSkin; }
    void SetRootParentToSkin(const NiXform& xform) { m_kRootParentToSkin = xform; }
    uint32_t GetBoneCount() const { return static_cast<uint32_t>(m_kBones.size()); }
    const BoneData& GetBone(uint32_t i) const { return m_kBones[i]; }
    BoneData& GetBone(uint32_t i) { return m_kBones[i]; }
    // Whether every weight names a vertex below the count.
    bool WeightsFitVertexCount(uint32_t vertices) const;

    // The partition files before 10.1.0.101 kept with the skin data; the
    // skin instance takes it after linking.
    NiSkinPartition* GetOldPartition() const;
    NiRefPtr<NiSkinPartition> TakeOldPartition();

    void LoadBinary(NiSceneStream& stream) override;
    void LinkObjects(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

private:
    NiRefPtr<NiSkinPartition> m_spOldPartition;
    NiXform m_kRootParentToSkin;
    std::vector<BoneData> m_kBones;
    bool m_bOldPartitionLink = false;
};

using NiSkinDataPtr = NiRefPtr<NiSkinData>;
