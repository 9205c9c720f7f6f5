/*
 * Supplies what comparisons over several objects share: loading the operator, listing the common
 * parameters and working out how many objects must pass. Derived classes call RequiredCount with
 * the size of their selection.
 */
#include "quest/objectives/object/SelectedObjectsComparison.h"

#include "quest/objects/ObjectParameterOperations.h"

bool SelectedObjectsComparison::LoadParameters(XMLDocument* xml)
{
    if (!AppObjectObjective::LoadParameters(xml))
    {
        return false;
    }
    // The operator's text is only final once the base class has loaded, so it is parsed
    // afterwards, and a failed parse fails the load.
    return ParseQuestCompareOperator(m_sCompareOperator, m_iCompareOperator);
}

QuestParameters SelectedObjectsComparison::ParametersAround(QuestParameters own)
{
    QuestParameters parameters = {
        QuestParameter::Optional("objectnumber", &m_ulNumObjects)
            .Saved("Could not save Object m_ulNumObjects"),
        QuestParameter::Optional("once", &m_bOnce).Saved("Could not save Object m_bOnce")};
    parameters.insert(parameters.end(), own.begin(), own.end());
    parameters.insert(parameters.end(),
                      {QuestParameter::Required("value", &m_sParamterValue,
                                                "Could not load object m_sParamterValue")
                           .Saved("Could not save Object m_sParamterValue"),
                       QuestParameter::Optional("operator", &m_sCompareOperator)
                           .Saved("Could not save Object m_sCompareOperator"),
                       QuestParameter::Optional("updateticks", &m_ulNumUpdateTicks)
                           .Saved("Could not save Object m_ulNumUpdateTicks"),
                       QuestParameter::Optional("objectkind", &m_sObjectKind)});
    return parameters;
}

uint32_t SelectedObjectsComparison::RequiredCount(size_t selected) const
{
    // With 5 selected, a configured 3 gives 3 and 0 gives 5. A configured 8 stays 8, so callers
    // must compare it with the selection themselves.
    return m_ulNumObjects > 0 ? m_ulNumObjects : static_cast<uint32_t>(selected);
}
