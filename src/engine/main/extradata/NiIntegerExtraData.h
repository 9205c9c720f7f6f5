#pragma once
// A whole number attached to a named object.

#include "engine/main/extradata/NiExtraData.h"

#include <cstdint>

class NiIntegerExtraData : public NiExtraData
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiIntegerExtraData() = default;
    explicit NiIntegerExtraData(int32_t value) : m_iValue(value) {}

    int32_t GetValue() const { return m_iValue; }
    void SetValue(int32_t value) { m_iValue = value; }

    NiObject* CreateCopy(NiCloneContext& context) override;
    void LoadBinary(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

private:
    int32_t m_iValue = 0;
};
