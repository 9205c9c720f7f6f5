#pragma once
// The spin control of a free-play map's start credits: steps of 10,000, then
// 100,000. The map selection applies the steps itself on its timed update,
// and through the step applier to a press released before that update came.

#include "screens/widgets/SpinControl.h"

#include <functional>

namespace gui {

class SpinControlStartCredits : public SpinControl
{
public:
    static constexpr int64_t kMaxCredits = 10000000;

    using SpinControl::SpinControl;

    int32_t GetStep() override { return GrowingStep(10000, 100000); }
    // The credits after one step in the current direction, kept within 0 … kMaxCredits.
    int64_t StepCredits(int64_t credits);
    // The pending step of a quick click goes to the screen's applier, which
    // answers whether the credits changed; without one it is dropped.
    void SetStepApplier(std::function<bool()> applier) { m_applier = std::move(applier); }
    bool Step() override;

private:
    std::function<bool()> m_applier;
};

} // namespace gui
