/*
 * Ties a Win32 dialog window to a C++ object and offers helpers for vector fields and file
 * selection. Show creates the window, and Route passes each message first to OnMessage and, if
 * that declines, to Dispatch, which calls the handler for its kind. Route also counts nested
 * messages so that an object marked for deletion survives until its outermost message has
 * returned. Closing through the system menu destroys the window first and then invokes the close
 * callback given to Show.
 */
#include "editor/CDialog.h"

#include "core/StringConvert.h"
#include "editor/DialogFields.h"
#include "platform/win32/FileSystem.h"
#include "platform/window/CommonDialogs.h"

#include <iomanip>

CDialog::CDialog()
    : m_closeCallback(
          std::make_unique<MemberCallback1Param<CDialog, intptr_t>>(this, &CDialog::DefaultClose))
{
}

CDialog::~CDialog()
{
    // Messages of a window that outlives its object find no object.
    if (m_current && *m_current == this)
    {
        *m_current = nullptr;
    }
    if (m_window)
    {
        DestroyWindow(m_window);
    }
}

bool CDialog::Show(HWND parent, HINSTANCE instance, std::unique_ptr<CloseCallback> closeCallback,
                   intptr_t closeValue)
{
    // A dialog already on screen keeps its parent, callback and close value; the new arguments are
    // dropped.
    if (m_window)
    {
        return true;
    }
    m_parent = parent;
    m_closeCallback = std::move(closeCallback);
    m_closeValue = closeValue;
    Create(instance);
    if (!m_window)
    {
        return false;
    }
    // Shown without activation, and the parent is brought to the front, so that the dialog does
    // not take the focus.
    ShowWindow(m_window, SW_SHOWNA);
    SetForegroundWindow(m_parent);
    return true;
}

void CDialog::DestroyDialogWindow()
{
    if (m_window)
    {
        DestroyWindow(m_window);
    }
    // Cleared after DestroyWindow, because messages sent during that call pass through Route,
    // which stores the handle again.
    m_window = nullptr;
    m_parent = nullptr;
}

INT_PTR CDialog::Route(CDialog* dialog, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!dialog)
    {
        return 0;
    }
    dialog->m_window = window;
    ++dialog->m_dispatchDepth;
    const INT_PTR result = dialog->OnMessage(message, wParam, lParam)
                               ? TRUE
                               : dialog->Dispatch(message, wParam, lParam);
    // Destroying the window inside a handler sends WM_DESTROY at depth 2. Returning to depth 1
    // must not delete the object, since the outer handler still uses it. The result is held in a
    // local because no member may be read after the delete.
    if (--dialog->m_dispatchDepth == 0 && dialog->m_deleteAfterDispatch)
    {
        delete dialog;
    }
    return result;
}

INT_PTR CDialog::Dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
    {
        OnInitDialog(wParam, lParam);
        m_initialised = true;
        return TRUE;
    }
    // Windows sends some messages before WM_INITDIALOG; the handlers below do not see them, though
    // OnMessage does. If OnMessage claims WM_INITDIALOG itself, this flag is not set here.
    if (!m_initialised)
    {
        return 0;
    }
    switch (message)
    {
    case WM_DESTROY:
        return OnDestroy(wParam, lParam);
    case WM_CLOSE:
        return OnClose(wParam, lParam);
    case WM_TIMER:
        return OnTimer(wParam, lParam);
    case WM_NOTIFY:
        return OnNotify(wParam, lParam);
    case WM_COMMAND:
        return OnCommand(wParam, lParam);
    case WM_SYSCOMMAND:
        if (wParam != SC_CLOSE)
        {
            return 0;
        }
        if (m_window)
        {
            DestroyDialogWindow();
            // The owner may give the dialog up here; it is deleted only once
            // its procedure has returned.
            m_closeCallback->Invoke(m_closeValue);
        }
        return TRUE;
    default:
        return 0;
    }
}

void CDialog::GetVector3(int controlId, int, float output[3]) const
{
    char16_t text[255] = {};
    GetDlgItemTextW(m_window, controlId, text, 255);
    WStringList pieces;
    SplitString(text, u",", pieces);
    // Too few parts leave the output untouched. A part that is not a number keeps its old
    // component: "1.5,x,3" over 0, 0, 0 gives 1.5, 0, 3.
    if (pieces.size() < 3)
    {
        return;
    }
    for (size_t index = 0; index < 3; ++index)
    {
        s2vstream in(WideToNarrow(pieces[index]));
        float value = 0.0F;
        if (in >> value)
        {
            output[index] = value;
        }
    }
}

// Writes the comma-separated form that GetVector3 splits: 1, 2.5 and -3 with precision 2 become
// "1.00,2.50,-3.00".
void CDialog::SetVector3(int controlId, float x, float y, float z, int precision)
{
    OStringStream out;
    out << std::fixed << std::setprecision(precision) << x << ',' << y << ',' << z;
    DialogFields::SetText(m_window, controlId, NarrowToWide(out.str()));
}

void CDialog::ShowFileDialog(const char16_t* initialFolder, const WString& extension,
                             WString& resultPath, bool load, const WString& description)
{
    const WString entry = (description.empty() ? extension : description) + u" files";
    WString title = load ? u"Load " : u"Save ";
    if (!description.empty())
    {
        title += extension + u" file";
    }
    const WString pattern = u"*." + extension;
    char16_t fileName[512] = {};
    // Copies at most 511 characters, so the zeroed buffer keeps its terminator.
    std::char_traits<char16_t>::copy(fileName, pattern.c_str(),
                                     std::min<size_t>(pattern.size(), 511));
    // The dialog expects pairs of label and pattern, each ended by a null, with one more null
    // closing the list. For the extension "xml" without a description that is "xml files", null,
    // "*.xml", null, null.
    WString filter = entry;
    filter.push_back(u'\0');
    filter += pattern;
    filter.push_back(u'\0');
    filter.push_back(u'\0');

    OPENFILENAMEW request;
    request.lpstrFilter = filter.c_str();
    request.nFilterIndex = 1;
    request.lpstrFile = fileName;
    request.nMaxFile = 512;
    request.lpstrInitialDir = initialFolder;
    request.lpstrTitle = title.c_str();
    request.lpstrDefExt = extension.c_str();
    request.Flags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | (load ? 0 : OFN_OVERWRITEPROMPT);

    char16_t workingFolder[512] = {};
    // The file dialog can change the process's working folder, which would redirect relative paths
    // elsewhere, so it is put back afterwards. Cancelling leaves resultPath empty.
    const bool remembered = _wgetcwd(workingFolder, 512) != nullptr;
    resultPath.clear();
    if (load ? GetOpenFileNameW(&request) : GetSaveFileNameW(&request))
    {
        resultPath = fileName;
    }
    if (remembered)
    {
        _wchdir(workingFolder);
    }
}
