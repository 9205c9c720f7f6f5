#pragma once
// A list of texts with one of them chosen by index (-1 for none).

#include "engine/main/extradata/NiStringsExtraData.h"

#include <cstdint>

class NiSwitchStringExtraData : public NiStringsExtraData
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiSwitchStringExtraData() = default;

    int32_t GetIndex() const { return m_iIndex; }
    void SetIndex(int32_t index) { m_iIndex = index; }

    NiObject* CreateCopy(NiCloneContext& context) override;
    void LoadBinary(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

private:
    int32_t m_iIndex = -1;
};
