#pragma once
// A switch node whose active child is chosen by its level-of-detail data each
// time it is culled. A process-wide level override serves debugging.

#include "engine/main/scene/NiSwitchNode.h"
#include "engine/main/scene/lod/NiLODData.h"
#include "engine/main/stream/NiFieldObject.h"

class NiLODNode : public NiFieldObject<NiLODNode, NiSwitchNode>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiLODNode();

    NiLODData* GetLODData() const { return m_spLODData; }
    void SetLODData(NiLODData* data) { m_spLODData = data; }
    bool GetLODActive() const { return m_bLODActive; }
    void SetLODActive(bool active) { m_bLODActive = active; }

    // The override: -1 lets the data choose; 0 and up maps a level through it.
    static int32_t GetGlobalLOD() { return ms_iGlobalLOD; }
    static void SetGlobalLOD(int32_t level) { ms_iGlobalLOD = level < -1 ? -1 : level; }
    static void IncrementGlobalLOD() { ++ms_iGlobalLOD; }
    static void DecrementGlobalLOD() { SetGlobalLOD(ms_iGlobalLOD - 1); }

    void ComputeWorldTransform() override;
    void OnVisible(NiCamera& camera) override;

    void LoadBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

private:
    NiLODDataPtr m_spLODData;
    bool m_bLODActive = true;

    static int32_t ms_iGlobalLOD;
};

extern template class NiFieldObject<NiLODNode, NiSwitchNode>;

using NiLODNodePtr = NiRefPtr<NiLODNode>;
