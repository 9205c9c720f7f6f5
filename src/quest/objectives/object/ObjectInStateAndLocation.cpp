/*
 * Tests the current state's name, then the first selected object, and last the state's location,
 * stopping at the first that fails. OnLoaded hands this test to the watch as a callback to run
 * with the loaded tick count.
 */
#include "quest/objectives/object/ObjectInStateAndLocation.h"

#include "objects/GameObject.h"
#include "park/ParkServices.h"
#include "park/online/LocationStatesLink.h"
#include "quest/objectives/StateLocationTags.h"
#include "quest/objects/ObjectSelection.h"
#include "quest/objects/PortalSearch.h"

void ObjectInStateAndLocation::OnLoaded(XMLDocument* /*xml*/)
{
    // The lambda captures this, so it may be called only while the objective exists.
    m_watch.StartPosting(
        GetUniqueCallbackName("ObjectInStateAndLocation::Update"), *this,
        [this] { return IsInStateAndLocation(); }, m_tags.updateTicks);
}

bool ObjectInStateAndLocation::IsInStateAndLocation() const
{
    const String state = PortalSearch::CurrentStateName();
    if (state != m_tags.state)
    {
        return false;
    }
    const GameObjectPtr object =
        ObjectSelection::FindFirst(m_sObjectMarker, m_sObjectName, m_sObjectFolder);
    if (!object || !ObjectSelection::IsActive(*object))
    {
        return false;
    }
    if (m_tags.location.empty())
    {
        return true;
    }
    const LocationStatesLink* states = PARKSERVICES().locationStates;
    WString location;
    // A state without a known location, or no location service at all, counts as a mismatch.
    return states && states->GetStateLocation(state, location) && location == m_tags.location;
}

QuestParameters ObjectInStateAndLocation::Parameters()
{
    return m_tags.Parameters();
}
