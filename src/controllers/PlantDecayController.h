#pragma once
// The controller kind "plantdecay": a plant draws water from the ground cells
// under and around it, dries out or is watered again, withers or recovers,
// grows blossoms that ripen into their successors (fruit) or wither away, and
// shows its most pressing problem as its indication. The ratings it acts on
// come from the plant environment controller.

#include "ai/controllers/AIController.h"
#include "core/Strings.h"

#include <cstdint>

class PlantDecayController : public AIController
{
public:
    // Reads "regenerationspeed", "scaleneedwater", "hydrationspeed" and
    // "dehydrationspeed" (0 when missing or negative).
    bool Initialize() override;
    void Update(GameObjectPtr plant) override;

    // With limit 0 the first problem becomes the plant's indication; with a
    // limit above 0 up to that many problems are posted as the plant's local
    // messages ("happy" when there is none).
    static void ReportPlantProblems(GameObjectPtr plant, uint32_t limit);
    // Creates the part at the plant and hangs it on the plant; false when
    // either fails, and a part that does not hang on the plant is removed again.
    static bool CreatePlantPart(GameObjectPtr plant, const WString& record, const WString& folder);
    // A part of the plant's first EMITTERTARGET; false without one.
    static bool GrowBlossom(GameObjectPtr plant);

    struct Settings
    {
        float regenerationSpeed = 0.0f;
        float scaleNeedWater = 0.0f;
        float hydrationSpeed = 0.0f;
        float dehydrationSpeed = 0.0f;
    };
    const Settings& GetSettings() const { return m_settings; }
    void SetSettings(const Settings& settings) { m_settings = settings; }

private:
    // The step lengths of one update.
    struct Step
    {
        float days;
        float seconds;
    };

    void ConsumeWater(GameObject& plant, const Step& step) const;
    void UpdateDehydration(GameObject& plant, const Step& step) const;
    void UpdatePlantDecay(GameObject& plant, const Step& step) const;
    void UpdateFruitAndBlossom(GameObjectPtr plant, const Step& step) const;
    // Lowers the decay value, at most to the floor the plant's dung allows,
    // and uses up the plant's dung for what was regained.
    void Regenerate(GameObject& plant, float& decay, bool boost, const Step& step) const;

    Settings m_settings;
};
