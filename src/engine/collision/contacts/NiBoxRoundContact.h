#pragma once
// First contact of a moving oriented box with a moving sphere or capsule:
// the squared gap over the step is handed to the bisection root finder.

#include "engine/collision/NiLineSegment.h"
#include "engine/collision/NiParallelepiped3.h"
#include "engine/collision/volumes/NiBVRoutines.h"

class NiOrientedBox;

class NiBoxRoundContact
{
public:
    // The root finder's user data: the round shape at time 0 (a capsule's
    // segment; a sphere is a segment without length), its velocity relative
    // to the box, the box and the squared radius.
    struct GapRecord
    {
        NiLineSegment m_kSegment;
        NiPoint3 m_kVelocity;
        NiParallelepiped3 m_kBox;
        float m_fRadiusSquared = 0.0f;
    };

    // Squared distance at time t minus the squared radius.
    static float SphereBoxGap(float t, void* record);
    static float CapsuleBoxGap(float t, void* record);

    static NiPairFind FindBoxSphere;
    static NiPairFind FindBoxCapsule;

    // The outward normal of the box faces met (codes -1, 0, +1 per axis);
    // while there is relative motion, faces along the motion are left out.
    static NiPoint3 BoxContactNormal(const NiOrientedBox& box, const int codes[3],
                                     const NiPoint3& w);
};
