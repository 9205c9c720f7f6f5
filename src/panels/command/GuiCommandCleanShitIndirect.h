#pragma once
// The cleaning order; never offered.

#include "panels/command/GuiCommandItem.h"

class GuiCommandCleanShitIndirect final : public GuiCommandItem
{
public:
    bool CheckAvailable(GameObjectPtr /*object*/) override { return false; }
    void Execute() override {}
};
