#pragma once
// The controller kind "visitorbuildingsound": a building's idle animation,
// and with it its sound, follows how full the building is: stand with at most
// one visitor, idle1 up to a third of its capacity, idle3 from two thirds,
// idle2 between.

#include "ai/controllers/AIController.h"

#include <cstdint>

class VisitorBuildingSoundController : public AIController
{
public:
    void Update(GameObjectPtr object) override;
};

// INTERACTORCOUNT plus the riders of the linked vehicles and of the
// subordinate vehicles waiting at the station (eatenergy or stop).
int32_t CountBuildingOccupants(GameObjectPtr building);
