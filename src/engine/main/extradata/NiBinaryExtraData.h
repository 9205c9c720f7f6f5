/*
 * Declares a record that owns a copy of the bytes given to it, with streaming and copying left to
 * the field base class.
 */
#pragma once
// Extra data holding a block of bytes.

#include "engine/main/extradata/NiExtraData.h"
#include "engine/main/stream/NiFieldObject.h"

#include <cstdint>
#include <vector>

class NiBinaryExtraData : public NiFieldObject<NiBinaryExtraData, NiExtraData>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiBinaryExtraData() = default;
    NiBinaryExtraData(const char* data, uint32_t size) { SetValue(data, size); }

    // Null for an empty block; otherwise valid until the bytes are next changed.
    const char* GetValue() const { return m_kData.empty() ? nullptr : m_kData.data(); }
    uint32_t GetSize() const { return static_cast<uint32_t>(m_kData.size()); }
    void SetValue(const char* data, uint32_t size);

    // Only the bytes count: not the name.
    bool IsEqual(const NiObject* other) const override;

private:
    std::vector<char> m_kData;
};

extern template class NiFieldObject<NiBinaryExtraData, NiExtraData>;
