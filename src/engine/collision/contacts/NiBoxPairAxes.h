#pragma once
// The separating-axis search of two oriented boxes moving at constant
// velocities over a step: the fifteen candidate axes A0..A2, B0..B2 and
// Ai x Bj (codes 1 to 15), the boolean overlap over the step, and the first
// contact time with the axis and side that gave it.

#include "engine/collision/NiOrientedBox.h"

class NiBoxPairAxes
{
public:
    static constexpr int AXIS_COUNT = 15;

    // W is the velocity of b relative to a.
    NiBoxPairAxes(const NiOrientedBox& a, const NiOrientedBox& b, const NiPoint3& W, float T);

    // The axis of a code from 1 to 15 (not normalised).
    NiPoint3 Axis(int code) const;

    // Can the boxes meet within the step? Adds the six axes W x Ai and
    // W x Bj, along which the centre offset does not change.
    bool Overlap() const;

    // The first contact: the latest entry time over the axes that separate
    // at the start, with the axis code (0 when they overlap at the start)
    // and side (+1 when b lies on the positive side). False when an axis
    // separates them for the whole step, or when they part along one axis
    // before they meet along another.
    bool FirstContact(float& time, int& code, int& side) const;

    // The contact point at time t for the axis and side FirstContact gave,
    // a moving with vA and b with vB: a corner of b on a face of a (codes 1
    // to 3), a corner of a on a face of b (4 to 6), the nearest point of two
    // edges (7 to 15); the midpoint of the centres when they overlap at the
    // start (code 0).
    NiPoint3 ContactPoint(int code, int side, float t, const NiPoint3& vA,
                          const NiPoint3& vB) const;

private:
    const NiOrientedBox& m_kA;
    const NiOrientedBox& m_kB;
    NiPoint3 m_kD;
    NiPoint3 m_kW;
    float m_fT;
};
