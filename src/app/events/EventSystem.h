#pragma once
// The program's central wiring: input records are queued, timer and key-repeat
// events are added as game time passes, and each event goes to the callbacks
// registered for its type, from the highest level down, until one handles it.
// Every processed event can be written to a recording and a text log, and a
// recording can take the place of the live input.

#include "app/events/EventCallback.h"
#include "app/events/EventData.h"
#include "core/Singleton.h"
#include "core/Strings.h"
#include "core/files/StdioFile.h"

#include <array>
#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <set>
#include <string_view>

struct EventCallbackEntry
{
    String name;
    std::unique_ptr<EventCallback> callback;
    uint32_t id = 0;
    int32_t type = evtNone;
    int32_t key = 0;
    int32_t modifierKey = 0;
    uint32_t interval = 0;
    uint16_t level = 0;
    uint16_t remainingCalls = 0;
    uint32_t registrationTick = 0;
    bool removed = false;
    float maxDuration = 0.0f;
    float totalDuration = 0.0f;
    uint32_t callCount = 0;
};

class EventSystem
{
public:
    // The tick counter runs from 0 to kTickWrap - 1 and then starts again at 0;
    // the wrap is a multiple of every interval up to 10.
    static constexpr uint32_t kTickWrap = 362880000;

    EventSystem();
    virtual ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Takes the callback; false, and nothing registered, without a callback or
    // for a type that names no list.
    bool AddCallback(std::string_view name, std::unique_ptr<EventCallback> callback, int32_t type,
                     int32_t key, int32_t modifierKey, uint16_t interval, uint16_t level);
    // Flags every entry of that name; they are freed at the end of a timer step.
    bool RemoveCallback(int32_t type, std::string_view name);
    // Calls left before an entry removes itself; 0 is unlimited.
    bool SetRemainingCalls(int32_t type, std::string_view name, uint16_t calls);

    void PostEvent(const EventData& event);
    void Update(float time);
    void Reset();

    // Files of recording and replay; each Open closes the previous file of its kind.
    bool OpenEventLog(std::u16string_view path);
    bool OpenRecording(std::u16string_view path);
    bool OpenReplay(std::u16string_view path);
    void StopReplay();
    bool IsReplaying() const { return m_replayFile != nullptr; }
    bool IsRecording() const { return m_recordFile != nullptr; }
    void LogAction(std::string_view text);

    float GetCurrentTime() const { return m_currentTime; }
    float GetTimerInterval() const { return m_timerInterval; }
    void SetTimerInterval(float seconds) { m_timerInterval = seconds; }
    float GetMaxFrameTime() const { return m_maxFrameTime; }
    void SetMaxFrameTime(float seconds) { m_maxFrameTime = seconds; }
    uint32_t GetTicks() const { return m_ticks; }
    void SetTicks(uint32_t ticks) { m_ticks = ticks % kTickWrap; }
    uint16_t GetCallbackLevel() const { return m_callbackLevel; }
    void SetCallbackLevel(uint16_t level) { m_callbackLevel = level; }

    int32_t GetMouseX() const { return m_mouseX; }
    int32_t GetMouseY() const { return m_mouseY; }
    int32_t GetPreviousMouseX() const { return m_previousMouseX; }
    int32_t GetPreviousMouseY() const { return m_previousMouseY; }

    bool IsKeyHeld(int32_t key) const { return m_heldKeys.count(key) != 0; }
    bool IsPressHandled(int32_t key) const { return m_handledPresses.count(key) != 0; }
    // Held, or pressed and handled by a callback this frame when asked for.
    bool IsKeyDown(int32_t key, bool includeConsumed) const;
    bool IsShiftOrCtrlHeld() const;
    // Forgets every held key, as when the window loses the focus.
    void ClearHeldKeys() { m_heldKeys.clear(); }

    // Timing report of the callbacks for the frame profiler: the dispatcher times
    // each call and keeps every entry's call count, maximum and total duration.
    void ResetCallbackTimes();
    // "<sum of maxima> / <sum of averages> ms" over the type's entries.
    WString GetCallbackTimeSummary(int32_t type) const;
    // Per level from 3 down to 0: each entry's name, interval and maximum/average.
    String GetCallbackTimeReport(int32_t type) const;

    // The entries of one type in dispatch order, removed ones included.
    const std::list<EventCallbackEntry>& GetCallbacks(int32_t type) const;

    // Whether a character code is queued by PostEvent as an evtChar.
    static bool IsAcceptedCharacter(int32_t code);

private:
    void InsertCallback(EventCallbackEntry&& entry);
    void PostTimerEvents();
    void PostRepeatEvents();
    void ProcessQueue();
    bool NextEvent(EventData& event);
    bool NextReplayedEvent(EventData& event);
    bool TrackInputState(const EventData& event);
    void WriteRecord(const EventData& event);
    void Dispatch(EventData event);
    bool InvokeCallback(EventCallbackEntry& entry, EventData& event);
    void PurgeRemovedCallbacks();
    void CloseFiles();
    static bool OpenFile(StdioFile& file, std::u16string_view path, const char16_t* mode);

    uint16_t m_callbackLevel = 0;
    bool m_removalPending = false;
    float m_currentTime = 0.0f;
    float m_timerInterval = 0.02f;
    float m_maxFrameTime = 0.1f;
    float m_nextTimerTime = 0.0f;
    float m_nextRepeatTime = 0.0f;
    uint32_t m_ticks = 0;
    std::array<std::list<EventCallbackEntry>, kEventTypeCount> m_callbacks;
    uint32_t m_lastCallbackId = 0;
    std::deque<EventData> m_queue;
    int32_t m_mouseX = 0;
    int32_t m_mouseY = 0;
    int32_t m_previousMouseX = -1;
    int32_t m_previousMouseY = -1;
    std::set<int32_t> m_heldKeys;
    std::set<int32_t> m_handledPresses;
    StdioFile m_logFile;
    StdioFile m_recordFile;
    StdioFile m_replayFile;
};

inline EventSystem& EVENTSYSTEM()
{
    return Singleton<EventSystem>::Instance();
}
