/*
 * Moves values between editor controls and plain types by sending window messages to a control
 * named by dialog and id. Numbers pass through text streams in both directions, so SetNumber
 * builds on FormatNumber and SetText, and GetNumber on GetText. Readers that can fail either
 * return an empty text or report false and leave the caller's value alone. No state is kept
 * between calls.
 */
#include "editor/DialogFields.h"

#include "core/StringConvert.h"
#include "platform/gdi/GdiBrush.h"
#include "platform/window/CommonDialogs.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <vector>

WString DialogFields::FormatNumber(double value, int decimals)
{
    OStringStream out;
    if (decimals != kDefaultForm)
    {
        // With 2 decimals 2.5 becomes "2.50"; in the default form 1234567 becomes "1.23457e+06".
        out << std::fixed << std::setprecision(decimals);
    }
    out << value;
    return NarrowToWide(out.str());
}

WString DialogFields::GetText(HWND dialog, int id, int maxChars)
{
    // The extra element holds the terminator, which GetDlgItemTextW counts in its size. The zero
    // fill makes a failed read come back as an empty text.
    std::vector<char16_t> text(static_cast<size_t>(maxChars) + 1, u'\0');
    GetDlgItemTextW(dialog, id, text.data(), maxChars + 1);
    return WString(text.data());
}

void DialogFields::SetText(HWND dialog, int id, const WString& text)
{
    DWORD start = 0;
    DWORD end = 0;
    // Replacing the text sends the caret to the front. A field rewritten while the user types in
    // it would lose the typing position, so the old end is read first and set again as an empty
    // selection.
    SendDlgItemMessageW(dialog, id, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                        reinterpret_cast<LPARAM>(&end));
    SetDlgItemTextW(dialog, id, text.c_str());
    SendDlgItemMessageW(dialog, id, EM_SETSEL, end, static_cast<LPARAM>(end));
}

void DialogFields::SetNumber(HWND dialog, int id, double value, int decimals)
{
    SetText(dialog, id, FormatNumber(value, decimals));
}

bool DialogFields::GetNumber(HWND dialog, int id, float& value, int maxChars)
{
    // Characters after the number are ignored, so "1.5 m" reads as 1.5. The local variable keeps a
    // failed extraction, which may store a zero, away from the caller's value.
    s2vstream in(WideToNarrow(GetText(dialog, id, maxChars)));
    float read = 0.0F;
    // A number too large for a float reads as a failure, never as infinity.
    if (!(in >> read) || !std::isfinite(read))
    {
        return false;
    }
    value = read;
    return true;
}

LONG DialogFields::ToPosition(double value)
{
    constexpr double kLimit = 1.0e6;
    // A value made from position p by a float step comes back as p - 1e-7 or
    // so; plain truncation would give p - 1, and every later notification of
    // the trackbar would walk it down one more step.
    constexpr double kRoundingSlack = 1.0e-4;
    if (std::isnan(value))
    {
        return 0;
    }
    // The cast truncates towards zero, so the slack must point away from zero: 56.9999999 gives 57
    // and -3.9999999 gives -4, while 56.9 still gives 56. The clamp comes before the cast, so
    // infinity ends at 1000000 and never reaches the conversion.
    const double slack = value < 0.0 ? -kRoundingSlack : kRoundingSlack;
    return static_cast<LONG>(std::clamp(value + slack, -kLimit, kLimit));
}

void DialogFields::SetTrackbarRange(HWND dialog, int id, LONG low, LONG high)
{
    // Only the second message asks for a redraw, so both limits appear at once.
    SendDlgItemMessageW(dialog, id, TBM_SETRANGEMIN, FALSE, low);
    SendDlgItemMessageW(dialog, id, TBM_SETRANGEMAX, TRUE, high);
}

void DialogFields::SetTrackbarPos(HWND dialog, int id, LONG position)
{
    SendDlgItemMessageW(dialog, id, TBM_SETPOS, TRUE, position);
}

LONG DialogFields::GetTrackbarPos(HWND dialog, int id)
{
    return static_cast<LONG>(SendDlgItemMessageW(dialog, id, TBM_GETPOS, 0, 0));
}

bool DialogFields::IsChecked(HWND dialog, int id)
{
    // The third, indeterminate state of a check box counts as not checked.
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

void DialogFields::SetChecked(HWND dialog, int id, bool checked)
{
    CheckDlgButton(dialog, id, checked ? BST_CHECKED : BST_UNCHECKED);
}

WString DialogFields::GetSelectedText(HWND dialog, int id, bool combo)
{
    const HWND control = GetDlgItem(dialog, id);
    if (!control)
    {
        return {};
    }
    const LRESULT selection = SendMessageW(control, combo ? CB_GETCURSEL : LB_GETCURSEL, 0, 0);
    // LB_ERR and CB_ERR are both -1, so one test covers both kinds of control.
    if (selection < 0)
    {
        return {};
    }
    const LRESULT length = SendMessageW(control, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN,
                                        static_cast<WPARAM>(selection), 0);
    if (length <= 0)
    {
        return {};
    }
    // The reported length leaves out the terminator that the control also writes.
    std::vector<char16_t> text(static_cast<size_t>(length) + 1, u'\0');
    SendMessageW(control, combo ? CB_GETLBTEXT : LB_GETTEXT, static_cast<WPARAM>(selection),
                 reinterpret_cast<LPARAM>(text.data()));
    return WString(text.data());
}

// Paints straight onto the control, outside its own painting; the colour lasts until the control
// next repaints, so it has to be filled again then.
void DialogFields::FillSwatch(HWND dialog, int id, COLORREF colour)
{
    const HWND swatch = GetDlgItem(dialog, id);
    const HDC dc = GetDC(swatch);
    if (!dc)
    {
        return;
    }
    // GetDC gives the context of the whole screen for a null window, so a missing control passes
    // the test above. The zeroed rectangle then leaves nothing to fill.
    RECT area{};
    GetClientRect(swatch, &area);
    const HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &area, brush);
    DeleteObject(brush);
    ReleaseDC(swatch, dc);
}

bool DialogFields::ChooseColour(HWND owner, COLORREF& colour, COLORREF* customColours)
{
    CHOOSECOLORW request;
    request.hwndOwner = owner;
    request.rgbResult = colour;
    request.lpCustColors = customColours;
    request.Flags = CC_RGBINIT | CC_FULLOPEN;
    if (!ChooseColorW(&request))
    {
        return false;
    }
    colour = request.rgbResult;
    return true;
}

std::array<BYTE, 3> DialogFields::ColourChannels(COLORREF colour)
{
    // A COLORREF holds red in its lowest byte: 0x00336699 gives 0x99, 0x66, 0x33.
    return {static_cast<BYTE>(colour & 0xFF), static_cast<BYTE>((colour >> 8) & 0xFF),
            static_cast<BYTE>((colour >> 16) & 0xFF)};
}

COLORREF DialogFields::ChannelColour(const std::array<BYTE, 3>& channels)
{
    return RGB(channels[0], channels[1], channels[2]);
}
