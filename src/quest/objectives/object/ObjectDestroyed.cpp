/*
 * Builds removal events and fulfils the objective when the event's marker or name, and its folder,
 * fit.
 */
#include "quest/objectives/object/ObjectDestroyed.h"

std::unique_ptr<Objective> ObjectDestroyed::BuildEvent(const ObjectiveEvent& event)
{
    return EventFor<ObjectDestroyed>(event);
}

bool ObjectDestroyed::Evaluate(const Objective& event)
{
    return FulfilOnEvent<ObjectDestroyed>(
        event, [this](const ObjectDestroyed& destroyed) { return MatchesObject(destroyed); });
}
