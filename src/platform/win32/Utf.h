#pragma once
// Conversions between the program's UTF-16 text and the UTF-8 the operating
// system speaks. Ill-formed input becomes U+FFFD instead of being dropped.

#include <string>
#include <string_view>

namespace platform {
std::string Utf16ToUtf8(std::u16string_view text);
std::u16string Utf8ToUtf16(std::string_view text);
} // namespace platform
