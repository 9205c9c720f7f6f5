/*
 * Recognises that an actor has started a wanted action, if need be on a given object. BuildEvent
 * carries the action code and object id, and Evaluate tests the action first and then the object.
 * The action is stored in the quest by name and held in memory as a code, which ReadAnim and
 * WriteAnim convert.
 */
#include "quest/objectives/actor/ActorStartAction.h"

#include "ai/codes/AnimCodes.h"
#include "core/xml/XMLDocument.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/quest/ObjectiveEvent.h"
#include "quest/QuestSaveTag.h"
#include "quest/QuestSourceLog.h"

std::unique_ptr<Objective> ActorStartAction::BuildEvent(const ObjectiveEvent& event)
{
    auto action = std::make_unique<ActorStartAction>();
    action->m_ulObjectAnim = static_cast<uint32_t>(event.actionCode);
    action->m_ulObjectId = event.objectId;
    return action;
}

// An exact match wins; otherwise the base of the started code is compared. If the base of code 12
// were 5, wanting 5 would accept 12, while wanting 12 would accept 5 only if 12 were the base of
// 5. A code beyond the table has no base and can match only exactly.
bool ActorStartAction::MatchesAction(uint32_t wanted, uint32_t code)
{
    if (wanted == code)
    {
        return true;
    }
    // A variant counts for its base action, not the other way round.
    return code < AnimCodes::BaseCode.size() &&
           static_cast<uint32_t>(AnimCodes::BaseCode[code]) == wanted;
}

bool ActorStartAction::Evaluate(const Objective& event)
{
    const auto* action = dynamic_cast<const ActorStartAction*>(&event);
    if (!action || !MatchesAction(m_ulObjectAnim, action->m_ulObjectAnim))
    {
        return false;
    }
    // Without a name or marker the action counts on any object, and no lookup is made.
    if (!m_sObjectName.empty() || !m_sObjectMarker.empty())
    {
        // The event holds only an id, so the object must still exist for its name and marker to be
        // tested.
        const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(action->m_ulObjectId);
        if (!object)
        {
            return false;
        }
        // Null when the object has no marker, which is why the pointer is tested before the
        // comparison.
        const WString* marker = object->FindVariableQuiet<WString>(OBJECTMARKER);
        const bool byMarker = !m_sObjectMarker.empty() && marker && *marker == m_sObjectMarker;
        const bool byName = (m_sObjectFolder.empty() || m_sObjectFolder == object->folderName) &&
                            object->recordName == m_sObjectName;
        // Either match is enough. The folder narrows only the match by name, not the one by
        // marker.
        if (!byMarker && !byName)
        {
            return false;
        }
    }
    m_bFullfilled = true;
    return true;
}

bool ActorStartAction::LoadParameters(XMLDocument* xml)
{
    // Goes through the static helper because the tag holds a name, not the number kept in the
    // member.
    return ReadAnim(*xml, m_ulObjectAnim);
}

bool ActorStartAction::SaveParameters(XMLDocument* xml)
{
    return WriteAnim(*xml, m_ulObjectAnim);
}

bool ActorStartAction::ReadAnim(XMLDocument& xml, uint32_t& code)
{
    String name;
    if (!xml.GetParameter(false, "objectanim", name))
    {
        QuestSourceLog().Console("Could not load object anim");
        return false;
    }
    code = static_cast<uint32_t>(AnimCodes::FindCode(name));
    return true;
}

bool ActorStartAction::WriteAnim(XMLDocument& xml, uint32_t code)
{
    // A code beyond the table is written as an empty name, which keeps the index within bounds.
    const String name = code < AnimCodes::Name.size() ? AnimCodes::Name[code] : String();
    return SaveQuestTag(xml, "objectanim", name, "Could not save Object anim");
}
