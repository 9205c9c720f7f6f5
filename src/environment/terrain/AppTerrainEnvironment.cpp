/*
 * Measures the surroundings of an object: terrain roughness, plants, animals, decoration, dirt and
 * the share of free cells. EvaluateEnvironment collects the cells of a box around the object's
 * position, then fills the result fields whose want flags are set in the same structure. Roughness
 * works on the height grid alone, while the other figures come from the object ids that the cell
 * partition system files under each cell. Nothing is kept between calls.
 */
#include "environment/terrain/AppTerrain.h"

#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/variables/HashKeyCache.h"
#include "park/ParkServices.h"
#include "park/economy/ObjectRatingLink.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
// An object without an OPEN variable counts as open, so scenery that cannot be closed still takes
// part in the ratings.
bool IsOpenObject(const GameObject& object)
{
    return !object.HasVariable<bool>(OPEN) || object.GetFlag(OPEN);
}

// A missing variable reads as 0, so an object without DECAY is treated as undecayed.
float FloatOf(const GameObject& object, HashKey key)
{
    const float* value = object.FindVariableQuiet<float>(key);
    return value ? *value : 0.0f;
}

// Sum of |height - first dry height| over the dry 4-neighbours of the
// cells, scaled by the count of every neighbour on the grid; none without
// any neighbour.
std::optional<float> Roughness(const std::vector<int32_t>& cells, float radius)
{
    TerrainImpl& terrain = TERRAIN();
    const int32_t n = terrain.GetVerticesPerSide();
    const Grid<float>& heights = terrain.GetGroundGrid().Heights();
    // Set by the first dry neighbour met, so the order of the cells decides which height the
    // others are compared with.
    std::optional<float> reference;
    float sum = 0.0f;
    uint32_t count = 0;
    constexpr int32_t kSteps[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    for (const int32_t cell : cells)
    {
        const int32_t column = cell % n;
        const int32_t row = cell / n;
        for (const auto& step : kSteps)
        {
            const int32_t x = column + step[0];
            const int32_t y = row + step[1];
            if (x < 0 || y < 0 || x >= n || y >= n)
            {
                continue;
            }
            // Counted before the dry test: neighbours under water add no height difference but
            // still lower the average.
            ++count;
            const int32_t neighbour = x + y * n;
            if (!terrain.IsCellDry(neighbour))
            {
                continue;
            }
            const float height = heights.GetCell(neighbour);
            if (!reference)
            {
                reference = height;
            }
            else
            {
                sum += std::fabs(*reference - height);
            }
        }
    }
    if (count == 0)
    {
        return std::nullopt;
    }
    // With radius 10, a sum of 4 and 40 neighbours this gives 10 * 0.25 * 4 / 40 = 0.25; steeper
    // ground is capped at 1.
    return std::min(1.0f, radius * 0.25f * sum / static_cast<float>(count));
}
} // namespace

// On a false return the result fields still hold what the caller put there, because they are
// cleared only after the cells are found.
bool AppTerrain::EvaluateEnvironment(GameObjectPtr object, float radius, EnvironmentValues& values)
{
    if (!object)
    {
        return false;
    }
    const NiPoint3* translation = object->FindVariableQuiet<NiPoint3>(TRANSLATION);
    // Copied by value, since the pointer leads into the object whose handle is given up next.
    const NiPoint3 centre = translation ? *translation : NiPoint3(0.0f, 0.0f, 0.0f);
    object.Release();
    std::vector<int32_t> cells;
    if (!TERRAIN().GetCellsInBox(radius, radius, centre.x, centre.y, cells))
    {
        return false;
    }
    values.plants = values.animals = values.decoration = 0.0f;
    values.roughness = values.dirt = values.freeShare = 0.0f;
    if (values.wantRoughness)
    {
        if (const std::optional<float> roughness = Roughness(cells, radius))
        {
            values.roughness = *roughness;
        }
    }
    if (!values.wantPlants && !values.wantAnimals && !values.wantDecoration && !values.wantDirt &&
        !values.wantFreeShare)
    {
        return true;
    }

    const ObjectRatingLink* rating = PARKSERVICES().rating;
    const auto attractiveness = [rating](const GameObject& other) {
        return rating ? rating->GetAttractiveness(other) : 0.0f;
    };
    const HashKey dung = HashKeyCache::LookupOrAdd("dung");
    uint32_t occupied = 0;
    for (const int32_t cell : cells)
    {
        const CellIdSet& ids = CELLPARTITIONSYSTEM().GetObjectIds(cell);
        if (ids.empty())
        {
            continue;
        }
        // Counted before the open test below, so a cell that holds just a closed object is not
        // free.
        ++occupied;
        // An object filed under several cells is added once for each of them, and the object being
        // evaluated is not left out.
        for (const int32_t id : ids)
        {
            const GameObjectPtr other = GAMEOBJECTMANAGER().FindObject(static_cast<uint32_t>(id));
            if (!other || !IsOpenObject(*other))
            {
                continue;
            }
            const NiPoint3* dimension = other->FindVariableQuiet<NiPoint3>(DIMENSION);
            // Sides of 50 and 50 give 50 * 0.0004 * 50 = 1; an object without DIMENSION weighs
            // nothing for plants and decoration.
            const float area = dimension ? dimension->x * 0.0004f * dimension->y : 0.0f;
            const bool groundFixed = other->GetFlag(GROUNDFIXED);
            if (values.wantAnimals && other->GetFlag(ANIMAL) &&
                other->HasVariableKey(ATTRACTIVENESS))
            {
                values.animals += attractiveness(*other);
            }
            if (values.wantPlants && other->GetFlag(PLANT) && groundFixed)
            {
                const float value = attractiveness(*other);
                // A plant with any decay at all counts against the total with its full value.
                values.plants += (FloatOf(*other, DECAY) > 0.0f ? -value : value) * area;
            }
            if (values.wantDecoration && other->GetFlag(DECORATION) && groundFixed)
            {
                values.decoration += attractiveness(*other) * area;
            }
            if (values.wantDirt)
            {
                // Tested before WASTE, so an object with both flags adds its dung share only:
                // decay 0.25 and dung 2 add 1.5.
                if (other->GetFlag(SHIT))
                {
                    values.dirt += (1.0f - FloatOf(*other, DECAY)) * FloatOf(*other, dung);
                }
                else if (other->GetFlag(WASTE))
                {
                    values.dirt += 1.0f;
                }
            }
        }
    }
    if (values.wantFreeShare)
    {
        // With 25 cells of which 5 are occupied the share is 20 / 25 = 0.8.
        values.freeShare =
            static_cast<float>(cells.size() - occupied) / static_cast<float>(cells.size());
    }
    return true;
}
