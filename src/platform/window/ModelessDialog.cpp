/*
 * Keeps the registered dialog templates and the keyboard focus in one static state, and builds
 * dialogs from those templates. CreateDialogParamW makes the dialog's record, adds a child record
 * for each item of a known class, and then sends WM_INITDIALOG. Messages to a dialog pass through
 * DialogWindowProcedure to the dialog's own procedure, while controls get the procedure of their
 * class, which SetWindowLongPtrW can replace. Handlers run inside SendMessageW and may destroy
 * windows, so handles are checked again after such calls before they are used.
 */
#include "platform/window/ControlState.h"
#include "platform/window/WinControls.h"
#include "platform/window/WindowRecord.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

namespace {
struct ModelessDialogState
{
    std::map<WORD, DialogTemplate> templates;
    // The focused window with its key: a window made later at the address of a
    // destroyed one has another key, so the focus does not pass to it.
    HWND focus = nullptr;
    uint32_t focusKey = 0;
};

ModelessDialogState& ModelessDialogs()
{
    static ModelessDialogState state;
    return state;
}

// Liveness is tested before the key is read, because the stored handle may belong to a destroyed
// window. A stale focus reads as null and needs no clearing when a window dies.
HWND LiveFocus()
{
    const ModelessDialogState& state = ModelessDialogs();
    return platform::IsLiveWindow(state.focus) && state.focus->key == state.focusKey ? state.focus
                                                                                     : nullptr;
}

RECT DialogUnitsToPixels(const DialogUnitRect& units)
{
    const auto px = [](double value, double scale) {
        return static_cast<LONG>(std::lround(value * scale));
    };
    // Position and size are rounded separately, so equal sizes stay equal wherever they are
    // placed: x = 7 and cx = 50 give left 11 (from 10.5) and right 11 + 75 = 86.
    const LONG left = px(units.x, platform::kDialogUnitX);
    const LONG top = px(units.y, platform::kDialogUnitY);
    return RECT{left, top, left + px(units.cx, platform::kDialogUnitX),
                top + px(units.cy, platform::kDialogUnitY)};
}

// A dialog that does not handle a message leaves it to the default procedure;
// its WM_CLOSE does not destroy it, as with the platform's dialog manager.
LRESULT DialogWindowProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    const INT_PTR handled = dialog->dialogProcedure(dialog, message, wParam, lParam);
    // The dialog's procedure may have destroyed the dialog, and the default procedure must not be
    // called for it then.
    if (handled || message == WM_CLOSE || !platform::IsLiveWindow(dialog))
    {
        return handled;
    }
    return DefWindowProcW(dialog, message, wParam, lParam);
}

void AddControl(HWND dialog, const DialogItemTemplate& item)
{
    auto record = std::make_unique<WindowRecord>();
    record->procedure = platform::ControlProcedure(item.className);
    // An item of an unknown class is left out, so GetDlgItem finds nothing for it.
    if (!record->procedure)
    {
        return;
    }
    record->className = item.className;
    record->text = item.text;
    record->id = item.id;
    record->style = item.style;
    record->parent = dialog;
    record->rect = DialogUnitsToPixels(item.placement);
    // The templates here are structures, not compiled resources, so their
    // controls are shown as a resource compiler would make them.
    record->visible = true;
    record->control = std::make_unique<ControlState>();
    // The record is handed over to the window list; the dialog keeps only the handle. Children
    // stay in template order, so GetDlgItem returns the first of two controls with the same id.
    dialog->children.push_back(platform::AddLocalWindow(std::move(record)));
}
} // namespace

void platform::RegisterDialogTemplate(WORD resource, DialogTemplate dialogTemplate)
{
    ModelessDialogs().templates[resource] = std::move(dialogTemplate);
}

void InitCommonControls() {}

HWND CreateDialogParamW(HINSTANCE, LPCWSTR templateName, HWND parent, DLGPROC procedure,
                        LPARAM initParam)
{
    const auto& templates = ModelessDialogs().templates;
    // The name is a number carried in a pointer, as MAKEINTRESOURCEW makes it, and is never read
    // as text.
    const auto found = templates.find(static_cast<WORD>(reinterpret_cast<uintptr_t>(templateName)));
    if (!procedure || found == templates.end())
    {
        return nullptr;
    }
    // This reference stays valid if WM_INITDIALOG registers further templates, since a std::map
    // does not move its entries.
    const DialogTemplate& dialogTemplate = found->second;
    auto record = std::make_unique<WindowRecord>();
    record->procedure = &DialogWindowProcedure;
    record->dialogProcedure = procedure;
    record->className = u"#32770";
    record->text = dialogTemplate.caption;
    record->style = dialogTemplate.style;
    // A dialog has an owner and no parent, unlike its controls; GetParent answers with either.
    record->owner = platform::IsLiveWindow(parent) ? parent : nullptr;
    record->rect = DialogUnitsToPixels(dialogTemplate.placement);
    const HWND dialog = platform::AddLocalWindow(std::move(record));
    for (const DialogItemTemplate& item : dialogTemplate.items)
    {
        AddControl(dialog, item);
    }
    // The controls exist by now, so the procedure can find and fill them here.
    SendMessageW(dialog, WM_INITDIALOG, 0, initParam);
    if (!platform::IsLiveWindow(dialog))
    {
        return nullptr;
    }
    // This only ever shows the dialog: without WS_VISIBLE, whatever the procedure set during
    // WM_INITDIALOG stays.
    if (dialogTemplate.style & WS_VISIBLE)
    {
        dialog->visible = true;
    }
    return dialog;
}

HWND GetDlgItem(HWND dialog, int id)
{
    if (!platform::IsLiveWindow(dialog))
    {
        return nullptr;
    }
    const auto found = std::find_if(dialog->children.begin(), dialog->children.end(),
                                    [id](HWND control) { return control->id == id; });
    return found == dialog->children.end() ? nullptr : *found;
}

int GetDlgCtrlID(HWND control)
{
    return platform::IsLiveWindow(control) ? control->id : 0;
}

HWND GetParent(HWND window)
{
    if (!platform::IsLiveWindow(window))
    {
        return nullptr;
    }
    return window->parent ? window->parent : window->owner;
}

BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text)
{
    return SetWindowTextW(GetDlgItem(dialog, id), text);
}

UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR buffer, int size)
{
    return static_cast<UINT>(GetWindowTextW(GetDlgItem(dialog, id), buffer, size));
}

int GetWindowTextW(HWND window, LPWSTR buffer, int size)
{
    if (!buffer || size <= 0)
    {
        return 0;
    }
    // The buffer holds a terminated empty string even if the window writes nothing into it.
    buffer[0] = u'\0';
    return static_cast<int>(SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(size),
                                         reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthW(HWND window)
{
    return static_cast<int>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
}

BOOL EnableWindow(HWND window, BOOL enable)
{
    if (!platform::IsLiveWindow(window))
    {
        return FALSE;
    }
    // The result tells the state before the call: TRUE when the window was disabled, not when the
    // call succeeded.
    const bool wasDisabled = !window->enabled;
    window->enabled = enable != FALSE;
    return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND window)
{
    return platform::IsLiveWindow(window) && window->enabled ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND window)
{
    return platform::IsLiveWindow(window) && window->visible ? TRUE : FALSE;
}

BOOL SetForegroundWindow(HWND window)
{
    return platform::IsLiveWindow(window) ? TRUE : FALSE;
}

HWND SetFocus(HWND window)
{
    if (window && !platform::IsLiveWindow(window))
    {
        return nullptr;
    }
    const HWND previous = LiveFocus();
    if (previous == window)
    {
        return previous;
    }
    // The new focus is stored before the messages go out, so a handler that calls GetFocus already
    // sees it. If a handler sets the focus elsewhere, that choice stands, as nothing is stored
    // afterwards. A null window clears the focus.
    ModelessDialogs().focus = window;
    ModelessDialogs().focusKey = window ? window->key : 0;
    SendMessageW(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    SendMessageW(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    return previous;
}

HWND GetFocus()
{
    return LiveFocus();
}

LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value)
{
    // Zero is refused, so a window cannot lose its procedure this way. The returned value is what
    // a subclass passes to CallWindowProcW to reach the earlier procedure.
    if (!platform::IsLiveWindow(window) || index != GWLP_WNDPROC || value == 0)
    {
        return 0;
    }
    const WNDPROC previous = window->procedure;
    window->procedure = reinterpret_cast<WNDPROC>(value);
    return reinterpret_cast<LONG_PTR>(previous);
}

LONG_PTR GetWindowLongPtrW(HWND window, int index)
{
    if (!platform::IsLiveWindow(window) || index != GWLP_WNDPROC)
    {
        return 0;
    }
    return reinterpret_cast<LONG_PTR>(window->procedure);
}

LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return procedure && platform::IsLiveWindow(window) ? procedure(window, message, wParam, lParam)
                                                       : 0;
}
