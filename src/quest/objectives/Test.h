#pragma once
// Always fulfilled; each check draws 2000 numbers from the shared random
// generator, which advances its sequence.

#include "quest/Objective.h"

class Test : public Objective
{
public:
    static constexpr int kDraws = 2000;
    static constexpr uint32_t kBound = 50;

    Test() : Objective(445) {}

    bool IsFulfilled() override;
    bool Evaluate(const Objective& /*event*/) override { return false; }
};
