#pragma once
// What park objects need of the quest system: objective events and the
// removal of quests.

#include <cstdint>

struct ObjectiveEvent;

class QuestSystem
{
public:
    virtual ~QuestSystem() = default;

    // Passes the event to the objectives registered for its type code.
    virtual void NotifyObjective(const ObjectiveEvent& event) = 0;
    // Unregisters and destroys the quest; false when unknown.
    virtual bool RemoveQuest(uint32_t questId) = 0;
};
