#pragma once
// First contact of two moving oriented boxes by separating axes.

#include "engine/collision/volumes/NiBVRoutines.h"
#include "engine/main/math/NiPoint3.h"

class NiBoxBV;

class NiBoxBoxContact
{
public:
    static NiPairFind FindBoxBox;

    // Pulls P onto X (at time t) unless a small probe sphere at P meets X
    // during the step, then the same for Y.
    static void SnapPointIntoBoxes(float T, NiBoxBV& X, const NiPoint3& vX, NiBoxBV& Y,
                                   const NiPoint3& vY, float t, NiPoint3& P);
};
