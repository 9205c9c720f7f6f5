#pragma once
// Sends a visitor out of the park after the player confirms.

#include "panels/command/GuiCommandItem.h"

class GuiPieMenuDismissVisitor final : public GuiCommandItem
{
public:
    bool CheckAvailable(GameObjectPtr object) override;
    // Asks, then removes the visitor; true when it was removed.
    static bool ConfirmDismissVisitor(uint32_t id);
    void Execute() override;
};
