#pragma once
// The watering order; never offered.

#include "panels/command/GuiCommandItem.h"

class GuiPieMenuIrrigate final : public GuiCommandItem
{
public:
    bool CheckAvailable(GameObjectPtr /*object*/) override { return false; }
    void Execute() override {}
};
