#pragma once
// The text database's placeholder "<value>": each value replaces the next one.

#include "core/Strings.h"

#include <initializer_list>
#include <string_view>

// The text with the first "<value>" replaced by the first value, the next by
// the second and so on; values beyond the placeholders are dropped.
WString ReplaceValuePlaceholders(WString text, std::initializer_list<std::u16string_view> values);
WString ReplaceValuePlaceholders(WString text, std::initializer_list<WString> values);
