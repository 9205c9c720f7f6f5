/*
 * Adds up one income figure over the service objects with the given record name and compares the
 * sum with the target. The sum is rebuilt at every check, so the result can fall back to false.
 */
#include "quest/objectives/park/FacilityIncome.h"

#include "core/StringConvert.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "quest/ObjectiveText.h"

bool FacilityIncome::IsFulfilled()
{
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    STDvector<uint32_t> ids;
    manager.CollectObjectIdsByName(ids, u"service", NarrowToWide(m_sObjectName));
    int64_t sum = 0;
    for (const uint32_t id : ids)
    {
        const GameObjectPtr facility = manager.FindObject(id);
        // An id that yields no object adds nothing to the sum.
        if (!facility)
        {
            continue;
        }
        if (m_bTotal)
        {
            // The running total is read as a 64-bit variable and the current income as a 32-bit
            // one; a missing one counts as zero.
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
    // The sum must exceed the target: 500 against 500 is not enough, 501 is.
    return sum > m_llValue;
}

WString FacilityIncome::GetDisplayString() const
{
    const WString name = ObjectiveText::SectionText(u"service", NarrowToWide(m_sObjectName));
    return ObjectiveText::FormatInObjectiveSection(m_sText, {name, ToWString(m_llValue)});
}

QuestParameters FacilityIncome::Parameters()
{
    return {QuestParameter::Required("value", &m_llValue, "Could not load value parameter"),
            QuestParameter::Required("objectname", &m_sObjectName,
                                     "Could not load objectname parameter"),
            QuestParameter::Required("total", &m_bTotal, "Could not load total parameter")};
}
