/*
 * Gathers facilities by marker or by record name, sums their income and maintenance separately and
 * compares the difference with the target. The total switch chooses both the pair of variables and
 * their width, 64-bit for the running totals and 32-bit for the current figures.
 */
#include "quest/objectives/park/FacilityProfit.h"

#include "core/StringConvert.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "quest/ObjectiveText.h"
#include "quest/objects/ObjectSelection.h"

namespace {
// A missing variable reads as zero, so a facility without a maintenance figure adds no outgo.
template <typename T> T ValueOr0(const GameObject& object, HashKey key)
{
    const T* value = object.FindVariableQuiet<T>(key);
    return value ? *value : T{};
}
} // namespace

bool FacilityProfit::IsFulfilled()
{
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    STDvector<uint32_t> ids;
    // A marker takes precedence, and the record name then plays no part in the selection, though
    // it still supplies the display text and is handed to GetIconOrRecord.
    if (!m_sObjectMarker.empty())
    {
        manager.CollectObjectIdsByMarker(ids, m_sObjectFolder, m_sObjectMarker);
    }
    else
    {
        manager.CollectObjectIdsByName(ids, m_sObjectFolder, m_sObjectName);
    }
    int64_t income = 0;
    int64_t outgo = 0;
    for (const uint32_t id : ids)
    {
        const GameObjectPtr facility = manager.FindObject(id);
        if (!facility)
        {
            continue;
        }
        if (m_bTotal)
        {
            // Without the income variable the whole facility is skipped, its maintenance included.
            if (!facility->HasVariable<int64_t>(INCOMETOTAL))
            {
                continue;
            }
            income += ValueOr0<int64_t>(*facility, INCOMETOTAL);
            outgo += ValueOr0<int64_t>(*facility, MAINTENANCETOTAL);
        }
        else
        {
            if (!facility->HasVariable<int32_t>(INCOME))
            {
                continue;
            }
            income += ValueOr0<int32_t>(*facility, INCOME);
            // Each facility's daily share is cut to a whole number before adding: two with a
            // monthly 50 give 1 + 1 = 2, where 100 / 30 would give 3.
            outgo += ValueOr0<int32_t>(*facility, MAINTENANCEMONTH) / kDaysPerMonth;
        }
    }
    const int64_t profit = income - outgo;
    m_bDayChanged = false;
    SetStatus(profit);
    // Reaching the target exactly is enough; with no facilities the profit is 0.
    return profit >= m_llValue;
}

WString FacilityProfit::GetDisplayString() const
{
    const WString name = ObjectiveText::SectionText(m_sObjectFolder, m_sObjectName);
    return ObjectiveText::FormatInObjectiveSection(m_sText, {name, ToWString(m_llValue)});
}

bool FacilityProfit::GetIcon(WString& name, WString& folder) const
{
    return GetIconOrRecord(name, folder, m_sObjectName, m_sObjectFolder);
}

QuestParameters FacilityProfit::Parameters()
{
    return {QuestParameter::Required("value", &m_llValue, "Could not load value parameter"),
            QuestParameter::Required("objectname", &m_sObjectName,
                                     "Could not load objectname parameter"),
            QuestParameter::Required("objectfolder", &m_sObjectFolder,
                                     "Could not load objectfolder parameter"),
            QuestParameter::Optional("objectmarker", &m_sObjectMarker),
            QuestParameter::Required("total", &m_bTotal, "Could not load total parameter")};
}
