#pragma once
// Changes a staff member's work area by one terrain cell, within the bounds
// each direction keeps.

#include "panels/command/GuiCommandItem.h"

class GuiPieMenuWorkArea : public GuiCommandItem
{
public:
    bool CheckAvailable(GameObjectPtr object) final;
    void Execute() final;

protected:
    // The radius one cell on from the current one, kept within bounds.
    virtual float Stepped(const GameObjectPtr& object, float radius, float cell) const = 0;
};
