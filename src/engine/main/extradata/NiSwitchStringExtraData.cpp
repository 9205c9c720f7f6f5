/*
 * Adds a chosen index to the list of texts and checks it when a copy is made, not when it is set.
 */
#include "engine/main/extradata/NiSwitchStringExtraData.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

// Copies take the index only where it names an entry, in CreateCopy.
constexpr auto NiSwitchStringExtraData::Fields()
{
    return std::tuple{NiField(&NiSwitchStringExtraData::m_iIndex, "m_iIndex")
                          .Only(NI_FIELD_STREAM | NI_FIELD_COMPARE | NI_FIELD_DEBUG)};
}

NI_IMPLEMENT_FIELD_CLASS(NiSwitchStringExtraData, NiStringsExtraData);

NiObject* NiSwitchStringExtraData::CreateCopy(NiCloneContext& context)
{
    auto* copy = static_cast<NiSwitchStringExtraData*>(FieldObject::CreateCopy(context));
    // With three texts, 2 is kept and 3 becomes -1; negatives are caught before the unsigned cast.
    copy->m_iIndex = m_iIndex >= 0 && static_cast<uint32_t>(m_iIndex) < GetSize() ? m_iIndex : -1;
    return copy;
}
