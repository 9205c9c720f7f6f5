/*
 * Fetches a text through the language object and fills it in with one search and one replace, so a
 * "<value>" inside the parameter itself stays as plain text.
 */
#include "gui/SubstituteTextParameters.h"

#include "core/LanguageImpl.h"

namespace gui {

WString ReplaceValuePlaceholder(WString text, std::u16string_view value)
{
    static constexpr std::u16string_view kPlaceholder = u"<value>";
    const size_t at = text.find(kPlaceholder.data(), 0, kPlaceholder.size());
    if (at != WString::npos)
    {
        text.replace(at, kPlaceholder.size(), value.data(), value.size());
    }
    return text;
}

WString SubstituteTextParameters(std::u16string_view key, std::u16string_view parameter)
{
    return ReplaceValuePlaceholder(LANGUAGE().GetText(WString(key).c_str()), parameter);
}

} // namespace gui
