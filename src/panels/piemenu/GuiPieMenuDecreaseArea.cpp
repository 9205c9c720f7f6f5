#include "panels/piemenu/GuiPieMenuDecreaseArea.h"

#include <algorithm>

float GuiPieMenuDecreaseArea::Stepped(const GameObjectPtr& /*object*/, float radius,
                                      float cell) const
{
    // A work area is never narrower than five terrain cells.
    return std::max(radius - cell, 5.0f * cell);
}
