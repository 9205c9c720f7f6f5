/*
 * Moves and sets the tick counts, reporting each accepted change to the event system as an action.
 */
#include "ai/AITime.h"

#include "app/events/EventSystem.h"
#include "core/ErrorImpl.h"

#include <cstdio>

void AITime::IncCount()
{
    EVENTSYSTEM().LogAction("AITIME().IncCount");
    ++m_count;
    ++m_runCount;
}

bool AITime::SetCount(int64_t count)
{
    if (count < 0)
    {
        ERRORLOG()
            .At(u"Source\\AITime", __LINE__)
            .Debug(u"AI tick count # refused: it is negative", count);
        return false;
    }
    char text[40];
    std::snprintf(text, sizeof(text), "AITime::SetCount(%i)", static_cast<int32_t>(count));
    EVENTSYSTEM().LogAction(text);
    m_count = count;
    SyncTerrainTime();
    return true;
}

void AITime::SyncTerrainTime()
{
    if (s_terrainClock)
    {
        // Uses the run count, not the count just set: 200 run ticks at an interval of 0.05 give 10
        // seconds.
        s_terrainClock(static_cast<float>(m_runCount) * EVENTSYSTEM().GetTimerInterval());
    }
}
