#pragma once
// The program's one top-level window: captioned and centred in windowed mode,
// a top-most pop-up in full screen. Its window procedure turns the input
// messages into event records, handles focus and closing, routes input to
// the video player while a video plays, and gives the replay keys while an
// event recording is replayed.

#include "core/Strings.h"
#include "platform/window/WinUser.h"

#include <cstdint>
#include <string_view>

class Window
{
public:
    explicit Window(std::u16string_view title);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    virtual bool SetIcon(std::u16string_view name);
    virtual void Minimise();

    void Create();
    void RestoreDefaultSize();

    HWND GetHandle() const { return m_window; }
    const WString& GetTitle() const { return m_title; }
    void SetTitle(std::u16string_view title) { m_title = WString(title); }
    int32_t GetWidth() const { return m_width; }
    int32_t GetHeight() const { return m_height; }
    void SetSize(int32_t width, int32_t height);
    int32_t GetOuterWidth() const { return m_outerWidth; }
    int32_t GetOuterHeight() const { return m_outerHeight; }
    bool IsFullscreen() const { return m_fullscreen; }
    void SetFullscreen(bool on) { m_fullscreen = on; }

    // The program-wide instance handle the window is made with.
    static HINSTANCE s_instance;

    static LRESULT WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT VideoProcedure(UINT message, WPARAM wParam);
    static void ReplayKey(int key);
    void ClipToWindow();

    HINSTANCE m_instance;
    HWND m_window = nullptr;
    WString m_title;
    int32_t m_x = 0;
    int32_t m_y = 0;
    int32_t m_width = 1024;
    int32_t m_height = 768;
    int32_t m_outerHeight = 768;
    int32_t m_outerWidth = 1024;
    int32_t m_iconResource = -1;
    int32_t m_menuResource = -1;
    bool m_fullscreen = false;
    bool m_iconSet = false;
};
