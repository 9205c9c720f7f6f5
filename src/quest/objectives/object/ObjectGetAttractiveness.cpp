#include "quest/objectives/object/ObjectGetAttractiveness.h"

#include "actors/actor/ObjectEvaluations.h"
#include "core/StringConvert.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "quest/ObjectiveText.h"
#include "quest/objects/ObjectParameterOperations.h"

#include <cstdlib>
#include <string>

bool ObjectGetAttractiveness::IsFulfilled()
{
    return StoredOrChecked(m_bOnce, [this] { return Compare(); });
}

void ObjectGetAttractiveness::OnLoaded(XMLDocument* /*xml*/)
{
    m_watch.StartPosting(
        GetUniqueCallbackName("ObjectGetAttractiveness::Update"), *this,
        [this] { return Compare(); }, m_ulNumUpdateTicks);
}

bool ObjectGetAttractiveness::Compare()
{
    const STDvector<uint32_t> ids = SelectObjectIdsOfKind(m_sObjectKind);
    const size_t required = m_ulNumObjects > 0 ? m_ulNumObjects : ids.size();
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
    if (!AppObjectObjective::LoadParameters(xml))
    {
        return false;
    }
    // As the C library reads a decimal number: text that is none gives 0.
    const std::string value(m_sParamterValue.data(), m_sParamterValue.size());
    m_dCompareValue = std::strtod(value.c_str(), nullptr);
    return ParseQuestCompareOperator(m_sCompareOperator, m_iCompareOperator);
}

QuestParameters ObjectGetAttractiveness::Parameters()
{
    return {QuestParameter::Optional("objectnumber", &m_ulNumObjects)
                .Saved("Could not save Object m_ulNumObjects"),
            QuestParameter::Optional("once", &m_bOnce).Saved("Could not save Object m_bOnce"),
            QuestParameter::Required("value", &m_sParamterValue,
                                     "Could not load object m_sParamterValue")
                .Saved("Could not save Object m_sParamterValue"),
            QuestParameter::Optional("operator", &m_sCompareOperator)
                .Saved("Could not save Object m_sCompareOperator"),
            QuestParameter::Optional("updateticks", &m_ulNumUpdateTicks)
                .Saved("Could not save Object m_ulNumUpdateTicks"),
            QuestParameter::Optional("objectkind", &m_sObjectKind)};
}
