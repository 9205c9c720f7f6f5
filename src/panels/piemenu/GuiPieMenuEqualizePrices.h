#pragma once
// Gives every object of the same record the object's fee.

#include "panels/command/GuiCommandItem.h"

class GuiPieMenuEqualizePrices final : public GuiCommandItem
{
public:
    bool CheckAvailable(GameObjectPtr object) override;
    void Execute() override;
};
