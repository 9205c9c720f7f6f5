#pragma once
// GDI fonts and text measuring in the Win32 shape the program's code uses,
// over FreeType. Fonts come from font files registered with
// AddFontResourceExW (the game's data ships the fonts it uses); a face name is
// matched against the registered families without regard to case, and a name
// that matches none gets the first registered regular face, as GDI substitutes
// a font for an unknown name.

#include "platform/win32/WinTypes.h"
#include "platform/window/WinUser.h"

using COLORREF = DWORD;

struct HFONT__;
struct HDC__;
using HFONT = HFONT__*;
using HDC = HDC__*;
using HGDIOBJ = void*;

constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr DWORD DEFAULT_CHARSET = 1;
constexpr DWORD OUT_DEFAULT_PRECIS = 0;
constexpr DWORD CLIP_DEFAULT_PRECIS = 0;
constexpr DWORD DEFAULT_QUALITY = 0;
constexpr DWORD NONANTIALIASED_QUALITY = 3;
constexpr DWORD ANTIALIASED_QUALITY = 4;
constexpr DWORD DEFAULT_PITCH = 0;
constexpr DWORD FF_DONTCARE = 0;
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr DWORD FR_PRIVATE = 0x10;
constexpr DWORD FF_MODERN = 0x30;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// A colour as GDI stores it: red in the low byte, then green, then blue.
constexpr COLORREF RGB(BYTE red, BYTE green, BYTE blue)
{
    return COLORREF(red) | COLORREF(green) << 8 | COLORREF(blue) << 16;
}

// Registers every face of a font file (TrueType, OpenType or collections) for
// CreateFontW. Returns the number of faces added, 0 when the file cannot be read.
int AddFontResourceExW(LPCWSTR path, DWORD flags, void* reserved);

// A font of the registered face that best fits the name, weight and italic
// flag. A positive height is the cell height (ascent plus descent) in pixels,
// a negative one the character height, 0 a default of 16 pixels. Width,
// escapement, orientation, underline, strike-out, character set, precisions
// and pitch are accepted and not used. Null when no font is registered.
HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                  DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCWSTR faceName);
// Deletes a font; false for anything that is not a live font.
BOOL DeleteObject(HGDIOBJ object);

// A memory device context without a font selected. The reference context is not used.
HDC CreateCompatibleDC(HDC reference);
BOOL DeleteDC(HDC dc);
// LOGPIXELSX and LOGPIXELSY of any live context: 96, the screen's pixels per
// inch at the standard text size. 0 for other indices and dead contexts.
int GetDeviceCaps(HDC dc, int index);
// number x numerator / denominator in 64 bits, rounded half away from zero;
// -1 for a zero denominator or a result beyond 32 bits.
int MulDiv(int number, int numerator, int denominator);
// Selects a font into the context and returns the one selected before (null at first).
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// A context that draws into 32-bit pixels (bytes blue, green, red, unused),
// rows at the pitch; what Direct3D surfaces hand out from GetDC. Deleted by DeleteDC.
HDC CreateSurfaceDC(void* bits, int pitch, UINT width, UINT height);
// Sets the background mode and returns the previous one (OPAQUE at first); 0 on failure.
int SetBkMode(HDC dc, int mode);
// Set the colours of text and of the opaque background, returning the
// previous ones (black and white at first); CLR_INVALID on failure.
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF SetBkColor(HDC dc, COLORREF color);

// With DT_CALCRECT: sets rect's right and bottom to the size of the text in
// the selected font, left and top staying, and returns the height. A line
// break ("\r\n", "\n" or "\r") starts a new line unless DT_SINGLELINE is set;
// the width is that of the widest line. count -1 means a zero-terminated text.
// Without DT_CALCRECT on a context that draws into pixels: draws the text from
// the rectangle's top left, each line's cells filled with the background
// colour first in OPAQUE mode, glyphs in the text colour: monochrome for a
// font of NONANTIALIASED_QUALITY, else blended by coverage. Drawing is cut to
// the rectangle (not with DT_NOCLIP) and always to the pixels; the result is
// the height of the text. Without a selected font, on a context without pixels
// or for an empty text the result is 0 and rect is left alone, except that an
// empty text measures 0 x 0 with DT_CALCRECT.
int DrawTextW(HDC dc, LPCWSTR text, int count, RECT* rect, UINT format);
