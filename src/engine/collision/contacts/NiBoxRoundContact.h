#pragma once
// First contact of a moving oriented box with a moving sphere or capsule:
// the squared gap over the step is handed to the bisection root finder.

#include "engine/collision/NiParallelepiped3.h"
#include "engine/collision/contacts/NiRoundGapRecord.h"
#include "engine/collision/volumes/NiBVRoutines.h"

class NiOrientedBox;

class NiBoxRoundContact
{
public:
    using GapRecord = NiRoundGapRecord<NiParallelepiped3>;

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
