/*
 * Turns the game date's year, month and day callbacks into calls of AppAI member functions.
 */
#include "controllers/CalendarCallbacks.h"

#include "ai/CDateImpl.h"
#include "controllers/AppAI.h"

#include <memory>

void CalendarCallbacks::Invoke()
{
    if (m_step)
    {
        (m_app.*m_step)();
    }
}

// The cast gives null for another callback class, which then counts as unequal; otherwise both the
// app object and the step must match.
bool CalendarCallbacks::IsEqual(const Callback& other) const
{
    const auto* same = dynamic_cast<const CalendarCallbacks*>(&other);
    return same && &same->m_app == &m_app && same->m_step == m_step;
}

void CalendarCallbacks::Install(AppAI& app)
{
    CDateImpl& date = GLOBALDATE();
    date.SetYearHandler(std::make_unique<CalendarCallbacks>(app, nullptr));
    date.SetMonthHandler(std::make_unique<CalendarCallbacks>(app, &AppAI::OnMonthChange));
    date.SetDayHandler(std::make_unique<CalendarCallbacks>(app, &AppAI::OnDayChange));
}
