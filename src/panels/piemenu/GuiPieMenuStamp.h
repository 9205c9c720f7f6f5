#pragma once
// Takes a ground cell, plain fence, plain decoration or plant as the next item to build.

#include "panels/command/GuiCommandItem.h"

class GuiPieMenuStamp final : public GuiCommandItem
{
public:
    bool CheckAvailable(GameObjectPtr object) override;
    void Execute() override;
};
