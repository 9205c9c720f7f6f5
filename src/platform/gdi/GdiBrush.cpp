#include "platform/gdi/GdiBrush.h"

#include "platform/window/ControlState.h"
#include "platform/window/WindowRecord.h"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace {
struct SolidBrush
{
    COLORREF color = 0;
};

struct WindowDc
{
    HWND window = nullptr;
};

struct BrushState
{
    std::mutex lock;
    std::unordered_map<HBRUSH, std::unique_ptr<SolidBrush>> brushes;
    std::unordered_map<HDC, std::unique_ptr<WindowDc>> dcs;
};

BrushState& Brushes()
{
    static BrushState state;
    return state;
}
} // namespace

HBRUSH CreateSolidBrush(COLORREF color)
{
    BrushState& state = Brushes();
    std::lock_guard<std::mutex> hold(state.lock);
    auto brush = std::make_unique<SolidBrush>(SolidBrush{color & 0x00FFFFFF});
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
    const auto solid = state.brushes.find(brush);
    if (!rect || context == state.dcs.end() || solid == state.brushes.end())
    {
        return 0;
    }
    const HWND window = context->second->window;
    if (!platform::IsLiveWindow(window) || !window->control)
    {
        return 0;
    }
    RECT client;
    GetClientRect(window, &client);
    if (rect->left <= client.left && rect->top <= client.top && rect->right >= client.right &&
        rect->bottom >= client.bottom)
    {
        window->control->filled = true;
        window->control->fill = solid->second->color;
    }
    return 1;
}

bool platform::DeleteBrush(HGDIOBJ object)
{
    BrushState& state = Brushes();
    std::lock_guard<std::mutex> hold(state.lock);
    return state.brushes.erase(static_cast<HBRUSH>(object)) != 0;
}

std::optional<COLORREF> platform::ControlFill(HWND control)
{
    if (!IsLiveWindow(control) || !control->control || !control->control->filled)
    {
        return std::nullopt;
    }
    return control->control->fill;
}
