#pragma once
// What makes one generated level: the size of its ground, a height field of
// round hills and hollows on a flat meadow, the way strips laid on it, its
// flower beds, the objects placed on it, where the master camera looks from,
// and the credits a park starts with. Ground under the meadow's height is
// sand (the shores and beds of the water); the water's surface lies at
// height 0. Lengths are in metres; the level writer turns them into world
// units.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace gameassets {

struct Placement
{
    const char* folder;
    const char* record;
    float x;
    float y;
    float heading;
    // "folder/record" of the placement whose object becomes this one's
    // first linked object (a staff member's post, a building's door); none
    // when null.
    const char* linked = nullptr;
};

// A round rise of the ground (a hollow when the height is negative): full
// height at the centre, easing to nothing at the radius, in grid points.
struct Hill
{
    float column;
    float row;
    float radius;
    float height;
};

// A rectangle of way (or bed) cells, first and last grid points included.
struct WayStrip
{
    int32_t firstColumn;
    int32_t firstRow;
    int32_t lastColumn;
    int32_t lastRow;
};

struct LevelDescription
{
    static constexpr int32_t kCellsPerTileSide = 17;
    static constexpr float kCellSize = 2.0f;
    static constexpr float kMeadowHeight = 1.0f;
    static constexpr float kWaterLevel = 0.0f;
    // The ground's water (1 soaked): the meadow's, and the flower beds' dry sand.
    static constexpr float kMeadowIrrigation = 0.5f;
    static constexpr float kBedIrrigation = 0.0f;
    // The ground surfaces the levels use, by their place in the level's table.
    enum Surface : int32_t
    {
        kGrass = 0,
        kSand = 1,
        kWay = 2
    };

    // The base name of the level file and of its level shot.
    std::string name;
    int32_t tiles = 2;
    std::vector<Hill> hills;
    std::vector<WayStrip> ways;
    // Flower beds: dry sand, so the plants in them need the gardener.
    std::vector<WayStrip> beds;
    std::vector<Placement> placements;
    // The point the master camera looks at, in metres.
    float cameraX = 0.0f;
    float cameraY = 0.0f;
    int64_t startCredits = 50000;
    // Whether the park railway, the coaster, the boat house and the balloon
    // field stand in it.
    bool rides = false;

    int32_t Side() const { return (kCellsPerTileSide - 1) * tiles + 1; }
    float WorldSize() const { return static_cast<float>(Side() - 1) * kCellSize; }

    // The ground height of grid point (column, row) in metres.
    float GroundHeight(float column, float row) const
    {
        float height = kMeadowHeight;
        for (const Hill& hill : hills)
        {
            const float distance = std::hypot(column - hill.column, row - hill.row);
            if (distance < hill.radius)
            {
                height += hill.height * 0.5f *
                          (1.0f + std::cos(std::numbers::pi_v<float> * distance / hill.radius));
            }
        }
        return height;
    }

    // The ground height under a world point.
    float GroundHeightAt(float x, float y) const
    {
        return GroundHeight(x / kCellSize, y / kCellSize);
    }

    bool IsWay(int32_t column, int32_t row) const { return IsIn(ways, column, row); }
    bool IsBed(int32_t column, int32_t row) const { return IsIn(beds, column, row); }

    Surface SurfaceAt(int32_t column, int32_t row) const
    {
        if (IsWay(column, row))
        {
            return kWay;
        }
        if (IsBed(column, row))
        {
            return kSand;
        }
        return GroundHeight(static_cast<float>(column), static_cast<float>(row)) <
                       kMeadowHeight - 0.05f
                   ? kSand
                   : kGrass;
    }

    float IrrigationAt(int32_t column, int32_t row) const
    {
        return IsBed(column, row) && !IsWay(column, row) ? kBedIrrigation : kMeadowIrrigation;
    }

private:
    static bool IsIn(const std::vector<WayStrip>& strips, int32_t column, int32_t row)
    {
        return std::any_of(strips.begin(), strips.end(), [column, row](const WayStrip& strip) {
            return column >= strip.firstColumn && column <= strip.lastColumn &&
                   row >= strip.firstRow && row <= strip.lastRow;
        });
    }
};

} // namespace gameassets
