#pragma once
// Fulfilled when the object is linked as asked: with interactor tags, its
// first link is (or, with "linkstate" false, is not) the interactor; without
// them, it has links (or none). Checked periodically; with "once" false the
// quest also checks it live, so it can fall back to unfulfilled.

#include "quest/objectives/AppObjectObjective.h"
#include "quest/objectives/ObjectiveWatch.h"
#include "quest/objects/InteractorTags.h"

#include <cstdint>

class ObjectLinked : public AppObjectObjective
{
public:
    ObjectLinked() : AppObjectObjective(417, true) {}

    bool IsFulfilled() override;
    void OnLoaded(XMLDocument* xml) override;
    bool Evaluate(const Objective& event) override
    {
        return ObjectiveWatch::AcceptOwnPost(*this, event);
    }
    QuestParameters Parameters() override;

    bool CheckLinks() const;

private:
    InteractorTags m_interactor;
    bool m_bOnce = true;
    bool m_bLinkState = true;
    uint16_t m_ulNumUpdateTicks = 1;
    ObjectiveWatch m_watch;
};
