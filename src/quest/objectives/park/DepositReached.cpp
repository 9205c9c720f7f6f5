#include "quest/objectives/park/DepositReached.h"

#include "ai/services/EcoSimLink.h"
#include "ai/services/ParkServices.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/XMLDocument.h"
#include "quest/ObjectiveText.h"

bool DepositReached::IsFulfilled()
{
    const EcoSimLink* ecoSim = PARKSERVICES().ecoSim;
    if (!ecoSim)
    {
        return false;
    }
    m_llDeposit = ecoSim->GetDeposit();
    const bool fulfilled = m_bNegation ? m_llDeposit < m_llValue : m_llDeposit >= m_llValue;
    m_bDayChanged = false;
    SetStatus(m_llDeposit);
    return fulfilled;
}

WString DepositReached::GetDisplayString() const
{
    return ObjectiveText::FormatInObjectiveSection(m_sText, {ToWString(m_llValue)});
}

bool DepositReached::LoadParameters(XMLDocument* xml)
{
    if (!xml->GetParameter(false, "value", m_llValue))
    {
        ERRORLOG()
            .At("Source\\DateObjectives", __LINE__)
            .Console("Could not load c_sValue parameter");
        return false;
    }
    xml->GetParameter(true, "negation", m_bNegation);
    if (const EcoSimLink* ecoSim = PARKSERVICES().ecoSim)
    {
        SetStatus(ecoSim->GetDeposit());
    }
    return true;
}
