#include "quest/objectives/object/ObjectLinked.h"

#include "core/ErrorImpl.h"
#include "core/XMLDocument.h"
#include "objects/GameObject.h"
#include "objects/ObjectLinks.h"
#include "quest/QuestSystem.h"
#include "quest/objects/ObjectSelection.h"

#include <string_view>

namespace {
constexpr std::u16string_view kObjectLinkedSource = u"Source\\ObjectParameterObjectives";
} // namespace

bool ObjectLinked::CheckLinks() const
{
    // A missing object counts as one without links.
    const GameObjectPtr object =
        ObjectSelection::FindFirst(m_sObjectMarker, m_sObjectName, m_sObjectFolder);
    if (m_sInteractorName.empty() && m_sInteractorMarker.empty())
    {
        const uint32_t count = object ? GetLinkedObjectCount(object) : 0;
        return m_bLinkState ? count > 0 : count == 0;
    }
    const GameObjectPtr interactor =
        ObjectSelection::FindFirst(m_sInteractorMarker, m_sInteractorName, m_sInteractorFolder);
    if (!interactor)
    {
        return !m_bLinkState;
    }
    // Only the first link counts.
    const uint32_t first = object ? GetLinkedObjectId(object, 0) : 0;
    return (first == interactor->id) == m_bLinkState;
}

bool ObjectLinked::IsFulfilled()
{
    if (!m_bOnce)
    {
        m_bFullfilled = CheckLinks();
    }
    return m_bFullfilled;
}

void ObjectLinked::OnLoaded(XMLDocument* /*xml*/)
{
    m_watch.Start(GetUniqueCallbackName("ObjectLinked::Update"), this, &ObjectLinked::Update,
                  m_ulNumUpdateTicks);
}

bool ObjectLinked::Update(const EventData& /*event*/)
{
    if (CheckLinks())
    {
        QUESTSYSTEM().NotifyObjective(this);
    }
    return false;
}

bool ObjectLinked::LoadParameters(XMLDocument* xml)
{
    Interactor().Read(*xml);
    xml->GetParameter(true, "once", m_bOnce);
    xml->GetParameter(true, "linkstate", m_bLinkState);
    xml->GetParameter(true, "updateticks", m_ulNumUpdateTicks);
    return true;
}

bool ObjectLinked::SaveParameters(XMLDocument* xml)
{
    if (!Interactor().Write(*xml, kObjectLinkedSource))
    {
        return false;
    }
    const auto write = [xml](const char* tag, const auto& value, const char* message) {
        if (xml->Parameter(tag, value))
        {
            return true;
        }
        ERRORLOG().At(kObjectLinkedSource, __LINE__).Console(message);
        return false;
    };
    return write("once", m_bOnce, "Could not save Object m_bOnce") &&
           write("updateticks", m_ulNumUpdateTicks, "Could not save Object m_ulNumUpdateTicks") &&
           write("linkstate", m_bLinkState, "Could not save Object linkstate");
}
