#pragma once
// The training order; never offered, so the staff skills panel stays closed.

#include "panels/command/GuiCommandItem.h"

class GuiPieMenuEducade final : public GuiCommandItem
{
public:
    bool CheckAvailable(GameObjectPtr /*object*/) override { return false; }
    void Execute() override {}
};
