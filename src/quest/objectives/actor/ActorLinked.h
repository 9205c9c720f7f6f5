#pragma once
// Fulfilled when enough selected objects (all of them by default) are
// linked to the avatar: each one's first linked object is the avatar. Checked
// periodically; with "once" false the quest also checks it live, so it can
// fall back to unfulfilled when a link breaks.

#include "quest/objectives/AppObjectObjective.h"
#include "quest/objectives/ObjectiveWatch.h"

#include <cstdint>

class ActorLinked : public AppObjectObjective
{
public:
    ActorLinked() : AppObjectObjective(406, true) {}

    bool IsFulfilled() override;
    void OnLoaded(XMLDocument* xml) override;
    bool Evaluate(const Objective& event) override;
    QuestParameters Parameters() override;

    bool CheckLinks() const;

private:
    uint32_t m_ulNumObjects = 0;
    bool m_bOnce = true;
    bool m_bLinkState = true;
    uint16_t m_ulNumUpdateTicks = 1;
    ObjectiveWatch m_watch;
};
