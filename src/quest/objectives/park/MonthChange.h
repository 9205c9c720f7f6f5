#pragma once
// A month passed: the event the calendar posts at every change of month. As
// an objective it is fulfilled only when loaded so.

#include "quest/Objective.h"

struct ObjectiveEvent;

class MonthChange : public Objective
{
public:
    MonthChange() : Objective(426) {}
    static std::unique_ptr<Objective> BuildEvent(const ObjectiveEvent& event);

    WString GetText() const override { return m_sStatus; }
    bool Evaluate(const Objective& event) override;

    bool IsMonthChanged() const { return m_bMonthChanged; }

private:
    bool m_bMonthChanged = false;
    WString m_sStatus;
};
