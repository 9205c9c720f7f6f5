#pragma once
// Fulfilled when, at one of its periodic checks, the game is in the given
// application state (and, when one is given, that state is the location
// state of the given location) while the first selected object is ACTIVE.

#include "quest/objectives/AppObjectObjective.h"
#include "quest/objectives/ObjectiveWatch.h"
#include "quest/objectives/StateLocationTags.h"

#include <cstdint>

class ObjectInStateAndLocation : public AppObjectObjective
{
public:
    ObjectInStateAndLocation() : AppObjectObjective(420, true) {}

    void OnLoaded(XMLDocument* xml) override;
    bool Evaluate(const Objective& event) override
    {
        return ObjectiveWatch::AcceptOwnPost(*this, event);
    }
    QuestParameters Parameters() override;

    bool IsInStateAndLocation() const;

private:
    StateLocationTags m_tags;
    ObjectiveWatch m_watch;
};
