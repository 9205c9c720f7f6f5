/*
 * Fills the "<value>" marks of a text from left to right in one pass, through a template that both
 * overloads share.
 */
#include "park/TextPlaceholders.h"

#include <utility>

namespace {
template <typename Value> WString Replace(WString text, std::initializer_list<Value> values)
{
    constexpr std::u16string_view kPlaceholder = u"<value>";
    size_t from = 0;
    for (const std::u16string_view value : values)
    {
        const size_t at = text.find(kPlaceholder, from);
        if (at == WString::npos)
        {
            break;
        }
        // With "ab" and "c", "<value>/<value>" becomes "ab/<value>" and from 2; the next match at
        // 3 gives "ab/c".
        text.replace(at, kPlaceholder.size(), value);
        // Search on behind the value, so a value holding the placeholder stays as it is.
        from = at + value.size();
    }
    // Placeholders beyond the last value stay in the text.
    return text;
}
} // namespace

WString ReplaceValuePlaceholders(WString text, std::initializer_list<std::u16string_view> values)
{
    return Replace(std::move(text), values);
}

WString ReplaceValuePlaceholders(WString text, std::initializer_list<WString> values)
{
    return Replace(std::move(text), values);
}
