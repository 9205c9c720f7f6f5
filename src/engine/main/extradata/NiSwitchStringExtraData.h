#pragma once
// A list of texts with one of them chosen by index (-1 for none).

#include "engine/main/extradata/NiStringsExtraData.h"
#include "engine/main/stream/NiFieldObject.h"

#include <cstdint>

class NiSwitchStringExtraData : public NiFieldObject<NiSwitchStringExtraData, NiStringsExtraData>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiSwitchStringExtraData() = default;

    int32_t GetIndex() const { return m_iIndex; }
    void SetIndex(int32_t index) { m_iIndex = index; }

    // An index that names no entry is not carried over.
    NiObject* CreateCopy(NiCloneContext& context) override;

private:
    int32_t m_iIndex = -1;
};

extern template class NiFieldObject<NiSwitchStringExtraData, NiStringsExtraData>;
