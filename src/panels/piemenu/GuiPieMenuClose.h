/*
 * Pairs a test for the open state with the order that ends it.
 */
#pragma once
// Closes an open facility.

#include "panels/command/GuiCommandItem.h"

class GuiPieMenuClose final : public GuiCommandItem
{
public:
    bool CheckAvailable(GameObjectPtr object) override;
    void Execute() override;
};
