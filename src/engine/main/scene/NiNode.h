#pragma once
// The interior node of the scene graph: it owns its children, merges their
// bounds into its own, passes every pass on to them and lists the dynamic
// effects attached to it.

#include "engine/main/object/NiObjArrayTpl.h"
#include "engine/main/object/NiPtrListTpl.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/scene/lights/NiEffectStateSet.h"

#include <cstdint>

class NiDynamicEffect;

class NiNode : public NiAVObject
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    using EffectList = NiPtrListTpl<NiDynamicEffect*>;

    explicit NiNode(uint32_t childCapacity = 0);
    ~NiNode() override;

    // Children. Slots may be empty; the count includes empty slots.
    virtual void AttachChild(NiAVObject* child, bool firstEmptySlot = false);
    virtual NiAVObjectPtr DetachChild(NiAVObject* child);
    virtual NiAVObjectPtr DetachChildAt(uint32_t index);
    virtual NiAVObjectPtr SetAt(uint32_t index, NiAVObject* child);
    virtual void UpdateTreeUp();
    uint32_t GetArrayCount() const { return m_kChildren.GetSize(); }
    uint32_t GetChildCount() const { return m_kChildren.GetSize(); }
    NiAVObject* GetAt(uint32_t index) const { return m_kChildren.GetAt(index); }
    uint32_t GetChildCapacity() const { return m_kChildren.GetAllocatedSize(); }

    // Effects.
    void AttachEffect(NiDynamicEffect* effect);
    void DetachEffect(NiDynamicEffect* effect);
    void DetachAllEffects();
    const EffectList& GetEffectList() const { return m_kEffectList; }
    NiEffectStateSetPtr BuildEffectState(NiEffectStateSet* state, bool copy);
    NiEffectStateSetPtr BuildEffectStateUpward();

    const NiSphereBound& GetModelBound() const { return m_kModelBound; }

    NiAVObject* FindChildByName(const char* name) override;
    void ApplyXform(const NiRotMatrix& rotation, const NiPoint3& translation,
                    bool toLocal) override;
    void UpdateModelBound() override;
    void SetPartialUpdateFlags(bool& selected, bool transformsFromAbove, bool& rigid) override;
    void UpdateTreeDown(float time, bool runControllers) override;
    void UpdateSelectedTreeDown(float time) override;
    void UpdateRigidTreeDown(float time) override;
    void PushPropertiesDown(NiPropertySet* state) override;
    void PushEffectsDown(NiEffectStateSet* state) override;
    void ComputeWorldBound() override;
    void OnVisible(NiCamera& camera) override;
    void PurgeRendererData(NiRenderer* renderer) override;

    NiObject* CreateCopy(NiCloneContext& context) override;
    NI_DECLARE_STREAM_METHODS;
    void FinishCopy(NiCloneContext& context) override;

protected:
    void CopyFieldsTo(NiNode* destination, NiCloneContext& context) const;
    // Merges one child's world bound into this node's.
    void MergeChildBound(const NiAVObject* child);
    // Culls every child against the camera's current planes.
    void CullChildren(NiCamera& camera);
    // The child passes of the update; the switch node limits them to its
    // active child.
    void UpdateChildrenSelected(float time);
    void SetGrowBy(uint32_t growBy) { m_kChildren.SetGrowBy(growBy); }

    NiObjArrayTpl<NiAVObject> m_kChildren;
    EffectList m_kEffectList;
    NiSphereBound m_kModelBound;
};

using NiNodePtr = NiRefPtr<NiNode>;
