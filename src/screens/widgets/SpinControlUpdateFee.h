#pragma once
// The spin control of a park object's fee: steps of 1, then 5, between 0 and
// the object's MAXFEE; the button that cannot step any further is hidden.

#include "screens/widgets/SpinControl.h"

namespace gui {

class SpinControlUpdateFee : public SpinControl
{
public:
    using SpinControl::SpinControl;

    int32_t GetStep() override { return GrowingStep(1, 5); }
    bool Step() override;
    void SetVisible(bool visible) override;
};

} // namespace gui
