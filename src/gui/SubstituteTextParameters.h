#pragma once
// Texts with a value: the text of a key in the current section of the text
// database, its first "<value>" replaced by the parameter.

#include "core/Strings.h"

#include <string_view>

namespace gui {

WString SubstituteTextParameters(std::u16string_view key, std::u16string_view parameter);

// The text with its first "<value>" replaced; unchanged without one.
WString ReplaceValuePlaceholder(WString text, std::u16string_view value);

} // namespace gui
