#pragma once
// The record behind a window handle. Top-level windows have a host (SDL)
// window; dialogs and their controls live only here, drawn over the game's
// window when a person is watching.

#include "platform/window/WinDialog.h"

#include <memory>
#include <string>
#include <vector>

struct ControlState;
struct SDL_Window;

struct WindowRecord
{
    WindowRecord();
    ~WindowRecord();

    SDL_Window* window = nullptr;
    uint32_t key = 0;
    WNDPROC procedure = nullptr;
    UINT classStyle = 0;
    DWORD style = 0;
    DWORD exStyle = 0;

    // Windows without a host window: modeless dialogs and their controls.
    HWND parent = nullptr;
    // The window a dialog belongs to (the game's window), which it does not move with.
    HWND owner = nullptr;
    std::vector<HWND> children;
    int id = 0;
    std::u16string className;
    std::u16string text;
    // Dialogs: screen pixels; controls: pixels of the dialog's client area.
    RECT rect;
    bool visible = false;
    bool enabled = true;
    DLGPROC dialogProcedure = nullptr;
    std::unique_ptr<ControlState> control;
};

namespace platform {
// Takes a window without a host window into the handle table.
HWND AddLocalWindow(std::unique_ptr<WindowRecord> record);
// Whether the handle is a live window.
bool IsLiveWindow(HWND window);
// The live windows without a host window, in creation order.
std::vector<HWND> LocalWindows();
} // namespace platform
