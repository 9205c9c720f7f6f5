/*
 * Fetches the text of a key from the language object and fills its placeholders one value at a
 * time. The versions for two and three values nest the single replacement, so the innermost value
 * goes in first.
 */
#include "core/SubstituteTextParameters.h"

#include "core/LanguageImpl.h"
#include "core/StringConvert.h"

namespace {

WString KeyText(LanguageImpl& language, std::u16string_view key)
{
    // A view need not end in a null character, so the key is copied to get one; the copy lives
    // only until this statement ends.
    return language.GetText(WString(key).c_str());
}

} // namespace

WString ReplaceValuePlaceholder(WString text, std::u16string_view value)
{
    static constexpr std::u16string_view kPlaceholder = u"<value>";
    const size_t at = text.find(kPlaceholder);
    if (at != WString::npos)
    {
        text.replace(at, kPlaceholder.size(), value);
    }
    return text;
}

WString SubstituteTextParameters(LanguageImpl& language, std::u16string_view key, WString value)
{
    return ReplaceValuePlaceholder(KeyText(language, key), value);
}

WString SubstituteTextParameters(LanguageImpl& language, std::u16string_view key, int64_t value)
{
    return ReplaceValuePlaceholder(KeyText(language, key), ToWString(value));
}

WString SubstituteTwoTextParameters(LanguageImpl& language, std::u16string_view key,
                                    const WString& first, const WString& second)
{
    // With "<value> of <value>", first "3" and second "5", the inner call gives "3 of <value>" and
    // the outer one "3 of 5".
    return ReplaceValuePlaceholder(ReplaceValuePlaceholder(KeyText(language, key), first), second);
}

WString SubstituteThreeTextParameters(LanguageImpl& language, std::u16string_view key,
                                      const WString& first, const WString& second,
                                      const WString& third)
{
    return ReplaceValuePlaceholder(SubstituteTwoTextParameters(language, key, first, second),
                                   third);
}
