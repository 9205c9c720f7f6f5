#pragma once
// Narrows a staff member's work area by one terrain cell, not below five.

#include "panels/command/GuiCommandItem.h"

class GuiPieMenuDecreaseArea final : public GuiCommandItem
{
public:
    bool CheckAvailable(GameObjectPtr object) override;
    void Execute() override;
};
