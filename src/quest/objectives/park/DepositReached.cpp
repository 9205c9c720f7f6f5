/*
 * Reads the deposit afresh at each check and shows it as the status, so the result can turn back
 * to false when the deposit moves.
 */
#include "quest/objectives/park/DepositReached.h"

#include "core/StringConvert.h"
#include "park/ParkServices.h"
#include "park/economy/EcoSimLink.h"
#include "quest/ObjectiveText.h"

bool DepositReached::IsFulfilled()
{
    const EcoSimLink* ecoSim = PARKSERVICES().ecoSim;
    if (!ecoSim)
    {
        return false;
    }
    m_llDeposit = ecoSim->GetDeposit();
    // The target itself counts as reached: with a value of 1000, a deposit of 1000 fulfils the
    // plain form and fails the negated one.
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
    if (!DayChange::LoadParameters(xml))
    {
        return false;
    }
    // Shows the deposit straight after loading, before the first check.
    if (const EcoSimLink* ecoSim = PARKSERVICES().ecoSim)
    {
        SetStatus(ecoSim->GetDeposit());
    }
    return true;
}

QuestParameters DepositReached::Parameters()
{
    return {QuestParameter::Required("value", &m_llValue, "Could not load c_sValue parameter"),
            QuestParameter::Optional("negation", &m_bNegation)};
}
