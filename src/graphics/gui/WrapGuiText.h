#pragma once
// Word wrapping of the GUI's texts through the GUI renderer's measuring.

#include "core/Strings.h"

#include <cstdint>

// Inserts line breaks so that no line of the text is wider than maxWidth
// pixels in the font: the last space before an overflowing character becomes
// the break, and a line without a space breaks before that character. Nothing
// happens without a GUI renderer or for an empty text; the current font stays.
void WrapGuiText(WString& text, int32_t maxWidth, int32_t font);
