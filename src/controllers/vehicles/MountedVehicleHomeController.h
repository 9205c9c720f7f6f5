#pragma once
// The controller kind "mountedvehiclehome": rides whose vehicles hang on
// nodes of the ride's own model. The ride pauses at its station, then turns
// for its laps; a sequenced ride brings its vehicles to the station one after
// another instead. The vehicles' animations follow the ride's phase, and their
// ride speed is measured from the movement of their nodes.

#include "ai/controllers/AIController.h"

#include <cstdint>
#include <vector>

class MountedVehicleHomeController : public AIController
{
public:
    void Update(GameObjectPtr ride) override;

    using Vehicles = std::vector<uint32_t>;
    // The ride time of one update, ramped up and down over the phase when the
    // ride has CURRENTSPEED.
    float RideTimeStep(GameObject& ride, float speed, float up, float down) const;
    static void SetRideAnimation(GameObjectPtr ride, AnimCode phase, const Vehicles& vehicles);
    static bool AnyRideVehicleOccupied(const Vehicles& vehicles);
    static void TrackRideVehicleMotion(GameObjectPtr ride, const Vehicles& vehicles);
    // The ride's subordinates whose VEHICLE is true, ascending.
    static Vehicles CollectRideVehicles(GameObjectPtr ride);

private:
    void Pause(GameObjectPtr ride, const Vehicles& vehicles) const;
    void Turn(GameObject& ride, const Vehicles& vehicles, GameObjectPtr handle) const;
    void Drive(GameObject& ride, const Vehicles& vehicles, GameObjectPtr handle) const;
};
