/*
 * Declares a record that owns one text, which may be absent.
 */
#pragma once
// A text attached to a named object.

#include "engine/main/extradata/NiByValueExtraData.h"
#include "engine/main/stream/NiFieldObject.h"

#include <memory>

class NiStringExtraData : public NiFieldObject<NiStringExtraData, NiByValueExtraData>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiStringExtraData() = default;
    explicit NiStringExtraData(const char* value) { SetValue(value); }

    // Null when no text is set; the record keeps ownership, and the next SetValue ends the
    // pointer's life.
    const char* GetValue() const { return m_pString.get(); }
    void SetValue(const char* value);

private:
    std::unique_ptr<char[]> m_pString;
};

extern template class NiFieldObject<NiStringExtraData, NiByValueExtraData>;
