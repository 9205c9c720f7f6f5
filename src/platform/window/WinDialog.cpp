/*
 * Runs modal dialogs in memory, with scripted steps in place of a user. DialogBoxIndirectParamW
 * copies the template's items into an OpenDialog, sends WM_INITDIALOG, plays the steps of one
 * script and then records the run. Meanwhile the dialog procedure reaches its controls through the
 * handle with SendDlgItemMessageW, CheckDlgButton and IsDlgButtonChecked, and finishes by calling
 * EndDialog. The control and text functions pass a handle that is not an open dialog on to the
 * window functions.
 */
#include "platform/window/WinDialog.h"

#include "platform/window/ControlState.h"
#include "platform/window/DialogScript.h"
#include "platform/window/HostWindow.h"
#include "platform/window/WinControls.h"
#include "platform/window/WindowRecord.h"

#include "platform/win32/Utf.h"

#include <SDL.h>

#include <algorithm>
#include <deque>
#include <memory>

namespace {
struct DialogControl
{
    DialogItemTemplate item;
    std::vector<ListEntry> entries;
    // Index into entries, or -1 for none, which is also the value of CB_ERR.
    int selection = -1;
    UINT check = BST_UNCHECKED;
};

struct OpenDialog
{
    std::u16string caption;
    std::vector<DialogControl> controls;
    bool ended = false;
    INT_PTR result = 0;
};

struct DialogState
{
    // Borrowed pointers: a dialog belongs to the DialogBoxIndirectParamW call that runs it and is
    // taken out before that call returns. There can be several when a procedure opens another
    // dialog.
    std::vector<OpenDialog*> open;
    std::deque<platform::DialogScript> scripts;
    std::vector<platform::DialogRun> runs;
    int unscriptedRuns = 0;
};

DialogState& Dialogs()
{
    static DialogState state;
    return state;
}

// Dialog handles are the addresses of open dialogs; they are only compared,
// never used as windows.
HWND DialogHandle(OpenDialog* dialog)
{
    return reinterpret_cast<HWND>(dialog);
}

OpenDialog* FindDialog(HWND handle)
{
    for (OpenDialog* dialog : Dialogs().open)
    {
        if (DialogHandle(dialog) == handle)
        {
            return dialog;
        }
    }
    return nullptr;
}

DialogControl* FindDialogControl(HWND handle, int id)
{
    OpenDialog* dialog = FindDialog(handle);
    if (!dialog)
    {
        return nullptr;
    }
    for (DialogControl& control : dialog->controls)
    {
        if (control.item.id == id)
        {
            return &control;
        }
    }
    return nullptr;
}

LRESULT ComboBoxMessage(DialogControl& control, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto& entries = control.entries;
    // An index of -1 becomes a huge unsigned number here, so CB_SETCURSEL with -1 clears the
    // selection and answers CB_ERR.
    const bool valid = wParam < entries.size();
    switch (message)
    {
    case CB_ADDSTRING:
        entries.push_back({lParam ? reinterpret_cast<LPCWSTR>(lParam) : u"", 0});
        return static_cast<LRESULT>(entries.size() - 1);
    case CB_RESETCONTENT:
        entries.clear();
        control.selection = -1;
        return 0;
    case CB_GETCOUNT:
        return static_cast<LRESULT>(entries.size());
    case CB_SETCURSEL:
        control.selection = valid ? static_cast<int>(wParam) : -1;
        return valid ? static_cast<LRESULT>(wParam) : CB_ERR;
    case CB_GETCURSEL:
        return control.selection;
    case CB_SETITEMDATA:
        if (!valid)
        {
            return CB_ERR;
        }
        entries[wParam].data = lParam;
        return 0;
    case CB_GETITEMDATA:
        return valid ? entries[wParam].data : CB_ERR;
    case CB_GETLBTEXTLEN:
        return valid ? static_cast<LRESULT>(entries[wParam].text.size()) : CB_ERR;
    case CB_GETLBTEXT:
        return valid && lParam ? entries[wParam].CopyTextTo(lParam) : CB_ERR;
    default:
        return 0;
    }
}

void SendDialogCommand(HWND handle, DLGPROC procedure, int id, WORD notification)
{
    procedure(handle, WM_COMMAND, MAKEWPARAM(id, notification), 0);
}

void PlayDialogStep(OpenDialog& dialog, DLGPROC procedure, const platform::DialogStep& step)
{
    const HWND handle = DialogHandle(&dialog);
    DialogControl* control = FindDialogControl(handle, step.id);
    switch (step.kind)
    {
    case platform::DialogStep::Kind::Select:
        // A choice outside the list is skipped without telling the procedure. Otherwise the
        // selection is stored first, so that CB_GETCURSEL inside CBN_SELCHANGE already gives the
        // new index.
        if (control && step.index >= 0 && static_cast<size_t>(step.index) < control->entries.size())
        {
            control->selection = step.index;
            SendDialogCommand(handle, procedure, step.id, CBN_SELCHANGE);
        }
        break;
    case platform::DialogStep::Kind::Click:
        // The check flips before the command is sent, so the procedure reads the new state. The
        // mask drops the window styles: 0x10010003 & 0x000F is 3.
        if (control && (control->item.style & BS_TYPEMASK) == BS_AUTOCHECKBOX)
        {
            control->check = control->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
        }
        // OK and Cancel reach the dialog as Enter and Escape would, button or not.
        SendDialogCommand(handle, procedure, step.id, BN_CLICKED);
        break;
    case platform::DialogStep::Kind::Inspect:
        if (step.inspect)
        {
            step.inspect(handle);
        }
        break;
    }
}

platform::DialogScript NextDialogScript()
{
    DialogState& state = Dialogs();
    if (!state.scripts.empty())
    {
        platform::DialogScript script = std::move(state.scripts.front());
        state.scripts.pop_front();
        return script;
    }
    // With no script queued, the first unscripted dialog since the last reset is answered with OK
    // and later ones with Cancel.
    return {platform::DialogStep::Click(state.unscriptedRuns++ == 0 ? IDOK : IDCANCEL)};
}
} // namespace

INT_PTR DialogBoxIndirectParamW(HINSTANCE, const DialogTemplate* dialogTemplate, HWND parent,
                                DLGPROC procedure, LPARAM initParam)
{
    if (!dialogTemplate || !procedure)
    {
        return -1;
    }
    auto dialog = std::make_unique<OpenDialog>();
    dialog->caption = dialogTemplate->caption;
    for (const DialogItemTemplate& item : dialogTemplate->items)
    {
        dialog->controls.push_back({item, {}, -1, BST_UNCHECKED});
    }
    DialogState& state = Dialogs();
    // The dialog has to be listed before WM_INITDIALOG, since the procedure fills its controls
    // through the handle and the lookups search this list.
    state.open.push_back(dialog.get());
    const HWND handle = DialogHandle(dialog.get());
    procedure(handle, WM_INITDIALOG, 0, initParam);
    // The script is taken after WM_INITDIALOG, so a dialog opened from within that message takes
    // the front script first. It is used up even when WM_INITDIALOG has already ended the dialog.
    for (const platform::DialogStep& step : NextDialogScript())
    {
        if (dialog->ended)
        {
            break;
        }
        PlayDialogStep(*dialog, procedure, step);
    }
    // A script can run out with the dialog still open. Cancel is the last chance to end it, and if
    // the procedure ignores that too the result is -1.
    if (!dialog->ended)
    {
        SendDialogCommand(handle, procedure, IDCANCEL, BN_CLICKED);
    }
    if (!dialog->ended)
    {
        dialog->result = -1;
    }
    state.open.erase(std::find(state.open.begin(), state.open.end(), dialog.get()));
    state.runs.push_back({dialog->caption, parent, dialog->result});
    return dialog->result;
}

BOOL EndDialog(HWND handle, INT_PTR result)
{
    OpenDialog* dialog = FindDialog(handle);
    if (!dialog)
    {
        return FALSE;
    }
    // Just marks the dialog; it stays listed and its controls can be read until the running call
    // sees the flag. A second call replaces the result.
    dialog->ended = true;
    dialog->result = result;
    return TRUE;
}

LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    DialogControl* control = FindDialogControl(dialog, id);
    if (!control)
    {
        // An open dialog without this control answers 0; any other handle is taken for a window,
        // and its child gets the message.
        return FindDialog(dialog) ? 0
                                  : SendMessageW(GetDlgItem(dialog, id), message, wParam, lParam);
    }
    if (message == BM_GETCHECK)
    {
        return control->check;
    }
    if (message == BM_SETCHECK)
    {
        control->check = static_cast<UINT>(wParam);
        return 0;
    }
    return ComboBoxMessage(*control, message, wParam, lParam);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check)
{
    DialogControl* control = FindDialogControl(dialog, id);
    if (!control)
    {
        // For a window, success means that the child exists and answered BM_SETCHECK with 0.
        return !FindDialog(dialog) && IsWindow(GetDlgItem(dialog, id)) &&
               SendDlgItemMessageW(dialog, id, BM_SETCHECK, check, 0) == 0;
    }
    control->check = check;
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id)
{
    const DialogControl* control = FindDialogControl(dialog, id);
    if (!control)
    {
        return FindDialog(dialog)
                   ? BST_UNCHECKED
                   : static_cast<UINT>(SendDlgItemMessageW(dialog, id, BM_GETCHECK, 0, 0));
    }
    return control->check;
}

BOOL SetWindowTextW(HWND window, LPCWSTR text)
{
    // The copy outlives the WM_SETTEXT call below, which is handled before SendMessageW returns.
    const std::u16string value = text ? text : u"";
    if (OpenDialog* dialog = FindDialog(window))
    {
        dialog->caption = value;
        return TRUE;
    }
    // A live window without an SDL window keeps its own text, so its procedure gets WM_SETTEXT.
    if (platform::IsLiveWindow(window) && !platform::HostSdlWindow(window))
    {
        return static_cast<BOOL>(
            SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(value.c_str())));
    }
    SDL_Window* host = platform::HostSdlWindow(window);
    if (!host)
    {
        return FALSE;
    }
    SDL_SetWindowTitle(host, platform::Utf16ToUtf8(value).c_str());
    return TRUE;
}

void platform::PushDialogScript(DialogScript script)
{
    Dialogs().scripts.push_back(std::move(script));
}

void platform::ResetDialogScripts()
{
    DialogState& state = Dialogs();
    state.scripts.clear();
    state.runs.clear();
    state.unscriptedRuns = 0;
}

const std::vector<platform::DialogRun>& platform::DialogRuns()
{
    return Dialogs().runs;
}
