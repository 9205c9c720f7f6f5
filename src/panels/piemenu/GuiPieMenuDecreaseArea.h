#pragma once
// Narrows a staff member's work area by one terrain cell, not below five.

#include "panels/piemenu/GuiPieMenuWorkArea.h"

class GuiPieMenuDecreaseArea final : public GuiPieMenuWorkArea
{
protected:
    float Stepped(const GameObjectPtr& object, float radius, float cell) const override;
};
