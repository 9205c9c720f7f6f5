/*
 * Ages an object on each update and removes it once DECAY reaches 1; rain and deep water only
 * change how soon that happens.
 */
#include "controllers/DecayDestroyController.h"

#include "actors/actor/ActorController.h"
#include "actors/actor/ActorVariables.h"
#include "actors/motion/TransformHelpers.h"
#include "ai/terrain/TerrainImpl.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "controllers/animation/AnimationTime.h"
#include "objects/Keywords.h"
#include "parkdata/AppGameObject.h"

void DecayDestroyController::Update(GameObjectPtr object)
{
    if (!object || IsAIGuardActive())
    {
        return;
    }
    float speed = object->GetVariable<float>(DECAYSPEED);
    if (FlagOf(*object, SHIT) && AIWEATHERSYSTEM().precipitation > 0.0f)
    {
        // A speed of 0.01 becomes 1 per game day.
        speed *= 100.0f;
    }
    float& decay = object->GetVariable<float>(DECAY);
    if (FlagOf(*object, SOLUBLE))
    {
        const NiPoint3 at = PointOf(*object, TRANSLATION);
        const float depth = GetWaterDepth(TERRAIN(), at.x, at.y, false);
        // A missing MAXWATERDEPTH counts as 0, so water of any depth above zero is enough.
        if (VariableOr<float>(*object, MAXWATERDEPTH, 0.0f) < depth)
        {
            // Writes through the reference into the object and leaves the removal to the shared
            // check below.
            decay = 1.0f;
        }
    }
    decay += GameDaysPerUpdate(*this) * speed;
    if (decay >= 1.0f)
    {
        decay = 1.0f;
        AppGameObject::RemoveObject(object->id, false, 0, true);
    }
}
