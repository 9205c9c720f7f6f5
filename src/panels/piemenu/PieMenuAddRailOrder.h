#pragma once
// Build mode runs the pie menu's add-rail order itself once a rail gate with
// a default fence or a catwalk piece is placed: building goes on from the
// object's free rail end.

#include "buildmode/BuildModeServices.h"

class PieMenuAddRailOrder final : public BuildPieMenuLink
{
public:
    void AddRailFrom(uint32_t objectId) override;
};
