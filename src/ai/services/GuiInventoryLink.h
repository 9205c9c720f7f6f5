#pragma once
// The inventory panel of the trade screens.

class GuiInventoryLink
{
public:
    virtual ~GuiInventoryLink() = default;

    // Rebuilds the panel's item grid when it is set up and visible.
    virtual void Refresh() = 0;
};
