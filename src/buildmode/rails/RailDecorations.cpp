/*
 * Spreads copies of one decoration record along a track at an even spacing, reusing the objects an
 * earlier call left in the list. The track's points are turned into running ground distances, each
 * position is looked up in them, and positions too near the ground or thinned out high above it
 * are dropped. Missing objects are created at the list's end and surplus ones are destroyed last,
 * so a repeated call with a changed track mostly moves what is already there.
 */
#include "buildmode/rails/RailDecorations.h"

#include "core/ErrorImpl.h"
#include "engine/main/math/MathHelpers.h"
#include "objects/Config.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/ui/GraphicSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr char kDecorationSource[] = "RailBuildController";
// No decoration stands on a track lower than this above the ground.
constexpr float kDecorationMinClearance = 10.0f;

float DecorationPlanarDistance(const NiPoint3& a, const NiPoint3& b)
{
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

// The count of positions on the track, kept within the 16 bits the preview counts in.
uint32_t DecorationCount(float trackLength, float spacing)
{
    // Rounds down: a length of 1000 at a spacing of 300 gives 3. The negated test below also turns
    // a NaN into 0, and the cap keeps the cast within range.
    const float count = trackLength / spacing;
    if (!(count > 0.0f))
    {
        return 0;
    }
    return uint32_t(std::min(count, float(std::numeric_limits<uint16_t>::max())));
}

struct DecorationSpot
{
    NiPoint3 point;
    float heading = 0.0f;
    int32_t part = 0;
};

// Finds the point at distance w along the track, given at least two points and their running
// distances. With reached at 0, 100 and 250, a w of 160 lies in part 1 at f = 60 / 150 = 0.4. A w
// beyond the last point extends the last part in a straight line, as f has no upper limit.
DecorationSpot DecorationAt(const std::vector<NiPoint3>& points, const std::vector<float>& reached,
                            float w, const NiPoint3& offset)
{
    size_t i = 0;
    while (i + 2 < points.size() && reached[i + 1] <= w)
    {
        ++i;
    }
    const float length = reached[i + 1] - reached[i];
    // Two points above each other have no planar length; the test avoids a division by zero.
    const float f = length > 0.0f ? std::max(0.0f, (w - reached[i]) / length) : 0.0f;
    DecorationSpot spot;
    spot.point = points[i] + (points[i + 1] - points[i]) * f;
    spot.heading = AngleBetweenPoints2D(points[i + 1], points[i]);
    spot.part = int32_t(i);
    NiPoint3 moved;
    // The offset turns with the part's heading, so it keeps its side of the track through curves.
    RotateOffsetAboutZ(spot.point, moved, spot.heading, offset);
    spot.point = moved;
    return spot;
}

} // namespace

void DestroyRailDecorations(std::vector<RailDecoration>& list, size_t keep)
{
    GraphicSystem* graphics = PARKSERVICES().graphics;
    // Removes from the back, so the first keep entries hold their indexes, on which their reuse
    // depends.
    while (list.size() > keep)
    {
        const uint32_t id = list.back().id;
        if (graphics)
        {
            graphics->RemoveObject(id);
        }
        GAMEOBJECTMANAGER().RemoveObject(id);
        list.pop_back();
    }
}

void PlaceRailDecorations(const std::vector<NiPoint3>& points, std::vector<RailDecoration>& list,
                          float trackLength, const RailDecorationRules& rules,
                          const RailGroundHeight& ground)
{
    const std::u16string_view path(rules.recordPath);
    const size_t split = path.rfind(u'\\');
    // The path needs a folder and a record, split at the last backslash. These early returns leave
    // the list as it is, unlike a bad spacing, which empties it.
    if (path.empty() || split == std::u16string_view::npos || points.size() < 2)
    {
        return;
    }
    const WString folder(path.substr(0, split));
    const WString record(path.substr(split + 1));
    Config config(record, folder);
    if (!config.GetObject())
    {
        return;
    }
    const GameObject& data = *config.GetObject();
    float spacing = rules.spacing;
    if (const NiPoint3* dimension = data.FindVariableQuiet<NiPoint3>(DIMENSION))
    {
        // Half the object's x size is added to the gap: a spacing of 100 and a size of 80 put the
        // decorations 140 apart.
        spacing += 0.5f * dimension->x;
    }
    // Without a step along the track every decoration would stand at its start.
    if (!(spacing > 0.0f))
    {
        ERRORLOG()
            .At(kDecorationSource, __LINE__)
            .Error("RAILDECOSPACING # of # is not above 0", spacing, rules.recordPath);
        DestroyRailDecorations(list);
        return;
    }
    const float* deepness = data.FindVariableQuiet<float>(DEEPNESS);
    const float depth = deepness ? *deepness : 0.0f;

    uint32_t count = DecorationCount(trackLength, spacing);
    // While any are left to create, count - toCreate equals the list's size. With 2 in the list
    // and a count of 5, positions 0 and 1 reuse objects and 2 to 4 create them.
    uint32_t toCreate = count > list.size() ? count - uint32_t(list.size()) : 0;
    std::vector<float> reached{0.0f};
    for (size_t i = 0; i + 1 < points.size(); ++i)
    {
        reached.push_back(reached.back() + DecorationPlanarDistance(points[i], points[i + 1]));
    }
    GraphicSystem* graphics = PARKSERVICES().graphics;
    uint32_t placed = 0;
    uint32_t skipCounter = 0;
    for (float w = 0.0f; placed < count && w < trackLength; w += spacing)
    {
        DecorationSpot spot = DecorationAt(points, reached, w, rules.offset);
        const float g = ground(spot.point.x, spot.point.y);
        bool skip = spot.point.z < g + kDecorationMinClearance;
        if (!skip && rules.thin && spot.point.z - g > rules.traverseHeight)
        {
            // High above the ground only every other position keeps its decoration.
            skip = skipCounter % 2 == 0;
            ++skipCounter;
        }
        if (skip)
        {
            // Both numbers fall together, which keeps their difference at the list's size. The
            // dropped position isn't made up for further along the track.
            --count;
            toCreate -= toCreate > 0 ? 1 : 0;
            continue;
        }
        // Sunk after the clearance tests, which therefore judge the height of the track point and
        // not of the lowered object.
        spot.point.z -= depth;
        GameObjectPtr object;
        if (toCreate > 0 && placed >= count - toCreate)
        {
            object = GAMEOBJECTMANAGER().RegisterObject(folder, record, 0);
            if (!object)
            {
                ERRORLOG()
                    .At(kDecorationSource, __LINE__)
                    .Error("Object # in # not found", record, folder);
                break;
            }
            // The part is filled in below; the new entry's index equals placed, so list[placed] is
            // valid on both branches.
            list.push_back({object->id, -1});
            if (graphics)
            {
                graphics->AddObject(object);
            }
            --toCreate;
        }
        else
        {
            object = GAMEOBJECTMANAGER().FindObject(list[placed].id);
            if (!object)
            {
                break;
            }
        }
        object->GetVariable<NiPoint3>(TRANSLATION) = spot.point;
        object->GetVariable<NiPoint3>(ROTATION) = NiPoint3(0.0f, 0.0f, spot.heading);
        object->UpdateBoundingSphere();
        list[placed].part = spot.part;
        skipCounter = 0;
        ++placed;
    }
    // Whatever an earlier, longer track left beyond the final count goes here.
    DestroyRailDecorations(list, count);
}
