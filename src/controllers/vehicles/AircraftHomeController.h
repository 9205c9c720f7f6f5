#pragma once
// The controller kind "aircrafthome": the home building of an aircraft ride
// puts its stored aircraft on the pad one at a time while ride and aircraft
// are open, records the highest speeds its flying aircraft reach, and takes
// empty aircraft out of the world when the ride or the aircraft closes.

#include "ai/controllers/AIController.h"

class AircraftHomeController : public AIController
{
public:
    void Update(GameObjectPtr home) override;

private:
    static void Launch(GameObjectPtr home, GameObjectPtr aircraft);
    static void Store(GameObjectPtr home, GameObjectPtr aircraft);
};
