/*
 * Queues input events, adds timer and key-repeat events from the clock, and offers each to the
 * callbacks of its type until one handles it. Update drives a pass: timer events are posted and
 * the queue drained, then repeats for the keys still held are posted and drained, and last the
 * flagged callbacks are purged. An open replay file replaces the queue as the source, and posted
 * events are dropped while it lasts. Held keys, mouse position and tick count change before
 * dispatch, so callbacks see a state that includes their event.
 */
#include "app/events/EventSystem.h"

#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/profile/ProfileScope.h"
#include "core/profile/Profiler.h"
#include "platform/win32/FileSystem.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {
constexpr int32_t kKeyPrintScreen = 44;
// At most this many timer or key-repeat steps per update (a time scale of 200
// at the longest frame); a clock further behind skips ahead instead of
// running every missed tick in one frame.
constexpr int kMaxStepsPerUpdate = 1000;
constexpr int32_t kKeyF12 = 123;

// Characters the text input never receives.
constexpr int32_t kRefusedCharacters[] = {33, 34,  36,  37,  38,  39,  40,  41,  42, 47,
                                          58, 59,  60,  61,  62,  63,  91,  92,  93, 94,
                                          96, 123, 125, 126, 167, 176, 178, 179, 180};

// The columns of the text log, one per event type 1 to 11.
constexpr const char* kTypeColumns[kEventTypeCount] = {
    "",
    "evtChar            ,",
    "evtTimer           ,",
    "evtMouseMove       ,",
    "evtMouseWheel      ,",
    "evtKeyPress        ,",
    "evtKeyRepeat       ,",
    "evtKeyRelease      ,",
    "evtDoubleClick     ,",
    "evtDirectMouseMoveX,",
    "evtDirectMouseMoveY,",
    "evtDirectMouseMoveZ,",
};

ErrorImpl& EventSystemLog(uint32_t line)
{
    return ERRORLOG().At(u"Source\\EventSystem", line);
}
} // namespace

EventSystem::EventSystem() = default;

EventSystem::~EventSystem()
{
    Reset();
}

// Takes ownership of the callback. Names may repeat: RemoveCallback and SetRemainingCalls then act
// on all entries of that name in the list. The current tick is stored as the origin from which the
// interval is counted.
bool EventSystem::AddCallback(std::string_view name, std::unique_ptr<EventCallback> callback,
                              int32_t type, int32_t key, int32_t modifierKey, uint16_t interval,
                              uint16_t level)
{
    if (!callback || type < 0 || type >= kEventTypeCount)
    {
        return false;
    }
    EventCallbackEntry entry;
    entry.name = String(name);
    entry.callback = std::move(callback);
    entry.id = ++m_lastCallbackId;
    entry.type = type;
    entry.key = key;
    entry.modifierKey = modifierKey;
    entry.interval = interval;
    entry.level = level;
    entry.registrationTick = m_ticks;
    InsertCallback(std::move(entry));
    return true;
}

// Keeps each list sorted by falling level, with equal levels in order of registration. A new level
// 1 entry in a list of 3, 1, 0 lands before the 0; level 0 goes to the end. Inserting into a
// std::list leaves iterators valid, so a callback may register others during dispatch.
void EventSystem::InsertCallback(EventCallbackEntry&& entry)
{
    auto& list = m_callbacks[static_cast<size_t>(entry.type)];
    auto position = list.end();
    if (entry.level > 0)
    {
        const uint16_t level = entry.level;
        position = std::find_if(list.begin(), list.end(),
                                [level](const EventCallbackEntry& e) { return e.level < level; });
    }
    list.insert(position, std::move(entry));
}

// Only flags the entries, because a callback may remove itself or others while Dispatch walks the
// list. Dispatch skips flagged entries, and PurgeRemovedCallbacks erases them later.
bool EventSystem::RemoveCallback(int32_t type, std::string_view name)
{
    if (type < 0 || type >= kEventTypeCount)
    {
        return false;
    }
    bool flagged = false;
    for (EventCallbackEntry& entry : m_callbacks[static_cast<size_t>(type)])
    {
        if (entry.name == name)
        {
            entry.removed = true;
            flagged = true;
        }
    }
    m_removalPending = m_removalPending || flagged;
    return flagged;
}

// A count of 0 means no limit, since InvokeCallback counts down only from a non-zero value; 1 lets
// the entry run once more.
bool EventSystem::SetRemainingCalls(int32_t type, std::string_view name, uint16_t calls)
{
    if (type < 0 || type >= kEventTypeCount)
    {
        return false;
    }
    bool found = false;
    for (EventCallbackEntry& entry : m_callbacks[static_cast<size_t>(type)])
    {
        if (entry.name == name && !entry.removed)
        {
            entry.remainingCalls = calls;
            found = true;
        }
    }
    return found;
}

const std::list<EventCallbackEntry>& EventSystem::GetCallbacks(int32_t type) const
{
    // A type out of range is clamped instead of refused: -5 gives list 0 and 40 gives list 11.
    return m_callbacks[static_cast<size_t>(std::clamp(type, 0, kEventTypeCount - 1))];
}

bool EventSystem::IsAcceptedCharacter(int32_t code)
{
    return std::find(std::begin(kRefusedCharacters), std::end(kRefusedCharacters), code) ==
           std::end(kRefusedCharacters);
}

void EventSystem::PostEvent(const EventData& event)
{
    // Live input must not mix with the recorded events.
    if (m_replayFile)
    {
        return;
    }
    if (event.type == evtChar && !IsAcceptedCharacter(event.value))
    {
        return;
    }
    m_queue.push_back(event);
}

void EventSystem::Update(float time)
{
    const ProfileScope measure(Profiler::kEventSysUpdate);
    Profiler::CountEventUpdate();
    m_currentTime = time;
    // A press counts as handled only within the update that dispatched it.
    m_handledPresses.clear();
    if (!m_replayFile)
    {
        PostTimerEvents();
    }
    // Drained before the repeats are posted, so that m_heldKeys reflects this update's presses and
    // releases and a key just released does not repeat.
    ProcessQueue();
    if (!m_replayFile)
    {
        PostRepeatEvents();
        ProcessQueue();
    }
    PurgeRemovedCallbacks();
}

void EventSystem::PostTimerEvents()
{
    // Written as a negation so that a NaN interval is refused too.
    if (!(m_timerInterval > 0.0f))
    {
        return;
    }
    // One event for each interval that has passed: with an interval of 0.25, a next time of 1.0
    // and a current time of 1.6, events are posted for 1.0, 1.25 and 1.5, and the next time
    // becomes 1.75.
    for (int steps = 0; m_currentTime >= m_nextTimerTime; ++steps)
    {
        const float next = m_nextTimerTime + m_timerInterval;
        // Past the float's resolution for one interval, or too far behind: skip
        // ahead instead of a loop that never ends.
        if (!(next > m_nextTimerTime) || steps == kMaxStepsPerUpdate)
        {
            m_nextTimerTime = m_currentTime + m_timerInterval;
            break;
        }
        EventData timer;
        timer.type = evtTimer;
        PostEvent(timer);
        m_nextTimerTime = next;
    }
}

void EventSystem::PostRepeatEvents()
{
    // An interval of 0 or below would never move the repeat time forward.
    if (!(m_timerInterval > 0.0f))
    {
        return;
    }
    // Steps start at 1 because the round that reaches the limit still posts its repeats, while
    // PostTimerEvents stops before posting; both end at 1000 rounds at most. The repeat time moves
    // on even when no key is held, so the first repeat follows this common rhythm and may come
    // less than one interval after the press.
    for (int steps = 1; m_currentTime >= m_nextRepeatTime; ++steps)
    {
        const float next = m_nextRepeatTime + m_timerInterval;
        const bool behind = !(next > m_nextRepeatTime) || steps == kMaxStepsPerUpdate;
        m_nextRepeatTime = behind ? m_currentTime + m_timerInterval : next;
        for (const int32_t key : m_heldKeys)
        {
            EventData repeat;
            repeat.type = evtKeyRepeat;
            repeat.key = key;
            PostEvent(repeat);
        }
        if (behind)
        {
            break;
        }
    }
}

void EventSystem::ProcessQueue()
{
    EventData event;
    while (NextEvent(event))
    {
        if (event.type == evtTimer)
        {
            // The count stays within 0 and kTickWrap - 1 and advances before dispatch, so timer
            // callbacks see the new tick.
            m_ticks = m_ticks + 1 >= kTickWrap ? 0 : m_ticks + 1;
        }
        // Events that change nothing are dropped here, before they reach the recording, the log or
        // a callback.
        if (!TrackInputState(event))
        {
            continue;
        }
        WriteRecord(event);
        Dispatch(event);
    }
}

bool EventSystem::NextEvent(EventData& event)
{
    if (m_replayFile)
    {
        return NextReplayedEvent(event);
    }
    if (m_queue.empty())
    {
        return false;
    }
    event = m_queue.front();
    m_queue.pop_front();
    // The time is set when the event leaves the queue, so all queued events of one update carry
    // the same time, whenever they were posted.
    event.time = m_currentTime;
    return true;
}

bool EventSystem::NextReplayedEvent(EventData& event)
{
    uint8_t bytes[EventData::kRecordSize];
    // A short read is the end of the file or a cut-off record; closing the file hands control back
    // to live input.
    if (std::fread(bytes, 1, sizeof(bytes), m_replayFile.get()) != sizeof(bytes))
    {
        m_replayFile.reset();
        return false;
    }
    const EventData record = EventData::Read(bytes);
    if (!EventData::IsValidType(record.type))
    {
        // The type chooses a callback list: a recording that names no type is not ours.
        EventSystemLog(__LINE__).Error(u"Replay stopped: record with unknown event type #",
                                       record.type);
        m_replayFile.reset();
        return false;
    }
    if (record.time > m_currentTime)
    {
        // The record is not due yet: step back over it so that a later update reads it again.
        std::fseek(m_replayFile.get(), -static_cast<long>(sizeof(bytes)), SEEK_CUR);
        return false;
    }
    if (record.key == kKeyPrintScreen || record.key == kKeyF12)
    {
        return false;
    }
    if (record.type == evtTimer && record.time + m_timerInterval > m_nextTimerTime)
    {
        // Live timing goes on from the replayed ticks when the replay ends.
        m_nextTimerTime = record.time + m_timerInterval;
        m_nextRepeatTime = m_nextTimerTime;
    }
    event = record;
    return true;
}

// Updates the mouse position or the held keys and answers whether the event goes on to recording
// and dispatch.
bool EventSystem::TrackInputState(const EventData& event)
{
    switch (event.type)
    {
    case evtMouseMove: {
        // The value packs two signed 16-bit coordinates, x in the low half. Going through int16_t
        // keeps the sign: 0xFFFE0064 gives x = 100 and y = -2.
        const int32_t x = static_cast<int16_t>(static_cast<uint32_t>(event.value) & 0xFFFF);
        const int32_t y = static_cast<int16_t>(static_cast<uint32_t>(event.value) >> 16);
        // Stored even when the mouse has not moved, so the difference between the two positions
        // then becomes 0.
        m_previousMouseX = m_mouseX;
        m_previousMouseY = m_mouseY;
        if (x == m_mouseX && y == m_mouseY)
        {
            return false;
        }
        m_mouseX = x;
        m_mouseY = y;
        return true;
    }
    case evtKeyPress:
        // False for a key already held, so repeated presses from the system are dropped; repeats
        // come from PostRepeatEvents instead.
        return m_heldKeys.insert(event.key).second;
    case evtKeyRelease:
        // A release without a recorded press is dropped.
        return m_heldKeys.erase(event.key) != 0;
    default:
        return true;
    }
}

void EventSystem::WriteRecord(const EventData& event)
{
    if (m_recordFile)
    {
        uint8_t bytes[EventData::kRecordSize];
        event.Write(bytes);
        std::fwrite(bytes, 1, sizeof(bytes), m_recordFile.get());
        // Flushed after each record, so events written before a crash of the program are not left
        // in its buffer.
        std::fflush(m_recordFile.get());
    }
    if (m_logFile)
    {
        std::FILE* log = m_logFile.get();
        std::fprintf(log, "%8.8f,", static_cast<double>(event.time));
        if (EventData::IsValidType(event.type))
        {
            std::fputs(kTypeColumns[event.type], log);
        }
        std::fprintf(log, "key=%10i     ,modifier=%10i,value=%10i\n", event.key, event.modifier,
                     event.value);
        std::fflush(log);
    }
}

// Takes a copy because InvokeCallback writes the modifier key into the event.
void EventSystem::Dispatch(EventData event)
{
    if (!EventData::IsValidType(event.type))
    {
        return;
    }
    auto& list = m_callbacks[static_cast<size_t>(event.type)];
    const bool timed = event.type == evtTimer || event.type == evtKeyRepeat;
    for (auto it = list.begin(); it != list.end();)
    {
        // Step on before the call; flagged entries stay in the list until the purge, so the
        // iterator remains valid when a callback removes entries.
        EventCallbackEntry& entry = *it++;
        if (entry.removed)
        {
            continue;
        }
        if (timed)
        {
            // The callback level holds back timer and key-repeat callbacks alone; other types
            // reach entries of every level.
            if (entry.level < m_callbackLevel)
            {
                continue;
            }
            if (entry.interval > 1)
            {
                // An entry with interval 5 registered at tick 12 is due at 17, 22 and so on.
                uint32_t since = m_ticks - entry.registrationTick;
                if (m_ticks < entry.registrationTick)
                {
                    // The counter has wrapped since registration: registered at kTickWrap - 2 and
                    // now at tick 3, the distance is 5.
                    since = m_ticks + kTickWrap - entry.registrationTick;
                }
                if (since % entry.interval != 0)
                {
                    continue;
                }
            }
        }
        if (InvokeCallback(entry, event))
        {
            if (event.type == evtKeyPress)
            {
                // Remembered so that this key does not also serve as a modifier for other entries
                // in the same update.
                m_handledPresses.insert(event.key);
            }
            return;
        }
    }
}

// Tests the modifier and key conditions, then runs and times the callback. False means either that
// the entry did not match or that its callback did not handle the event; in both cases Dispatch
// tries the next entry.
bool EventSystem::InvokeCallback(EventCallbackEntry& entry, EventData& event)
{
    if (entry.modifierKey != 0)
    {
        // The modifier must be held, and its own press must not have been handled in this update.
        if (IsPressHandled(entry.modifierKey) || !IsKeyHeld(entry.modifierKey))
        {
            return false;
        }
        event.modifier = entry.modifierKey;
    }
    else if ((event.type == evtKeyPress || event.type == evtKeyRepeat) && IsShiftOrCtrlHeld())
    {
        // With Ctrl held, a press of S reaches entries that name Ctrl as their modifier, but not
        // the plain S entry.
        return false;
    }
    // Only types from evtKeyPress upwards are matched by key, and an entry key of 0 accepts any;
    // characters, timers, mouse moves and the wheel ignore it.
    if (event.type >= evtKeyPress && entry.key != 0 && entry.key != event.key)
    {
        return false;
    }
    if (!entry.callback)
    {
        return false;
    }
    const int64_t start = Profiler::ReadCounter();
    const bool handled = entry.callback->Invoke(event);
    const double seconds = static_cast<double>(Profiler::ReadCounter() - start) /
                           static_cast<double>(Profiler::CounterFrequency());
    Profiler::Timer(Profiler::kEventSysCallback).Add(seconds);
    ++entry.callCount;
    entry.maxDuration = std::max(entry.maxDuration, static_cast<float>(seconds));
    entry.totalDuration += static_cast<float>(seconds);
    // Each call uses up one of the remaining calls, whether or not it handled the event. Going
    // from 1 to 0 flags the entry rather than erasing it, as Dispatch may still be walking the
    // list.
    if (entry.remainingCalls != 0 && --entry.remainingCalls == 0)
    {
        entry.removed = true;
        m_removalPending = true;
    }
    return handled;
}

void EventSystem::PurgeRemovedCallbacks()
{
    // While the callback level is raised, flagged entries stay in their lists and are merely
    // skipped; the pending flag keeps the purge due for a later update.
    if (m_callbackLevel != 0 || !m_removalPending)
    {
        return;
    }
    for (auto& list : m_callbacks)
    {
        list.remove_if([](const EventCallbackEntry& entry) { return entry.removed; });
    }
    m_removalPending = false;
}

// Destroys the callbacks at once instead of flagging them, so it must not be called from inside a
// callback. Tick count, timer times and mouse position are kept.
void EventSystem::Reset()
{
    CloseFiles();
    m_queue.clear();
    for (auto& list : m_callbacks)
    {
        list.clear();
    }
    m_removalPending = false;
    m_heldKeys.clear();
    m_handledPresses.clear();
}

void EventSystem::ResetCallbackTimes()
{
    for (auto& list : m_callbacks)
    {
        for (EventCallbackEntry& entry : list)
        {
            entry.maxDuration = 0.0f;
            entry.totalDuration = 0.0f;
            entry.callCount = 0;
        }
    }
}

namespace {
// Milliseconds of an entry's average per tick of its interval.
float AverageMilliseconds(const EventCallbackEntry& entry)
{
    // Without calls there is nothing to divide by, so the total is taken as it is.
    const float average =
        entry.callCount == 0 ? entry.totalDuration : entry.totalDuration / entry.callCount;
    const bool timed = entry.type == evtTimer || entry.type == evtKeyRepeat;
    const float ticks = timed && entry.interval > 0 ? static_cast<float>(entry.interval) : 1.0f;
    // An average of 2 ms at an interval of 4 ticks counts as 0.5 ms per tick.
    return average * 1000.0f / ticks;
}
} // namespace

WString EventSystem::GetCallbackTimeSummary(int32_t type) const
{
    float maximum = 0.0f;
    float average = 0.0f;
    for (const EventCallbackEntry& entry : GetCallbacks(type))
    {
        // The maxima are added although they may stem from different updates, so the sum is an
        // upper bound rather than a measured time.
        maximum += entry.maxDuration * 1000.0f;
        average += AverageMilliseconds(entry);
    }
    return NarrowToWide(ToString(maximum) + " / " + ToString(average) + " ms");
}

String EventSystem::GetCallbackTimeReport(int32_t type) const
{
    const bool timed = type == evtTimer || type == evtKeyRepeat;
    OStringStream out;
    // One pass over the list for each level, so a level without entries still gets its heading.
    for (int level = 3; level >= 0; --level)
    {
        out << "\nLevel " << level << ":\n-------\n";
        for (const EventCallbackEntry& entry : GetCallbacks(type))
        {
            if (entry.level != level)
            {
                continue;
            }
            out << entry.name << ":\n\t\t\t\t";
            if (timed)
            {
                out << "(interval = " << entry.interval << " ticks)";
            }
            out << "\t\t max/avg " << entry.maxDuration * 1000.0f << " / "
                << AverageMilliseconds(entry) << " ms\n";
        }
    }
    return out.str();
}

bool EventSystem::IsKeyDown(int32_t key, bool includeConsumed) const
{
    // With includeConsumed a key also counts when its press was handled in this update, even if it
    // has been released since.
    return IsKeyHeld(key) || (includeConsumed && IsPressHandled(key));
}

bool EventSystem::IsShiftOrCtrlHeld() const
{
    return IsKeyHeld(kKeyShift) || IsKeyHeld(kKeyControl);
}

void EventSystem::CloseFiles()
{
    m_logFile.reset();
    m_recordFile.reset();
    m_replayFile.reset();
}

// The old file is closed first, and a failed open leaves the pointer null, which switches that
// output or the replay off. The path is copied because a string view need not end in a null
// character.
bool EventSystem::OpenFile(StdioFile& file, std::u16string_view path, const char16_t* mode)
{
    file.reset();
    const WString terminated(path);
    file.reset(_wfopen(terminated.c_str(), mode));
    return file != nullptr;
}

bool EventSystem::OpenEventLog(std::u16string_view path)
{
    return OpenFile(m_logFile, path, u"w");
}

bool EventSystem::OpenRecording(std::u16string_view path)
{
    return OpenFile(m_recordFile, path, u"wb");
}

bool EventSystem::OpenReplay(std::u16string_view path)
{
    return OpenFile(m_replayFile, path, u"rb");
}

void EventSystem::StopReplay()
{
    // Events queued before the replay was opened are still in the queue and are dispatched next.
    m_replayFile.reset();
}

void EventSystem::LogAction(std::string_view text)
{
    if (m_logFile)
    {
        // The precision bounds the output, as the view need not be null-terminated.
        std::fprintf(m_logFile.get(), "action:%.*s\n", static_cast<int>(text.size()), text.data());
        std::fflush(m_logFile.get());
    }
}
