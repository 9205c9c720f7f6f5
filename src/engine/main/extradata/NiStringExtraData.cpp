/*
 * Gives the text record its one field and its setter, which copies the text so that the caller
 * keeps its own.
 */
#include "engine/main/extradata/NiStringExtraData.h"

#include "engine/main/object/NiOwnedText.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

constexpr auto NiStringExtraData::Fields()
{
    return std::tuple{NiTextField(&NiStringExtraData::m_pString, "m_pString")};
}

NI_IMPLEMENT_FIELD_CLASS(NiStringExtraData, NiByValueExtraData);

void NiStringExtraData::SetValue(const char* value)
{
    m_pString = NiCopyText(value);
}
