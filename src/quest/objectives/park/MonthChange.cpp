/*
 * Builds the month event and, on the receiving side, notes a month change for whatever event
 * arrives.
 */
#include "quest/objectives/park/MonthChange.h"

std::unique_ptr<Objective> MonthChange::BuildEvent(const ObjectiveEvent& /*event*/)
{
    return std::make_unique<MonthChange>();
}

bool MonthChange::Evaluate(const Objective& /*event*/)
{
    m_bMonthChanged = true;
    return false;
}
