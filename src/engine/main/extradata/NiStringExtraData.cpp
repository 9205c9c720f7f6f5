#include "engine/main/extradata/NiStringExtraData.h"

#include "engine/main/object/NiOwnedText.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_CLASS(NiStringExtraData, NiExtraData);
NI_IMPLEMENT_STREAM_CREATE(NiStringExtraData)

constexpr auto NiStringExtraData::Fields()
{
    return std::tuple{NiTextField(&NiStringExtraData::m_pString, "m_pString")};
}

template class NiFieldObject<NiStringExtraData, NiByValueExtraData>;

void NiStringExtraData::SetValue(const char* value)
{
    m_pString = NiCopyText(value);
}
