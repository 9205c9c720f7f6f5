/*
 * Rates how well the park around a visitor suits it and writes the results into the visitor's own
 * variables. Initialize loads weights and ranges, and Update then runs four ratings in turn: ride
 * variety, animals, surroundings and temperature. Sums of animals, decoration, dirt and plants
 * come from the terrain service; temperature combines the weather with ground, water, climate
 * units and carried items. Ratings are written through StoreRating, so a visitor lacking a
 * variable is not given it, and an unchanged value raises no change mark.
 */
#include "actors/visitor/VisitorEnvironmentController.h"

#include "actors/actor/ActorVariables.h"
#include "actors/actor/ObjectEvaluations.h"
#include "actors/motion/TransformHelpers.h"
#include "actors/visitor/VisitorSatisfaction.h"
#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "objects/DataRef.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/economy/InventoryLink.h"
#include "park/world/AppTerrainLink.h"

#include <algorithm>
#include <cmath>

namespace {
// Caps the weighted decoration and plant sums and is also the upper end of their accepted range,
// so a very rich surrounding cannot overshoot that range.
constexpr float kSumLimit = 1000.0f;
constexpr float kSumRamp = 0.2f;
constexpr float kTemperatureRamp = 10.0f;
constexpr float kColdMargin = 5.0f;

void ReadSetting(DataRef& config, const char* key, float& value)
{
    // A missing key leaves the value as it is, which keeps the default from Settings.
    if (config.HasVariable<float>(key))
    {
        bool found = false;
        value = config.Get<float>(key, found, value);
    }
}

// Writes a rating the visitor has, marking it changed when it differs.
void StoreRating(GameObject& visitor, HashKey key, float value)
{
    if (float* stored = visitor.FindVariableQuiet<float>(key); stored && *stored != value)
    {
        *stored = value;
        visitor.SetChanged<float>(key);
    }
}

// The share is not capped: 3 entries of a minimum of 4 give 0.75, and 6 give 1.5. The minimum must
// not be 0, which both callers rule out; a missing list counts as empty.
float CountShare(const GameObject& visitor, HashKey list, uint32_t minimum)
{
    const auto* entries = visitor.FindVariableQuiet<STDvector<String>>(list);
    return static_cast<float>(entries ? entries->size() : 0) / static_cast<float>(minimum);
}

// The terrain's sums around the visitor; false when it cannot evaluate.
bool SumAround(const GameObjectPtr& visitor, float radius, EnvironmentValues& values)
{
    AppTerrainLink* terrain = PARKSERVICES().appTerrain;
    return terrain && terrain->EvaluateEnvironment(visitor, radius, values);
}

// A grid coordinate of a world coordinate on the terrain's vertex grid.
int32_t TerrainCellCoordinate(float world)
{
    TerrainImpl& terrain = TERRAIN();
    const float size = terrain.GetWorldSize();
    // Written as a negation so that a NaN size is rejected along with zero and negative ones.
    if (!(size > 0.0f))
    {
        return -1;
    }
    // Maps the world's width onto the vertex indices, a hair below full scale. With a size of 1000
    // and 101 vertices per side, coordinate 500 becomes just under 50, and the rounding below
    // gives 50.
    const float scale = 0.9999999f * static_cast<float>(terrain.GetVerticesPerSide() - 1) / size;
    const float cell = std::floor(world * scale + 0.5f);
    // The clamp comes before the cast because converting a float beyond the integer's range is
    // undefined; non-finite results become -1.
    return std::isfinite(cell) ? static_cast<int32_t>(std::clamp(cell, -1e9f, 1e9f)) : -1;
}

// An open heat radiator (cold) or cooling unit whose influence covers the visitor's cell.
bool IsInClimateUnitRange(const GameObject& visitor, bool cold)
{
    const int32_t side = TERRAIN().GetVerticesPerSide();
    const int32_t cell = VariableOr<GameInt>(visitor, CELL, GameInt(-1));
    // Also protects the modulo and division below from a zero side.
    if (side <= 0 || cell < 0)
    {
        return false;
    }
    // The cell index runs row by row: with 100 vertices per side, cell 250 is column 50 in row 2.
    const int32_t column = cell % side;
    const int32_t row = cell / side;
    const HashKey kind = cold ? HEATRADIATOR : COOLINGUNIT;
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    for (const int32_t id : CELLPARTITIONSYSTEM().GetGroup(static_cast<int32_t>(kind)))
    {
        const GameObjectPtr unit = manager.FindObject(static_cast<uint32_t>(id));
        // Closed units and ids that no longer resolve give no relief.
        if (!unit || !unit->GetFlag(OPEN))
        {
            continue;
        }
        const NiPoint3 at = PointOf(*unit, TRANSLATION);
        const float radius = VariableOr<float>(*unit, INFLUENCERADIUS, 0.0f);
        // The covered area is a square of cells around the unit, not a circle, so its corners
        // reach beyond the radius. The edge cells count, and with radius 0 just the unit's own
        // cell is left.
        if (column >= TerrainCellCoordinate(at.x - radius) &&
            column <= TerrainCellCoordinate(at.x + radius) &&
            row >= TerrainCellCoordinate(at.y - radius) &&
            row <= TerrainCellCoordinate(at.y + radius))
        {
            return true;
        }
    }
    return false;
}

float SurfaceValueAt(int32_t cell)
{
    const Grid<SurfaceData>& surfaces = TERRAIN().GetGroundGrid().Surfaces();
    // A cell outside the grid adds nothing to the rating; this includes the -1 of a visitor
    // without a CELL variable.
    if (cell < 0 || cell >= static_cast<int32_t>(surfaces.GetSize()))
    {
        return 0.0f;
    }
    return surfaces.GetCell(cell).surfaceValue;
}

float WaterRelief(const GameObject& visitor)
{
    const NiPoint3 at = PointOf(visitor, TRANSLATION);
    const float depth = GetWaterDepth(TERRAIN(), at.x, at.y, FlagOf(visitor, OBSTACLE));
    const float height = PointOf(visitor, DIMENSION).z;
    // Standing in water up to half its height gives a visitor 0.25, and up to its full height 0.5.
    // Testing the height also prevents a division by zero.
    return depth > 0.0f && height > 0.0f ? depth / (2.0f * height) : 0.0f;
}

bool CarriesItemWith(const GameObject& visitor, HashKey flag)
{
    const InventoryLink* inventory = PARKSERVICES().inventory;
    return inventory && inventory->FindItemWithFlag(visitor.id, flag) != 0;
}
} // namespace

bool VisitorEnvironmentController::Initialize()
{
    // Starts from the defaults, so a repeated call does not keep values from an earlier
    // configuration.
    m_settings = Settings();
    ReadSetting(m_config, "weightcleanness", m_settings.weightCleanness);
    ReadSetting(m_config, "weightanimalworld", m_settings.weightAnimalWorld);
    ReadSetting(m_config, "weightdecoration", m_settings.weightDecoration);
    ReadSetting(m_config, "weightplants", m_settings.weightPlants);
    ReadSetting(m_config, "rangecleanness", m_settings.rangeCleanness);
    ReadSetting(m_config, "rangeanimalworld", m_settings.rangeAnimalWorld);
    ReadSetting(m_config, "rangedecoration", m_settings.rangeDecoration);
    ReadSetting(m_config, "rangeplants", m_settings.rangePlants);
    return true;
}

void VisitorEnvironmentController::Update(GameObjectPtr visitor)
{
    if (!visitor)
    {
        return;
    }
    RateRideVariety(visitor);
    RateAnimalWorld(visitor);
    RateSurroundings(visitor);
    RateTemperature(*visitor);
}

void VisitorEnvironmentController::RateRideVariety(const GameObjectPtr& visitor)
{
    GameObject& self = *visitor;
    if (!self.HasVariable<float>(SATDIVERSITYRIDE))
    {
        return;
    }
    // A visitor without a minimum, or with a minimum of 0, is fully content with the variety.
    float rating = 1.0f;
    const uint32_t minimum = VariableOr<uint32_t>(self, MINNUMUSEDRIDES, 0);
    if (minimum != 0)
    {
        // The demand grows with the visit: at progress 0.5, one ride used of four required gives 1
        // - 0.5 + 0.25 = 0.75. The cap keeps early or eager visitors at 1.
        rating = std::min(1.0f, 1.0f - GetMaxVisitProgress(visitor) +
                                    CountShare(self, USEDRIDELIST, minimum));
    }
    StoreRating(self, SATDIVERSITYRIDE, rating);
}

void VisitorEnvironmentController::RateAnimalWorld(const GameObjectPtr& visitor) const
{
    GameObject& self = *visitor;
    const uint32_t* minimum = self.FindVariableQuiet<uint32_t>(MINNUMWATCHEDSPECIES);
    // Without a minimum variable neither animal rating is touched, whereas a minimum of 0 rates
    // the diversity as 1.
    if (!self.HasVariable<float>(SATANIMALDIVERSITY) || !minimum)
    {
        return;
    }
    float diversity = 1.0f;
    if (*minimum != 0)
    {
        diversity = std::min(1.0f, 1.0f - GetMaxVisitProgress(visitor) +
                                       CountShare(self, WATCHEDSPECIESLIST, *minimum));
    }
    StoreRating(self, SATANIMALDIVERSITY, diversity);
    if (!self.HasVariable<float>(ANIMALWORLD))
    {
        return;
    }
    // Stays at 1 when the terrain cannot evaluate, so the final rating then rests on diversity
    // alone.
    float world = 1.0f;
    EnvironmentValues sums;
    sums.wantAnimals = true;
    if (SumAround(visitor, m_settings.rangeAnimalWorld, sums))
    {
        world = std::min(1.0f, m_settings.weightAnimalWorld * sums.animals);
    }
    // The product asks for both: animals nearby worth 0.8 and a diversity of 0.5 give 0.4.
    StoreRating(self, ANIMALWORLD, world * diversity);
}

void VisitorEnvironmentController::RateSurroundings(const GameObjectPtr& visitor) const
{
    GameObject& self = *visitor;
    // One row per rating, so that the loop below treats all three alike. The member pointer names
    // the request flag for the sum that the row's value function reads; the two must match.
    struct Surrounding
    {
        HashKey rating;
        HashKey minimum;
        float range;
        // The weighted value from the sums; failed says the sums are missing.
        float (*value)(const EnvironmentValues& sums, float weight, bool failed);
        float weight;
        bool EnvironmentValues::*want;
    };
    const Surrounding surroundings[] = {
        {SATDECORATION, MINDECORATION, m_settings.rangeDecoration,
         [](const EnvironmentValues& sums, float weight, bool failed) {
             return failed ? 0.0f : std::min(kSumLimit, weight * sums.decoration);
         },
         m_settings.weightDecoration, &EnvironmentValues::wantDecoration},
        {SATCLEANNESS, MINCLEANNESS, m_settings.rangeCleanness,
         [](const EnvironmentValues& sums, float weight, bool failed) {
             // Cleanness counts down from 1, unlike the other two sums: with weight 0.1, a dirt
             // sum of 3 gives 0.7, and 10 or more gives 0. A failed evaluation counts as 0 too.
             return failed ? 0.0f : std::max(0.0f, 1.0f - weight * sums.dirt);
         },
         m_settings.weightCleanness, &EnvironmentValues::wantDirt},
        {SATPLANTS, MINPLANTS, m_settings.rangePlants,
         [](const EnvironmentValues& sums, float weight, bool failed) {
             return failed ? 0.0f : std::min(kSumLimit, weight * sums.plants);
         },
         m_settings.weightPlants, &EnvironmentValues::wantPlants},
    };
    for (const Surrounding& surrounding : surroundings)
    {
        if (!self.HasVariable<float>(surrounding.rating))
        {
            continue;
        }
        // Kept when the visitor has no minimum for this surrounding, which also spares the terrain
        // evaluation.
        float rating = 1.0f;
        if (const float* minimum = self.FindVariableQuiet<float>(surrounding.minimum))
        {
            EnvironmentValues sums;
            // Requests just the one sum this row needs.
            sums.*surrounding.want = true;
            const bool failed = !SumAround(visitor, surrounding.range, sums);
            // The weighted value is judged against the range from the visitor's minimum to
            // kSumLimit.
            rating = GetRangeWeight(surrounding.value(sums, surrounding.weight, failed), kSumRamp,
                                    *minimum, kSumLimit);
        }
        StoreRating(self, surrounding.rating, rating);
    }
}

void VisitorEnvironmentController::RateTemperature(GameObject& visitor)
{
    if (!visitor.HasVariable<float>(SATTEMPERATURE))
    {
        return;
    }
    const float t = AIWEATHERSYSTEM().temperature;
    // The wide defaults leave a visitor without its own limits practically unrestricted.
    const float low = VariableOr<float>(visitor, MINTEMPERATURE, -1000.0f);
    const float high = VariableOr<float>(visitor, MAXTEMPERATURE, 1000.0f);
    // Cold begins 5 degrees above the lower limit: with a minimum of 10 a visitor counts as cold
    // at 15 and below. The flag therefore also covers temperatures inside the accepted range.
    const bool cold = low + kColdMargin >= t;
    float rating = GetRangeWeight(t, kTemperatureRamp, low, high);
    // Ground and water help against heat only. Each step adds to the rating, is capped at 1 and is
    // skipped once the rating is full.
    if (rating < 1.0f && !cold)
    {
        rating = std::min(1.0f, rating + SurfaceValueAt(VariableOr<GameInt>(visitor, CELL, -1)));
    }
    if (rating < 1.0f && !cold)
    {
        rating = std::min(1.0f, rating + WaterRelief(visitor));
    }
    // A climate unit or a suitable carried item lifts the rating to 1 outright, against cold as
    // well as heat. Testing the rating first avoids the search through the units when nothing is
    // lacking.
    if (rating < 1.0f &&
        (IsInClimateUnitRange(visitor, cold) || CarriesItemWith(visitor, cold ? WARMING : COOLING)))
    {
        rating = 1.0f;
    }
    StoreRating(visitor, SATTEMPERATURE, rating);
    // Stored even when the rating is full, so a visitor warmed by a radiator is still marked as
    // being in the cold.
    if (bool* stored = visitor.FindVariableQuiet<bool>(LOWTEMPERATURE); stored && *stored != cold)
    {
        *stored = cold;
        visitor.SetChanged<bool>(LOWTEMPERATURE);
    }
}
