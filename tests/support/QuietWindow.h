#pragma once
// A real top-level window whose procedure does only the default, for tests
// that need a window handle (devices, timers, splash pictures, the video
// graph's notifications). Destroyed with the object.

#include "platform/window/WinUser.h"

class QuietWindow
{
public:
    QuietWindow(int width, int height, DWORD style = 0)
    {
        WNDCLASSEXW windowClass;
        windowClass.lpfnWndProc = &Procedure;
        windowClass.lpszClassName = u"QuietTestWindow";
        RegisterClassExW(&windowClass);
        m_window = CreateWindowExW(0, u"QuietTestWindow", u"test", style, 0, 0, width, height,
                                   nullptr, nullptr, nullptr, nullptr);
    }
    ~QuietWindow()
    {
        if (IsWindow(m_window))
        {
            DestroyWindow(m_window);
        }
    }
    QuietWindow(const QuietWindow&) = delete;
    QuietWindow& operator=(const QuietWindow&) = delete;

    HWND Get() const { return m_window; }

private:
    static LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        return DefWindowProcW(window, message, wParam, lParam);
    }

    HWND m_window = nullptr;
};
