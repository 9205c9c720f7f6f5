#pragma once
// Lays a staff member off.

#include "panels/GuiCommandItem.h"

class GuiPieMenuStaffLayOff final : public GuiCommandItem
{
public:
    bool CheckAvailable(GameObjectPtr object) override;
    void Execute() override;
};
