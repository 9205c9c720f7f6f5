#pragma once
// First contact of two triangles moving at constant velocities: each
// triangle's edges are swept in the frame where the other stands still, the
// swept edge is cut with the other's plane, and the earliest moment the cut
// enters the other triangle is the contact.

#include "engine/main/math/NiPoint3.h"

class NiBoxTreeLeaf;

class NiMovingTriangleContact
{
public:
    // Over leaf 0's root's time step, each leaf moving with its root.
    static bool FindMovingTriangleContact(const NiBoxTreeLeaf& leaf0, const NiBoxTreeLeaf& leaf1,
                                          float& time, NiPoint3& point);

    static bool SweepTriangleEdges(const NiPoint3* const moving[3], const NiPoint3* const still[3],
                                   const NiPoint3& velocity, float T, float& best, NiPoint3& point);
    static bool SweepEdgeAgainstTriangle(const NiPoint3& P, const NiPoint3& Q,
                                         const NiPoint3* const still[3], const NiPoint3& normal,
                                         float constant, const NiPoint3& velocity, float T,
                                         float& best, NiPoint3& point);
    // Where the quadrilateral swept by the edge P-Q crosses the plane n.x =
    // d: one or two points with their times, the earlier first.
    static bool SweptEdgePlaneSegment(float T, const NiPoint3& normal, float constant,
                                      const NiPoint3& velocity, const NiPoint3& P,
                                      const NiPoint3& Q, float& t1, NiPoint3& X1, float& t2,
                                      NiPoint3& X2);
    // Weights of w0, w1, w2 for X; false for a triangle without area.
    static bool Barycentric(const NiPoint3& w0, const NiPoint3& w1, const NiPoint3& w2,
                            const NiPoint3& X, float& u, float& v, float& w);
};
