#pragma once
// Fulfilled when, at one of its periodic checks, the game is in the given
// application state and, when one is given, the given location. Points the
// player at the portal that leads there.

#include "quest/Objective.h"
#include "quest/objectives/ObjectiveWatch.h"
#include "quest/objectives/StateLocationTags.h"

#include <cstdint>

class ActorInStateAndLocation : public Objective
{
public:
    ActorInStateAndLocation() : Objective(407) {}

    void OnLoaded(XMLDocument* xml) override;
    bool Evaluate(const Objective& event) override
    {
        return ObjectiveWatch::AcceptOwnPost(*this, event);
    }
    uint32_t GetObjectId() const override;
    QuestParameters Parameters() override;

    bool IsInStateAndLocation() const;

private:
    StateLocationTags m_tags;
    ObjectiveWatch m_watch;
};
