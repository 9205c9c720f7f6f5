#pragma once
// Widens a staff member's work area by one terrain cell, up to its maximum.

#include "panels/piemenu/GuiPieMenuWorkArea.h"

class GuiPieMenuIncreaseArea final : public GuiPieMenuWorkArea
{
protected:
    float Stepped(const GameObjectPtr& object, float radius, float cell) const override;
};
