#pragma once
// The item button of the inventory. In the customise mode the two slot
// indices name the TEXTURELIST and FURTEXTURELIST entry the button stands for;
// both are -1 on other buttons.

#include "gui/WidgetsFwd.h"
#include "tradescreens/items/GuiItem.h"

class GuiInventoryItem : public GuiItem
{
public:
    void Reset() override;
    // Many buttons share the name "0" (every texture, every piece not applied): the
    // selected look follows the screen's selection, not the name.
    bool MatchesLinked() const override { return GetItemState() == kStateSelected; }

    // Shown while the item is attached to the avatar; from the screen's pool.
    gui::Picture* attachmentBadge = nullptr;
    int32_t firstSlot = -1;
    int32_t secondSlot = -1;
};
