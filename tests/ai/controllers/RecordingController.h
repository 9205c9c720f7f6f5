/*
 * Keeps the ids of the objects passed to its overrides, in call order and with repeats. Object ids
 * set by a test make it answer a message, take an object out during that object's update, or add
 * others during it. Instances that share a journal write their names into it, which shows the
 * order in which they were updated.
 */
#pragma once
// A controller that records what the AI system and the base class call.

#include "ai/controllers/AIController.h"

#include <string>
#include <vector>

class RecordingController : public AIController
{
public:
    explicit RecordingController(std::vector<std::string>* journal = nullptr) : m_journal(journal)
    {
    }

    bool Initialize() override
    {
        ++initializeCalls;
        return true;
    }
    void Release() override { ++releaseCalls; }
    bool AddObject(GameObjectPtr object) override
    {
        added.push_back(object->id);
        return true;
    }
    bool RemoveObject(GameObjectPtr object) override
    {
        removed.push_back(object->id);
        return true;
    }
    bool ObjectMessage(GameObjectPtr object, const EventData&) override
    {
        messaged.push_back(object->id);
        return object->id == answeringId;
    }
    void Update(GameObjectPtr object) override
    {
        updated.push_back(object->id);
        // The name goes in before the removal and the joins below, so the journal entry precedes
        // whatever those calls set off.
        if (m_journal)
        {
            m_journal->push_back(std::string(GetName()));
        }
        if (object->id == selfRemovingId)
        {
            RemoveObjectById(object->id);
        }
        if (object->id == joiningOnUpdateOf)
        {
            for (const uint32_t id : joiningIds)
            {
                AddObjectById(id);
            }
        }
    }

    int initializeCalls = 0;
    int releaseCalls = 0;
    uint32_t answeringId = 0;
    uint32_t selfRemovingId = 0;
    // The update of this object adds the joining ids.
    uint32_t joiningOnUpdateOf = 0;
    std::vector<uint32_t> joiningIds;
    std::vector<uint32_t> added;
    std::vector<uint32_t> removed;
    std::vector<uint32_t> messaged;
    std::vector<uint32_t> updated;

private:
    // Borrowed, not owned: it must outlive the controller. Null means that no journal is kept.
    std::vector<std::string>* m_journal;
};
