#pragma once
// The fixture park with a running quest system, installed in its slot, over
// quest files written by the case, and a timer that brings exactly one tick a frame: for objectives
// that check themselves periodically.

#include "ObjectiveFixture.h"
#include "app/events/EventData.h"
#include "app/events/EventSystem.h"
#include "quest/Quest.h"
#include "quest/QuestHandle.h"
#include "support/InstalledQuests.h"

#include <string>
#include <vector>

class WatchFixture : public ObjectiveFixture
{
protected:
    ~WatchFixture() override
    {
        quests.Release();
        EVENTSYSTEM().Reset();
    }

    // A quest file of one objective, its element given whole; the quest's
    // own tags, when given, go before its objective list.
    void WriteQuest(const std::string& name, const std::string& objective,
                    const std::string& questTags = "")
    {
        m_quests.Write("quest/" + name + ".qst", "<quest>" + questTags +
                                                     "<objectivelist><count.ul>1</count.ul>" +
                                                     objective + "</objectivelist></quest>\n");
    }
    // Starts the quest system over the written files.
    void StartQuestSystem()
    {
        quests.Initialize({m_quests.Wide()}, false);
        // Catches the event system's clock up, so that later frames bring one tick each.
        Frames(1);
    }
    // Exactly one timer event a frame: the clock stands still, so the event
    // system adds none of its own.
    static void Frames(int count)
    {
        EventSystem& events = EVENTSYSTEM();
        EventData timer;
        timer.type = evtTimer;
        for (int i = 0; i < count; ++i)
        {
            events.PostEvent(timer);
            events.Update(events.GetCurrentTime());
        }
    }
    Objective& FirstObjective(int32_t questId) const
    {
        QuestHandle quest;
        EXPECT_TRUE(quests.GetQuest(questId, quest));
        return *quest->m_objectives.front();
    }
    // The names of the objectives' timer callbacks, removed or not.
    static std::vector<std::string> WatchNames(bool removed)
    {
        std::vector<std::string> names;
        for (const EventCallbackEntry& entry : EVENTSYSTEM().GetCallbacks(evtTimer))
        {
            if (entry.removed == removed && entry.name.find("Update") != std::string::npos &&
                entry.name.find("QuestSystem") == std::string::npos)
            {
                names.emplace_back(entry.name);
            }
        }
        return names;
    }

    TempFolder m_quests;
    InstalledQuests quests;
};
