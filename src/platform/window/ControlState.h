#pragma once
// What a control keeps beside its window record: one structure serves every
// control class, each using its own fields.

#include "platform/window/WinDialog.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ListEntry
{
    std::u16string text;
    LPARAM data = 0;

    // Copies the text and its terminating zero into the caller's buffer, as
    // LB_GETTEXT and CB_GETLBTEXT do; the length of the text.
    LRESULT CopyTextTo(LPARAM buffer) const
    {
        auto* out = reinterpret_cast<char16_t*>(buffer);
        std::copy(text.begin(), text.end(), out);
        out[text.size()] = u'\0';
        return static_cast<LRESULT>(text.size());
    }
};

struct TrackbarState
{
    LONG rangeMin = 0;
    LONG rangeMax = 100;
    LONG position = 0;

    // The value within the range, whichever way round its ends were set.
    LONG Clamp(LONG value) const
    {
        return std::clamp(value, std::min(rangeMin, rangeMax), std::max(rangeMin, rangeMax));
    }
};

// What pattern brushes painted: 0xFFRRGGBB pixels, rows from the top, width
// wide; empty until the first pattern fill, and again after a solid fill of
// the whole client area.
struct PaintedPicture
{
    std::vector<uint32_t> pixels;
    LONG width = 0;
    // Counts the changes of the pixels, so that a drawn copy is renewed only
    // when it is out of date.
    uint32_t version = 0;

    LONG Height() const
    {
        return pixels.empty() ? 0 : static_cast<LONG>(pixels.size() / static_cast<size_t>(width));
    }
};

struct ControlState
{
    // Edits: the selection, start not after end; the caret is at its end.
    DWORD selectionStart = 0;
    DWORD selectionEnd = 0;
    // Buttons.
    UINT check = BST_UNCHECKED;
    // List and combo boxes.
    std::vector<ListEntry> entries;
    int selection = -1;
    int topIndex = 0;
    // Trackbars.
    TrackbarState trackbar;
    // The last solid fill of the control's client area (0x00BBGGRR), when it had one.
    std::optional<DWORD> fill;
    PaintedPicture picture;
};

namespace platform {
// The window procedure of a control class; null for a class not served.
WNDPROC ControlProcedure(const std::u16string& className);
// Whether the name is the static class's, in any case.
bool IsStaticClassName(const std::u16string& className);
// Sends a control's WM_COMMAND notification to its dialog.
void NotifyDialog(HWND control, WORD code);
// The trackbar's position moved to value: clamps, stores and tells the dialog
// through WM_NOTIFY when it changed.
void MoveTrackbar(HWND trackbar, LONG value);
} // namespace platform
