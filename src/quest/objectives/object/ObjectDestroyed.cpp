#include "quest/objectives/object/ObjectDestroyed.h"

std::unique_ptr<Objective> ObjectDestroyed::BuildEvent(const ObjectiveEvent& event)
{
    return EventFor<ObjectDestroyed>(event);
}

bool ObjectDestroyed::Evaluate(const Objective& event)
{
    const auto* destroyed = dynamic_cast<const ObjectDestroyed*>(&event);
    if (!destroyed || !MatchesObject(*destroyed))
    {
        return false;
    }
    m_bFullfilled = true;
    return true;
}
