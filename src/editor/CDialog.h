#pragma once
// The base of every level editor dialog: a modeless dialog from the program's
// resources whose messages go to virtual handlers. Each dialog class has one
// current object, which its dialog procedure serves.

#include "core/Callback1Param.h"
#include "core/Strings.h"
#include "platform/window/WinControls.h"

#include <memory>

class CDialog
{
public:
    using CloseCallback = Callback1Param<intptr_t>;

    CDialog();
    virtual ~CDialog();
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // Opens the window; a dialog that has one keeps it and its callback.
    // True when the dialog has a window afterwards.
    bool Show(HWND parent, HINSTANCE instance, std::unique_ptr<CloseCallback> closeCallback,
              intptr_t closeValue);
    // Destroys the window (OnDestroy runs inside) and forgets it.
    void DestroyDialogWindow();
    HWND GetWindow() const { return m_window; }
    // While the dialog's procedure runs, the dialog must not be deleted; the
    // owner hands it over instead and it goes when the procedure returns.
    bool IsDispatching() const { return m_dispatchDepth > 0; }
    void DeleteAfterDispatch() { m_deleteAfterDispatch = true; }

    INT_PTR Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

    // Three numbers of an edit field joined by ","; fewer than three leave
    // the output as it was, a piece that is no number its component.
    void GetVector3(int controlId, int precision, float output[3]) const;
    void SetVector3(int controlId, float x, float y, float z, int precision);
    // The common open or save dialog for files of one extension; the result
    // stays empty when cancelled. The working folder is kept.
    static void ShowFileDialog(const char16_t* initialFolder, const WString& extension,
                               WString& resultPath, bool load, const WString& description);

protected:
    virtual HWND Create(HINSTANCE instance) = 0;
    virtual int OnMessage(UINT, WPARAM, LPARAM) { return 0; }
    virtual int OnInitDialog(WPARAM, LPARAM) { return 0; }
    virtual int OnDestroy(WPARAM, LPARAM) { return 0; }
    virtual int OnClose(WPARAM, LPARAM) { return 0; }
    virtual int OnTimer(WPARAM, LPARAM) { return 0; }
    virtual int OnNotify(WPARAM, LPARAM) { return 0; }
    virtual int OnCommand(WPARAM, LPARAM) { return 0; }

    // Creates the window of a dialog class T from its resource, with T's
    // procedure; T's current object is this one from the first message on.
    template <typename T> HWND CreateFromResource(HINSTANCE instance, WORD resource);

    bool m_updating = false;

private:
    template <typename T>
    static INT_PTR Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    template <typename T> static CDialog*& Current()
    {
        static CDialog* current = nullptr;
        return current;
    }
    static INT_PTR Route(CDialog* dialog, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void DefaultClose(intptr_t) {}

    std::unique_ptr<CloseCallback> m_closeCallback;
    intptr_t m_closeValue = 0;
    bool m_initialised = false;
    HWND m_window = nullptr;
    HWND m_parent = nullptr;
    int m_dispatchDepth = 0;
    bool m_deleteAfterDispatch = false;
    // The current-object pointer of the class, cleared when this object goes.
    CDialog** m_current = nullptr;
};

template <typename T> HWND CDialog::CreateFromResource(HINSTANCE instance, WORD resource)
{
    Current<T>() = this;
    m_current = &Current<T>();
    return CreateDialogParamW(instance, MAKEINTRESOURCEW(resource), m_parent, &Procedure<T>, 0);
}

template <typename T>
INT_PTR CDialog::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return Route(Current<T>(), window, message, wParam, lParam);
}
