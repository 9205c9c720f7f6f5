/*
 * Reports itself fulfilled at every check and accepts no event.
 */
#pragma once
// Always fulfilled.

#include "quest/Objective.h"

class Fullfilled : public Objective
{
public:
    Fullfilled() : Objective(444) {}

    bool IsFulfilled() override { return true; }
    bool Evaluate(const Objective& /*event*/) override { return false; }
};
