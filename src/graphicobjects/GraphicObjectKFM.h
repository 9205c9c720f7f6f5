#pragma once
// The graphic object of an animated actor (kind "KFM"): visitors, staff,
// animals. Its tree is the scene of its own clone of the registry's actor
// manager, which plays the KFM's sequences on it. The graphics core hands it
// the owner's animation ID, layered animations, bone scales, bend rotations
// and time scale every frame. Besides playing, it loads sequences on demand
// and unloads them once they are left, switches bone levels of detail by a
// level-of-detail node of its own, hides level-of-detail alternates found
// by node names, bends named bones and chooses fur textures.

#include "engine/animation/NiKfmAnimator.h"
#include "engine/animation/NiKfmCallbackReceiver.h"
#include "engine/main/scene/lod/NiLODNode.h"
#include "graphicobjects/GraphicObject.h"

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class NiBoneLODController;
class NiMultiTargetTransformController;
class NiRangeLODData;

class GraphicObjectKFM : public GraphicObject, private NiKfmCallbackReceiver
{
public:
    struct BendRecord
    {
        std::string nodeName;
        NiPoint3 rotation;
        bool matched = false;
    };
    using AlternateMap = std::unordered_map<std::string, std::vector<NiAVObject*>>;

    GraphicObjectKFM(const WString& cast, const WString& name);
    ~GraphicObjectKFM() override;

    bool Build(GraphicDataEntry* entry, const WString& parameter) override;
    bool Unload() override;
    void Update(float time, NiCamera* camera, bool lodOnly) override;
    void UpdateAnimation(float time) override;
    int32_t GetBoneLodLevel() const override;
    int32_t GetBoneLodCount() const override;
    // One model, or models for the bone levels of detail named by their
    // "UserPropBuffer" ("NiBoneLOD#Skin#0#1"), hung on the named node; the
    // model of the current level shows.
    bool AttachLodModels(uint32_t key, const char* nodeName, const WString& cast,
                         const WString& name, const std::vector<NiAVObjectPtr>& models,
                         const std::vector<int32_t>& hideIds) override;
    bool DetachLodModels(uint32_t key) override;
    int32_t ChooseShader(const WString& name, const WString& cast, const WString& parameter,
                         NiAVObject* node) override;
    NiKfmAnimator* GetAnimator() const override { return m_spAnimator; }
    void CollectGeometry() override;
    // The root drawn in a pass: the "HD" child in passes 0 and 1, the "LOD"
    // child in passes 2 and 3, else the first triangle geometry.
    NiAVObject* GetPassRoot(uint32_t pass) const;

    // The main animation; unknown or missing IDs fall back through the
    // animation code table, at most three times, else keep the target.
    void SetAnimation(int32_t id, bool direct, float frameTime, bool forceUpdate);
    int32_t GetCurrentAnimation() const { return m_iCurrentAnimation; }

    // Layered sequences on top of the main one.
    void SetLayeredAnimations(const std::vector<int32_t>& ids, const std::vector<float>& weights);
    bool StartLayeredAnimation(int32_t id, float weight);
    void StopLayeredAnimation(int32_t id);
    void StopAllLayeredAnimations();
    void SetLayeredWeight(int32_t id, float weight);
    const std::set<int32_t>& GetLayeredIDs() const { return m_kLayered; }
    const std::set<int32_t>& GetUnloadCandidates() const { return m_kUnloadCandidates; }

    void SetBoneScales(const std::vector<std::string>& names, const std::vector<float>& scales);
    void RequestBoneScales() { m_bBoneScalesPending = true; }
    bool AreBoneScalesPending() const { return m_bBoneScalesPending; }

    // Bend rotations shared by the named spine and head bones.
    void SetBend(const NiPoint3& spine, std::vector<std::string> spineNodes, const NiPoint3& head,
                 std::vector<std::string> headNodes);
    const std::vector<BendRecord>& GetBendRecords() const { return m_kBendRecords; }

    // Plays this object's current sequence in step with the other's.
    bool CopyAnimationPhase(const GraphicObjectKFM& other, float currentTime);

    void SetLodRanges(NiRangeLODData& data) const;
    const AlternateMap& GetLodAlternates() const { return m_kAlternates; }
    NiLODNode* GetLodNode() const { return m_spLodNode; }

    static bool IsResidentAnimation(int32_t id);

private:
    // Receiver of the actor manager.
    void OnActivated(NiKfmAnimator* animator, int32_t id, float, float) override;
    void OnDeactivated(NiKfmAnimator* animator, int32_t id, float, float) override;
    void OnTextKey(NiKfmAnimator* animator, int32_t id, const char* key, float, float) override;
    void OnEndOfSequence(NiKfmAnimator* animator, int32_t id, float, float) override;

    bool IsOnDemand() const;
    NiControllerSequence* GetOrLoadSequence(bool onDemand, int32_t id);
    int32_t ResolveAnimation(bool onDemand, int32_t id);
    void PrepareAnimation(int32_t id, bool withChains);
    bool PreloadChainSteps(int32_t from, int32_t to);
    void UnloadFinishedSequences();
    void CollectLodGeometry(NiAVObject* object, const std::string& parentName,
                            const std::string& prefix);
    void HideLodAlternates();
    bool CheckDeformedGeometry() const;
    void RebuildBendRecords();
    void ApplyBendRotations(NiAVObject* object, bool belowBend);
    void ReleaseAnimation();
    // Shows the model of the current level of every level-of-detail attachment.
    void SwitchLodModels();
    NiAVObject* LodModelForLevel(const AttachmentRecord& record) const;

    NiKfmAnimatorPtr m_spAnimator;
    int32_t m_iCurrentAnimation = 0;
    NiRefPtr<NiMultiTargetTransformController> m_spBoneController;
    bool m_bBoneScalesPending = false;
    NiPoint3 m_kSpineBend;
    NiPoint3 m_kHeadBend;
    std::vector<std::string> m_kSpineNodes;
    std::vector<std::string> m_kHeadNodes;
    std::vector<BendRecord> m_kBendRecords;
    size_t m_uiUnmatchedBends = 0;
    std::set<int32_t> m_kLayered;
    std::set<int32_t> m_kUnloadCandidates;
    AlternateMap m_kAlternates;
    NiLODNodePtr m_spLodNode;
};

// The first multi-target transform controller below the object: the
// controllers of each node first, then the children of each node in order.
NiMultiTargetTransformController* FindMultiTargetTransformController(NiAVObject* object);
