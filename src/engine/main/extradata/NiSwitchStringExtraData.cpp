#include "engine/main/extradata/NiSwitchStringExtraData.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_CLASS(NiSwitchStringExtraData, NiStringsExtraData);
NI_IMPLEMENT_STREAM_CREATE(NiSwitchStringExtraData)

// Copies take the index only where it names an entry, in CreateCopy.
constexpr auto NiSwitchStringExtraData::Fields()
{
    return std::tuple{NiField(&NiSwitchStringExtraData::m_iIndex, "m_iIndex")
                          .Only(NI_FIELD_STREAM | NI_FIELD_COMPARE | NI_FIELD_DEBUG)};
}

template class NiFieldObject<NiSwitchStringExtraData, NiStringsExtraData>;

NiObject* NiSwitchStringExtraData::CreateCopy(NiCloneContext& context)
{
    auto* copy = static_cast<NiSwitchStringExtraData*>(FieldObject::CreateCopy(context));
    copy->m_iIndex = m_iIndex >= 0 && static_cast<uint32_t>(m_iIndex) < GetSize() ? m_iIndex : -1;
    return copy;
}
