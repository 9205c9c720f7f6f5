#pragma once
// The avatar talks to an object within reach; a trader also opens the shop.

#include "panels/command/GuiCommandItem.h"

class GuiCommandTalk final : public GuiCommandItem
{
public:
    bool CheckAvailable(GameObjectPtr object) override;
    void Execute() override;
};
