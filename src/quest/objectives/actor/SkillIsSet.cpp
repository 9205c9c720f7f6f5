/*
 * Polls the selected objects' skill lists and builds a quest text from the object's and the
 * skill's names. The check reads two parallel lists, skill names and on/off states, so a shared
 * index ties a skill to its state. No event takes part, so a change shows only at the next
 * IsFulfilled call.
 */
#include "quest/objectives/actor/SkillIsSet.h"

#include "core/StringConvert.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "quest/ObjectiveText.h"
#include "quest/objects/ObjectSelection.h"

#include <algorithm>

bool SkillIsSet::IsFulfilled()
{
    for (const GameObjectPtr& object :
         ObjectSelection::MarkedObjects(m_sObjectFolder, m_sObjectMarker))
    {
        const auto* skills = object->FindVariableQuiet<STDvector<String>>(SKILLLIST);
        const auto* active = object->FindVariableQuiet<STDvector<bool>>(SKILLACTIVELIST);
        // An object lacking either list is passed over and the search goes on with the next one.
        if (!skills || !active)
        {
            continue;
        }
        // Lists out of step: only skills with a state of their own count.
        const size_t entries = std::min(skills->size(), active->size());
        for (size_t i = 0; i < entries; ++i)
        {
            // A skill listed twice matches if either entry has the wanted state.
            if ((*skills)[i] == m_sSkillName && (*active)[i] == m_bSkillActive)
            {
                m_bFullfilled = true;
                return true;
            }
        }
    }
    return false;
}

WString SkillIsSet::GetDisplayString() const
{
    WString name;
    // Without a marker the name comes from the folder's texts; otherwise the marker itself is
    // shown unless an object carrying it is found.
    if (m_sObjectMarker.empty())
    {
        name = ObjectiveText::SectionText(m_sObjectFolder, m_sObjectName);
    }
    else
    {
        name = m_sObjectMarker;
        GameObjectPtr object;
        if (GAMEOBJECTMANAGER().FindObjectByMarker(object, m_sObjectFolder, m_sObjectMarker))
        {
            name = ObjectSelection::DisplayName(*object);
        }
    }
    const WString skill = ObjectiveText::SectionText(u"skills", NarrowToWide(m_sSkillName));
    return ObjectiveText::FormatInObjectiveSection(m_sText, {name, skill});
}

QuestParameters SkillIsSet::Parameters()
{
    return {
        QuestParameter::Required("name", &m_sSkillName, "Could not load c_sName parameter"),
        QuestParameter::Required("value", &m_bSkillActive, "Could not load c_sValue parameter")};
}
