/*
 * Works out the credits after a step and returns them for the caller to store; Step itself
 * forwards to the applier when one is set.
 */
#include "screens/widgets/SpinControlStartCredits.h"

#include <algorithm>

namespace gui {

int64_t SpinControlStartCredits::StepCredits(int64_t credits)
{
    ClearDirection(Pending);
    if (GetDirection() & Decreasing)
    {
        // 5,000 less a step of 10,000 gives 0, not a negative amount.
        return std::max<int64_t>(credits - GetStep(), 0);
    }
    if (GetDirection() & Increasing)
    {
        return std::min<int64_t>(credits + GetStep(), kMaxCredits);
    }
    return credits;
}

bool SpinControlStartCredits::Step()
{
    return m_applier ? m_applier() : SpinControl::Step();
}

} // namespace gui
