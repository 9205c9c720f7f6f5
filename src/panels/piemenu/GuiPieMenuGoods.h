#pragma once
// Opens the goods and prices panel of a facility that provides items.

#include "panels/command/GuiCommandItem.h"

class GuiPieMenuGoods final : public GuiCommandItem
{
public:
    bool CheckAvailable(GameObjectPtr object) override;
    void Execute() override;
};
