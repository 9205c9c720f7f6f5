#include "quest/objectives/object/ObjectParameterCompare.h"

#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "core/XMLDocument.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/HashKeyCache.h"
#include "objects/Keywords.h"
#include "parkdata/AppGameObject.h"
#include "quest/ObjectiveText.h"
#include "quest/QuestSystem.h"
#include "quest/objects/ObjectParameterOperations.h"
#include "quest/objects/ObjectSelection.h"

#include <cmath>
#include <iterator>
#include <sstream>
#include <utility>

namespace {
ErrorImpl& CompareObjectiveLog(uint32_t line)
{
    return ERRORLOG().At(u"Source\\ObjectParameterObjectives", line);
}

bool IsMountedMaximum(HashKey key)
{
    return key == MAXMOUNTEDACCELERATION || key == MAXMOUNTEDVELOCITY;
}
} // namespace

bool ObjectParameterCompare::IsFulfilled()
{
    if (!m_bOnce)
    {
        m_bFullfilled = Compare();
    }
    return m_bFullfilled;
}

bool ObjectParameterCompare::GetIcon(WString& name, WString& folder) const
{
    if (Objective::GetIcon(name, folder))
    {
        return true;
    }
    if (m_sObjectName.empty())
    {
        return false;
    }
    folder = m_sObjectFolder;
    name = m_sObjectName;
    return true;
}

void ObjectParameterCompare::OnLoaded(XMLDocument* /*xml*/)
{
    m_watch.Start(GetUniqueCallbackName(String(m_className) + "::Update"), this,
                  &ObjectParameterCompare::Update, m_ulNumUpdateTicks);
}

bool ObjectParameterCompare::Update(const EventData& /*event*/)
{
    if (Compare())
    {
        QUESTSYSTEM().NotifyObjective(this);
    }
    return false;
}

uint32_t ObjectParameterCompare::RequiredCount(size_t selected) const
{
    return m_ulNumObjects > 0 ? m_ulNumObjects : static_cast<uint32_t>(selected);
}

uint32_t ObjectParameterCompare::CountMatches(const STDvector<uint32_t>& ids, bool bestValue)
{
    // The datatype decides the comparer; an unknown one matches nothing.
    if (!CompareObjectParameterOfType(m_sParameterDatatype, m_ulParameterHashKey, m_sParamterValue,
                                      m_iCompareOperator, GameObjectPtr())
             .has_value())
    {
        return 0;
    }
    const bool showBest =
        bestValue && m_sParameterDatatype == "float" && IsMountedMaximum(m_ulParameterHashKey);
    float best = 0.0f;
    uint32_t matched = 0;
    for (const uint32_t id : ids)
    {
        const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id);
        if (!object)
        {
            continue;
        }
        if (showBest)
        {
            const float* value = object->FindVariableQuiet<float>(m_ulParameterHashKey);
            const float floored = value ? std::floor(*value * 10.0f) * 0.1f : 0.0f;
            if (floored > best)
            {
                best = floored;
                SetValueText(best);
            }
        }
        if ((m_bActive && !ObjectSelection::IsActive(*object)) ||
            AppGameObject::IsInAIState18(object))
        {
            continue;
        }
        if (*CompareObjectParameterOfType(m_sParameterDatatype, m_ulParameterHashKey,
                                          m_sParamterValue, m_iCompareOperator, object))
        {
            ++matched;
        }
    }
    return matched;
}

bool ObjectParameterCompare::Compare()
{
    const STDvector<uint32_t> ids = SelectObjectIdsOfKind(m_sObjectKind);
    const uint32_t required = RequiredCount(ids.size());
    if (ids.size() < required)
    {
        return false;
    }
    if (m_ulParameterHashKey == 0)
    {
        m_ulParameterHashKey = HashKeyCache::LookupOrAdd(m_sParameterHashKeyString);
    }
    const uint32_t matched = CountMatches(ids, true);
    return matched >= required && matched > 0;
}

void ObjectParameterCompare::SetValueText(float value)
{
    std::wostringstream text;
    text << value;
    const std::wstring wide = text.str();
    ObjectiveText::UpdateStatus(m_sValueText, WString(wide.begin(), wide.end()));
}

WString ObjectParameterCompare::GetDisplayString() const
{
    const WString name = SelectedObjectsName(m_sObjectKind, m_ulNumObjects >= 2);
    const WString value = NarrowToWide(m_sParamterValue);
    if (m_ulNumObjects >= 2)
    {
        return ObjectiveText::FormatInObjectiveSection(
            m_sText, {name, NarrowToWide(ToString(m_ulNumObjects)), value});
    }
    return ObjectiveText::FormatInObjectiveSection(m_sText, {name, value});
}

bool ObjectParameterCompare::LoadParameters(XMLDocument* xml)
{
    xml->GetParameter(true, "objectnumber", m_ulNumObjects);
    xml->GetParameter(true, "once", m_bOnce);
    xml->GetParameter(true, "active", m_bActive);
    const std::pair<const char*, String*> required[] = {{"hashkey", &m_sParameterHashKeyString},
                                                        {"datatype", &m_sParameterDatatype},
                                                        {"value", &m_sParamterValue}};
    const char* const messages[] = {"Could not load object m_sParameterHashKeyString",
                                    "Could not load object m_sParameterDatatype",
                                    "Could not load object m_sParamterValue"};
    for (size_t i = 0; i < std::size(required); ++i)
    {
        if (!xml->GetParameter(false, required[i].first, *required[i].second))
        {
            CompareObjectiveLog(__LINE__).Console(messages[i]);
            return false;
        }
    }
    xml->GetParameter(true, "operator", m_sCompareOperator);
    m_iCompareOperator = ParseCompareOperator(m_sCompareOperator);
    if (m_iCompareOperator == CompareInvalid)
    {
        CompareObjectiveLog(__LINE__).Console("Compare operator # is not valid!",
                                              m_sCompareOperator);
        return false;
    }
    xml->GetParameter(true, "updateticks", m_ulNumUpdateTicks);
    xml->GetParameter(true, "objectkind", m_sObjectKind);
    return true;
}

bool ObjectParameterCompare::SaveParameters(XMLDocument* xml)
{
    // Each tag in turn; the first failed write ends the save.
    const auto write = [xml](const char* tag, const auto& value, const char* message) {
        if (xml->Parameter(tag, value))
        {
            return true;
        }
        CompareObjectiveLog(__LINE__).Console(message);
        return false;
    };
    return write("objectnumber", m_ulNumObjects, "Could not save Object m_ulNumObjects") &&
           write("once", m_bOnce, "Could not save Object m_bOnce") &&
           write("active", m_bActive, "Could not save Object m_bActive") &&
           write("hashkey", m_sParameterHashKeyString,
                 "Could not save Object m_sParameterHashKeyString") &&
           write("datatype", m_sParameterDatatype, "Could not save Object m_sParameterDatatype") &&
           write("value", m_sParamterValue, "Could not save Object m_sParamterValue") &&
           write("operator", m_sCompareOperator, "Could not save Object m_sCompareOperator") &&
           write("updateticks", m_ulNumUpdateTicks, "Could not save Object m_ulNumUpdateTicks");
}
