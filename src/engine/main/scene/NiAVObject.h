#pragma once
// Every object with a place in the scene graph: a parent, local and world
// transforms, a world bound, flags for culling and partial updates, a list of
// rendering properties and an optional collision object.

#include "engine/main/math/NiSphereBound.h"
#include "engine/main/math/NiXform.h"
#include "engine/main/object/NiObjectNET.h"
#include "engine/main/object/NiPtrListTpl.h"
#include "engine/main/properties/NiProperty.h"
#include "engine/main/properties/NiPropertySet.h"
#include "engine/main/scene/NiCollisionObject.h"

#include <cstdint>

class NiCamera;
class NiEffectStateSet;
class NiNode;
class NiRenderer;

class NiAVObject : public NiObjectNET
{
    NI_DECLARE_CLASS;

public:
    enum : uint16_t
    {
        APP_CULLED_MASK = 0x01,
        SELECTIVE_UPDATE_MASK = 0x02,
        SELECTIVE_XFORMS_MASK = 0x04,
        SELECTIVE_PROP_CONTROLLER_MASK = 0x08,
        SELECTIVE_RIGID_MASK = 0x10
    };

    using PropertyList = NiPtrListTpl<NiPropertyPtr>;

    ~NiAVObject() override;

    // Update passes.
    void Update(float time, bool runControllers = true);
    void UpdateSelected(float time);
    virtual void RunControllers(float time);
    virtual void UpdateModelBound() {}
    virtual void ApplyXform(const NiRotMatrix&, const NiPoint3&, bool) {}
    virtual NiAVObject* FindChildByName(const char* name);
    virtual void SetPartialUpdateFlags(bool& selected, bool transformsFromAbove, bool& rigid);
    virtual void UpdateTreeDown(float time, bool runControllers);
    virtual void UpdateSelectedTreeDown(float time);
    virtual void UpdateRigidTreeDown(float time);
    virtual void PushPropertiesDown(NiPropertySet*) {}
    virtual void PushEffectsDown(NiEffectStateSet*) {}
    virtual void ComputeWorldTransform();
    virtual void ComputeWorldBound() {}
    virtual void OnVisible(NiCamera&) {}
    virtual void PurgeRendererData(NiRenderer* renderer);

    // Properties: the list in attach order; the first of a type answers
    // GetProperty, the last of a type wins in the property state.
    NiProperty* GetProperty(uint32_t type) const;
    void AttachProperty(NiProperty* property);
    void DetachProperty(NiProperty* property);
    void DetachAllProperties();
    const PropertyList& GetPropertyList() const { return m_kPropertyList; }
    void RefreshPropertyStates();
    NiPropertySetPtr BuildPropertyState(NiPropertySet* state, bool copy);
    NiPropertySetPtr BuildPropertyStateUpward();
    void RefreshEffectLists();

    void Cull(NiCamera& camera);

    NiCollisionObject* GetCollisionObject() const { return m_spCollisionObject; }
    void SetCollisionObject(NiCollisionObject* object);

    NiNode* GetParent() const { return m_pkParent; }
    // Leaves the previous parent first; nodes call it from their child
    // operations.
    void AttachParent(NiNode* parent);
    void DetachParent() { m_pkParent = nullptr; }

    bool HasTransformControllers() const;
    bool HasPropertyControllers() const;

    // Transforms and bound.
    const NiRotMatrix& GetRotate() const { return m_kLocal.m_Rotate; }
    void SetRotate(const NiRotMatrix& rotate) { m_kLocal.m_Rotate = rotate; }
    const NiPoint3& GetTranslate() const { return m_kLocal.m_Translate; }
    void SetTranslate(const NiPoint3& translate) { m_kLocal.m_Translate = translate; }
    float GetScale() const { return m_kLocal.m_fScale; }
    void SetScale(float scale) { m_kLocal.m_fScale = scale; }
    const NiXform& GetLocalTransform() const { return m_kLocal; }
    const NiRotMatrix& GetWorldRotate() const { return m_kWorld.m_Rotate; }
    const NiPoint3& GetWorldTranslate() const { return m_kWorld.m_Translate; }
    float GetWorldScale() const { return m_kWorld.m_fScale; }
    const NiXform& GetWorldTransform() const { return m_kWorld; }
    void SetWorldTransform(const NiXform& world) { m_kWorld = world; }
    const NiSphereBound& GetWorldBound() const { return m_kWorldBound; }
    void SetWorldBound(const NiSphereBound& bound) { m_kWorldBound = bound; }

    // Flags.
    uint16_t GetFlags() const { return m_uFlags; }
    void SetFlags(uint16_t flags) { m_uFlags = flags; }
    bool GetAppCulled() const { return TestFlag(APP_CULLED_MASK); }
    void SetAppCulled(bool on) { SetFlag(APP_CULLED_MASK, on); }
    bool GetSelectiveUpdate() const { return TestFlag(SELECTIVE_UPDATE_MASK); }
    bool GetSelectiveUpdateTransforms() const { return TestFlag(SELECTIVE_XFORMS_MASK); }
    bool GetSelectiveUpdatePropertyControllers() const
    {
        return TestFlag(SELECTIVE_PROP_CONTROLLER_MASK);
    }
    bool GetSelectiveUpdateRigid() const { return TestFlag(SELECTIVE_RIGID_MASK); }

    // The flag word of an older file in today's bit layout (before the
    // collision kind is taken out of it).
    static uint16_t ConvertLegacyFlags(uint16_t flags, uint32_t version);
    // Rewrites the update flags of a parentless scene object of a very old
    // file and of the nodes below it; the NIF stream calls it.
    static void FixLegacyUpdateFlags(NiObject* object);

    NI_DECLARE_STREAM_METHODS;
    void AfterLinkObjects(NiSceneStream& stream) override;
    void FinishCopy(NiCloneContext& context) override;

protected:
    NiAVObject();
    void CopyFieldsTo(NiAVObject* destination, NiCloneContext& context) const;

    // Rewrites a transform given in the parent's frame, applied on the left
    // of this object's local transform, as the same transform in this
    // object's own frame. A zero scale has no inverse: the translation then
    // comes out as zero rather than infinite.
    void ToOwnFrame(NiRotMatrix& rotation, NiPoint3& translation) const;
    // The own controllers always run; the property controllers when asked.
    void RunControllers(float time, bool withPropertyControllers);
    // The controllers of a partial update pass.
    void RunSelectedControllers(float time);
    bool TestFlag(uint16_t mask) const { return (m_uFlags & mask) != 0; }
    void SetFlag(uint16_t mask, bool on)
    {
        m_uFlags = static_cast<uint16_t>(on ? (m_uFlags | mask) : (m_uFlags & ~mask));
    }
    // Sets the selective-update flag bits from one pass's results.
    void SetSelectiveFlags(bool selected, bool transforms, bool propertyControllers, bool rigid);

    uint16_t m_uFlags = SELECTIVE_RIGID_MASK;
    NiNode* m_pkParent = nullptr;
    NiSphereBound m_kWorldBound;
    NiXform m_kLocal;
    NiXform m_kWorld;
    PropertyList m_kPropertyList;
    NiRefPtr<NiCollisionObject> m_spCollisionObject;
};

using NiAVObjectPtr = NiRefPtr<NiAVObject>;
