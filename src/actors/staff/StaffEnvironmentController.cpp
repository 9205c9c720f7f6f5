/*
 * Rates how clean the surroundings of an object are and writes the result into the object itself.
 * Initialize reads a weight and a range from the configuration; Update then has the terrain
 * measure the dirt in that range, turns it into a clean share and compares the share with the
 * object's own minimum. The controller keeps only the two settings, so no rating is carried from
 * one update to the next.
 */
#include "actors/staff/StaffEnvironmentController.h"

#include "actors/actor/ActorVariables.h"
#include "actors/actor/ObjectEvaluations.h"
#include "core/ServiceNotice.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/world/AppTerrainLink.h"
#include "park/world/EnvironmentValues.h"

#include <algorithm>

namespace {
// The rating falls from 1 to 0 across this band around MINCLEANNESS.
constexpr float kCleannessRamp = 0.2f;
// A clean share is at most 1 while weight and dirt are not negative, far below this upper end, so
// only the minimum decides the rating.
constexpr float kCleannessHigh = 1000.0f;

// 1 - weight × the dirt in range, not below 0; 0 when the terrain cannot say.
float CleanShare(const GameObjectPtr& object, float weight, float range)
{
    AppTerrainLink* terrain = PARKSERVICES().appTerrain;
    if (!AvailableOrReport(terrain, u"Source\\StaffEnvironmentController", __LINE__, "terrain"))
    {
        return 0.0f;
    }
    EnvironmentValues values;
    values.wantDirt = true;
    if (!terrain->EvaluateEnvironment(object, range, values))
    {
        return 0.0f;
    }
    // With weight 0.5, dirt 0.6 gives 0.7; with weight 1, dirt 3 would give -2 and is held at 0.
    return std::max(1.0f - weight * values.dirt, 0.0f);
}
} // namespace

bool StaffEnvironmentController::Initialize()
{
    bool found = false;
    m_weightCleanness = m_config.HasVariable<float>("weightcleanness")
                            ? m_config.Get<float>("weightcleanness", found, 1.0f)
                            : 1.0f;
    m_rangeCleanness = m_config.HasVariable<float>("rangecleanness")
                           ? m_config.Get<float>("rangecleanness", found, 1.0f)
                           : 1.0f;
    return true;
}

void StaffEnvironmentController::Update(GameObjectPtr object)
{
    float* rating = object ? object->FindVariableQuiet<float>(SATCLEANNESS) : nullptr;
    if (!rating)
    {
        return;
    }
    *rating = 1.0f;
    // The rating is already 1 here, so an object without a minimum leaves fully satisfied.
    const float* minimum = object->FindVariableQuiet<float>(MINCLEANNESS);
    if (!minimum)
    {
        return;
    }
    const float clean = CleanShare(object, m_weightCleanness, m_rangeCleanness);
    *rating = GetRangeWeight(clean, kCleannessRamp, *minimum, kCleannessHigh);
}
