#pragma once
// Extra data holding a block of bytes.

#include "engine/main/extradata/NiExtraData.h"

#include <cstdint>
#include <vector>

class NiBinaryExtraData : public NiExtraData
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiBinaryExtraData() = default;
    NiBinaryExtraData(const char* data, uint32_t size) { SetValue(data, size); }

    const char* GetValue() const { return m_kData.empty() ? nullptr : m_kData.data(); }
    uint32_t GetSize() const { return static_cast<uint32_t>(m_kData.size()); }
    void SetValue(const char* data, uint32_t size);

    NiObject* CreateCopy(NiCloneContext& context) override;
    void LoadBinary(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

private:
    std::vector<char> m_kData;
};
