#pragma once
// Angle functions, the square-root table and bulk operations on points.

#include <cstdint>

class NiPoint3;
class NiRotMatrix;
class NiXform;

extern const float NI_PI;
extern const float NI_HALF_PI;
extern const float NI_TWO_PI;

float NiSinF(float angle);
float NiCosF(float angle);
// acos clamped to [0, pi] for arguments outside [-1, 1].
float NiArcCos(float x);
// Polynomial arctangent of y / x over the full circle.
float NiPolyAtan2(float y, float x);
// Octant approximation; results run from -pi/4 (exclusive) to 7pi/4.
float NiQuickAtan2(float y, float x);
float NiMaxF(float a, float b);

// Square root through a 256-entry mantissa table, for x > 0.
float NiTableSqrt(float x);

using NiTransformPointsFunction = void (*)(uint16_t count, const NiPoint3* source,
                                           NiPoint3* destination, const NiXform& xform);
using NiTransformVectorsFunction = void (*)(uint16_t count, const NiPoint3* source,
                                            NiPoint3* destination, const NiRotMatrix& rotation);
// destination i = t + s (R source i); destination i = R source i.
extern NiTransformPointsFunction NiTransformPoints;
extern NiTransformVectorsFunction NiTransformVectors;
// Installs the variants that fold the scale into the rotation once per call.
void NiSelectTransformRoutines();
// Puts the plain per-point variants back.
void NiResetTransformRoutines();

// Every point of a strided array brought to unit length; zero stays zero.
void NiUnitizePoints(NiPoint3* first, uint32_t count, uint32_t stride);
// destination i += weight x source i.
void NiAddWeightedPoints(NiPoint3* destination, float weight, const NiPoint3* source,
                         uint32_t count);
// out i = offset + range x value i / 32767.
void NiDecompressShorts(const int16_t* values, uint32_t unused, float offset, float range,
                        float* out, uint32_t count);
