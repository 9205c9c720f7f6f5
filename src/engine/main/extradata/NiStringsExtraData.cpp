/*
 * Keeps a list of owned text copies and describes it to the field methods as one counted field.
 */
#include "engine/main/extradata/NiStringsExtraData.h"

#include "engine/main/object/NiOwnedText.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

namespace {
std::string StringLine(uint32_t index, const std::unique_ptr<char[]>& text)
{
    return NiDebugString(NiDebugFormat("m_ppcValue[%u]", index).c_str(), text.get());
}
} // namespace

constexpr auto NiStringsExtraData::Fields()
{
    return std::tuple{NiVectorField(&NiStringsExtraData::m_kStrings, StringLine, "m_uiSize")};
}

NI_IMPLEMENT_FIELD_CLASS(NiStringsExtraData, NiByValueExtraData);

void NiStringsExtraData::SetArray(uint32_t count, const char* const* values)
{
    m_kStrings.clear();
    // The null test sits in the loop condition, so a null array leaves an empty list whatever the
    // count.
    for (uint32_t i = 0; values && i < count; ++i)
    {
        m_kStrings.push_back(NiCopyText(values[i]));
    }
}
