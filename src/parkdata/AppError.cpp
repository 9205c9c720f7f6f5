#include "parkdata/AppError.h"

#include "app/Application.h"
#include "app/events/EventCallback.h"
#include "app/events/EventSystem.h"
#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "park/ParkServices.h"
#include "park/ui/GuiConsole.h"
#include "park/ui/GuiManager.h"
#include "platform/win32/MessageBox.h"
#include "platform/window/WinUser.h"

#include <memory>
#include <utility>

AppError::AppError() : m_mainThread(std::this_thread::get_id()) {}

AppError::~AppError()
{
    // Only the log the handlers were installed in; a log made since holds none of them.
    if (m_log && Singleton<ErrorImpl>::Exists() && &ERRORLOG() == m_log)
    {
        m_log->SetErrorListener(nullptr);
        m_log->SetDebugListener(nullptr);
        m_log->SetConsoleListener(nullptr);
    }
    if (Singleton<EventSystem>::Exists())
    {
        EVENTSYSTEM().RemoveCallback(evtTimer, kPendingCallbackName);
    }
}

void AppError::Initialize(AppError& error)
{
    error.m_mainThread = std::this_thread::get_id();
    error.m_log = &ERRORLOG();
    error.Install(*error.m_log);
    // Level 3: queued entries are handled whatever the current dispatch level.
    EVENTSYSTEM().AddCallback(
        kPendingCallbackName,
        std::make_unique<MethodEventCallback<AppError>>(&error, &AppError::OnTimer), evtTimer, 0, 0,
        1, 3);
}

void AppError::OnError(const WString& text)
{
    Receive(EntryKind::kError, text);
}

void AppError::OnWarning(const WString& text)
{
    Receive(EntryKind::kWarning, text);
}

void AppError::OnMessage(const WString& text)
{
    Receive(EntryKind::kMessage, text);
}

void AppError::Receive(EntryKind kind, const WString& text)
{
    if (std::this_thread::get_id() == m_mainThread)
    {
        Handle(kind, text);
        return;
    }
    const std::lock_guard<std::mutex> lock(m_pendingLock);
    m_pending.push_back(PendingEntry{kind, text});
}

void AppError::HandlePending()
{
    std::vector<PendingEntry> entries;
    {
        const std::lock_guard<std::mutex> lock(m_pendingLock);
        entries.swap(m_pending);
    }
    // Handled outside the lock: a box may take long, and its own entries may queue more.
    for (const PendingEntry& entry : entries)
    {
        Handle(entry.kind, entry.text);
    }
}

bool AppError::OnTimer(const EventData&)
{
    HandlePending();
    return false;
}

void AppError::Handle(EntryKind kind, const WString& text)
{
    switch (kind)
    {
    case EntryKind::kError:
        ShowError(text);
        break;
    case EntryKind::kWarning:
        ShowWarning(text);
        break;
    case EntryKind::kMessage:
        AddConsoleLine(text);
        break;
    }
}

void AppError::ShowError(const WString& text)
{
    if (GuiManager* gui = PARKSERVICES().gui)
    {
        gui->ShowMessageBox(u"ERROR", text, GuiManager::kNoButton, GuiManager::kOk,
                            GuiManager::kNoButton);
    }
    else
    {
        // Before the GUI exists the player still learns why the program ends.
        MessageBoxA(nullptr, WideToNarrow(text).c_str(), "ERROR", MB_OK | MB_ICONERROR);
    }
    EndApplication();
}

void AppError::ShowWarning(const WString& text)
{
    GuiManager* gui = PARKSERVICES().gui;
    if (!gui)
    {
        // Nobody to ask: the entry is in the debug log, and the game goes on.
        return;
    }
    const WString caption = LANGUAGE().GetText(u"Warning");
    const int32_t answer = gui->ShowMessageBox(caption, text, GuiManager::kAbort,
                                               GuiManager::kNoButton, GuiManager::kIgnore);
    if (answer == GuiManager::kAbort)
    {
        EndApplication();
    }
}

void AppError::AddConsoleLine(const WString& text)
{
    if (GuiConsole* console = PARKSERVICES().console)
    {
        console->AddLine(text);
    }
}

void AppError::EndApplication()
{
    Application* application = GetApplication();
    if (!application)
    {
        return;
    }
    if (!PostMessageW(application->GetHandle(), WM_DESTROY, 0, 0))
    {
        // Without a main window nothing would take the message: end the loop directly,
        // as the window does on WM_DESTROY.
        application->QuitDialog(false, false, false);
    }
}
