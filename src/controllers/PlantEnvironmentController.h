#pragma once
// The controller kind "plantenvironment": rates how well a plant's
// surroundings suit it (ground hardness, temperature with the help of heat
// radiators and cooling units, the watering of its cell, the depth of the
// water it stands in) and from these its SATISFACTION. A plant opts into each
// rating by carrying the rating's variable.

#include "ai/controllers/AIController.h"

class PlantEnvironmentController : public AIController
{
public:
    // Reports missing rating variables to the debug log; always true.
    bool AddObject(GameObjectPtr plant) override;
    void Update(GameObjectPtr plant) override;

    static void RateGround(GameObject& plant);
    static void RateTemperature(GameObject& plant);
    static void RateIrrigation(GameObject& plant);
    static void RateWaterDepth(GameObject& plant);
    static void RateSatisfaction(GameObject& plant);
};
