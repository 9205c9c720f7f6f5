#pragma once
// What the layers below the quest system need of it: objective events and the
// removal of quests. The quest system installs itself in PARKSERVICES().quests.

#include <cstdint>

struct ObjectiveEvent;

class QuestSystemLink
{
public:
    virtual ~QuestSystemLink() = default;

    // Passes the event to the objectives registered for its type code.
    virtual void NotifyObjective(const ObjectiveEvent& event) = 0;
    // Unregisters and destroys the quest; false when unknown.
    virtual bool RemoveQuest(uint32_t questId) = 0;
};
