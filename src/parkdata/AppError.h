#pragma once
// The game's sink for the log's entries: an error entry shows a box captioned
// "ERROR" with an "Ok" button and then ends the program, a debug entry shows a
// "Warning" box that offers to abort or go on, a console entry becomes a line
// of the in-game console. Installed early in start-up so that every later
// entry reaches the player.
//
// Entries may be written on any thread, but the boxes, the console and the
// main window belong to the main thread: an entry of another thread waits in
// a queue that the main thread empties on its next timer tick.

#include "core/ErrorSink.h"
#include "core/Singleton.h"
#include "core/Strings.h"

#include <mutex>
#include <thread>
#include <vector>

class ErrorImpl;
struct EventData;

class AppError : public ErrorSink
{
public:
    // The timer callback through which the main thread handles queued entries.
    static constexpr char kPendingCallbackName[] = "AppError::HandlePending";

    AppError();
    // Takes the handlers out of the log and the timer, so neither calls a freed sink.
    ~AppError() override;
    AppError(const AppError&) = delete;
    AppError& operator=(const AppError&) = delete;

    // Installs the handlers as the log's listeners and registers the timer
    // callback. Called once, on the main thread, which it takes as the thread
    // that shows the boxes.
    static void Initialize(AppError& error);

    void OnError(const WString& text) override;
    void OnWarning(const WString& text) override;
    void OnMessage(const WString& text) override;

    // Handles the entries that other threads wrote, in their order. Main thread.
    void HandlePending();

private:
    enum class EntryKind
    {
        kError,
        kWarning,
        kMessage
    };

    struct PendingEntry
    {
        EntryKind kind;
        WString text;
    };

    // Handles the entry at once on the main thread, queues it on any other.
    void Receive(EntryKind kind, const WString& text);
    void Handle(EntryKind kind, const WString& text);
    void ShowError(const WString& text);
    void ShowWarning(const WString& text);
    static void AddConsoleLine(const WString& text);
    // Posts WM_DESTROY to the main window, which ends the program.
    static void EndApplication();
    bool OnTimer(const EventData& event);

    std::thread::id m_mainThread;
    std::mutex m_pendingLock;
    std::vector<PendingEntry> m_pending;
    ErrorImpl* m_log = nullptr;
};

inline AppError& APPERROR()
{
    return Singleton<AppError>::Instance();
}
