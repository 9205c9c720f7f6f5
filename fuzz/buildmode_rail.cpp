// Reads the settings of a rail tool from arbitrary bytes (heights, tangents, step length,
// merge angle and run, pitch, decoration spacing and track length) and lays a rail preview's
// profile, steepness check and decorations on a fixed winding path: no value a data record
// can hold may crash, hang or allocate without bound.
#include "FuzzSupport.h"
#include "buildmode/rails/RailDecorations.h"
#include "buildmode/rails/RailLayoutChecks.h"
#include "buildmode/rails/RailProfile.h"
#include "core/ErrorImpl.h"
#include "core/records/DataImpl.h"
#include "objects/GameObjectManager.h"
#include "park/ParkServices.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

float NextFloat(const uint8_t*& data, size_t& size)
{
    float value = 0.0f;
    if (size >= sizeof(value))
    {
        std::memcpy(&value, data, sizeof(value));
        data += sizeof(value);
        size -= sizeof(value);
    }
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::QuietServices<DataImpl, GameObjectManager, ParkServices>();
    RailProfileSettings settings;
    settings.startHeight = NextFloat(data, size);
    settings.endHeight = NextFloat(data, size);
    settings.startTangent = {NextFloat(data, size), NextFloat(data, size)};
    settings.endTangent = RailProfileVector{NextFloat(data, size), NextFloat(data, size)};
    // Keep the step count of a fuzzed step length within what a preview can afford.
    const float step = NextFloat(data, size);
    settings.minStepLength = std::fabs(step) < 1.0f ? 1.0f : step;
    settings.maxAngle = NextFloat(data, size);
    settings.maxRun = NextFloat(data, size);
    const float pitch = NextFloat(data, size);

    std::vector<NiPoint3> points;
    for (int i = 0; i <= 40; ++i)
    {
        const float s = float(i) * 50.0f;
        points.emplace_back(s, 200.0f * std::sin(s * 0.003f), 30.0f * std::cos(s * 0.01f));
    }
    const RailGroundHeight ground = [](float x, float) { return 20.0f * std::sin(x * 0.002f); };
    BuildRailProfile(points, settings, ground);
    FindTooSteepRailSegment(points, pitch);

    RailDecorationRules rules;
    rules.recordPath = u"fixture\\lantern";
    rules.spacing = NextFloat(data, size);
    rules.traverseHeight = NextFloat(data, size);
    std::vector<RailDecoration> decorations;
    PlaceRailDecorations(points, decorations, NextFloat(data, size), rules, ground);
    DestroyRailDecorations(decorations);
    return 0;
}
