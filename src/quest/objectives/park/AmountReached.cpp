/*
 * Counts the objects that fit the marker or the type tags and compares the count with a target.
 * IsFulfilled counts anew on each call through CountObjects, which uses Qualifies as its filter,
 * and shows the count as the status. GetSubjectName words the same tags for the display text, and
 * for a marked object it prefers the name that LoadParameters kept.
 */
#include "quest/objectives/park/AmountReached.h"

#include "core/StringConvert.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "parkdata/AppGameObject.h"
#include "quest/ObjectiveText.h"
#include "quest/QuestSourceLog.h"
#include "quest/objects/ObjectSelection.h"

#include <algorithm>
#include <string_view>

namespace {
bool IsOneOf(const String& value, std::initializer_list<std::string_view> names)
{
    return std::find(names.begin(), names.end(), std::string_view(value)) != names.end();
}
} // namespace

// The nonactive setting lifts only the active test; the AI-state test applies either way.
bool AmountReached::Qualifies(const GameObjectPtr& object) const
{
    return (m_bNonActive || ObjectSelection::IsActive(*object)) &&
           !AppGameObject::IsInAIState18(object);
}

uint32_t AmountReached::CountObjects() const
{
    uint32_t count = 0;
    if (!m_sObjectMarker.empty())
    {
        for (const GameObjectPtr& object :
             ObjectSelection::MarkedObjects(m_sObjectFolder, m_sObjectMarker))
        {
            count += Qualifies(object) ? 1 : 0;
        }
        // A marker settles the count alone: special type, kind and name are not looked at.
        return count;
    }
    const WString name = NarrowToWide(m_sObjectName);
    // The special type is put in lower case and looked up as a hash key; the objects flagged with
    // that key are the candidates that name or kind then narrow down.
    for (const GameObjectPtr& object :
         ObjectSelection::FlaggedObjects(HashKeyCache::LookupOrAdd(ToLowerAscii(m_sSpecialType))))
    {
        bool counted = false;
        // A name goes before a kind: when both are given, the kind plays no part in the count.
        if (!m_sObjectName.empty())
        {
            counted = object->recordName == name && Qualifies(object);
        }
        else if (m_sObjectKind.empty())
        {
            // With neither name nor kind, a flagged object counts without the filter, so inactive
            // ones are included.
            counted = true;
        }
        else if (m_sObjectKind == "all" || m_sObjectKind == "active")
        {
            // Both words act alike here; whether inactive objects count depends on the nonactive
            // setting.
            counted = Qualifies(object);
        }
        else
        {
            counted = ObjectSelection::HasKind(*object, m_sObjectKind) && Qualifies(object);
        }
        count += counted ? 1 : 0;
    }
    return count;
}

bool AmountReached::IsFulfilled()
{
    const uint32_t count = CountObjects();
    // With a target of 3, a count of 3 fulfils the plain objective but not the negated one, which
    // needs 2 or fewer.
    const bool fulfilled = m_bNegation ? count < m_ulValue : count >= m_ulValue;
    m_bDayChanged = false;
    SetStatus(static_cast<int64_t>(count));
    return fulfilled;
}

WString AmountReached::GetSubjectName() const
{
    const bool plural = m_ulValue > 1;
    if (!m_sObjectMarker.empty())
    {
        if (!m_sMarkedName.empty())
        {
            return m_sMarkedName;
        }
        GameObjectPtr object;
        // Tried only when loading kept no name. If this fails too, the subject is worded from the
        // type tags below.
        if (GAMEOBJECTMANAGER().FindObjectByMarker(object, m_sObjectFolder, m_sObjectMarker))
        {
            return ObjectSelection::DisplayName(*object);
        }
    }
    const WString special = NarrowToWide(m_sSpecialType);
    const WString kind = NarrowToWide(m_sObjectKind);
    const WString name = NarrowToWide(m_sObjectName);
    if (m_sObjectKind == "all")
    {
        return ObjectiveText::SectionText(u"global", special);
    }
    const std::initializer_list<std::string_view> sectioned = {
        "plant", "animal", "entertainment", "ride", "service", "animaldevice", "decoration"};
    // Without an object name the kind names the subject, so the cases below see these types only
    // when a name is given.
    if (m_sObjectName.empty() && (IsOneOf(m_sSpecialType, sectioned) ||
                                  IsOneOf(m_sSpecialType, {"visitor", "staff", "gate"})))
    {
        return ObjectiveText::CountedText(u"kind", kind, plural);
    }
    if (m_sSpecialType == "visitor" || m_sSpecialType == "staff")
    {
        return ObjectiveText::CountedText(special, name, plural);
    }
    if (m_sSpecialType == "gate")
    {
        return ObjectiveText::CountedText(u"service", name, plural);
    }
    if (IsOneOf(m_sSpecialType, sectioned))
    {
        // Type and kind together form the section: plant and tree give plant\tree, in which the
        // name is looked up.
        return ObjectiveText::CountedText(special + u"\\" + kind, name, plural);
    }
    return {};
}

WString AmountReached::GetDisplayString() const
{
    const WString subject = GetSubjectName();
    return ObjectiveText::FormatInObjectiveSection(m_sText, {ToWString(m_ulValue), subject});
}

bool AmountReached::GetIcon(WString& name, WString& folder) const
{
    if (Objective::GetIcon(name, folder))
    {
        return true;
    }
    folder = m_sObjectFolder;
    // The kind comes before the name here, the reverse of the order used for counting.
    name = NarrowToWide(m_sObjectKind.empty() ? m_sObjectName : m_sObjectKind);
    // Both outputs have been overwritten by now, even when the result is false.
    return !name.empty();
}

bool AmountReached::LoadParameters(XMLDocument* xml)
{
    if (!DayChange::LoadParameters(xml))
    {
        return false;
    }
    if (m_sObjectMarker.empty())
    {
        return true;
    }
    // The folder is optional in the parameter list but required as soon as a marker is given.
    if (m_sObjectFolder.empty())
    {
        QuestSourceLog().Console("Could not load objectfolder parameter");
        return false;
    }
    GameObjectPtr object;
    // A marker that finds no object does not fail the load.
    if (GAMEOBJECTMANAGER().FindObjectByMarker(object, m_sObjectFolder, m_sObjectMarker))
    {
        m_sMarkedName = ObjectSelection::DisplayName(*object);
    }
    return true;
}

QuestParameters AmountReached::Parameters()
{
    return {QuestParameter::Required("specialtype", &m_sSpecialType,
                                     "Could not load specialtype parameter"),
            QuestParameter::Optional("objectkind", &m_sObjectKind),
            QuestParameter::Required("value", &m_ulValue, "Could not load value parameter"),
            QuestParameter::Optional("objectname", &m_sObjectName),
            QuestParameter::Optional("negation", &m_bNegation),
            QuestParameter::Optional("nonactive", &m_bNonActive),
            QuestParameter::Optional("objectfolder", &m_sObjectFolder),
            QuestParameter::Optional("objectmarker", &m_sObjectMarker)};
}
