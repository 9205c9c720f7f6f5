#pragma once
// A list of whole numbers attached to a named object.

#include "engine/main/extradata/NiExtraData.h"

#include <cstdint>
#include <vector>

class NiIntegersExtraData : public NiExtraData
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiIntegersExtraData() = default;
    NiIntegersExtraData(uint32_t count, const int32_t* values) { SetArray(count, values); }

    uint32_t GetSize() const { return static_cast<uint32_t>(m_kValues.size()); }
    const int32_t* GetArray() const { return m_kValues.empty() ? nullptr : m_kValues.data(); }
    // An empty list when the count is 0 or the values are null.
    void SetArray(uint32_t count, const int32_t* values);
    // 0 for an index out of range.
    int32_t GetValue(uint32_t index) const { return index < GetSize() ? m_kValues[index] : 0; }
    // False for an index out of range.
    bool SetValue(uint32_t index, int32_t value);

    NiObject* CreateCopy(NiCloneContext& context) override;
    void LoadBinary(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

private:
    std::vector<int32_t> m_kValues;
};
