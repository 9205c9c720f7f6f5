/*
 * Compares a satisfaction figure with a target and words the objective. ComputeSatisfaction picks
 * the source of the figure, and IsFulfilled compares it and sets the percent status. SubjectName
 * tests the marker and then the kind "all" in the same order, so the text names the selection that
 * is measured. LoadParameters fills the marker, folder and object name that steer these choices.
 */
#include "quest/objectives/satisfaction/SatisfactionReached.h"

#include "core/StringConvert.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/economy/StatisticLink.h"
#include "park/ui/CameraControllerLink.h"
#include "parkdata/AppGameObject.h"
#include "quest/ObjectiveText.h"
#include "quest/QuestSourceLog.h"
#include "quest/WideTag.h"
#include "quest/objects/ObjectSelection.h"

#include <cmath>

namespace {
// Returns 0 for an object without the variable; found tells that case from a stored 0.
float SatisfactionOf(const GameObject& object, bool& found)
{
    const float* value = object.FindVariableQuiet<float>(SATISFACTION);
    found = value != nullptr;
    return value ? *value : 0.0f;
}
} // namespace

// The marker goes before the kind, and the kind "all" before the flag index. The out value is
// written only when the result is Computed, so a caller must look at the result first.
SatisfactionReached::Figure SatisfactionReached::ComputeSatisfaction(float& satisfaction) const
{
    if (!m_sObjectMarker.empty())
    {
        // A marker that finds no object still yields a computed figure of 0, which is then
        // compared with the target like any other.
        satisfaction = 0.0f;
        GameObjectPtr object;
        if (GAMEOBJECTMANAGER().FindObjectByMarker(object, m_sObjectFolder, m_sObjectMarker))
        {
            bool found = false;
            satisfaction = SatisfactionOf(*object, found);
        }
        return Figure::Computed;
    }
    if (m_sObjectKind == "all")
    {
        // Only these two types have a park-wide figure. Another type, or an object name given
        // together with the kind "all", ends in None.
        const bool parkWide = m_sSpecialType == "visitor" || m_sSpecialType == "plant";
        if (m_bHasObjectName || !parkWide)
        {
            return Figure::None;
        }
        const StatisticLink* statistics = PARKSERVICES().statistics;
        if (!statistics)
        {
            return Figure::Missing;
        }
        satisfaction = m_sSpecialType == "visitor" ? statistics->GetVisitorSatisfaction()
                                                   : statistics->GetPlantSatisfaction();
        return Figure::Computed;
    }
    satisfaction = AverageOfFlagged();
    return Figure::Computed;
}

// Averages over the active objects of the flag index named by the lower-cased special type. An
// object name, when loaded, replaces the kind as the filter.
float SatisfactionReached::AverageOfFlagged() const
{
    float sum = 0.0f;
    int32_t count = 0;
    for (const GameObjectPtr& object :
         ObjectSelection::FlaggedObjects(HashKeyCache::LookupOrAdd(ToLowerAscii(m_sSpecialType))))
    {
        const bool selected = m_bHasObjectName ? object->recordName == m_sObjectName
                                               : ObjectSelection::HasKind(*object, m_sObjectKind);
        if (!selected || !ObjectSelection::IsActive(*object) ||
            AppGameObject::IsInAIState18(object))
        {
            continue;
        }
        // Counted before the value is looked up, so an object without the variable weighs in as 0:
        // values 0.8 and 0.6 and one object without any give 1.4 / 3, about 0.47.
        ++count;
        bool found = false;
        const float value = SatisfactionOf(*object, found);
        if (found)
        {
            sum += value;
        }
    }
    // An empty selection gives 0 instead of a division by zero.
    return count > 0 ? sum / static_cast<float>(count) : 0.0f;
}

bool SatisfactionReached::IsFulfilled()
{
    float satisfaction = 0.0f;
    // None and Missing return at once, leaving the day-change flag and the shown percentage as
    // they were.
    switch (ComputeSatisfaction(satisfaction))
    {
    case Figure::None:
        return m_bFullfilled;
    case Figure::Missing:
        return false;
    case Figure::Computed:
        break;
    }
    // The two directions exclude each other: a satisfaction exactly on the target, say 0.75 for
    // 0.75, fulfils the plain objective and not the negated one.
    const bool fulfilled = m_bNegation ? satisfaction < m_fValue : satisfaction >= m_fValue;
    m_bDayChanged = false;
    const float percent = satisfaction * 100.0f;
    // Converting an infinite or NaN float to an integer is undefined, hence the check. The
    // conversion cuts the fraction: 0.756 is shown as 75.
    SetPercentStatus(std::isfinite(percent) ? static_cast<int64_t>(percent) : 0);
    return fulfilled;
}

// Only a marked object can be shown, as the other selections have no single target. The camera
// follows it by id, and only while it is active.
void SatisfactionReached::ShowTarget()
{
    if (m_sObjectMarker.empty())
    {
        return;
    }
    GameObjectPtr object;
    if (GAMEOBJECTMANAGER().FindObjectByMarker(object, m_sObjectFolder, m_sObjectMarker) &&
        ObjectSelection::IsActive(*object))
    {
        if (CameraControllerLink* camera = PARKSERVICES().cameraController)
        {
            camera->FollowObject(object->id);
        }
    }
}

WString SatisfactionReached::SubjectName() const
{
    const WString kind = NarrowToWide(m_sObjectKind);
    const WString special = NarrowToWide(m_sSpecialType);
    if (!m_sObjectMarker.empty())
    {
        GameObjectPtr object;
        if (GAMEOBJECTMANAGER().FindObjectByMarker(object, m_sObjectFolder, m_sObjectMarker))
        {
            return ObjectSelection::DisplayName(*object);
        }
        // Without the object the marker itself stands in as the name, so the text keeps a subject.
        return m_sObjectMarker;
    }
    if (m_sObjectKind == "all")
    {
        return ObjectiveText::SectionText(u"global", special);
    }
    if (m_sSpecialType == "visitor")
    {
        return ObjectiveText::CountedText(u"visitor", kind, true);
    }
    // Joins type and kind into a nested section name: type "staff" and kind "x" give "staff\x".
    const WString kindSection = special + u"\\" + kind;
    if (m_sSpecialType == "plant" || m_sSpecialType == "animal")
    {
        return m_bHasObjectName ? ObjectiveText::CountedText(kindSection, m_sObjectName, true)
                                : ObjectiveText::CountedText(u"kind", kind, true);
    }
    if (m_sSpecialType == "service")
    {
        return m_bHasObjectName ? ObjectiveText::CountedText(u"service", m_sObjectName, true)
                                : ObjectiveText::CountedText(kindSection, kind, true);
    }
    if (m_sSpecialType == "animaldevice" || m_sSpecialType == "decoration" ||
        m_sSpecialType == "staff")
    {
        return ObjectiveText::CountedText(kindSection, m_bHasObjectName ? m_sObjectName : kind,
                                          true);
    }
    // A special type outside the ones above leaves the subject empty.
    return {};
}

WString SatisfactionReached::GetDisplayString() const
{
    const float percent = m_fValue * 100.0f;
    // Cut to whole percent in the same way as the status, so target and current figure can be
    // compared by eye.
    const WString target = ToWString(std::isfinite(percent) ? static_cast<int64_t>(percent) : 0);
    const WString subject = SubjectName();
    return ObjectiveText::FormatInObjectiveSection(m_sText, {target, subject});
}

bool SatisfactionReached::LoadParameters(XMLDocument* xml)
{
    if (!DayChange::LoadParameters(xml))
    {
        return false;
    }
    // The flag keeps whether the tag was read, because the selection depends on its presence and
    // not on the text being non-empty.
    m_bHasObjectName = WideTag::Read(*xml, true, "objectname", m_sObjectName);
    // A marked object needs its folder.
    if (WideTag::Read(*xml, true, "objectmarker", m_sObjectMarker) &&
        !WideTag::Read(*xml, false, "objectfolder", m_sObjectFolder))
    {
        QuestSourceLog().Console("Could not load objectfolder");
        return false;
    }
    return true;
}

QuestParameters SatisfactionReached::Parameters()
{
    return {QuestParameter::Required("value", &m_fValue, "Could not load c_sValue parameter"),
            QuestParameter::Required("specialtype", &m_sSpecialType,
                                     "Could not load c_sSpecialTypeTag parameter"),
            QuestParameter::Optional("objectkind", &m_sObjectKind),
            QuestParameter::Optional("negation", &m_bNegation)};
}
