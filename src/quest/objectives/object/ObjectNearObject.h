#pragma once
// Fulfilled when, at one of its periodic checks, an active interactor (by
// marker, else by name, within the interactor folder) lies within the
// distance of the first selected object, height ignored. Shows the name of
// the last interactor it examined.

#include "quest/objectives/AppObjectObjective.h"
#include "quest/objectives/ObjectiveWatch.h"

#include <cstdint>

struct EventData;

class ObjectNearObject : public AppObjectObjective
{
public:
    ObjectNearObject() : AppObjectObjective(419, true) {}

    void OnLoaded(XMLDocument* xml) override;
    // Only its own post, accepted while its quest runs where the player is,
    // fulfils it.
    bool Evaluate(const Objective& event) override
    {
        return ObjectiveWatch::AcceptOwnPost(*this, event);
    }
    WString GetDisplayString() const override;
    bool LoadParameters(XMLDocument* xml) override;
    QuestParameters Parameters() override;
    // The periodic check; posts at the first near interactor; never ends the dispatch.
    bool Update(const EventData& event);

private:
    WString m_sInteractorMarker;
    WString m_sInteractorName;
    WString m_sInteractorFolder;
    uint16_t m_ulNumUpdateTicks = 1;
    float m_fDistance = 100.0f;
    WString m_sNearObjectName;
    ObjectiveWatch m_watch;
};
