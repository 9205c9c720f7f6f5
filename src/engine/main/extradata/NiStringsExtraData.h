#pragma once
// A list of texts attached to a named object; entries may be null.

#include "engine/main/extradata/NiByValueExtraData.h"
#include "engine/main/stream/NiFieldObject.h"

#include <cstdint>
#include <memory>
#include <vector>

class NiStringsExtraData : public NiFieldObject<NiStringsExtraData, NiByValueExtraData>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiStringsExtraData() = default;

    uint32_t GetSize() const { return static_cast<uint32_t>(m_kStrings.size()); }
    // Null for an index out of range or an empty entry.
    const char* GetValue(uint32_t index) const
    {
        return index < GetSize() ? m_kStrings[index].get() : nullptr;
    }
    void SetArray(uint32_t count, const char* const* values);

private:
    std::vector<std::unique_ptr<char[]>> m_kStrings;
};

extern template class NiFieldObject<NiStringsExtraData, NiByValueExtraData>;
