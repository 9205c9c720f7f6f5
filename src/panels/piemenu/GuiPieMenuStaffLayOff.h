#pragma once
// Lays a staff member off.

#include "panels/command/GuiCommandItem.h"

class GuiPieMenuStaffLayOff final : public GuiCommandItem
{
public:
    bool CheckAvailable(GameObjectPtr object) override;
    void Execute() override;
};
