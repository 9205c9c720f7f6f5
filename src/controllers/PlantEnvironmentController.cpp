/*
 * Rates a plant's surroundings from scratch at each update and stores the results in the plant's
 * own variables. The four ratings are independent of each other, and each is skipped when its
 * variable is absent. RateSatisfaction has to run last because it multiplies what the others have
 * just written. The flags stored beside the ratings, such as SOFTGROUND, tell on which side of the
 * range the plant suffers.
 */
#include "controllers/PlantEnvironmentController.h"

#include "actors/actor/ActorVariables.h"
#include "actors/actor/ObjectEvaluations.h"
#include "actors/actor/ObjectValues.h"
#include "actors/motion/TransformHelpers.h"
#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "core/ErrorImpl.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/world/AppTerrainLink.h"

#include <cmath>

namespace {
bool IsGroundCell(int32_t cell)
{
    return cell >= 0 && cell < TERRAIN().GetGroundGrid().GetIndexGeometry().GetCount();
}

// The fallback of -1 fails IsGroundCell, so a plant without CELL skips the steps that read its
// ground cell.
int32_t PlantCell(const GameObject& plant)
{
    return VariableOr<GameInt>(plant, CELL, GameInt(-1));
}

// The grid column (x) or row (y) of a world coordinate, as the terrain finds its vertices.
int32_t GridLine(float world, int32_t lines)
{
    const float scale = TERRAIN().GetInverseWorldSize() * static_cast<float>(lines - 1);
    // Rounds to the nearest line. The factor just below 1 pulls exact halves down: a product of
    // 10.5 gives 10, not 11.
    return static_cast<int32_t>(std::floor(world * scale * 0.9999999f + 0.5f));
}

// Whether an open device of the flag's group covers the cell with its influence square.
bool IsWarmedOrCooled(HashKey deviceFlag, int32_t cell)
{
    const IQXGrid2D<int>& grid = TERRAIN().GetGroundGrid().GetIndexGeometry();
    const int32_t width = grid.GetWidth();
    const bool inside = IsGroundCell(cell) && width > 0;
    // Cells are numbered row by row: at width 100, cell 205 is column 5 of row 2.
    const int32_t column = inside ? cell % width : -1;
    const int32_t row = inside ? cell / width : -1;
    const GameObjectManager& objects = GAMEOBJECTMANAGER();
    for (const int32_t id : CELLPARTITIONSYSTEM().GetGroup(static_cast<int32_t>(deviceFlag)))
    {
        const GameObjectPtr device = objects.FindObject(static_cast<uint32_t>(id));
        if (!device || !FlagOf(*device, OPEN))
        {
            continue;
        }
        const float r = VariableOr<float>(*device, INFLUENCERADIUS, 0.0f);
        const NiPoint3 at = PointOf(*device, TRANSLATION);
        // Compares grid lines on both axes, so the area is a square with sides of twice the
        // radius, not a circle, and its edges snap to whole cells.
        if (GridLine(at.x - r, width) <= column && column <= GridLine(at.x + r, width) &&
            GridLine(at.y - r, grid.GetHeight()) <= row &&
            row <= GridLine(at.y + r, grid.GetHeight()))
        {
            return true;
        }
    }
    return false;
}
} // namespace

// Only reports and never refuses the plant. A depth limit without SATWATERDEPTH has no effect, as
// RateWaterDepth returns before reading it.
bool PlantEnvironmentController::AddObject(GameObjectPtr plant)
{
    if (!plant)
    {
        return true;
    }
    const bool hasMax = plant->HasVariable<float>(MAXWATERDEPTH);
    const bool hasMin = plant->HasVariable<float>(MINWATERDEPTH);
    if ((hasMax || hasMin) && !plant->HasVariable<float>(SATWATERDEPTH))
    {
        ERRORLOG().At(u"PlantEnvironmentController", 44).Debug("missing hashkey 'SATWATERDEPTH'");
    }
    if (hasMin && !plant->HasVariable<bool>(LOWWATERDEPTH))
    {
        ERRORLOG().At(u"PlantEnvironmentController", 49).Debug("missing hashkey 'LOWWATERDEPTH'");
    }
    if (!plant->HasVariable<float>(SATISFACTION))
    {
        ERRORLOG().At(u"PlantEnvironmentController", 54).Debug("missing hashkey 'SATISFACTION'");
    }
    return true;
}

void PlantEnvironmentController::Update(GameObjectPtr plant)
{
    if (!plant)
    {
        return;
    }
    RateGround(*plant);
    RateTemperature(*plant);
    RateIrrigation(*plant);
    RateWaterDepth(*plant);
    RateSatisfaction(*plant);
}

void PlantEnvironmentController::RateGround(GameObject& plant)
{
    float* rating = plant.FindVariableQuiet<float>(SATGROUND);
    if (!rating)
    {
        return;
    }
    *rating = 1.0f;
    // Reset together with the rating, so a plant with no ground object under it counts as content
    // and keeps no stale flag.
    StoreIfPresent(plant, SOFTGROUND, false);
    AppTerrainLink* terrain = PARKSERVICES().appTerrain;
    const GameObjectPtr ground = terrain ? terrain->GetCellObject(PlantCell(plant)) : nullptr;
    if (!ground)
    {
        return;
    }
    const int32_t hardness = VariableOr<int32_t>(*ground, HARDNESS, 0);
    const int32_t low = VariableOr<int32_t>(plant, MINGROUNDHARDNESS, -1000);
    *rating = GetRangeWeightInt(hardness, low, VariableOr<int32_t>(plant, MAXGROUNDHARDNESS, 1000));
    // Soft means at most 5 above the lower limit: with a minimum of 20, hardness 25 is soft and 26
    // is not. The sum is made in 64 bits so that a very high limit cannot overflow.
    StoreIfPresent(plant, SOFTGROUND, static_cast<int64_t>(hardness) <= int64_t{low} + 5);
}

void PlantEnvironmentController::RateTemperature(GameObject& plant)
{
    float* rating = plant.FindVariableQuiet<float>(SATTEMPERATURE);
    if (!rating)
    {
        return;
    }
    const float temperature = AIWEATHERSYSTEM().temperature;
    const float low = VariableOr<float>(plant, MINTEMPERATURE, -1000.0f);
    const float high = VariableOr<float>(plant, MAXTEMPERATURE, 1000.0f);
    *rating = GetRangeWeight(temperature, 10.0f, low, high);
    // Counts as cold up to 5 degrees above the lower limit, so with a minimum of 10 a temperature
    // of 15 is still cold. The flag also decides below which kind of device can help.
    const bool cold = low + 5.0f >= temperature;
    StoreIfPresent(plant, LOWTEMPERATURE, cold);
    const int32_t cell = PlantCell(plant);
    // Only a plant that is not cold is affected by the cell's weight: a rating of 0.8 at weight
    // 0.5 drops to 0.4.
    if (*rating < 1.0f && !cold && IsGroundCell(cell))
    {
        *rating *= TERRAIN().GetGroundGrid().Surfaces().GetCell(cell).exteriorWeight;
    }
    // Runs after the weight is applied, so one open device in reach lifts the rating to 1 whatever
    // it was before.
    if (*rating < 1.0f && IsWarmedOrCooled(cold ? HEATRADIATOR : COOLINGUNIT, cell))
    {
        *rating = 1.0f;
    }
}

void PlantEnvironmentController::RateIrrigation(GameObject& plant)
{
    float* rating = plant.FindVariableQuiet<float>(SATIRRIGATION);
    if (!rating)
    {
        return;
    }
    *rating = 1.0f;
    const int32_t cell = PlantCell(plant);
    // Dry ground alone does not lower the rating; it falls as the plant dries out. With
    // dehydration 0.7 on a dry cell it is 0.3, and water in the cell brings it back to 1 at once.
    if (IsGroundCell(cell) &&
        TERRAIN().GetGroundGrid().Surfaces().GetCell(cell).surfaceProperty <= 0.0f)
    {
        *rating = 1.0f - VariableOr<float>(plant, DEHYDRATION, 0.0f);
    }
}

void PlantEnvironmentController::RateWaterDepth(GameObject& plant)
{
    float* rating = plant.FindVariableQuiet<float>(SATWATERDEPTH);
    if (!rating)
    {
        return;
    }
    // The animation is reset to standing first and changed to the water variant only at the end,
    // so a plant whose water has sunk returns to the normal one.
    AnimCode* animation = plant.FindVariableQuiet<AnimCode>(ANIMATION);
    if (animation)
    {
        *animation = ANIM_STAND;
    }
    const NiPoint3 at = PointOf(plant, TRANSLATION);
    const float depth = GetWaterDepth(TERRAIN(), at.x, at.y, FlagOf(plant, OBSTACLE));
    const float low = VariableOr<float>(plant, MINWATERDEPTH, -100000.0f);
    *rating = GetRangeWeight(depth, 0.0f, low, VariableOr<float>(plant, MAXWATERDEPTH, 100000.0f));
    StoreIfPresent(plant, LOWWATERDEPTH, low >= depth);
    // Needs a lower limit above 0. The default of -100000 fails this, so a plant without
    // MINWATERDEPTH keeps the normal stand at any depth.
    if (animation && low > 0.0f && depth >= low)
    {
        *animation = ANIM_WSTAND;
    }
}

void PlantEnvironmentController::RateSatisfaction(GameObject& plant)
{
    float* satisfaction = plant.FindVariableQuiet<float>(SATISFACTION);
    if (!satisfaction)
    {
        return;
    }
    *satisfaction = 1.0f;
    // Ratings of 0.5 or more cost nothing and lower ones are doubled, so there is no jump at the
    // limit. Ratings of 0.4 and 0.25 give 0.8 * 0.5 = 0.4.
    for (const HashKey key : {SATGROUND, SATTEMPERATURE, SATIRRIGATION, SATWATERDEPTH})
    {
        const float* rating = plant.FindVariableQuiet<float>(key);
        if (rating && *rating < 0.5f)
        {
            *satisfaction *= 2.0f * *rating;
        }
    }
    // Comes after the product because a disease overrides even perfect ratings.
    const String* disease = plant.FindVariableQuiet<String>(DISEASE);
    if (disease && !disease->empty())
    {
        *satisfaction = 0.0f;
    }
}
