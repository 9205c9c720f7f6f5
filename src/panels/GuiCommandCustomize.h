#pragma once
// The customise order; never offered, so the customise screen stays closed.

#include "panels/GuiCommandItem.h"

class GuiCommandCustomize final : public GuiCommandItem
{
public:
    bool CheckAvailable(GameObjectPtr /*object*/) override { return false; }
    void Execute() override {}
};
