#pragma once
// A small named record attached to a named object; the value classes derive
// from it.

#include "engine/main/object/NiObject.h"
#include "engine/main/stream/NiFieldObject.h"

#include <memory>

class NiExtraData : public NiFieldObject<NiExtraData, NiObject>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiExtraData() = default;

    const char* GetName() const { return m_pcName.get(); }
    // A null or empty text leaves the record unnamed.
    void SetName(const char* name);

    // The owner writes only streamable records and copies only cloneable ones.
    virtual bool IsStreamable() const { return true; }
    virtual bool IsCloneable() const { return true; }

    // Old files chain the records of an owner; the owner takes the chain
    // apart after linking.
    NiExtraData* TakeLegacyNext();

private:
    std::unique_ptr<char[]> m_pcName;
    NiExtraData* m_pkLegacyNext = nullptr;
};

extern template class NiFieldObject<NiExtraData, NiObject>;

using NiExtraDataPtr = NiRefPtr<NiExtraData>;
