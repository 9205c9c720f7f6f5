#pragma once
// Reading and writing the controls of an editor dialog: numbers in edits
// and statics, trackbars, check boxes and the selected entry of a list or
// combo box. Numbers are read the way a text stream extracts one number and
// written in fixed notation or the stream's default form.

#include "core/StringConvert.h"
#include "core/Strings.h"
#include "platform/gdi/Gdi.h"
#include "platform/window/WinControls.h"

#include <array>

namespace DialogFields {
// The default stream form (six significant digits) instead of fixed decimals.
constexpr int kDefaultForm = -1;

WString FormatNumber(double value, int decimals);
// The control's text, at most maxChars characters.
WString GetText(HWND dialog, int id, int maxChars = 254);
// Writes the text and puts the caret back at the end of the former selection.
void SetText(HWND dialog, int id, const WString& text);
void SetNumber(HWND dialog, int id, double value, int decimals);
// False, leaving value as it was, when the text does not start with a number.
bool GetNumber(HWND dialog, int id, float& value, int maxChars = 254);
// A whole number read as FromString reads it ("-1" is the largest value of an
// unsigned type); false, leaving value as it was, when the text has none.
template <typename T> bool GetWholeNumber(HWND dialog, int id, T& value, int maxChars = 254)
{
    const String text = WideToNarrow(GetText(dialog, id, maxChars));
    if (!ReadLeadingInteger(text).found)
    {
        return false;
    }
    value = FromString<T>(text);
    return true;
}

// A value truncated to a trackbar position, allowing for the float rounding
// of position × step; out-of-range or undefined values (a level file may hold
// anything) end at a bound far outside every range.
LONG ToPosition(double value);
void SetTrackbarRange(HWND dialog, int id, LONG low, LONG high);
void SetTrackbarPos(HWND dialog, int id, LONG position);
LONG GetTrackbarPos(HWND dialog, int id);

bool IsChecked(HWND dialog, int id);
void SetChecked(HWND dialog, int id, bool checked);

// The colour chooser over the dialog, opened at colour with the dialog's 16
// custom colours; false, colour unchanged, when cancelled.
bool ChooseColour(HWND owner, COLORREF& colour, COLORREF* customColours);
// A colour's red, green and blue bytes, and the colour of three such bytes.
std::array<BYTE, 3> ColourChannels(COLORREF colour);
COLORREF ChannelColour(const std::array<BYTE, 3>& channels);
// Fills the client area of a colour swatch control with one colour.
void FillSwatch(HWND dialog, int id, COLORREF colour);

// The text of the selected entry of a list box (or a combo box); empty when none.
WString GetSelectedText(HWND dialog, int id, bool combo = false);
} // namespace DialogFields
