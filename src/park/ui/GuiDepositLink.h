#pragma once
// The deposit bar of the head-up display.

class GuiDepositLink
{
public:
    virtual ~GuiDepositLink() = default;

    // Shows the economy's current deposit when the bar is active.
    virtual void RefreshDeposit() = 0;
};
