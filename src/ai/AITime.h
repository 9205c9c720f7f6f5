#pragma once
// The AI clock: counts the AI ticks of the current game (saved with a level)
// and of the whole run (never set back), and how many AI ticks one event-timer
// tick runs (0 pauses the game). Everything on game time derives from it: the
// controllers' update phases, the weather steps and the game date.

#include "core/Singleton.h"

#include <cstdint>

class AITime
{
public:
    // Receives the time of the terrain's fixed-step clock, in seconds.
    using TerrainClock = void (*)(float lastStepTime);

    AITime() = default;
    AITime(const AITime&) = delete;
    AITime& operator=(const AITime&) = delete;
    virtual ~AITime() = default;

    // One AI tick: both counts move on by one.
    void IncCount();
    // Sets the game's tick count and moves the terrain clock to the run time. A
    // negative count is refused with a debug entry: the date cannot count back.
    bool SetCount(int64_t count);
    // Moves the terrain clock to the run tick count's time.
    void SyncTerrainTime();

    int64_t GetCount() const { return m_count; }
    int64_t GetRunCount() const { return m_runCount; }

    // The terrain's fixed-step clock; null (none) until the terrain exists.
    static void SetTerrainClock(TerrainClock clock) { s_terrainClock = clock; }

    // AI ticks per event-timer tick: 0 paused, 1 normal speed, 2 and 4 faster.
    int32_t ticksPerTimerEvent = 1;

private:
    int64_t m_count = 0;
    int64_t m_runCount = 0;

    static inline TerrainClock s_terrainClock = nullptr;
};

inline AITime& AITIME()
{
    return Singleton<AITime>::Instance();
}
