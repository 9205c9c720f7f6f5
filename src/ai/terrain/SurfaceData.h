/*
 * Keeps a vertex's own surface beside the one shown, plus flags that restrict editing.
 */
#pragma once
// The ground data of one terrain vertex.

#include <cstdint>

struct SurfaceData
{
    // Flag bits.
    static constexpr uint32_t kModifiable = 1u << 0;
    static constexpr uint32_t kBorder = 1u << 3;
    static constexpr uint32_t kExterior = 1u << 4;

    int32_t baseSurface = 0;
    // Differs from baseSurface where steep ground shows rock.
    int32_t shownSurface = 0;
    float surfaceValue = 0.0f;
    float value2 = 0.0f;
    uint32_t value3 = 0;
    float exteriorWeight = 0.0f;
    uint32_t flags = 0;
    float surfaceProperty = 0.0f;
    float value4 = 0.0f;
};
