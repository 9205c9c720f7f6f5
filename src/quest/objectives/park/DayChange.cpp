/*
 * Turns a calendar event into a day-change objective and passes its flag on to the objective that
 * evaluates it.
 */
#include "quest/objectives/park/DayChange.h"

#include "core/StringConvert.h"
#include "park/quest/ObjectiveEvent.h"
#include "quest/ObjectiveText.h"

std::unique_ptr<Objective> DayChange::BuildEvent(const ObjectiveEvent& event)
{
    return std::make_unique<DayChange>(event.dayChanged);
}

bool DayChange::Evaluate(const Objective& event)
{
    const auto* dayChange = dynamic_cast<const DayChange*>(&event);
    // An event with a clear flag leaves a pending day change standing.
    if (dayChange && dayChange->m_bDayChanged)
    {
        m_bDayChanged = true;
    }
    return false;
}

void DayChange::SetStatus(const WString& status)
{
    ObjectiveText::UpdateStatus(m_sStatus, status);
}
