#pragma once
// Lets the camera chase an actor or rail vehicle, or stops the chase.

#include "panels/command/GuiCommandItem.h"

class GuiPieMenuObserve final : public GuiCommandItem
{
public:
    bool CheckAvailable(GameObjectPtr object) override;
    void Execute() override;
};
