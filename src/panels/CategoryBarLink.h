#pragma once
// The build category bar, whose selection follows the build menu.

class CategoryBarLink
{
public:
    virtual ~CategoryBarLink() = default;

    // Selects the button of the category the build menu shows, and unselects the others.
    virtual void RefreshButtonStates() = 0;
    // Ends the bar's trade state: the build menu and the object info panel close.
    virtual void LeaveTradeState() = 0;
};
