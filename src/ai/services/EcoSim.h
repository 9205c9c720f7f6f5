#pragma once
// What park objects need of the park economy's simulation: staff salaries and
// the booking of sales.

#include "core/Strings.h"
#include "objects/GameObject.h"

#include <cstdint>

class EcoSim
{
public:
    virtual ~EcoSim() = default;

    // BASESALARY plus the salary of every active skill.
    virtual int32_t ComputeSalary(const GameObject& staff) const = 0;
    // Books the amount for the object under the category ("animalsale" or
    // "facilitysale").
    virtual void BookObjectFee(const GameObject& object, const String& category,
                               int32_t amount) = 0;
    // Every account value to zero (a level is created or loaded).
    virtual void ResetAccounts() = 0;
};
