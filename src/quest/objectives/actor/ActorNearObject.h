#pragma once
// Fulfilled when, at one of its periodic checks, an active selected object
// lies within the distance of the avatar (height ignored). The check posts
// the objective itself to the quest system, which hands it back only while
// the quest runs where the player is.

#include "objects/GameObjectPtr.h"
#include "quest/objectives/AppObjectObjective.h"
#include "quest/objectives/ObjectiveWatch.h"

#include <cstdint>

struct EventData;

class ActorNearObject : public AppObjectObjective
{
public:
    static constexpr float kDefaultDistance = 1000000.0f;

    ActorNearObject() : AppObjectObjective(404, true) {}

    void OnLoaded(XMLDocument* xml) override;
    bool Evaluate(const Objective& event) override
    {
        return ObjectiveWatch::AcceptOwnPost(*this, event);
    }
    QuestParameters Parameters() override;
    // The periodic check; never ends the dispatch.
    bool Update(const EventData& event);

protected:
    ActorNearObject(int32_t typeCode, const char* className)
        : AppObjectObjective(typeCode, true), m_className(className)
    {
    }

    // The point the objects must be near; false when there is none.
    virtual bool ReferencePoint(const GameObjectPtr& object, float& distance) const;
    // Called for every selected object found, before its ACTIVE test.
    virtual void OnObjectExamined(const GameObject& /*object*/) {}

    uint16_t m_ulNumUpdateTicks = 1;
    float m_fDistance = kDefaultDistance;

private:
    const char* m_className = "ActorNearObject";
    ObjectiveWatch m_watch;
};
