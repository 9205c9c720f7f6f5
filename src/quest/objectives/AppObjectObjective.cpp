/*
 * Turns the marker, name and folder of an objective into object ids, a display name and an icon.
 * Load and Save wrap these tags between the base objective's data and the class's own parameters.
 * The selection is not stored: each query runs it again, so its result follows the objects that
 * exist at that moment.
 */
#include "quest/objectives/AppObjectObjective.h"
#include "quest/WideTag.h"

#include "core/StringConvert.h"
#include "core/xml/XMLDocument.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "quest/ObjectiveText.h"
#include "quest/QuestSaveTag.h"
#include "quest/QuestSourceLog.h"
#include "quest/objects/ObjectSelection.h"

STDvector<uint32_t> AppObjectObjective::SelectObjectIds() const
{
    return ObjectSelection::SelectIds(m_sObjectMarker, m_sObjectName, m_sObjectFolder);
}

STDvector<uint32_t> AppObjectObjective::SelectObjectIdsOfKind(const String& kind) const
{
    if (!kind.empty())
    {
        return ObjectSelection::SelectIdsOfKind(m_sObjectFolder, kind);
    }
    return SelectObjectIds();
}

// The sources are tried in a fixed order: a kind hides the marker, and a marker hides the name.
WString AppObjectObjective::SelectedObjectsName(const String& kind, bool plural) const
{
    if (!kind.empty())
    {
        return ObjectiveText::CountedText(u"kind", NarrowToWide(kind), plural);
    }
    if (!m_sObjectMarker.empty())
    {
        const GameObjectPtr first =
            ObjectSelection::FindFirst(m_sObjectMarker, m_sObjectName, m_sObjectFolder);
        // A marker that finds no object gives an empty text; the record name is not tried instead.
        if (!first)
        {
            return WString();
        }
        return plural ? ObjectiveText::SectionText(m_sObjectFolder, first->recordName)
                      : ObjectSelection::DisplayName(*first);
    }
    return ObjectiveText::CountedText(m_sObjectFolder, m_sObjectName, plural);
}

uint32_t AppObjectObjective::GetObjectId() const
{
    // Runs the whole selection to take its first id, so a caller that needs more than one id
    // should use SelectObjectIds.
    const STDvector<uint32_t> ids = SelectObjectIds();
    return ids.empty() ? 0 : ids.front();
}

bool AppObjectObjective::GetIcon(WString& name, WString& folder) const
{
    // An icon the base class supplies wins over the object's picture.
    if (Objective::GetIcon(name, folder))
    {
        return true;
    }
    // The folder is written before the object is looked up, so it is changed even when the method
    // then returns false.
    folder = m_sObjectFolder;
    if (!m_sObjectName.empty())
    {
        name = m_sObjectName;
        return true;
    }
    // Only a marker is left to go by here. With nothing selected the lookup gets id 0, and a
    // lookup without a result means no icon.
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(GetObjectId());
    if (!object)
    {
        return false;
    }
    name = object->recordName;
    return true;
}

bool AppObjectObjective::Load(XMLDocument* xml)
{
    if (!LoadBaseLogged(xml))
    {
        return false;
    }
    // The name is read only when the marker could not be, so a loaded objective selects by one of
    // the two. Missing both is an error only for classes that require an object.
    if (!WideTag::Read(*xml, false, "objectmarker", m_sObjectMarker) &&
        !WideTag::Read(*xml, false, "objectname", m_sObjectName) && m_bObjectRequired)
    {
        QuestSourceLog().Console("Could not load object name");
        return false;
    }
    if (!WideTag::Read(*xml, false, "objectfolder", m_sObjectFolder) && m_bObjectRequired)
    {
        QuestSourceLog().Console("Could not load object folder");
        return false;
    }
    return LoadParameters(xml);
}

bool AppObjectObjective::Save(XMLDocument* xml)
{
    if (!SaveBaseLogged(xml))
    {
        return false;
    }
    // The chain stops at the first tag that fails. Marker and name are written only when set, the
    // folder even when empty, and the class's parameters come last.
    return (m_sObjectMarker.empty() ||
            SaveQuestTag(*xml, "objectmarker", WideToNarrow(m_sObjectMarker),
                         "Could not save object marker")) &&
           (m_sObjectName.empty() || SaveQuestTag(*xml, "objectname", WideToNarrow(m_sObjectName),
                                                  "Could not save object name")) &&
           SaveQuestTag(*xml, "objectfolder", WideToNarrow(m_sObjectFolder),
                        "Could not save object layer") &&
           SaveParameters(xml);
}
