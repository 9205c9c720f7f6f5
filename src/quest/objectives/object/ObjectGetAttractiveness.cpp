/*
 * Counts how many of the selected objects have an attractiveness in the configured relation to a
 * number, then compares that count with the required one. LoadParameters turns the value's text
 * into the number once, so Compare works on a double while the text itself stays for display.
 */
#include "quest/objectives/object/ObjectGetAttractiveness.h"

#include "actors/actor/ObjectEvaluations.h"
#include "core/StringConvert.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "quest/ObjectiveText.h"

#include <cstdlib>
#include <string>

bool ObjectGetAttractiveness::Compare()
{
    const STDvector<uint32_t> ids = SelectObjectIdsOfKind(m_sObjectKind);
    const size_t required = RequiredCount(ids.size());
    if (ids.size() < required)
    {
        return false;
    }
    size_t matched = 0;
    for (const uint32_t id : ids)
    {
        const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id);
        if (object &&
            HoldsComparison(m_iCompareOperator, static_cast<double>(GetAttractiveness(object)),
                            m_dCompareValue))
        {
            ++matched;
        }
    }
    // When all objects are asked for and none is selected, the required count is 0, so the second
    // test keeps an empty selection from passing as 0 of 0.
    return matched >= required && matched > 0;
}

WString ObjectGetAttractiveness::GetDisplayString() const
{
    return ObjectiveText::FormatInObjectiveSection(
        m_sText,
        {SelectedObjectsName(m_sObjectKind, m_ulNumObjects != 1), NarrowToWide(m_sParamterValue)});
}

bool ObjectGetAttractiveness::LoadParameters(XMLDocument* xml)
{
    const bool loaded = SelectedObjectsComparison::LoadParameters(xml);
    // As the C library reads a decimal number: text that is none gives 0.
    const std::string value(m_sParamterValue.data(), m_sParamterValue.size());
    m_dCompareValue = std::strtod(value.c_str(), nullptr);
    return loaded;
}
