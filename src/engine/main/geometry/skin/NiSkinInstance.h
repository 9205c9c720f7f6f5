#pragma once
// One placed copy of a skinned mesh: which scene objects are its bones and
// which is the root parent, the shared skin data and an optional hardware
// partition. It deforms the mesh on the processor when the renderer asks.

#include "engine/main/geometry/skin/NiSkinData.h"
#include "engine/main/geometry/skin/NiSkinPartition.h"
#include "engine/main/object/NiObject.h"

#include <cstdint>
#include <vector>

class NiAVObject;
class NiPoint3;
class NiSkinInstanceRendererData;
class NiSphereBound;

class NiSkinInstance : public NiObject
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiSkinInstance() = default;
    // bones must hold one object per bone of the skin data.
    NiSkinInstance(NiSkinData* data, NiAVObject* rootParent, std::vector<NiAVObject*> bones);
    ~NiSkinInstance() override;

    NiSkinData* GetSkinData() const { return m_spSkinData; }
    NiSkinPartition* GetSkinPartition() const { return m_spSkinPartition; }
    void SetSkinPartition(NiSkinPartition* partition) { m_spSkinPartition = partition; }
    NiAVObject* GetRootParent() const { return m_pkRootParent; }
    void SetRootParent(NiAVObject* rootParent) { m_pkRootParent = rootParent; }
    const std::vector<NiAVObject*>& GetBones() const { return m_kBones; }
    // Rebinds one bone, e.g. to the skeleton of another tree; the index must
    // be below the bone count.
    void SetBone(size_t index, NiAVObject* bone) { m_kBones[index] = bone; }
    // The renderer's bone matrices of this instance; the renderer owns them
    // and frees them when the instance goes. Never streamed, copied or compared.
    NiSkinInstanceRendererData* GetRendererData() const { return m_pkRendererData; }
    void SetRendererData(NiSkinInstanceRendererData* data) { m_pkRendererData = data; }

    // The model-space bound of the deformed mesh; false (bound unchanged)
    // when the instance lacks data, root parent or a bone.
    bool UpdateModelBound(NiSphereBound& bound) const;

    // Blends the rest positions (and, when given, normals, binormals and
    // tangents) by the bone weights into outputs stride bytes apart. False,
    // with the outputs untouched, when the instance is incomplete.
    bool SkinVertices(const NiPoint3* sourcePositions, const NiPoint3* sourceNormals,
                      uint16_t vertices, NiPoint3* positions, NiPoint3* normals,
                      NiPoint3* binormals, NiPoint3* tangents, uint32_t stride) const;

    NiObject* CreateCopy(NiCloneContext& context) override;
    NI_DECLARE_STREAM_METHODS;
    void AfterLinkObjects(NiSceneStream& stream) override;

private:
    bool IsComplete() const;

    NiSkinDataPtr m_spSkinData;
    NiSkinPartitionPtr m_spSkinPartition;
    NiAVObject* m_pkRootParent = nullptr;
    std::vector<NiAVObject*> m_kBones;
    // Reserved for the renderer's skinning data.
    int32_t m_iBoneMatrixRegisters = -1;
    NiSkinInstanceRendererData* m_pkRendererData = nullptr;
};

using NiSkinInstancePtr = NiRefPtr<NiSkinInstance>;
