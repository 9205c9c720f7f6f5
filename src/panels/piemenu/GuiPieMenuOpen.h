#pragma once
// Opens a closed facility; disabled while its account is blocked.

#include "panels/command/GuiCommandItem.h"

class GuiPieMenuOpen final : public GuiCommandItem
{
public:
    bool CheckAvailable(GameObjectPtr object) override;
    bool CheckEnabled(GameObjectPtr object) override;
    void Execute() override;
};
