/*
 * Takes the first object the focus system reports and compares it with the objective's tags on
 * each call of IsFulfilled. The selected object decides which tags are used: its marker if it is
 * active and has one, otherwise folder and record name. The display name does not depend on the
 * selection; it is found from the objective's own tags.
 */
#include "quest/objectives/object/ObjectSelected.h"

#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/ui/FocusSystem.h"
#include "quest/ObjectiveText.h"
#include "quest/objects/ObjectSelection.h"

#include <vector>

namespace {
GameObjectPtr SelectedObject()
{
    const FocusSystem* focus = PARKSERVICES().focus;
    const std::vector<uint32_t> ids = focus ? focus->GetFocusedIds() : std::vector<uint32_t>();
    // Of several focused objects only the first is used.
    return GAMEOBJECTMANAGER().FindObject(ids.empty() ? 0 : ids.front());
}
} // namespace

bool ObjectSelected::IsFulfilled()
{
    const GameObjectPtr selected = SelectedObject();
    if (!selected)
    {
        return false;
    }
    // An inactive object is judged by its folder and name alone.
    const WString* marker = selected->FindVariableQuiet<WString>(OBJECTMARKER);
    const bool useMarker = marker && !marker->empty() && ObjectSelection::IsActive(*selected);
    bool matches = false;
    if (useMarker)
    {
        // The marker's verdict is final: an active object with a different marker fails even if
        // its folder and name would fit.
        matches = *marker == m_sObjectMarker;
    }
    else if (!m_sObjectFolder.empty())
    {
        // Without an object name, any record in the folder matches.
        matches = m_sObjectFolder == selected->folderName &&
                  (m_sObjectName.empty() || m_sObjectName == selected->recordName);
    }
    else
    {
        // With neither folder nor name, nothing matches.
        matches = !m_sObjectName.empty() && m_sObjectName == selected->recordName;
    }
    if (matches)
    {
        m_bFullfilled = true;
    }
    return matches;
}

WString ObjectSelected::GetDisplayString() const
{
    if (!m_bDisplayNameDone)
    {
        STDvector<uint32_t> ids;
        GAMEOBJECTMANAGER().CollectObjectIdsByMarker(ids, m_sObjectFolder, m_sObjectMarker);
        if (!ids.empty())
        {
            if (m_sObjectName.empty())
            {
                const GameObjectPtr first = GAMEOBJECTMANAGER().FindObject(ids.front());
                m_sDisplayName = first ? ObjectSelection::DisplayName(*first) : WString();
            }
            else
            {
                m_sDisplayName = ObjectiveText::SectionText(m_sObjectFolder, m_sObjectName);
            }
        }
        // Set even when the marker found no object, so an empty name is then kept and not looked
        // up again.
        m_bDisplayNameDone = true;
    }
    return ObjectiveText::FormatInObjectiveSection(m_sText, {m_sDisplayName});
}

QuestParameters ObjectSelected::Parameters()
{
    // The name only counts beside a marker.
    if (m_sObjectMarker.empty())
    {
        return {};
    }
    return {QuestParameter::Optional("objectname", &m_sObjectName)};
}
