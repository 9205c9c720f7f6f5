#pragma once
// Opens the upgrades panel of an object with upgrades.

#include "panels/command/GuiCommandItem.h"

class GuiPieMenuUpgrade final : public GuiCommandItem
{
public:
    bool CheckAvailable(GameObjectPtr object) override;
    void Execute() override;
};
