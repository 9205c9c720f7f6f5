#pragma once
// Widens a staff member's work area by one terrain cell, up to its maximum.

#include "panels/command/GuiCommandItem.h"

class GuiPieMenuIncreaseArea final : public GuiCommandItem
{
public:
    bool CheckAvailable(GameObjectPtr object) override;
    void Execute() override;
};
