#pragma once
// A record of old files that nothing uses: it is read and dropped by its
// owner after linking, and never written.

#include "engine/main/extradata/NiExtraData.h"

class NiVertWeightsExtraData : public NiExtraData
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiVertWeightsExtraData() = default;

    NiObject* CreateCopy(NiCloneContext& context) override;
    void LoadBinary(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    void GetDebugStrings(NiDebugStrings& strings) const override;
};
