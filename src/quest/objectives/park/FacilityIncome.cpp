#include "quest/objectives/park/FacilityIncome.h"

#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/XMLDocument.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "quest/ObjectiveText.h"

namespace {
ErrorImpl& FacilityIncomeLog(uint32_t line)
{
    return ERRORLOG().At(u"Source\\DateObjectives", line);
}
} // namespace

bool FacilityIncome::IsFulfilled()
{
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    STDvector<uint32_t> ids;
    manager.CollectObjectIdsByName(ids, u"service", NarrowToWide(m_sObjectName));
    int64_t sum = 0;
    for (const uint32_t id : ids)
    {
        const GameObjectPtr facility = manager.FindObject(id);
        if (!facility)
        {
            continue;
        }
        if (m_bTotal)
        {
            const int64_t* total = facility->FindVariableQuiet<int64_t>(INCOMETOTAL);
            sum += total ? *total : 0;
        }
        else
        {
            const int32_t* income = facility->FindVariableQuiet<int32_t>(INCOME);
            sum += income ? *income : 0;
        }
    }
    m_bDayChanged = false;
    SetStatus(sum);
    return sum > m_llValue;
}

WString FacilityIncome::GetDisplayString() const
{
    const WString name = ObjectiveText::SectionText(u"service", NarrowToWide(m_sObjectName));
    return ObjectiveText::FormatInObjectiveSection(m_sText, {name, ToWString(m_llValue)});
}

bool FacilityIncome::LoadParameters(XMLDocument* xml)
{
    if (!xml->GetParameter(false, "value", m_llValue))
    {
        FacilityIncomeLog(__LINE__).Console("Could not load value parameter");
        return false;
    }
    if (!xml->GetParameter(false, "objectname", m_sObjectName))
    {
        FacilityIncomeLog(__LINE__).Console("Could not load objectname parameter");
        return false;
    }
    if (!xml->GetParameter(false, "total", m_bTotal))
    {
        FacilityIncomeLog(__LINE__).Console("Could not load total parameter");
        return false;
    }
    return true;
}
