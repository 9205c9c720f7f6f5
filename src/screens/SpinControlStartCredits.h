#pragma once
// The spin control of a free-play map's start credits: steps of 10,000, then
// 100,000. The map selection applies the steps itself on its timed update.

#include "screens/SpinControl.h"

namespace gui {

class SpinControlStartCredits : public SpinControl
{
public:
    static constexpr int64_t kMaxCredits = 10000000;

    using SpinControl::SpinControl;

    int32_t GetStep() override { return GrowingStep(10000, 100000); }
    // The credits after one step in the current direction, kept within 0 … kMaxCredits.
    int64_t StepCredits(int64_t credits);
};

} // namespace gui
