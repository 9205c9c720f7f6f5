#pragma once
// The controller kind "railai": small trains that leave their station, run
// along their track at a cruising speed, keep their distance from the vehicle
// ahead, start the trigger objects beside the track, stop at the next station
// and wait there, charging energy, until the way ahead is free. Everything
// per vehicle lives in its variables (MOVESTATE, MOVETRANSLATION x the speed).

#include "ai/controllers/AIController.h"

class RailAIController : public AIController
{
public:
    // Places the contact points, and updates a parked vehicle once.
    bool AddObject(GameObjectPtr vehicle) override;
    void Update(GameObjectPtr vehicle) override;

protected:
    // A parked vehicle charges while its energy is low and departs when
    // charged and the way ahead is free.
    void WaitAtHome(GameObjectPtr vehicle);
    // Plays the wanted animation's sound and lets the riders follow.
    static void FinishVehicleUpdate(GameObjectPtr vehicle);
    // The seconds since the vehicle's last update.
    float StepTime() const;
};
