#pragma once
// The deposit bar of the head-up display.

class GuiDepositLink
{
public:
    virtual ~GuiDepositLink() = default;

    // Shows the economy's current deposit when the bar is active.
    virtual void RefreshDeposit() = 0;
    // Opens the park's news list, or closes it when it is open; nothing while
    // the bar is not loaded.
    virtual void ToggleNewsList() = 0;
    // Gives the statistics button its closed look, for a statistics screen
    // that someone else hid.
    virtual void ShowStatisticsClosed() = 0;
};
