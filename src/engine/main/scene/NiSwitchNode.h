#pragma once
// A node that shows one child at a time. With "update only active" set, the
// update passes reach only the active child; the others are brought up to
// date when they become active, before they are drawn.

#include "engine/main/object/NiArrayTpl.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/stream/NiFieldObject.h"

#include <cstdint>

class NiSwitchNode : public NiFieldObject<NiSwitchNode, NiNode>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiSwitchNode() = default;

    int32_t GetIndex() const { return m_iIndex; }
    void SetIndex(int32_t index) { m_iIndex = index; }
    NiAVObject* GetActiveChild() const;
    bool GetUpdateOnlyActiveChild() const { return (m_usSwitchFlags & UPDATE_ONLY_ACTIVE) != 0; }
    void SetUpdateOnlyActiveChild(bool on);
    // Brings every child up to date that missed an update pass.
    void UpdateStaleChildren();

    void AttachChild(NiAVObject* child, bool firstEmptySlot = false) override;
    NiAVObjectPtr DetachChild(NiAVObject* child) override;
    NiAVObjectPtr DetachChildAt(uint32_t index) override;
    NiAVObjectPtr SetAt(uint32_t index, NiAVObject* child) override;

    void RunControllers(float time) override;
    void UpdateModelBound() override;
    void UpdateTreeDown(float time, bool runControllers) override;
    void UpdateSelectedTreeDown(float time) override;
    void UpdateRigidTreeDown(float time) override;
    void ComputeWorldBound() override;
    void OnVisible(NiCamera& camera) override;

protected:
    static constexpr uint16_t UPDATE_ONLY_ACTIVE = 0x0001;

    bool IsStale(uint32_t index) const { return m_kChildStamps.GetAt(index) != m_uiUpdateCount; }
    void SetStamp(uint32_t index, uint32_t stamp);
    void BringUpToDate(uint32_t index);
    // A child change makes every child stale.
    void ChildrenChanged();
    // The partial passes of the active child; rigidPass forces its rigid pass.
    void UpdateActiveSelected(float time, bool rigidPass);

    uint16_t m_usSwitchFlags = UPDATE_ONLY_ACTIVE;
    int32_t m_iIndex = -1;
    float m_fSavedTime = 0.0f;
    uint32_t m_uiUpdateCount = 1;
    NiArrayTpl<uint32_t> m_kChildStamps{0, 1};
    bool m_bUpdateControllers = true;
};

extern template class NiFieldObject<NiSwitchNode, NiNode>;

using NiSwitchNodePtr = NiRefPtr<NiSwitchNode>;
