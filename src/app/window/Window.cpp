/*
 * Creates and places the main window and turns its messages into events and calls. WindowProcedure
 * is static and reaches the rest through global accessors: without an application it uses the
 * default handling, while a video plays it hands the message to VideoProcedure, and otherwise it
 * posts input to the event system. During a replay, ordinary key presses go to ReplayKey instead.
 * s_instance must be set before a Window is constructed, and the size and fullscreen mode before
 * Create. In fullscreen the cursor is confined while the window has the focus and freed when it
 * loses it.
 */
#include "app/window/Window.h"

#include "app/Application.h"
#include "app/FrameServices.h"
#include "app/events/EventSystem.h"
#include "app/window/CVideoSystem.h"
#include "platform/win32/FileSystem.h"

#include <algorithm>
#include <cstdio>

HINSTANCE Window::s_instance = nullptr;

namespace {
bool FileExists(const WString& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    // A directory of that name does not count as a file.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void Post(int32_t type, int32_t key, int32_t value)
{
    EventData event;
    event.type = type;
    event.key = key;
    event.value = value;
    EVENTSYSTEM().PostEvent(event);
}

// Windows sets this bit when the key was already down before the message, so only the first press
// of a held key passes.
bool IsAutoRepeat(LPARAM lParam)
{
    return (lParam & kKeyPreviousStateBit) != 0;
}

// What a mouse button message posts: the buttons travel as keys, and a left
// double click is a press as well.
struct MouseButtonMessage
{
    UINT message;
    int32_t key;
    int32_t type;
    bool alsoPress;
};

// Double-click messages arrive only because Create registers the class with CS_DBLCLKS. Windows
// sends them in place of the second press, so a middle or right double click posts no second
// evtKeyPress.
constexpr MouseButtonMessage kMouseButtonMessages[] = {
    {WM_LBUTTONDOWN, kKeyMouseLeft, evtKeyPress, false},
    {WM_LBUTTONUP, kKeyMouseLeft, evtKeyRelease, false},
    {WM_LBUTTONDBLCLK, kKeyMouseLeft, evtDoubleClick, true},
    {WM_MBUTTONDOWN, kKeyMouseMiddle, evtKeyPress, false},
    {WM_MBUTTONUP, kKeyMouseMiddle, evtKeyRelease, false},
    {WM_MBUTTONDBLCLK, kKeyMouseMiddle, evtDoubleClick, false},
    {WM_RBUTTONDOWN, kKeyMouseRight, evtKeyPress, false},
    {WM_RBUTTONUP, kKeyMouseRight, evtKeyRelease, false},
    {WM_RBUTTONDBLCLK, kKeyMouseRight, evtDoubleClick, false},
};

// Posts the events of a mouse button message; false for any other message.
bool PostMouseButton(UINT message)
{
    for (const MouseButtonMessage& button : kMouseButtonMessages)
    {
        if (button.message == message)
        {
            if (button.alsoPress)
            {
                // The press goes out before the double click, so receivers see the button go down
                // first.
                Post(evtKeyPress, button.key, 0);
            }
            Post(button.type, button.key, 0);
            return true;
        }
    }
    return false;
}
} // namespace

Window::Window(std::u16string_view title) : m_instance(s_instance), m_title(title) {}

Window::~Window()
{
    ClipCursor(nullptr);
    if (m_window)
    {
        HWND window = m_window;
        // DestroyWindow calls the window procedure before it returns, so the member is cleared
        // first and code reached from there finds no window that is being destroyed.
        m_window = nullptr;
        DestroyWindow(window);
    }
}

void Window::SetSize(int32_t width, int32_t height)
{
    m_width = width;
    m_height = height;
}

// Looks for the named icon, then for a fallback file. False means either that neither exists or
// that this was the first icon set; true comes only from a later successful call.
bool Window::SetIcon(std::u16string_view name)
{
    // The host shows no class icon of ours; what matters to callers is whether
    // an icon file is there and whether one was set before.
    WString path = WString(name) + u".ico";
    if (!FileExists(path))
    {
        path = u"jyq2.ico";
        if (!FileExists(path))
        {
            return false;
        }
    }
    const bool hadIcon = m_iconSet;
    m_iconSet = true;
    return hadIcon;
}

void Window::Minimise()
{
    ReleaseCapture();
    if (m_fullscreen)
    {
        // A clip rectangle left in place would keep the cursor confined to the area of a window
        // that is no longer shown.
        ClipCursor(nullptr);
    }
    ShowWindow(m_window, SW_MINIMIZE);
}

void Window::ClipToWindow()
{
    // GetWindowRect and ClipCursor both use screen coordinates, so the rectangle passes through
    // unchanged.
    RECT rect;
    GetWindowRect(m_window, &rect);
    ClipCursor(&rect);
}

void Window::Create()
{
    WNDCLASSEXW windowClass;
    windowClass.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = &Window::WindowProcedure;
    windowClass.hInstance = m_instance;
    // The title doubles as the class name, so CreateWindowExW below must be given the same string
    // to find the class.
    windowClass.lpszClassName = m_title.c_str();
    RegisterClassExW(&windowClass);

    if (m_fullscreen)
    {
        m_outerWidth = m_width;
        m_outerHeight = m_height;
        m_window = CreateWindowExW(WS_EX_TOPMOST, m_title.c_str(), m_title.c_str(), WS_POPUP, 0, 0,
                                   m_width, m_height, nullptr, nullptr, m_instance, nullptr);
        ClipToWindow();
    }
    else
    {
        m_window = CreateWindowExW(0, m_title.c_str(), m_title.c_str(),
                                   WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, m_width,
                                   m_height, nullptr, nullptr, m_instance, nullptr);
        // The requested size is meant for the client area. The rectangle is grown by the caption
        // and borders of the actual style, and the window is then resized to the result.
        RECT rect{0, 0, m_width, m_height};
        AdjustWindowRect(&rect, static_cast<DWORD>(GetWindowLongW(m_window, GWL_STYLE)), FALSE);
        m_outerWidth = rect.right - rect.left;
        m_outerHeight = rect.bottom - rect.top;
        const int x = GetSystemMetrics(SM_CXSCREEN) - m_outerWidth;
        const int y = GetSystemMetrics(SM_CYSCREEN) - m_outerHeight;
        // Half the space left over centres the window; one larger than the screen starts at 0 so
        // that its caption stays reachable. An outer size of 806 by 629 on a 1920 by 1080 screen
        // gives x = 1114 / 2 = 557 and y = 451 / 2 = 225.
        m_x = x < 1 ? 0 : x / 2;
        m_y = y < 1 ? 0 : y / 2;
        SetWindowPos(m_window, nullptr, m_x, m_y, m_outerWidth, m_outerHeight, SWP_NOZORDER);
    }
    SetIcon(m_title);
    ShowWindow(m_window, SW_SHOW);
    UpdateWindow(m_window);
}

void Window::RestoreDefaultSize()
{
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    int x = m_x;
    int y = m_y;
    if (m_fullscreen)
    {
        x = 0;
        y = 0;
    }
    // At most 1024 by 768, cut to what fits between the window's corner and the far screen edges,
    // and not below 0. With x at 400 on a screen 1280 wide, the width becomes min(1024, 880) =
    // 880.
    m_width = std::min(1024, std::max(0, screenWidth - x));
    m_height = std::min(768, std::max(0, screenHeight - y));
    MoveWindow(m_window, x, y, m_width, m_height, TRUE);
}

LRESULT Window::VideoProcedure(UINT message, WPARAM wParam)
{
    // Only called while a video sequence plays, so the player exists.
    CVideoSystem& player = CVIDEOSYSTEM();
    switch (message)
    {
    case WM_KEYUP:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        player.HandleNotification(1);
        return 1;
    case WM_TIMER:
        // Other timers are not the player's and must not end a still picture.
        if (wParam == CVideoSystem::kTimerId)
        {
            player.HandleNotification(2);
            return 1;
        }
        return 0;
    case CVideoSystem::kGraphMessage:
        player.HandleNotification(0);
        return 1;
    default:
        return 0;
    }
}

void Window::ReplayKey(int key)
{
    Application* application = GetApplication();
    FrameServices& services = FRAMESERVICES();
    switch (key)
    {
    case VK_PAUSE:
        // Any running speed pauses and a paused replay resumes at 1, so a speed chosen before the
        // pause is not restored.
        application->SetTimeScale(application->GetTimeScale() > 0.0f ? 0.0f : 1.0f);
        break;
    case VK_ESCAPE:
        EVENTSYSTEM().StopReplay();
        if (services.cursor)
        {
            services.cursor->SetRenderedCursor(false);
        }
        break;
    case VK_ADD:
        // Doubling and halving leave a scale of 0 at 0, so these keys do not end a pause.
        application->SetTimeScale(application->GetTimeScale() * 2.0f);
        break;
    case VK_SUBTRACT:
        application->SetTimeScale(application->GetTimeScale() * 0.5f);
        break;
    case VK_F5:
    case VK_F7:
        if (services.graphics)
        {
            services.graphics->ToggleReplayView(key == VK_F5 ? 1 : 2);
        }
        break;
    default:
        break;
    }
}

LRESULT Window::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Application* application = GetApplication();
    // Messages can arrive while no application exists, and the code below dereferences it.
    if (!application)
    {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    // Tested before the event system is touched, so input during a video can skip an item but
    // posts no game events.
    if (application->IsVideoPlaying())
    {
        return VideoProcedure(message, wParam);
    }
    EventSystem& events = EVENTSYSTEM();
    const auto key = static_cast<int32_t>(wParam);
    switch (message)
    {
    case WM_DESTROY:
    case WM_QUIT:
        application->QuitDialog(false, false, false);
        return 0;
    case WM_CLOSE:
        application->QuitDialog(true, false, true);
        return 0;
    case WM_SETFOCUS:
        if (application->IsFullscreen())
        {
            application->ClipToWindow();
        }
        // Keys may have changed state while another window had the focus and their messages went
        // there. Clearing on both focus changes keeps a key from staying held without its release.
        events.ClearHeldKeys();
        if (CursorLink* cursor = FRAMESERVICES().cursor)
        {
            cursor->SetCursor(2, true);
        }
        break;
    case WM_KILLFOCUS:
        if (application->IsFullscreen())
        {
            ClipCursor(nullptr);
        }
        events.ClearHeldKeys();
        break;
    case WM_GETMINMAXINFO: {
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        if (info)
        {
            const int frame = 2 * GetSystemMetrics(SM_CXSIZE);
            // Replaces the system's limits for sizing: no minimum, and a maximum slightly beyond
            // the window's own outer size.
            info->ptMinTrackSize = POINT{0, 0};
            info->ptMaxTrackSize =
                POINT{application->GetOuterWidth() + frame,
                      application->GetOuterHeight() + frame + GetSystemMetrics(SM_CYCAPTION)};
        }
        return 0;
    }
    case WM_KEYDOWN:
        if (!IsAutoRepeat(lParam))
        {
            if (events.IsReplaying())
            {
                ReplayKey(key);
            }
            else
            {
                Post(evtKeyPress, key, 0);
            }
        }
        return 1;
    // Returning here keeps the default handling from turning Alt+F4 into a close request; it
    // arrives as ordinary key presses. These keys are posted during a replay too.
    case WM_SYSKEYDOWN:
        if (!IsAutoRepeat(lParam))
        {
            Post(evtKeyPress, key, 0);
        }
        return 1;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        Post(evtKeyRelease, key, 0);
        return 1;
    case WM_CHAR:
        // For this message wParam is a character code rather than a key code, so it travels as the
        // value and the key stays 0.
        Post(evtChar, 0, key);
        return 1;
    case WM_MOUSEMOVE:
        // Both coordinates stay packed in one number, x in the low and y in the high 16 bits: x
        // 300 and y 200 give 200 * 65536 + 300 = 13107500.
        Post(evtMouseMove, 0, static_cast<int32_t>(static_cast<uint32_t>(lParam)));
        return 1;
    case WM_MOUSEWHEEL:
        // The high word is signed, and without the cast to 16 bits a turn towards the user,
        // 0xFF88, would read as 65416 instead of -120.
        Post(evtMouseWheel, 0, static_cast<int16_t>(HIWORD(wParam)));
        return 1;
    default:
        if (PostMouseButton(message))
        {
            return 1;
        }
        break;
    }
    // Also reached by the focus messages, which break out of the switch to get the default
    // handling as well.
    return DefWindowProcW(window, message, wParam, lParam);
}
