#pragma once
// Sells the object, an animal after the player confirms.

#include "panels/command/GuiCommandItem.h"

class GuiPieMenuSell final : public GuiCommandItem
{
public:
    bool CheckAvailable(GameObjectPtr object) override;
    void Execute() override;
};
