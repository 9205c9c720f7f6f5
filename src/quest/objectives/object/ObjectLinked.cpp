/*
 * Judges the links of the first selected object in one of two ways: without an interactor name or
 * marker by how many links there are, and otherwise by whether the first link leads to the
 * interactor.
 */
#include "quest/objectives/object/ObjectLinked.h"

#include "objects/GameObject.h"
#include "objects/links/ObjectLinks.h"
#include "quest/objects/ObjectSelection.h"

#include <string_view>

bool ObjectLinked::Compare()
{
    // A missing object counts as one without links.
    const GameObjectPtr object =
        ObjectSelection::FindFirst(m_sObjectMarker, m_sObjectName, m_sObjectFolder);
    // An interactor folder alone does not count as naming an interactor.
    if (m_interactor.name.empty() && m_interactor.marker.empty())
    {
        const uint32_t count = object ? GetLinkedObjectCount(object) : 0;
        return m_bLinkState ? count > 0 : count == 0;
    }
    const GameObjectPtr interactor =
        ObjectSelection::FindFirst(m_interactor.marker, m_interactor.name, m_interactor.folder);
    if (!interactor)
    {
        // An interactor that cannot be found counts as not linked, so this holds only for a false
        // link state.
        return !m_bLinkState;
    }
    // Only the first link counts.
    const uint32_t first = object ? GetLinkedObjectId(object, 0) : 0;
    // With a first link of 7 and an interactor of id 9 the ids differ, which holds only when the
    // link state asked for is false.
    return (first == interactor->id) == m_bLinkState;
}

QuestParameters ObjectLinked::Parameters()
{
    QuestParameters parameters = m_interactor.Parameters();
    parameters.insert(
        parameters.end(),
        {QuestParameter::Optional("once", &m_bOnce).Saved("Could not save Object m_bOnce"),
         QuestParameter::Optional("updateticks", &m_ulNumUpdateTicks)
             .Saved("Could not save Object m_ulNumUpdateTicks"),
         QuestParameter::Optional("linkstate", &m_bLinkState)
             .Saved("Could not save Object linkstate")});
    return parameters;
}
