#pragma once
// Solid brushes and the device contexts of dialog controls: a fill of a
// control's client area is kept as the control's fill colour, which the
// drawn dialogs paint and tests read.

#include "platform/gdi/Gdi.h"

#include <optional>

HBRUSH CreateSolidBrush(COLORREF color);
// A device context of a control or dialog; null for a dead window.
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
// Only solid brushes on the contexts of GetDC: the fill covers the control
// when the rectangle covers its client area (the way the dialogs paint swatches).
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);

namespace platform {
// Deletes a brush of CreateSolidBrush; false for anything else.
bool DeleteBrush(HGDIOBJ object);
// The colour of the control's last fill, none before the first.
std::optional<COLORREF> ControlFill(HWND control);
} // namespace platform
