#include "quest/objectives/object/ObjectGetAttractiveness.h"

#include "actors/ObjectEvaluations.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/XMLDocument.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "quest/ObjectiveText.h"
#include "quest/QuestSystem.h"

#include <cstdlib>
#include <string>

namespace {
ErrorImpl& AttractivenessObjectiveLog(uint32_t line)
{
    return ERRORLOG().At(u"Source\\ObjectParameterObjectives", line);
}
} // namespace

bool ObjectGetAttractiveness::IsFulfilled()
{
    if (!m_bOnce)
    {
        m_bFullfilled = Compare();
    }
    return m_bFullfilled;
}

void ObjectGetAttractiveness::OnLoaded(XMLDocument* /*xml*/)
{
    m_watch.Start(GetUniqueCallbackName("ObjectGetAttractiveness::Update"), this,
                  &ObjectGetAttractiveness::Update, m_ulNumUpdateTicks);
}

bool ObjectGetAttractiveness::Update(const EventData& /*event*/)
{
    if (Compare())
    {
        QUESTSYSTEM().NotifyObjective(this);
    }
    return false;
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
    xml->GetParameter(true, "objectnumber", m_ulNumObjects);
    xml->GetParameter(true, "once", m_bOnce);
    if (!xml->GetParameter(false, "value", m_sParamterValue))
    {
        AttractivenessObjectiveLog(__LINE__).Console("Could not load object m_sParamterValue");
        return false;
    }
    // As the C library reads a decimal number: text that is none gives 0.
    const std::string value(m_sParamterValue.data(), m_sParamterValue.size());
    m_dCompareValue = std::strtod(value.c_str(), nullptr);
    xml->GetParameter(true, "operator", m_sCompareOperator);
    m_iCompareOperator = ParseCompareOperator(m_sCompareOperator);
    if (m_iCompareOperator == CompareInvalid)
    {
        AttractivenessObjectiveLog(__LINE__).Console("Compare operator # is not valid!",
                                                     m_sCompareOperator);
        return false;
    }
    xml->GetParameter(true, "updateticks", m_ulNumUpdateTicks);
    xml->GetParameter(true, "objectkind", m_sObjectKind);
    return true;
}

bool ObjectGetAttractiveness::SaveParameters(XMLDocument* xml)
{
    // Each tag in turn; the first failed write ends the save.
    const auto write = [xml](const char* tag, const auto& value, const char* message) {
        if (xml->Parameter(tag, value))
        {
            return true;
        }
        AttractivenessObjectiveLog(__LINE__).Console(message);
        return false;
    };
    return write("objectnumber", m_ulNumObjects, "Could not save Object m_ulNumObjects") &&
           write("once", m_bOnce, "Could not save Object m_bOnce") &&
           write("value", m_sParamterValue, "Could not save Object m_sParamterValue") &&
           write("operator", m_sCompareOperator, "Could not save Object m_sCompareOperator") &&
           write("updateticks", m_ulNumUpdateTicks, "Could not save Object m_ulNumUpdateTicks");
}
