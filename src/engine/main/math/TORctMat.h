#pragma once
// A rectangle turned about its centre by a rotation matrix.

#include "engine/main/math/NiPoint3.h"
#include "engine/main/math/NiRotMatrix.h"
#include "engine/main/math/TAARct.h"

class TORctMat : public TAARct
{
public:
    // Whether the point, taken into the rectangle's frame by the rotation,
    // lies inside; the edges count as inside.
    bool ContainsRotated(const NiPoint3& point, const NiRotMatrix& rotation) const;
};
