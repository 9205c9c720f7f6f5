/*
 * Provides exact and approximate angle functions, a table-driven square root and loops over point
 * arrays. NiUnitizePoints takes its lengths from NiTableSqrt, so it shares that table's precision.
 * Point and vector transforms are called through two global function pointers, which start at the
 * plain routines and which NiSelectTransformRoutines and NiResetTransformRoutines switch.
 */
#include "engine/main/math/NiMath.h"

#include "engine/main/math/NiPoint3.h"
#include "engine/main/math/NiRotMatrix.h"
#include "engine/main/math/NiXform.h"

#include <array>
#include <bit>
#include <cmath>

const float NI_PI = static_cast<float>(4.0 * std::atan(1.0));
// Derived from NI_PI, so it must stay below it: initialisers within a file run in order.
const float NI_HALF_PI = NI_PI * 0.5f;
const float NI_TWO_PI = NI_PI + NI_PI;

float NiSinF(float angle)
{
    return std::sin(angle);
}

float NiCosF(float angle)
{
    return std::cos(angle);
}

float NiArcCos(float x)
{
    // Rounding can push a cosine slightly past 1 in size, where acos would return NaN.
    if (x <= -1.0f)
    {
        return NI_PI;
    }
    if (x >= 1.0f)
    {
        return 0.0f;
    }
    return std::acos(x);
}

// Divides the smaller coordinate by the larger so that the polynomial only sees -1 to 1, then
// corrects for the octant and the quadrant. For y = 2, x = -1: z = -0.5, the offset is -pi/2, the
// first result is -1.107, and adding pi gives 2.034.
float NiPolyAtan2(float y, float x)
{
    if (x == 0.0f && y == 0.0f)
    {
        return 0.0f;
    }
    float z;
    float offset = 0.0f;
    bool hasOffset = false;
    if (std::fabs(x) < std::fabs(y))
    {
        z = x / y;
        if (z > 0.0f)
        {
            offset = NI_HALF_PI;
        }
        else if (z < 0.0f)
        {
            offset = -NI_HALF_PI;
        }
        else
        {
            return y > 0.0f ? NI_HALF_PI : -NI_HALF_PI;
        }
        hasOffset = true;
    }
    else
    {
        z = y / x;
        // The quadrant step below tests the sign of y and would miss y = 0, so the negative x axis
        // gets its pi here.
        if (z == 0.0f)
        {
            return x > 0.0f ? 0.0f : NI_PI;
        }
    }
    const float z2 = z * z;
    const float p =
        z * ((((0.0208351f * z2 - 0.085133f) * z2 + 0.180141f) * z2 - 0.3302995f) * z2 + 0.999866f);
    float result = hasOffset ? offset - p : p;
    if (y < 0.0f && x < 0.0f)
    {
        result -= NI_PI;
    }
    else if (y > 0.0f && x < 0.0f)
    {
        result += NI_PI;
    }
    return result;
}

// Counts in eighths of a turn and treats each as linear, so it is exact at multiples of pi/4 and
// up to about 0.07 radians off between them. For y = 1, x = -2 the octant is 4 - 0.5 = 3.5, or
// 2.749 against a true 2.678.
float NiQuickAtan2(float y, float x)
{
    float octant;
    if (x > 0.0f && y > 0.0f)
    {
        octant = x > y ? y / x : 2.0f - x / y;
    }
    else if (y > 0.0f)
    {
        octant = y >= -x ? 2.0f + (-x) / y : 4.0f - y / (-x);
    }
    else if (x <= 0.0f)
    {
        if (x == 0.0f && y == 0.0f)
        {
            return 0.0f;
        }
        octant = -x > -y ? 4.0f + y / x : 6.0f - x / y;
    }
    else
    {
        // The last octant before the x axis gives negative angles, so the result drops by a full
        // turn just past 7pi/4.
        octant = x <= -y ? 6.0f + x / (-y) : y / x;
    }
    return octant * 0.7853982f;
}

float NiMaxF(float a, float b)
{
    return a > b ? a : b;
}

namespace {
// Entry i holds the mantissa of sqrt(1 + i/128), entry 128 + i that of
// sqrt(2 (1 + i/128)).
const std::array<uint32_t, 256>& SqrtTable()
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> entries{};
        for (uint32_t i = 0; i < 128; ++i)
        {
            const float low = std::bit_cast<float>((127u << 23) | (i << 16));
            const float high = std::bit_cast<float>((128u << 23) | (i << 16));
            // Both roots lie in [1, 2), so their exponent is known and the mantissa bits suffice.
            entries[i] = std::bit_cast<uint32_t>(std::sqrt(low)) & 0x007FFFFF;
            entries[128 + i] = std::bit_cast<uint32_t>(std::sqrt(high)) & 0x007FFFFF;
        }
        return entries;
    }();
    return table;
}
} // namespace

// Halves the exponent and looks up the mantissa by its top seven bits. The bits dropped make the
// result up to about 0.4 percent low. For 9 = 1.125 x 2^3, the exponent becomes 1 and entry 144
// holds the mantissa of 1.5, giving 3.
float NiTableSqrt(float x)
{
    const int32_t bits = std::bit_cast<int32_t>(x);
    const int32_t exponent = ((((bits >> 23) - 127) >> 1) + 127) << 23;
    // The byte is the lowest exponent bit above seven mantissa bits. The signed cast plus 128
    // sends even powers of two to entries 0 to 127 and odd ones to 128 to 255.
    const int index = static_cast<int8_t>(static_cast<uint8_t>(bits >> 16)) + 128;
    return std::bit_cast<float>(static_cast<uint32_t>(exponent) | SqrtTable()[index]);
}

namespace {
void TransformPointsPlain(uint16_t count, const NiPoint3* source, NiPoint3* destination,
                          const NiXform& xform)
{
    for (uint16_t i = 0; i < count; ++i)
    {
        destination[i] = (xform.m_Rotate * source[i]) * xform.m_fScale + xform.m_Translate;
    }
}

// Gives the plain routine's mapping with one matrix product per point; the different rounding
// order can change the last bits.
void TransformPointsPrepared(uint16_t count, const NiPoint3* source, NiPoint3* destination,
                             const NiXform& xform)
{
    const NiRotMatrix scaled = xform.m_Rotate * xform.m_fScale;
    for (uint16_t i = 0; i < count; ++i)
    {
        destination[i] = scaled * source[i] + xform.m_Translate;
    }
}

void TransformVectorsPlain(uint16_t count, const NiPoint3* source, NiPoint3* destination,
                           const NiRotMatrix& rotation)
{
    for (uint16_t i = 0; i < count; ++i)
    {
        destination[i] = rotation * source[i];
    }
}
} // namespace

// Set to working routines from the start, so calls are valid before NiSelectTransformRoutines
// runs.
NiTransformPointsFunction NiTransformPoints = &TransformPointsPlain;
NiTransformVectorsFunction NiTransformVectors = &TransformVectorsPlain;

void NiSelectTransformRoutines()
{
    // Every processor this program runs on has CPUID, so the prepared form
    // is always chosen; the vector routine has a single form.
    NiTransformPoints = &TransformPointsPrepared;
    NiTransformVectors = &TransformVectorsPlain;
}

void NiResetTransformRoutines()
{
    NiTransformPoints = &TransformPointsPlain;
    NiTransformVectors = &TransformVectorsPlain;
}

// The stride is in bytes, which lets the points sit inside larger vertex records.
void NiUnitizePoints(NiPoint3* first, uint32_t count, uint32_t stride)
{
    char* bytes = reinterpret_cast<char*>(first);
    for (uint32_t i = 0; i < count; ++i, bytes += stride)
    {
        NiPoint3& point = *reinterpret_cast<NiPoint3*>(bytes);
        const float squared = point.SqrLength();
        // Also keeps zero away from NiTableSqrt, which would return a small non-zero root for it.
        if (squared > 0.0f)
        {
            point = point * (1.0f / NiTableSqrt(squared));
        }
        else
        {
            point = NiPoint3::ZERO;
        }
    }
}

void NiAddWeightedPoints(NiPoint3* destination, float weight, const NiPoint3* source,
                         uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i)
    {
        destination[i] += source[i] * weight;
    }
}

void NiDecompressShorts(const int16_t* values, uint32_t, float offset, float range, float* out,
                        uint32_t count)
{
    // The float nearest 1/32767: 32767 maps to offset + range, while -32768 lands slightly beyond
    // offset - range.
    const float factor = std::bit_cast<float>(0x38000100u);
    for (uint32_t i = 0; i < count; ++i)
    {
        out[i] = offset + range * (static_cast<float>(values[i]) * factor);
    }
}
