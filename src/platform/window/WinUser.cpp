/*
 * Provides Win32 windows, messages and timers on top of SDL. CreateWindowExW makes a record for a
 * registered class, and the record's address is the handle; a local window has a record but no SDL
 * window. PeekMessageW pumps SDL events, which are translated into queued messages, and falls back
 * to due timers; DispatchMessageW then calls the window's procedure. The SendHost functions push
 * made-up events into SDL, so they take the same path as real input. One State holds the windows,
 * queue and timers, and handles are checked against its live set.
 */
#include "platform/window/WinUser.h"

#include "platform/window/ControlState.h"
#include "platform/window/DialogOverlay.h"
#include "platform/window/HostInput.h"
#include "platform/window/HostWindow.h"
#include "platform/window/WinControls.h"
#include "platform/window/WindowRecord.h"

#include "platform/win32/Utf.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace {
// The values are copied into a window when it is created, so registering the name again leaves
// existing windows unchanged.
struct WindowClass
{
    WNDPROC procedure = nullptr;
    UINT style = 0;
};

// A window's timer: WM_TIMER is made when the queue holds nothing else for
// the window, as Windows does, and then waits for the next interval.
struct Timer
{
    HWND window = nullptr;
    UINT_PTR id = 0;
    std::chrono::milliseconds interval{0};
    // Measured on the steady clock, so setting the system time neither delays nor hastens a timer.
    std::chrono::steady_clock::time_point due;
};

struct State
{
    bool videoReady = false;
    bool glLoaded = false;
    std::map<std::u16string, WindowClass> classes;
    // Owns the records. The map is ordered by key, so host windows with their small SDL ids come
    // before local ones, and AnyWindow picks a host window when there is one.
    std::map<Uint32, std::unique_ptr<WindowRecord>> windows;
    // Translated and posted messages, oldest first. DestroyWindow removes those of a window that
    // goes away.
    std::deque<MSG> queue;
    std::vector<platform::HostEventObserver> observers;
    std::vector<Timer> timers;
    // Every live handle, so a stale one is recognised without reading it.
    std::unordered_set<HWND> live;
    // Keys of windows without a host window, above SDL's window ids.
    uint32_t nextLocalKey = 0x80000000u;
};

State& GetState()
{
    static State state;
    return state;
}

// Without a display SDL's offscreen driver stands in, so nothing needs a screen.
bool EnsureVideo()
{
    State& state = GetState();
    if (state.videoReady)
    {
        return true;
    }
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    // An SDL_VIDEODRIVER set in the environment is respected, even when no display is announced.
    if (!display && !std::getenv("SDL_VIDEODRIVER"))
    {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        // A display may be announced and still fail to open, so a second attempt is made with the
        // offscreen driver before giving up. The state stays not ready on failure, and a later
        // call tries again.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        {
            return false;
        }
    }
    // The GL library stays loaded for the process: SDL would otherwise load
    // and unload the driver with every first and last GL window. Without GL,
    // windows are made without it.
    state.glLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    state.videoReady = true;
    return true;
}

// Gives null for an id that belongs to no window here. Queue drops messages for a null window, so
// the translators can pass the result on unchecked.
HWND Find(Uint32 windowId)
{
    auto& windows = GetState().windows;
    const auto found = windows.find(windowId);
    return found == windows.end() ? nullptr : found->second.get();
}

// The window that takes messages SDL does not address to a window.
HWND AnyWindow()
{
    auto& windows = GetState().windows;
    return windows.empty() ? nullptr : windows.begin()->second.get();
}

void Queue(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!window)
    {
        return;
    }
    MSG msg;
    msg.hwnd = window;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    // The time of queueing, not the time stamp of the SDL event behind the message.
    msg.time = SDL_GetTicks();
    GetState().queue.push_back(msg);
}

// Read in both directions, by VirtualKey and by HostKey. Where several host keys share a code, the
// order of the table matters to HostKey.
struct KeyPair
{
    SDL_Keycode host;
    int virtualKey;
};

// Keys whose virtual-key code is not a plain letter, digit or function key.
constexpr KeyPair kKeyTable[] = {
    {SDLK_BACKSPACE, VK_BACK},
    {SDLK_TAB, VK_TAB},
    {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN},
    {SDLK_LSHIFT, VK_SHIFT},
    {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},
    {SDLK_RCTRL, VK_CONTROL},
    {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},
    {SDLK_PAUSE, VK_PAUSE},
    {SDLK_CAPSLOCK, 0x14},
    {SDLK_ESCAPE, VK_ESCAPE},
    {SDLK_SPACE, VK_SPACE},
    {SDLK_PAGEUP, 0x21},
    {SDLK_PAGEDOWN, 0x22},
    {SDLK_END, 0x23},
    {SDLK_HOME, 0x24},
    {SDLK_LEFT, 0x25},
    {SDLK_UP, 0x26},
    {SDLK_RIGHT, 0x27},
    {SDLK_DOWN, 0x28},
    {SDLK_PRINTSCREEN, VK_SNAPSHOT},
    {SDLK_INSERT, 0x2D},
    {SDLK_DELETE, 0x2E},
    {SDLK_KP_0, 0x60},
    {SDLK_KP_1, 0x61},
    {SDLK_KP_2, 0x62},
    {SDLK_KP_3, 0x63},
    {SDLK_KP_4, 0x64},
    {SDLK_KP_5, 0x65},
    {SDLK_KP_6, 0x66},
    {SDLK_KP_7, 0x67},
    {SDLK_KP_8, 0x68},
    {SDLK_KP_9, 0x69},
    {SDLK_KP_MULTIPLY, 0x6A},
    {SDLK_KP_PLUS, VK_ADD},
    {SDLK_KP_MINUS, VK_SUBTRACT},
    {SDLK_KP_PERIOD, 0x6E},
    {SDLK_KP_DIVIDE, 0x6F},
    {SDLK_NUMLOCKCLEAR, 0x90},
    {SDLK_SCROLLLOCK, 0x91},
    {SDLK_SEMICOLON, 0xBA},
    {SDLK_EQUALS, 0xBB},
    {SDLK_COMMA, 0xBC},
    {SDLK_MINUS, 0xBD},
    {SDLK_PERIOD, 0xBE},
    {SDLK_SLASH, 0xBF},
    {SDLK_BACKQUOTE, 0xC0},
    {SDLK_LEFTBRACKET, 0xDB},
    {SDLK_BACKSLASH, 0xDC},
    {SDLK_RIGHTBRACKET, 0xDD},
    {SDLK_QUOTE, 0xDE},
};

// Maps an SDL key to a virtual-key code, 0 when there is none. Letters, digits and F1 to F12 are
// runs in both numberings and are shifted: SDLK_c lies 2 above SDLK_a, which gives 'A' + 2, or
// 'C'. Other keys come from the table.
int VirtualKey(SDL_Keycode code)
{
    if (code >= SDLK_a && code <= SDLK_z)
    {
        return 'A' + (code - SDLK_a);
    }
    if (code >= SDLK_0 && code <= SDLK_9)
    {
        return '0' + (code - SDLK_0);
    }
    if (code >= SDLK_F1 && code <= SDLK_F12)
    {
        return VK_F1 + (code - SDLK_F1);
    }
    for (const KeyPair& pair : kKeyTable)
    {
        if (pair.host == code)
        {
            return pair.virtualKey;
        }
    }
    return 0;
}

// The way back from VirtualKey, SDLK_UNKNOWN when there is none. Letters are expected in upper
// case: 0x61 is not 'a' but the keypad's 1. The first match in the table wins, so VK_RETURN gives
// the main Return key and VK_SHIFT the left Shift.
SDL_Keycode HostKey(int virtualKey)
{
    if (virtualKey >= 'A' && virtualKey <= 'Z')
    {
        return SDLK_a + (virtualKey - 'A');
    }
    if (virtualKey >= '0' && virtualKey <= '9')
    {
        return SDLK_0 + (virtualKey - '0');
    }
    if (virtualKey >= VK_F1 && virtualKey <= VK_F12)
    {
        return SDLK_F1 + (virtualKey - VK_F1);
    }
    for (const KeyPair& pair : kKeyTable)
    {
        if (pair.virtualKey == virtualKey)
        {
            return pair.host;
        }
    }
    return SDLK_UNKNOWN;
}

void TranslateKey(const SDL_KeyboardEvent& key, bool down)
{
    const int virtualKey = VirtualKey(key.keysym.sym);
    // A key without a virtual-key code makes no message; text it may produce arrives separately as
    // SDL_TEXTINPUT.
    if (virtualKey == 0)
    {
        return;
    }
    // Alt held or F10 makes a system key, as on the platform the program was written for.
    const bool system =
        (key.keysym.mod & KMOD_ALT) != 0 || virtualKey == VK_F10 || virtualKey == VK_MENU;
    // The low word is a repeat count of 1, and the host's scancode goes into bits 16 to 23. For
    // scancode 4 that is 0x00040001.
    LPARAM lParam = 1 | (static_cast<LPARAM>(key.keysym.scancode & 0xFF) << 16);
    // Says that the key was down before this message, which holds for a repeat and for a release
    // but not for a first press.
    if (!down || key.repeat)
    {
        lParam |= kKeyPreviousStateBit;
    }
    if (!down)
    {
        // Bit 31 marks the key as going up.
        lParam |= LPARAM{1} << 31;
    }
    const UINT message =
        down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    Queue(Find(key.windowID), message, static_cast<WPARAM>(virtualKey), lParam);
    // The host's text input carries no character for Backspace; the platform the program was
    // written for turns its key-down into the character 8, which text fields delete with.
    if (down && virtualKey == VK_BACK && !system)
    {
        Queue(Find(key.windowID), WM_CHAR, u'\b', lParam);
    }
}

void TranslateText(const SDL_TextInputEvent& text)
{
    const HWND window = Find(text.windowID);
    // One message per UTF-16 unit, so a character outside the basic plane, such as U+1F600,
    // arrives as two: 0xD83D and then 0xDE00. The 1 in lParam is the repeat count.
    for (const char16_t unit : platform::Utf8ToUtf16(text.text))
    {
        Queue(window, WM_CHAR, unit, 1);
    }
}

// Turns a left, right or middle button event into its message; other buttons are dropped. The
// position is packed into lParam, and wParam stays 0, so it carries no held buttons or modifier
// keys.
void TranslateButton(const SDL_MouseButtonEvent& button, bool down)
{
    const HWND window = Find(button.windowID);
    UINT downMessage = WM_LBUTTONDOWN;
    switch (button.button)
    {
    case SDL_BUTTON_LEFT:
        downMessage = WM_LBUTTONDOWN;
        break;
    case SDL_BUTTON_RIGHT:
        downMessage = WM_RBUTTONDOWN;
        break;
    case SDL_BUTTON_MIDDLE:
        downMessage = WM_MBUTTONDOWN;
        break;
    default:
        return;
    }
    // Each button has its down, up and double-click message in a row.
    UINT message = down ? downMessage : downMessage + 1;
    // Every second click in a row is a double click for windows of a class that asks for them.
    if (down && button.clicks >= 2 && button.clicks % 2 == 0 && window &&
        (window->classStyle & CS_DBLCLKS))
    {
        // With CS_DBLCLKS, four quick presses give down, double click, down, double click. Without
        // that style they give four plain downs. Releases are ordinary up messages either way.
        message = downMessage + 2;
    }
    Queue(window, message, 0, MAKELPARAM(button.x, button.y));
}

void TranslateWindowEvent(const SDL_WindowEvent& event)
{
    const HWND window = Find(event.windowID);
    switch (event.event)
    {
    // Activation is queued before the focus message, in gaining as in losing focus, so a procedure
    // sees the two in the same order each time.
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        Queue(window, WM_ACTIVATE, WA_ACTIVE, 0);
        Queue(window, WM_SETFOCUS, 0, 0);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Queue(window, WM_ACTIVATE, WA_INACTIVE, 0);
        Queue(window, WM_KILLFOCUS, 0, 0);
        break;
    // SDL reports this for size changes made by the program as well as by the user.
    // SDL_WINDOWEVENT_RESIZED falls to the default case, so a drag does not give WM_SIZE twice for
    // one change.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        Queue(window, WM_SIZE, 0, MAKELPARAM(event.data1, event.data2));
        break;
    case SDL_WINDOWEVENT_MOVED:
        Queue(window, WM_MOVE, 0, MAKELPARAM(event.data1, event.data2));
        break;
    case SDL_WINDOWEVENT_CLOSE:
        // Just a request: the window stays until its procedure, or DefWindowProcW, destroys it.
        Queue(window, WM_CLOSE, 0, 0);
        break;
    default:
        break;
    }
}

// Sorts an SDL event to its translator. Event types without a case make no message, though the
// observers in Pump have already seen them.
void Translate(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        TranslateKey(event.key, event.type == SDL_KEYDOWN);
        break;
    case SDL_TEXTINPUT:
        TranslateText(event.text);
        break;
    case SDL_MOUSEMOTION:
        Queue(Find(event.motion.windowID), WM_MOUSEMOVE, 0,
              MAKELPARAM(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        TranslateButton(event.button, event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_MOUSEWHEEL: {
        // A flipped wheel reports its steps with the opposite sign, so it is turned back first.
        // The result goes into the high word as 16 bits: with WHEEL_DELTA at 120, one step of -1
        // is -120, or 0xFF88, and wParam becomes 0xFF880000.
        const int delta = (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1) *
                          event.wheel.y * WHEEL_DELTA;
        Queue(Find(event.wheel.windowID), WM_MOUSEWHEEL,
              static_cast<WPARAM>(static_cast<DWORD>(static_cast<WORD>(delta)) << 16), 0);
        break;
    }
    case SDL_WINDOWEVENT:
        TranslateWindowEvent(event.window);
        break;
    case SDL_QUIT:
        // SDL's quit event names no window, so some window has to carry the message. Without
        // windows it is dropped.
        Queue(AnyWindow(), WM_QUIT, 0, 0);
        break;
    default:
        break;
    }
}

// Moves events from SDL to the message queue until at least one message is there or SDL has no
// more. Events after that stay with SDL until the queue is empty again, so messages keep the order
// of the events.
void Pump()
{
    State& state = GetState();
    // Nothing can have arrived before video is started, and polling does not start it.
    if (!state.videoReady)
    {
        return;
    }
    // SDL ends each polling round with a marker of its own; a round left
    // unfinished leaves the marker in front of newer events, so one empty
    // answer is not yet the end.
    SDL_Event event;
    int emptyPolls = 0;
    while (state.queue.empty() && emptyPolls < 2)
    {
        if (SDL_PollEvent(&event))
        {
            // An event the overlay takes is hidden from the observers and from the program's
            // messages alike.
            if (platform::DialogOverlayTakesEvent(event))
            {
                continue;
            }
            // Observers get the raw event before it is translated, whether or not it makes a
            // message.
            for (const platform::HostEventObserver observer : state.observers)
            {
                observer(event);
            }
            Translate(event);
        }
        else
        {
            ++emptyPolls;
        }
    }
}

// A handle is looked up before it is used, so a stale one is answered safely.
bool Valid(HWND window)
{
    return window && GetState().live.count(window) != 0;
}

// Applies the size before the position, so that the move carries the new size along. A rectangle
// {10, 10, 60, 30} set to 100, 50 with size 80 by 20 first becomes {10, 10, 90, 30} and then {100,
// 50, 180, 70}. Negative sizes count as 0.
void MoveLocalWindow(WindowRecord& window, int x, int y, int width, int height, UINT flags)
{
    RECT& rect = window.rect;
    if ((flags & SWP_NOSIZE) == 0)
    {
        rect.right = rect.left + std::max(width, 0);
        rect.bottom = rect.top + std::max(height, 0);
    }
    if ((flags & SWP_NOMOVE) == 0)
    {
        rect = RECT{x, y, x + (rect.right - rect.left), y + (rect.bottom - rect.top)};
    }
}

// Controls keep their rectangle in their dialog's client pixels.
RECT LocalScreenRect(const WindowRecord& window)
{
    RECT rect = window.rect;
    // Adds the corner of each parent on the way up: {5, 5, 25, 15} in a parent at 100, 200 gives
    // {105, 205, 125, 215}. The walk stops at a parent that is null or no longer live.
    for (HWND parent = window.parent; Valid(parent); parent = parent->parent)
    {
        rect.left += parent->rect.left;
        rect.right += parent->rect.left;
        rect.top += parent->rect.top;
        rect.bottom += parent->rect.top;
    }
    return rect;
}

// A window of the system class "static" as a local window: its rectangle is
// the client area, inside the frame and below the caption.
HWND CreateStaticWindow(DWORD exStyle, LPCWSTR title, DWORD style, RECT outer, HWND owner)
{
    auto record = std::make_unique<WindowRecord>();
    record->procedure = platform::ControlProcedure(kStaticClass);
    record->className = kStaticClass;
    record->text = title ? title : u"";
    record->style = style;
    record->exStyle = exStyle;
    // The caller's window becomes the owner, not the parent. The rectangle is therefore already in
    // screen pixels and LocalScreenRect adds nothing to it.
    record->owner = Valid(owner) ? owner : nullptr;
    record->visible = (style & WS_VISIBLE) != 0;
    const int frame = (style & WS_DLGFRAME) ? platform::kDialogFrame : 0;
    // WS_CAPTION is made of two style bits, one of them WS_DLGFRAME, so both must be present; a
    // frame alone has no caption.
    const int caption = (style & WS_CAPTION) == WS_CAPTION ? platform::kCaptionHeight : 0;
    const LONG left = outer.left + frame;
    const LONG top = outer.top + frame + caption;
    // If the frame were 3 and the caption 20, an outer {0, 0, 100, 50} would give {3, 23, 97, 47}.
    // The maximum keeps a window smaller than its frame at size 0 instead of turning it inside
    // out.
    record->rect =
        RECT{left, top, std::max(left, outer.right - frame), std::max(top, outer.bottom - frame)};
    record->control = std::make_unique<ControlState>();
    return platform::AddLocalWindow(std::move(record));
}
} // namespace

ATOM RegisterClassExW(const WNDCLASSEXW* windowClass)
{
    if (!windowClass || !windowClass->lpszClassName || !windowClass->lpfnWndProc)
    {
        return 0;
    }
    auto& classes = GetState().classes;
    // A name registered before is overwritten. The class count is returned as the atom, which is
    // then at least 1 and so differs from the 0 of a failure; windows find their class by name,
    // not by this number.
    classes[windowClass->lpszClassName] = {windowClass->lpfnWndProc, windowClass->style};
    return static_cast<ATOM>(classes.size());
}

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR title, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU, HINSTANCE, void*)
{
    // Static windows are local, so they need neither a registered class nor a running video
    // system.
    if (className && platform::IsStaticClassName(className))
    {
        return CreateStaticWindow(exStyle, title, style, RECT{x, y, x + width, y + height}, parent);
    }
    auto& classes = GetState().classes;
    const auto found = className ? classes.find(className) : classes.end();
    // The class is checked first, so asking for an unknown one does not start SDL. A null class
    // name counts as unknown.
    if (found == classes.end() || !EnsureVideo())
    {
        return nullptr;
    }
    const std::string caption = title ? platform::Utf16ToUtf8(title) : std::string();
    // The window stays hidden until ShowWindow, even if the style has WS_VISIBLE.
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (style & WS_POPUP)
    {
        flags |= SDL_WINDOW_BORDERLESS;
    }
    if (exStyle & WS_EX_TOPMOST)
    {
        flags |= SDL_WINDOW_ALWAYS_ON_TOP;
    }
    // Windows are made for OpenGL so a Direct3D device can draw into them.
    const int clientWidth = width > 0 ? width : 1;
    const int clientHeight = height > 0 ? height : 1;
    // Width and height are raised to at least 1 pixel. The OpenGL flag is left out when the
    // library did not load, since SDL would refuse to make such a window.
    SDL_Window* created = SDL_CreateWindow(caption.c_str(), x, y, clientWidth, clientHeight,
                                           GetState().glLoaded ? flags | SDL_WINDOW_OPENGL : flags);
    if (!created)
    {
        return nullptr;
    }
    auto record = std::make_unique<WindowRecord>();
    record->window = created;
    record->procedure = found->second.procedure;
    record->classStyle = found->second.style;
    record->style = style;
    record->exStyle = exStyle;
    // SDL events name their window by this id, and Find uses it as the key.
    record->key = SDL_GetWindowID(created);
    // The address is taken before the record moves into the map. Moving the unique_ptr does not
    // move the record, so the handle stays good until DestroyWindow.
    HWND handle = record.get();
    GetState().windows[record->key] = std::move(record);
    GetState().live.insert(handle);
    return handle;
}

BOOL DestroyWindow(HWND window)
{
    if (!Valid(window))
    {
        return FALSE;
    }
    State& state = GetState();
    // The procedure hears of it while the window still exists; then its children go.
    if (window->procedure)
    {
        window->procedure(window, WM_DESTROY, 0, 0);
    }
    // Works on a copy of the list, because a child takes itself out of its parent's list while it
    // is destroyed.
    for (HWND child : std::vector<HWND>(window->children))
    {
        DestroyWindow(child);
    }
    // The children's procedures run during the loop and may have destroyed this window themselves;
    // its record is then gone and must not be touched.
    if (!Valid(window))
    {
        return TRUE;
    }
    if (Valid(window->parent))
    {
        std::erase(window->parent->children, window);
    }
    // Messages and timers of the window go with it, so PeekMessageW does not hand out a dead
    // handle.
    std::erase_if(state.queue, [window](const MSG& msg) { return msg.hwnd == window; });
    std::erase_if(state.timers, [window](const Timer& timer) { return timer.window == window; });
    if (window->window)
    {
        SDL_DestroyWindow(window->window);
    }
    state.live.erase(window);
    // Frees the record, and with it the memory the handle points to, so this has to come last.
    state.windows.erase(window->key);
    return TRUE;
}

BOOL IsWindow(HWND window)
{
    return Valid(window) ? TRUE : FALSE;
}

// Returns whether the window was visible before, not whether the call worked: showing a hidden
// window gives FALSE. Commands other than hide and minimize simply show the window.
BOOL ShowWindow(HWND window, int command)
{
    if (!Valid(window))
    {
        return FALSE;
    }
    if (!window->window)
    {
        const bool wasVisible = window->visible;
        // A local window cannot be minimized, so SW_MINIMIZE counts as visible here.
        window->visible = command != SW_HIDE;
        return wasVisible ? TRUE : FALSE;
    }
    const bool wasVisible = (SDL_GetWindowFlags(window->window) & SDL_WINDOW_SHOWN) != 0;
    if (command == SW_HIDE)
    {
        SDL_HideWindow(window->window);
    }
    else if (command == SW_MINIMIZE)
    {
        SDL_MinimizeWindow(window->window);
    }
    else
    {
        SDL_ShowWindow(window->window);
    }
    return wasVisible ? TRUE : FALSE;
}

// Nothing is painted here; the answer just tells whether the handle is live.
BOOL UpdateWindow(HWND window)
{
    return Valid(window) ? TRUE : FALSE;
}

BOOL CloseWindow(HWND window)
{
    // Minimizes the window and does not destroy it. ShowWindow answers FALSE for a window that was
    // hidden, so the second test makes the result TRUE for a live one.
    return ShowWindow(window, SW_MINIMIZE) || Valid(window);
}

BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags)
{
    if (!Valid(window))
    {
        return FALSE;
    }
    if (!window->window)
    {
        MoveLocalWindow(*window, x, y, width, height, flags);
        return TRUE;
    }
    // HWND_TOPMOST is the one value of insertAfter with an effect. Others, null included, leave
    // the stacking as it is.
    if (insertAfter == HWND_TOPMOST)
    {
        SDL_SetWindowAlwaysOnTop(window->window, SDL_TRUE);
    }
    if ((flags & SWP_NOMOVE) == 0)
    {
        SDL_SetWindowPosition(window->window, x, y);
    }
    if ((flags & SWP_NOSIZE) == 0)
    {
        // Sizes of 0 or less become 1, as in CreateWindowExW.
        SDL_SetWindowSize(window->window, width > 0 ? width : 1, height > 0 ? height : 1);
    }
    return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL)
{
    return SetWindowPos(window, nullptr, x, y, width, height, SWP_NOZORDER);
}

// Knows the style alone; another index or a dead window gives 0, which a window with an empty
// style gives as well.
LONG GetWindowLongW(HWND window, int index)
{
    if (!Valid(window) || index != GWL_STYLE)
    {
        return 0;
    }
    return static_cast<LONG>(window->style);
}

// Checks a mode without switching to it: the answer tells whether the first display offers that
// width and height. Null, which asks for the desktop's own mode, succeeds at once.
LONG ChangeDisplaySettingsW(const DEVMODEW* mode, DWORD flags)
{
    if (!mode)
    {
        return DISP_CHANGE_SUCCESSFUL;
    }
    if ((flags & ~CDS_FULLSCREEN) != 0)
    {
        return DISP_CHANGE_BADFLAGS;
    }
    // Both size fields must be marked as set. Other fields, such as the colour depth, are not
    // compared.
    if ((mode->dmFields & (DM_PELSWIDTH | DM_PELSHEIGHT)) != (DM_PELSWIDTH | DM_PELSHEIGHT))
    {
        return DISP_CHANGE_BADPARAM;
    }
    if (!EnsureVideo())
    {
        return DISP_CHANGE_FAILED;
    }
    const int count = SDL_GetNumDisplayModes(0);
    for (int index = 0; index < count; ++index)
    {
        SDL_DisplayMode available{};
        if (SDL_GetDisplayMode(0, index, &available) == 0 &&
            static_cast<DWORD>(available.w) == mode->dmPelsWidth &&
            static_cast<DWORD>(available.h) == mode->dmPelsHeight)
        {
            return DISP_CHANGE_SUCCESSFUL;
        }
    }
    // A negative count is an SDL error. A list that was read but has no match, even an empty one,
    // is a bad mode.
    return count < 0 ? DISP_CHANGE_FAILED : DISP_CHANGE_BADMODE;
}

LONG SetWindowLongW(HWND window, int index, LONG value)
{
    if (!Valid(window) || index != GWL_STYLE)
    {
        return 0;
    }
    const LONG previous = static_cast<LONG>(window->style);
    window->style = static_cast<DWORD>(value);
    if (!window->window)
    {
        return previous;
    }
    // Of the style bits, WS_POPUP alone reaches the host window: with it the border goes, without
    // it the border returns.
    SDL_SetWindowBordered(window->window, (window->style & WS_POPUP) != 0 ? SDL_FALSE : SDL_TRUE);
    return previous;
}

BOOL GetWindowRect(HWND window, RECT* rect)
{
    if (!Valid(window) || !rect)
    {
        return FALSE;
    }
    if (!window->window)
    {
        *rect = LocalScreenRect(*window);
        return TRUE;
    }
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // SDL gives the position and size of the client area, so this rectangle leaves out the frame
    // and has the same size as the one from GetClientRect.
    SDL_GetWindowPosition(window->window, &x, &y);
    SDL_GetWindowSize(window->window, &width, &height);
    *rect = RECT{x, y, x + width, y + height};
    return TRUE;
}

BOOL GetClientRect(HWND window, RECT* rect)
{
    if (!Valid(window) || !rect)
    {
        return FALSE;
    }
    if (!window->window)
    {
        *rect = RECT{0, 0, window->rect.right - window->rect.left,
                     window->rect.bottom - window->rect.top};
        return TRUE;
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window->window, &width, &height);
    *rect = RECT{0, 0, width, height};
    return TRUE;
}

BOOL AdjustWindowRect(RECT* rect, DWORD, BOOL)
{
    // The host's window manager draws the frame outside the window SDL gives us.
    return rect ? TRUE : FALSE;
}

int GetSystemMetrics(int index)
{
    // Starts video if it is not running yet. If that or the query fails, the screen size falls
    // through to the 0 at the end.
    if ((index == SM_CXSCREEN || index == SM_CYSCREEN) && EnsureVideo())
    {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0)
        {
            return index == SM_CXSCREEN ? mode.w : mode.h;
        }
    }
    if (index == SM_CXDLGFRAME || index == SM_CYDLGFRAME)
    {
        return platform::kDialogFrame;
    }
    return index == SM_CYCAPTION ? platform::kCaptionHeight : 0;
}

// Confines the mouse to the program's windows, not to the given rectangle: its coordinates are not
// used, just whether there is one. Null lets the mouse go again. Local windows have no SDL window
// to grab with and are passed over.
BOOL ClipCursor(const RECT* rect)
{
    State& state = GetState();
    for (auto& [id, window] : state.windows)
    {
        if (!window->window)
        {
            continue;
        }
        SDL_SetWindowGrab(window->window, rect ? SDL_TRUE : SDL_FALSE);
    }
    return TRUE;
}

BOOL ReleaseCapture()
{
    if (GetState().videoReady)
    {
        SDL_CaptureMouse(SDL_FALSE);
    }
    return TRUE;
}

HWND GetForegroundWindow()
{
    if (!GetState().videoReady)
    {
        return nullptr;
    }
    // SDL reports no focus while another program has it, which gives null. The same happens for an
    // SDL window that has no record here.
    SDL_Window* focus = SDL_GetKeyboardFocus();
    return focus ? Find(SDL_GetWindowID(focus)) : nullptr;
}

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, void* /*timerProc*/)
{
    if (!Valid(window))
    {
        return 0;
    }
    State& state = GetState();
    // Windows keeps the interval within 10 ms and about 24.8 days.
    const auto interval = std::chrono::milliseconds(std::clamp<UINT>(elapse, 10, 0x7FFFFFFF));
    const auto due = std::chrono::steady_clock::now() + interval;
    for (Timer& timer : state.timers)
    {
        // Setting a timer that exists restarts it with the new interval instead of adding a second
        // one.
        if (timer.window == window && timer.id == id)
        {
            timer.interval = interval;
            timer.due = due;
            return id == 0 ? 1 : id;
        }
    }
    state.timers.push_back({window, id, interval, due});
    return id == 0 ? 1 : id;
}

BOOL KillTimer(HWND window, UINT_PTR id)
{
    return std::erase_if(GetState().timers,
                         [window, id](const Timer& timer) {
                             return timer.window == window && timer.id == id;
                         }) > 0
               ? TRUE
               : FALSE;
}

namespace {
// Makes a WM_TIMER for the first timer that is due, in the order the timers were created. A null
// window accepts the timers of every window.
bool TakeDueTimer(MSG* message, HWND window, UINT remove)
{
    const auto now = std::chrono::steady_clock::now();
    for (Timer& timer : GetState().timers)
    {
        if ((window && timer.window != window) || timer.due > now)
        {
            continue;
        }
        *message = MSG{};
        message->hwnd = timer.window;
        message->message = WM_TIMER;
        message->wParam = timer.id;
        message->time = SDL_GetTicks();
        if (remove & PM_REMOVE)
        {
            // Counts from now and not from the missed time, so late polling does not cause a
            // burst. With an interval of 100 ms and a due time of 1000, a poll at 1350 gives one
            // message, and the next is due at 1450. A message that is merely looked at leaves the
            // timer due.
            timer.due = now + timer.interval;
        }
        return true;
    }
    return false;
}
} // namespace

// Returns the oldest queued message for the window, or for any window when it is null, and does
// not wait for one. The range of message numbers is ignored. Without PM_REMOVE the message stays
// and the next call finds it again.
BOOL PeekMessageW(MSG* message, HWND window, UINT, UINT, UINT remove)
{
    State& state = GetState();
    Pump();
    for (auto it = state.queue.begin(); it != state.queue.end(); ++it)
    {
        if (window && it->hwnd != window)
        {
            continue;
        }
        *message = *it;
        if (remove & PM_REMOVE)
        {
            state.queue.erase(it);
        }
        return TRUE;
    }
    // Timers come last, so they wait while the queue still has a message that fits.
    return TakeDueTimer(message, window, remove) ? TRUE : FALSE;
}

BOOL TranslateMessage(const MSG* message)
{
    // Queues nothing: characters come from TranslateText, and from TranslateKey for Backspace. The
    // result just says whether the message was a plain key-down.
    return message && message->message == WM_KEYDOWN ? TRUE : FALSE;
}

LRESULT DispatchMessageW(const MSG* message)
{
    // The window may have been destroyed between taking the message and dispatching it, so the
    // handle is checked again.
    if (!message || !Valid(message->hwnd) || !message->hwnd->procedure)
    {
        return 0;
    }
    return message->hwnd->procedure(message->hwnd, message->message, message->wParam,
                                    message->lParam);
}

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!Valid(window))
    {
        return FALSE;
    }
    Queue(window, message, wParam, lParam);
    return TRUE;
}

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_SYSCOMMAND:
        // The low four bits of the command are masked off, since Windows uses them itself: 0xF063
        // still counts as SC_CLOSE, 0xF060.
        if ((wParam & 0xFFF0) == SC_CLOSE && Valid(window))
        {
            // Goes through the window's own procedure, which can refuse to close. It reaches
            // DestroyWindow if that procedure passes WM_CLOSE on to here.
            return window->procedure ? window->procedure(window, WM_CLOSE, 0, 0) : 0;
        }
        return 0;
    case WM_SETTEXT:
        if (!Valid(window))
        {
            return FALSE;
        }
        window->text = lParam ? reinterpret_cast<LPCWSTR>(lParam) : u"";
        return TRUE;
    case WM_GETTEXTLENGTH:
        return Valid(window) ? static_cast<LRESULT>(window->text.size()) : 0;
    case WM_GETTEXT: {
        if (!Valid(window) || wParam == 0 || !lParam)
        {
            return 0;
        }
        // wParam is the buffer's size with the terminator: for "Hello" and a size of 4, "Hel" is
        // copied and 3 returned. A size of 0 was turned away above, since subtracting 1 would wrap
        // around.
        const size_t count = std::min<size_t>(window->text.size(), wParam - 1);
        auto* buffer = reinterpret_cast<char16_t*>(lParam);
        std::copy_n(window->text.begin(), count, buffer);
        buffer[count] = u'\0';
        return static_cast<LRESULT>(count);
    }
    default:
        return 0;
    }
}

// Calls the procedure directly, past the queue, and returns its answer. Messages already queued
// for the window are handled later than this one.
LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!Valid(window) || !window->procedure)
    {
        return 0;
    }
    return window->procedure(window, message, wParam, lParam);
}

namespace platform {
namespace {
bool Push(SDL_Event& event)
{
    // SDL answers 1 when it took the event, 0 when a filter dropped it and a negative number on
    // failure, so just 1 counts.
    return GetState().videoReady && SDL_PushEvent(&event) == 1;
}

Uint32 IdOf(HWND window)
{
    // A dead handle gives 0, which no SDL window has as its id. Callers can therefore fill in the
    // event first and check the handle at the end.
    return Valid(window) ? SDL_GetWindowID(window->window) : 0;
}
} // namespace

// Sends the key alone. The character it would type has to be sent with SendHostText, except for
// Backspace, whose character TranslateKey adds.
bool SendHostKey(HWND window, int virtualKey, bool down, bool repeat, bool alt)
{
    const SDL_Keycode key = HostKey(virtualKey);
    if (key == SDLK_UNKNOWN || !Valid(window))
    {
        return false;
    }
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = IdOf(window);
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    // TranslateKey reads this modifier and makes a system key message from it.
    event.key.keysym.mod = alt ? KMOD_LALT : KMOD_NONE;
    return Push(event);
}

bool SendHostText(HWND window, const char* utf8)
{
    // The length is in UTF-8 bytes, and the terminator must fit in the event's buffer too. Text
    // that is too long is refused whole rather than cut, which could split a character.
    if (!Valid(window) || !utf8 ||
        std::char_traits<char>::length(utf8) >= SDL_TEXTINPUTEVENT_TEXT_SIZE)
    {
        return false;
    }
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = IdOf(window);
    SDL_strlcpy(event.text.text, utf8, SDL_TEXTINPUTEVENT_TEXT_SIZE);
    return Push(event);
}

bool SendHostMouseMove(HWND window, int x, int y)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = IdOf(window);
    event.motion.x = x;
    event.motion.y = y;
    return Valid(window) && Push(event);
}

bool SendHostMouseButton(HWND window, int button, bool down, int clicks, int x, int y)
{
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = IdOf(window);
    // Here 0 is left, 1 is middle, and other numbers mean right.
    event.button.button = static_cast<Uint8>(button == 0   ? SDL_BUTTON_LEFT
                                             : button == 1 ? SDL_BUTTON_MIDDLE
                                                           : SDL_BUTTON_RIGHT);
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    // A count of 2 on a press becomes a double click if the window's class has CS_DBLCLKS.
    event.button.clicks = static_cast<Uint8>(clicks);
    event.button.x = x;
    event.button.y = y;
    return Valid(window) && Push(event);
}

bool SendHostWheel(HWND window, int steps)
{
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = IdOf(window);
    event.wheel.y = steps;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    return Valid(window) && Push(event);
}

// Width and height matter to Resized alone; the other kinds ignore them.
bool SendHostWindowEvent(HWND window, HostWindowEvent kind, int width, int height)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = IdOf(window);
    switch (kind)
    {
    case HostWindowEvent::FocusGained:
        event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
        break;
    case HostWindowEvent::FocusLost:
        event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        break;
    case HostWindowEvent::Resized:
        event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        event.window.data1 = width;
        event.window.data2 = height;
        break;
    case HostWindowEvent::Close:
        event.window.event = SDL_WINDOWEVENT_CLOSE;
        break;
    }
    return Valid(window) && Push(event);
}
} // namespace platform

SDL_Window* platform::HostSdlWindow(HWND window)
{
    // Null has two meanings, a dead handle or a live local window; IsLiveWindow tells them apart.
    return Valid(window) ? window->window : nullptr;
}

bool platform::EnsureHostVideo()
{
    return EnsureVideo();
}

// Does not start video itself, so the answer is false until something else has. The offscreen and
// dummy drivers run without a screen and count as no display.
bool platform::HasHostDisplay()
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
    {
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

void platform::AddHostEventObserver(HostEventObserver observer)
{
    auto& observers = GetState().observers;
    // An observer added twice is still called once per event; null is ignored.
    if (observer && std::find(observers.begin(), observers.end(), observer) == observers.end())
    {
        observers.push_back(observer);
    }
}

HWND platform::AddLocalWindow(std::unique_ptr<WindowRecord> record)
{
    State& state = GetState();
    // Keys count up from the top half of the range, so they stay apart from SDL's ids and follow
    // the order of creation.
    record->key = state.nextLocalKey++;
    HWND handle = record.get();
    state.windows[record->key] = std::move(record);
    state.live.insert(handle);
    return handle;
}

bool platform::IsLiveWindow(HWND window)
{
    return Valid(window);
}

// Lists the windows in the order of their keys, which is oldest first. The list is a snapshot: a
// handle in it may go stale once a window is destroyed.
std::vector<HWND> platform::LocalWindows()
{
    std::vector<HWND> local;
    for (const auto& [key, record] : GetState().windows)
    {
        if (!record->window)
        {
            local.push_back(record.get());
        }
    }
    return local;
}
