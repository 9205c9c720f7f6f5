/*
 * Averages the need values an actor really has, so absent ones neither count as zero nor widen the
 * divisor.
 */
#include "actors/actor/NeedMeans.h"

#include "objects/GameObject.h"

#include <cstddef>
#include <cstdint>

std::optional<float> MeanNeedValue(const GameObject& actor, const std::vector<HashKey>& keys,
                                   std::span<const NeedCode> needs)
{
    float sum = 0.0f;
    int32_t count = 0;
    for (const NeedCode need : needs)
    {
        // The unsigned cast turns a negative code into a huge index, which this test also rejects.
        if (static_cast<size_t>(need) >= keys.size())
        {
            continue;
        }
        if (const float* value = actor.FindVariableQuiet<float>(keys[static_cast<size_t>(need)]))
        {
            sum += *value;
            ++count;
        }
    }
    // Keeps the division below from running with a count of zero.
    if (count == 0)
    {
        return std::nullopt;
    }
    return sum / static_cast<float>(count);
}
