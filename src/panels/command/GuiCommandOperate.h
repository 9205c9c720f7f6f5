#pragma once
// The avatar walks to an object within reach and operates it.

#include "panels/command/GuiCommandItem.h"

class GuiCommandOperate final : public GuiCommandItem
{
public:
    bool CheckAvailable(GameObjectPtr object) override;
    void Execute() override;
};
