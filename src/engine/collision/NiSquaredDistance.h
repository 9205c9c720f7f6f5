#pragma once
// Squared distances between the simple convex shapes the collision tests
// reduce to. Each routine writes the shape parameters of the closest pair of
// points, so a caller can rebuild the points. Pure functions: no state, no
// allocation.

#include "engine/collision/NiLineSegment.h"
#include "engine/collision/NiParallelepiped3.h"
#include "engine/collision/NiParallelogram3.h"
#include "engine/collision/NiTriangle3.h"

class NiSquaredDistance
{
public:
    // What a routine returns when no candidate gave a finite distance.
    static constexpr float NO_DISTANCE = 3.4028235e38f;

    static float PointToSegment(const NiPoint3& point, const NiLineSegment& segment, float& t);
    // s on segment 0, t on segment 1.
    static float SegmentToSegment(const NiLineSegment& segment0, const NiLineSegment& segment1,
                                  float& s, float& t);
    static float PointToTriangle(const NiPoint3& point, const NiTriangle3& triangle, float& s,
                                 float& t);
    static float PointToParallelogram(const NiPoint3& point, const NiParallelogram3& face, float& s,
                                      float& t);
    static float PointToParallelepiped(const NiPoint3& point, const NiParallelepiped3& box,
                                       float& r, float& s, float& t);

    // r on the segment; s, t on the triangle.
    static float SegmentToTriangle(const NiLineSegment& segment, const NiTriangle3& triangle,
                                   float& r, float& s, float& t);
    static float SegmentToParallelogram(const NiLineSegment& segment, const NiParallelogram3& face,
                                        float& r, float& s, float& t);
    // s0, t0 on the triangle; s1, t1 on the parallelogram.
    static float TriangleToParallelogram(const NiTriangle3& triangle, const NiParallelogram3& face,
                                         float& s0, float& t0, float& s1, float& t1);
    // q on the segment; r, s, t on the box.
    static float SegmentToParallelepiped(const NiLineSegment& segment, const NiParallelepiped3& box,
                                         float& q, float& r, float& s, float& t);
};
