#pragma once
// The avatar picks from a plant within reach.

#include "panels/command/GuiCommandItem.h"

class GuiCommandTake final : public GuiCommandItem
{
public:
    bool CheckAvailable(GameObjectPtr object) override;
    void Execute() override;
};
