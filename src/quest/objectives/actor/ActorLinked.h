#pragma once
// Fulfilled when enough selected objects (all of them by default) are
// linked to the avatar: each one's first linked object is the avatar. Checked
// periodically; with "once" false the quest also checks it live, so it can
// fall back to unfulfilled when a link breaks.

#include "quest/objectives/PolledObjectObjective.h"

#include <cstdint>

class ActorLinked : public PolledObjectObjective
{
public:
    ActorLinked() : PolledObjectObjective(406, "ActorLinked", true) {}

    QuestParameters Parameters() override;
    bool Compare() override;

private:
    uint32_t m_ulNumObjects = 0;
    bool m_bLinkState = true;
};
