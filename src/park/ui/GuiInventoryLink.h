#pragma once
// The inventory panel of the trade screens.

#include <cstdint>

class GuiInventoryLink
{
public:
    virtual ~GuiInventoryLink() = default;

    // Rebuilds the panel's item grid when it is set up and visible.
    virtual void Refresh() = 0;

    // Shown or being shown.
    virtual bool IsShownOrShowing() const = 0;
    // The category code it lists (1 cure … 6 traintool).
    virtual int32_t GetCategory() const = 0;
    // Loads the layer when needed, sets the category, shows and refills the panel.
    virtual void ShowCategory(int32_t category) = 0;
    virtual void Hide() = 0;
};
