#pragma once
// Fulfilled when the object is linked as asked: with interactor tags, its
// first link is (or, with "linkstate" false, is not) the interactor; without
// them, it has links (or none). Checked periodically; with "once" false the
// quest also checks it live, so it can fall back to unfulfilled.

#include "quest/objectives/PolledObjectObjective.h"
#include "quest/objects/InteractorTags.h"

class ObjectLinked : public PolledObjectObjective
{
public:
    ObjectLinked() : PolledObjectObjective(417, "ObjectLinked", true) {}

    QuestParameters Parameters() override;
    bool Compare() override;

private:
    InteractorTags m_interactor;
    bool m_bLinkState = true;
};
