#pragma once
// The spin control of a ride's minimum-speed scale, bounded by the largest
// MAXACCELERATION of the ride's open upgrade items. A press changes the value
// at once; the mounted maxima are then reset so that they are computed anew.

#include "screens/widgets/SpinControl.h"

namespace gui {

class SpinControlScaleMinSpeed : public SpinControl
{
public:
    using SpinControl::SpinControl;

    int32_t GetStep() override { return 1; }
    bool Step() override;
    void StartIncrease() override;
    void StartDecrease() override;
    void SetVisible(bool visible) override;

    // At least 1.0; 1.0 for a ride without an inventory list.
    float GetUpperLimit() const;
    void ResetMountedValues();

private:
    void ChangeScale(float delta);
};

} // namespace gui
