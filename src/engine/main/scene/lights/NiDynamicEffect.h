#pragma once
// A scene object that acts on other parts of the scene instead of being drawn:
// the lights and the projected texture. Nodes attach effects; the effect
// lists the nodes it affects and the nodes a file excludes from it.

#include "engine/main/object/NiPtrListTpl.h"
#include "engine/main/scene/NiAVObject.h"

#include <cstdint>

class NiDynamicEffect : public NiAVObject
{
    NI_DECLARE_CLASS;

public:
    enum EffectType : int32_t
    {
        EFFECT_AMBIENT = 0,
        EFFECT_DIRECTIONAL = 1,
        EFFECT_POINT = 2,
        EFFECT_SPOT = 3,
        EFFECT_TEXTURE = 4
    };

    using NodeList = NiPtrListTpl<NiNode*>;

    ~NiDynamicEffect() override;

    virtual int32_t GetEffectType() const = 0;

    bool GetSwitch() const { return m_bOn; }
    void SetSwitch(bool on) { m_bOn = on; }
    int32_t GetIndex() const { return m_iIndex; }
    uint32_t GetRevisionID() const { return m_uiRevID; }
    // Tells the renderer the effect changed; colour controllers call it.
    void IncrementRevisionID() { ++m_uiRevID; }

    // Both sides stay in step: the node lists the effect and the effect the
    // node. Attaching twice changes nothing.
    void AttachAffectedNode(NiNode* node);
    void DetachAffectedNode(NiNode* node);
    void DetachAllAffectedNodes();
    const NodeList& GetAffectedNodeList() const { return m_kAffectedNodeList; }
    void AttachUnaffectedNode(NiNode* node);
    bool IsUnaffectedNode(NiNode* node) const;
    const NodeList& GetUnaffectedNodeList() const { return m_kUnaffectedNodeList; }

    void LoadBinary(NiSceneStream& stream) override;
    void LinkObjects(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

protected:
    NiDynamicEffect();
    void CopyFieldsTo(NiDynamicEffect* destination, NiCloneContext& context) const;

private:
    bool m_bOn = true;
    int32_t m_iIndex;
    uint32_t m_uiRevID = 1;
    NodeList m_kAffectedNodeList;
    NodeList m_kUnaffectedNodeList;
};

using NiDynamicEffectPtr = NiRefPtr<NiDynamicEffect>;
