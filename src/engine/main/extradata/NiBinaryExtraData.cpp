/*
 * Defines the byte-block record's field list, setter and comparison; the field list is what the
 * shared field methods work from.
 */
#include "engine/main/extradata/NiBinaryExtraData.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

constexpr auto NiBinaryExtraData::Fields()
{
    return std::tuple{NiByteBlockField(&NiBinaryExtraData::m_kData, "m_uiSize")};
}

NI_IMPLEMENT_FIELD_CLASS(NiBinaryExtraData, NiExtraData);

void NiBinaryExtraData::SetValue(const char* data, uint32_t size)
{
    // A null pointer or a size of 0 empties the block.
    if (data && size > 0)
    {
        m_kData.assign(data, data + size);
    }
    else
    {
        m_kData.clear();
    }
}

bool NiBinaryExtraData::IsEqual(const NiObject* other) const
{
    const auto* binary = NiDynamicCast<NiBinaryExtraData>(const_cast<NiObject*>(other));
    return binary && binary->m_kData == m_kData;
}
