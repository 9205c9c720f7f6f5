#pragma once
// Starts a rail at the free rail end of a rail, catwalk or fenced building.

#include "panels/command/GuiCommandItem.h"

class GuiPieMenuAddRail final : public GuiCommandItem
{
public:
    bool CheckAvailable(GameObjectPtr object) override;
    // Where a rail from the object starts; none when it has no free rail end.
    static GameObjectPtr FindRailAnchor(const GameObjectPtr& object);
    void Execute() override;
    // The order on the object, when it applies: building continues from its anchor's front.
    static void AddRailFrom(const GameObjectPtr& object);
};
