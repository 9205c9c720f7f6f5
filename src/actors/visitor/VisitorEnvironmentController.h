#pragma once
// The controller kind "visitorenvironment": rates what a visitor has seen and
// has around it (ride and animal variety, the animal world, decoration,
// cleanness, plants and the temperature) into its SAT... variables, each
// reset to 1 and lowered by what the checks find. A visitor without a rating
// variable keeps it untouched.

#include "ai/controllers/AIController.h"
#include "objects/GameObjectPtr.h"

class VisitorEnvironmentController : public AIController
{
public:
    struct Settings
    {
        float weightCleanness = 1.0f;
        float weightAnimalWorld = 1.0f;
        float weightDecoration = 1.0f;
        float weightPlants = 1.0f;
        float rangeCleanness = 1.0f;
        float rangeAnimalWorld = 1.0f;
        float rangeDecoration = 1.0f;
        float rangePlants = 1.0f;
    };

    // Reads the eight weights and ranges; always true.
    bool Initialize() override;
    void Update(GameObjectPtr visitor) override;

    const Settings& GetSettings() const { return m_settings; }

private:
    static void RateRideVariety(const GameObjectPtr& visitor);
    void RateAnimalWorld(const GameObjectPtr& visitor) const;
    void RateSurroundings(const GameObjectPtr& visitor) const;
    static void RateTemperature(GameObject& visitor);

    Settings m_settings;
};
