#pragma once
// Four numbers x, y, z, w attached to a named object.

#include "engine/main/extradata/NiExtraData.h"

class NiVectorExtraData : public NiExtraData
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiVectorExtraData() = default;
    NiVectorExtraData(float x, float y, float z, float w) : m_afVector{x, y, z, w} {}

    const float* GetValue() const { return m_afVector; }
    void SetValue(float x, float y, float z, float w);

    NiObject* CreateCopy(NiCloneContext& context) override;
    void LoadBinary(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

private:
    float m_afVector[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};
