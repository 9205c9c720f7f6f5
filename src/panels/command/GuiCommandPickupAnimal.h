#pragma once
// Lets the build system pick up an actor in gravity mode to carry it.

#include "panels/command/GuiCommandItem.h"

class GuiCommandPickupAnimal final : public GuiCommandItem
{
public:
    bool CheckAvailable(GameObjectPtr object) override;
    void Execute() override;
};
