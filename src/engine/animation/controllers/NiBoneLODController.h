#pragma once
// Switches a skinned character between levels of detail: at level L only
// the bones of lists L and above take part in selective updates, and only
// the skinned geometry of level L is shown, each with the skin instance made
// for that level. Level 0 is the finest; -1 means none. A process-wide
// override, when not -1, forces its level on every controller.

#include "engine/main/geometry/skin/NiSkinInstance.h"
#include "engine/main/object/NiTimeController.h"
#include "engine/main/stream/NiFieldObject.h"

#include <memory>
#include <vector>

class NiGeometry;
class NiNode;

class NiBoneLODController : public NiFieldObject<NiBoneLODController, NiTimeController>
{
    NI_DECLARE_FIELD_CLASS;

public:
    struct SkinPair
    {
        NiGeometry* m_pkGeometry = nullptr;
        NiRefPtr<NiSkinInstance> m_spSkinInstance;
    };
    // A list may be absent at an index.
    using BoneList = std::unique_ptr<std::vector<NiNode*>>;
    using SkinList = std::unique_ptr<std::vector<SkinPair>>;

    NiBoneLODController() = default;
    ~NiBoneLODController() override;

    static int32_t GetGlobalOverride() { return ms_iGlobalOverride; }
    // Raised without limit; lowered while it is 0 or more.
    static void IncrementGlobalOverride() { ++ms_iGlobalOverride; }
    static void DecrementGlobalOverride();
    static void ResetGlobalOverride() { ms_iGlobalOverride = -1; }

    int32_t GetBoneLOD() const { return m_iLOD; }
    uint32_t GetNumberOfBoneLODs() const { return m_uiNumLODs; }
    // False, with nothing changed, without levels, for the current level or
    // for one that is neither -1 nor a level of this controller.
    bool SetBoneLOD(int32_t level);
    void CollectSkinGeometry(std::vector<NiGeometry*>& geometries,
                             std::vector<NiSkinInstance*>& skins) const;
    void RemoveAllLevels();

    // Building a controller in code: the lists by level and the shapes.
    void SetNumberOfBoneLODs(uint32_t count) { m_uiNumLODs = count; }
    void SetBoneList(uint32_t index, std::vector<NiNode*> bones);
    void AddSkinPair(uint32_t level, NiGeometry* geometry, NiSkinInstance* skin);
    void AddShape(NiGeometry* shape) { m_kShapes.push_back(shape); }

    void Update(float time) override;
    bool TargetIsRequiredType() const override;

    // A copy and a loaded controller apply their stored level.
    void FinishCopy(NiCloneContext& context) override;
    void AfterLinkObjects(NiSceneStream& stream) override;
    // The class lines alone: the base class lists nothing here.
    void GetDebugStrings(NiDebugStrings& strings) const override;

private:
    // Applies the stored level again, from no level.
    void ReapplyLevel();

    static int32_t ms_iGlobalOverride;

    int32_t m_iLOD = -1;
    uint32_t m_uiNumLODs = 0;
    std::vector<BoneList> m_kBoneArray;
    std::vector<SkinList> m_kSkinArray;
    std::vector<NiGeometry*> m_kShapes;
};

extern template class NiFieldObject<NiBoneLODController, NiTimeController>;

using NiBoneLODControllerPtr = NiRefPtr<NiBoneLODController>;
