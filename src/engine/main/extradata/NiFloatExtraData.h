#pragma once
// A number attached to a named object.

#include "engine/main/extradata/NiExtraData.h"

#include <cstdint>

class NiFloatExtraData : public NiExtraData
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiFloatExtraData() = default;
    explicit NiFloatExtraData(float value) : m_fValue(value) {}

    float GetValue() const { return m_fValue; }
    void SetValue(float value) { m_fValue = value; }

    NiObject* CreateCopy(NiCloneContext& context) override;
    void LoadBinary(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

private:
    float m_fValue = 0.0f;
};
