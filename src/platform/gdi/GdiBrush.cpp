/*
 * Keeps brushes, bitmaps and window contexts in three maps behind one lock, each object owned by
 * its map and known outside by its address. A bitmap is copied into a pattern brush, and FillRect
 * looks up context and brush and turns the fill into state on the window's control: a fill colour
 * for a solid brush, picture pixels for a pattern. ControlFill and ControlPicture then read that
 * state back without needing a context. Nothing is drawn to a screen here.
 */
#include "platform/gdi/GdiBrush.h"

#include "platform/window/ControlState.h"
#include "platform/window/WindowRecord.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace {
constexpr int kLargestBitmapSide = 4096;

// Values are 0x00RRGGBB, row by row without padding. CreateBitmap never stores one without pixels,
// so width and height are at least 1 and can serve as divisors when a pattern is tiled.
struct Pixels
{
    LONG width = 0;
    LONG height = 0;
    std::vector<uint32_t> values;
};

// A solid brush has no pixels; a pattern brush has its bitmap's.
struct Brush
{
    COLORREF color = 0;
    Pixels pattern;
};

struct WindowDc
{
    HWND window = nullptr;
};

struct BrushState
{
    std::mutex lock;
    std::unordered_map<HBRUSH, std::unique_ptr<Brush>> brushes;
    std::unordered_map<HBITMAP, std::unique_ptr<Pixels>> bitmaps;
    std::unordered_map<HDC, std::unique_ptr<WindowDc>> dcs;
};

// Built on the first call, which C++ makes once even when threads race for it. Code that uses the
// maps takes the lock first.
BrushState& Brushes()
{
    static BrushState state;
    return state;
}

// The caller has checked that the window is live and has control state. A rectangle that misses
// even one edge changes nothing: with a client area of 40 x 20, a fill of 40 x 19 is ignored.
void FillSolid(HWND window, const RECT& rect, COLORREF color)
{
    RECT client;
    GetClientRect(window, &client);
    if (rect.left <= client.left && rect.top <= client.top && rect.right >= client.right &&
        rect.bottom >= client.bottom)
    {
        window->control->fill = color;
        PaintedPicture& picture = window->control->picture;
        // The solid colour covers the whole picture, so its pixels go; the version rises only if
        // there were some to drop.
        if (!picture.pixels.empty())
        {
            picture.pixels.clear();
            ++picture.version;
        }
    }
}

void FillPattern(HWND window, const RECT& rect, const Pixels& pattern)
{
    ControlState& state = *window->control;
    PaintedPicture& picture = state.picture;
    RECT client;
    GetClientRect(window, &client);
    const auto area = static_cast<size_t>(client.right) * static_cast<size_t>(client.bottom);
    bool changed = false;
    // The width is compared as well as the area, since 20 x 10 and 10 x 20 hold equally many
    // pixels but their rows start at different places.
    if (picture.pixels.size() != area || picture.width != client.right)
    {
        // A fresh picture starts in the control's fill colour, or black without one. COLORREF has
        // red in the low byte and the picture has blue there, so the outer bytes swap: 0x00112233
        // becomes 0xFF332211.
        const DWORD fill = state.fill.value_or(0);
        picture.pixels.assign(area, 0xFF000000u | ((fill & 0xFF) << 16) | (fill & 0xFF00) |
                                        ((fill >> 16) & 0xFF));
        picture.width = client.right;
        changed = true;
    }
    // Clamping to 0 also keeps the remainders below from going negative.
    const LONG left = std::max<LONG>(rect.left, 0);
    const LONG top = std::max<LONG>(rect.top, 0);
    const LONG right = std::min(rect.right, client.right);
    const LONG bottom = std::min(rect.bottom, client.bottom);
    for (LONG y = top; y < bottom; ++y)
    {
        // Tiling is counted from the client corner, not from the rectangle: with a pattern 8 wide,
        // a fill starting at x = 10 begins with pattern column 2.
        const uint32_t* row = &pattern.values[static_cast<size_t>(y % pattern.height) *
                                              static_cast<size_t>(pattern.width)];
        uint32_t* out = &picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(client.right)];
        for (LONG x = left; x < right; ++x)
        {
            const uint32_t pixel = 0xFF000000u | row[x % pattern.width];
            changed = changed || out[x] != pixel;
            out[x] = pixel;
        }
    }
    // Painting the same pixels again, as a preview of a still scene does every
    // tick, leaves the picture's version as it was.
    if (changed)
    {
        ++picture.version;
    }
}
} // namespace

HBRUSH CreateSolidBrush(COLORREF color)
{
    BrushState& state = Brushes();
    std::lock_guard<std::mutex> hold(state.lock);
    auto brush = std::make_unique<Brush>();
    brush->color = color & 0x00FFFFFF;
    // The address is taken before the move, which leaves the local pointer null.
    const HBRUSH handle = brush.get();
    state.brushes[handle] = std::move(brush);
    return handle;
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitCount, const void* bits)
{
    if (planes != 1 || bitCount != 32 || width <= 0 || height <= 0 || width > kLargestBitmapSide ||
        height > kLargestBitmapSide)
    {
        return nullptr;
    }
    auto bitmap = std::make_unique<Pixels>();
    bitmap->width = width;
    bitmap->height = height;
    bitmap->values.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    // Null bits leave the zeroed pixels of resize, a black bitmap.
    if (bits)
    {
        std::memcpy(bitmap->values.data(), bits, bitmap->values.size() * 4);
    }
    for (uint32_t& pixel : bitmap->values)
    {
        // The unused byte may hold anything; clearing it gives every stored pixel one form, and
        // FillPattern sets the byte to 0xFF when painting.
        pixel &= 0x00FFFFFF;
    }
    BrushState& state = Brushes();
    std::lock_guard<std::mutex> hold(state.lock);
    // The handle only names the bitmap.
    const auto handle = reinterpret_cast<HBITMAP>(bitmap.get());
    state.bitmaps[handle] = std::move(bitmap);
    return handle;
}

HBRUSH CreatePatternBrush(HBITMAP bitmap)
{
    BrushState& state = Brushes();
    std::lock_guard<std::mutex> hold(state.lock);
    const auto found = state.bitmaps.find(bitmap);
    if (found == state.bitmaps.end())
    {
        return nullptr;
    }
    auto brush = std::make_unique<Brush>();
    brush->pattern = *found->second;
    const HBRUSH handle = brush.get();
    state.brushes[handle] = std::move(brush);
    return handle;
}

HDC GetDC(HWND window)
{
    if (!platform::IsLiveWindow(window))
    {
        return nullptr;
    }
    BrushState& state = Brushes();
    std::lock_guard<std::mutex> hold(state.lock);
    auto dc = std::make_unique<WindowDc>(WindowDc{window});
    // The handle only names the context; GDI's text functions do not know it.
    const HDC handle = reinterpret_cast<HDC>(dc.get());
    state.dcs[handle] = std::move(dc);
    return handle;
}

// The window is not compared with the context's own. A second release of the same context finds
// nothing and returns 0.
int ReleaseDC(HWND, HDC dc)
{
    BrushState& state = Brushes();
    std::lock_guard<std::mutex> hold(state.lock);
    return state.dcs.erase(dc) ? 1 : 0;
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush)
{
    BrushState& state = Brushes();
    std::lock_guard<std::mutex> hold(state.lock);
    const auto context = state.dcs.find(dc);
    const auto found = state.brushes.find(brush);
    if (!rect || context == state.dcs.end() || found == state.brushes.end())
    {
        return 0;
    }
    const HWND window = context->second->window;
    // The window may have been destroyed since GetDC, so it is checked again on each fill.
    if (!platform::IsLiveWindow(window) || !window->control)
    {
        return 0;
    }
    const Brush& paint = *found->second;
    // Pixels alone tell the two kinds of brush apart, which works because a pattern brush always
    // has at least one.
    if (paint.pattern.values.empty())
    {
        FillSolid(window, *rect, paint.color);
    }
    else
    {
        FillPattern(window, *rect, paint.pattern);
    }
    return 1;
}

// Bitmaps are searched only when no brush matched. Live objects have distinct addresses, so a
// handle can be in one map at most.
bool platform::DeletePaintObject(HGDIOBJ object)
{
    BrushState& state = Brushes();
    std::lock_guard<std::mutex> hold(state.lock);
    return state.brushes.erase(static_cast<HBRUSH>(object)) != 0 ||
           state.bitmaps.erase(static_cast<HBITMAP>(object)) != 0;
}

std::optional<COLORREF> platform::ControlFill(HWND control)
{
    if (!IsLiveWindow(control) || !control->control)
    {
        return std::nullopt;
    }
    return control->control->fill;
}

// Returns a copy, which later fills do not alter. A window without pixels gives version 0,
// whatever count its control holds.
platform::WindowPicture platform::ControlPicture(HWND window)
{
    WindowPicture picture;
    if (!IsLiveWindow(window) || !window->control || window->control->picture.pixels.empty())
    {
        return picture;
    }
    const PaintedPicture& painted = window->control->picture;
    picture.width = painted.width;
    picture.height = painted.Height();
    picture.pixels = painted.pixels;
    picture.version = painted.version;
    return picture;
}
