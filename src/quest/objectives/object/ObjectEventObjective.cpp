/*
 * Fills event objectives with the posted object's identity and decides whether an objective means
 * that object.
 */
#include "quest/objectives/object/ObjectEventObjective.h"

#include "park/quest/ObjectiveEvent.h"
#include "quest/objectives/object/ObjectDestroyed.h"
#include "quest/objectives/object/ObjectSatisfyNeed.h"
#include "quest/objectives/object/ObjectStartAction.h"

bool ObjectEventObjective::MatchesObject(const ObjectEventObjective& event) const
{
    // Each way requires the other field to be empty, so an objective with both a name and a marker
    // matches no event. With both empty, it matches only events whose marker or name is empty too.
    const bool byMarker = m_sObjectName.empty() && m_sObjectMarker == event.m_sObjectMarker;
    const bool byName = m_sObjectMarker.empty() && m_sObjectName == event.m_sObjectName;
    const bool inFolder = m_sObjectFolder.empty() || m_sObjectFolder == event.m_sObjectFolder;
    return (byMarker || byName) && inFolder;
}

template <typename T> std::unique_ptr<T> ObjectEventObjective::EventFor(const ObjectiveEvent& event)
{
    auto objective = std::make_unique<T>();
    objective->m_sObjectName = event.recordName;
    objective->m_sObjectFolder = event.folderName;
    objective->m_sObjectMarker = event.marker;
    return objective;
}

// Subclasses call EventFor from their own source files, so each needs its instantiation here.
template std::unique_ptr<ObjectSatisfyNeed>
ObjectEventObjective::EventFor<ObjectSatisfyNeed>(const ObjectiveEvent&);
template std::unique_ptr<ObjectStartAction>
ObjectEventObjective::EventFor<ObjectStartAction>(const ObjectiveEvent&);
template std::unique_ptr<ObjectDestroyed>
ObjectEventObjective::EventFor<ObjectDestroyed>(const ObjectiveEvent&);
