#pragma once
// Fulfilled while at least the given number of active staff members of a
// record are employed.

#include "quest/objectives/AppObjectObjective.h"

#include <cstdint>

class StaffEmployed : public AppObjectObjective
{
public:
    StaffEmployed() : AppObjectObjective(408, true) {}

    bool IsFulfilled() override;
    bool Evaluate(const Objective& /*event*/) override { return false; }
    WString GetDisplayString() const override;
    QuestParameters Parameters() override;

private:
    uint16_t m_usNumStaff = 0;
};
