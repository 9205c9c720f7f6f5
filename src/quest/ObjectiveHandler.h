#pragma once
// The quest system's entry for one listening objective: the id of its quest
// and the callback that hands events to it.

#include "quest/ObjectiveCallback.h"

#include <cstdint>
#include <memory>

class ObjectiveHandler
{
public:
    ObjectiveHandler(int32_t questId, std::unique_ptr<ObjectiveCallback> callback)
        : m_questId(questId), m_callback(std::move(callback))
    {
    }
    virtual ~ObjectiveHandler() = default;

    int32_t GetQuestId() const { return m_questId; }
    bool Invoke(const Objective& event) const { return m_callback->Invoke(event); }

private:
    int32_t m_questId;
    std::unique_ptr<ObjectiveCallback> m_callback;
};
