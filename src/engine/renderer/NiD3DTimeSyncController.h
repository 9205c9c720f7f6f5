#pragma once
// Keeps a geometry's "NDL_UpdateTime" float extra data at the scene's current
// time, so shaders that animate with time read it from the geometry.

#include "engine/main/extradata/NiFloatExtraData.h"
#include "engine/renderer/NiD3DController.h"

class NiD3DTimeSyncController : public NiD3DController
{
    NI_DECLARE_CLASS;

public:
    static constexpr const char* UpdateTimeName = "NDL_UpdateTime";

    NiObject* CreateCopy(NiCloneContext& context) override;
    // Registers the next controller and reports success even when this one
    // was already in the stream.
    bool RegisterForStream(NiSceneStream& stream) override;
    void GetDebugStrings(NiDebugStrings& strings) const override;
    void Update(float time) override;
    // Binds to the target's "NDL_UpdateTime" float, adding one with value 0
    // when the target has none.
    void SetTarget(NiObjectNET* target) override;
    bool TargetIsRequiredType() const override { return true; }

    NiFloatExtraData* GetExtraData() const { return m_spExtraData; }

private:
    NiRefPtr<NiFloatExtraData> m_spExtraData;
};
