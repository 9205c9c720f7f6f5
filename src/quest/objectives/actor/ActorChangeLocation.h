#pragma once
// Fulfilled when the game changes from one location (or any) to another (or
// any). As an event it carries the location names of the state left and the
// state entered. Points the player at the portal that leads to the target.

#include "quest/Objective.h"

struct ObjectiveEvent;

class ActorChangeLocation : public Objective
{
public:
    ActorChangeLocation() : Objective(403) {}
    ActorChangeLocation(const String& source, const String& target)
        : Objective(403), m_sTargetLocation(target), m_sSourceLocation(source)
    {
    }
    static std::unique_ptr<Objective> BuildEvent(const ObjectiveEvent& event);

    bool Evaluate(const Objective& event) override;
    // Fulfilled at once when loaded in the target location with no source.
    void OnLoaded(XMLDocument* xml) override;
    // The portal that leads to the target location; 0 when none does or the
    // player is not at the source location.
    uint32_t GetObjectId() const override;
    QuestParameters Parameters() override;

private:
    String m_sTargetLocation;
    String m_sSourceLocation;
};
