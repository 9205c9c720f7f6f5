#pragma once
// A list of numbers attached to a named object.

#include "engine/main/extradata/NiExtraData.h"

#include <cstdint>
#include <vector>

class NiFloatsExtraData : public NiExtraData
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiFloatsExtraData() = default;
    NiFloatsExtraData(uint32_t count, const float* values) { SetArray(count, values); }

    uint32_t GetSize() const { return static_cast<uint32_t>(m_kValues.size()); }
    const float* GetArray() const { return m_kValues.empty() ? nullptr : m_kValues.data(); }
    // An empty list when the count is 0 or the values are null.
    void SetArray(uint32_t count, const float* values);
    // 0.0f for an index out of range.
    float GetValue(uint32_t index) const { return index < GetSize() ? m_kValues[index] : 0.0f; }
    // False for an index out of range.
    bool SetValue(uint32_t index, float value);

    NiObject* CreateCopy(NiCloneContext& context) override;
    void LoadBinary(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

private:
    std::vector<float> m_kValues;
};
