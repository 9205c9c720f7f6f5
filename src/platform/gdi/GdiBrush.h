#pragma once
// Brushes, bitmaps and the device contexts of dialog windows. A solid fill
// of a control's whole client area is kept as the control's fill colour; a
// pattern brush (made from a 32-bit bitmap) keeps its pixels in the window's
// picture. The drawn dialogs paint both, and tests read them.

#include "platform/gdi/Gdi.h"

#include <optional>
#include <vector>

struct HBITMAP__;
using HBITMAP = HBITMAP__*;

HBRUSH CreateSolidBrush(COLORREF color);
// A device-dependent bitmap: only one plane of 32 bits per pixel, rows from
// the top, each pixel's bytes blue, green, red and one unused. Null for
// another format, a size of 0, or more than 4096 pixels a side.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitCount, const void* bits);
// Copies the bitmap's pixels, so the bitmap may be deleted at once; null for
// an unknown bitmap.
HBRUSH CreatePatternBrush(HBITMAP bitmap);
// A device context of a control or dialog; null for a dead window.
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
// On the contexts of GetDC of windows with control state. A solid brush sets
// the control's fill when the rectangle covers its client area (the way the
// dialogs paint swatches); a pattern brush tiles its pixels from the client
// area's corner into the rectangle, clipped to the client area.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);

namespace platform {
// Deletes a brush or bitmap of this file; false for anything else.
bool DeletePaintObject(HGDIOBJ object);
// The colour of the control's last fill, none before the first.
std::optional<COLORREF> ControlFill(HWND control);
// The window's picture as 0xFFRRGGBB pixels, rows from the top, as wide as
// the client area was at the first pattern fill; empty before it.
struct WindowPicture
{
    LONG width = 0;
    LONG height = 0;
    std::vector<uint32_t> pixels;
    // Grows with every change of the pixels.
    uint32_t version = 0;
};
WindowPicture ControlPicture(HWND window);
} // namespace platform
