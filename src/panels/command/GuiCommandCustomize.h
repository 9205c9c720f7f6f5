#pragma once
// The customise order: opens the customise screen on the focused object, or
// closes it when it is shown. It is never offered, so in the game the
// customise screen stays closed.

#include "panels/command/GuiCommandItem.h"

class GuiCommandCustomize final : public GuiCommandItem
{
public:
    bool CheckAvailable(GameObjectPtr /*object*/) override { return false; }
    void Execute() override;
};
