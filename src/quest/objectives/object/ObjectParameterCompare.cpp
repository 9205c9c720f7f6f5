/*
 * Counts the selected objects whose variable, found by its hash key, stands in the configured
 * relation to a value, and holds when enough of them do. Compare selects the ids, turns the key's
 * text into a hash and leaves the counting to CountMatches, which tests by datatype. For two
 * mounted maximums of type float the count also finds the highest value and puts it into the text
 * shown beside the objective.
 */
#include "quest/objectives/object/ObjectParameterCompare.h"

#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/variables/HashKeyCache.h"
#include "parkdata/AppGameObject.h"
#include "quest/ObjectiveText.h"
#include "quest/objects/ObjectParameterOperations.h"
#include "quest/objects/ObjectSelection.h"

#include <cmath>
#include <iterator>
#include <sstream>
#include <utility>

namespace {
bool IsMountedMaximum(HashKey key)
{
    return key == MAXMOUNTEDACCELERATION || key == MAXMOUNTEDVELOCITY;
}
} // namespace

bool ObjectParameterCompare::GetIcon(WString& name, WString& folder) const
{
    return GetIconOrRecord(name, folder, m_sObjectName, m_sObjectFolder);
}

// Expects the hash key to be resolved already, as Compare does before calling.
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
        // This comes before the filters below, so an inactive object can set the best value
        // although it may not count as a match.
        if (showBest)
        {
            const float* value = object->FindVariableQuiet<float>(m_ulParameterHashKey);
            // Cuts the value down to one decimal: 12.37 becomes 123.7, the floor is 123 and the
            // result about 12.3. A missing variable gives 0.
            const float floored = value ? std::floor(*value * 10.0f) * 0.1f : 0.0f;
            // The best value starts at 0 on each call, so values cut down to 0 or less never reach
            // the text, which then keeps what it showed before.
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
        // The result is dereferenced untested because the probe at the top, made with an empty
        // object, has already shown that the datatype has a comparer.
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
    // A key of 0 means not looked up yet. The first check that gets past the count test resolves
    // it, and later ones reuse it.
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
    // With 3 objects the arguments are name, 3 and value, but with 0 or 1 just name and value, so
    // the text's placeholders must fit the configured number.
    if (m_ulNumObjects >= 2)
    {
        return ObjectiveText::FormatInObjectiveSection(
            m_sText, {name, NarrowToWide(ToString(m_ulNumObjects)), value});
    }
    return ObjectiveText::FormatInObjectiveSection(m_sText, {name, value});
}

QuestParameters ObjectParameterCompare::Parameters()
{
    return ParametersAround(
        {QuestParameter::Optional("active", &m_bActive).Saved("Could not save Object m_bActive"),
         QuestParameter::Required("hashkey", &m_sParameterHashKeyString,
                                  "Could not load object m_sParameterHashKeyString")
             .Saved("Could not save Object m_sParameterHashKeyString"),
         QuestParameter::Required("datatype", &m_sParameterDatatype,
                                  "Could not load object m_sParameterDatatype")
             .Saved("Could not save Object m_sParameterDatatype")});
}
