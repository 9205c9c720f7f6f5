#pragma once
// The controller kind "boathome": the dock of a fleet of boats (the home's
// inventory). While home and boat are open a parked boat is put out at the
// dock's gate, one at a time; a boat that is no longer open is parked at the
// gate again once nobody is on board, wherever it is. Cruising, coming back
// and refuelling are the boats' own work.

#include "ai/controllers/AIController.h"

class BoatHomeController : public AIController
{
public:
    void Update(GameObjectPtr home) override;

    // Where boats appear and are parked: the home, or for a catwalk home the
    // jamb of its catwalk fence (its second jamb when the first is a building).
    static GameObjectPtr FindGate(GameObjectPtr home);

private:
    static void Launch(GameObjectPtr gate, GameObjectPtr boat);
    static void Park(GameObjectPtr gate, GameObjectPtr boat);
};
