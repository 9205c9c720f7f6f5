#pragma once
// Texts with values: the text of a key in the text database's current section
// with its "<value>" placeholders filled in. Each value fills the first
// placeholder left, searching from the text's start again, so values fill the
// placeholders left to right, surplus placeholders stay as they are and
// surplus values are dropped; a value that itself holds "<value>" offers that
// placeholder to the next value. The caller selects the section first.

#include "core/Strings.h"

#include <cstdint>
#include <string_view>

class LanguageImpl;

// The text with its first "<value>" (matched case-sensitively) replaced by the value;
// unchanged without one.
WString ReplaceValuePlaceholder(WString text, std::u16string_view value);

WString SubstituteTextParameters(LanguageImpl& language, std::u16string_view key, WString value);
// The value written in plain decimal, with a leading "-" when negative.
WString SubstituteTextParameters(LanguageImpl& language, std::u16string_view key, int64_t value);
WString SubstituteTwoTextParameters(LanguageImpl& language, std::u16string_view key,
                                    const WString& first, const WString& second);
WString SubstituteThreeTextParameters(LanguageImpl& language, std::u16string_view key,
                                      const WString& first, const WString& second,
                                      const WString& third);
