#pragma once
// A rectangle turned about its centre by a rotation matrix: the half width
// lies along the heading, the half height across it.

#include "engine/main/math/NiPoint3.h"
#include "engine/main/math/NiRotMatrix.h"
#include "engine/main/math/TAARct.h"

class TORctMat : public TAARct
{
public:
    TORctMat() = default;
    // The matrix turns the heading's direction (cos a, -sin a) onto the x axis.
    TORctMat(float centerX, float centerY, float halfWidth, float halfHeight, float angle);

    using TAARct::IsInside;
    // The oriented test with the rectangle's own matrix.
    bool IsInside(const NiPoint3& point) const override;
    // The oriented test with the caller's matrix; the edges count as inside.
    bool IsInside(const NiPoint3& point, const NiRotMatrix& rotation) const
    {
        return ContainsRotated(point, rotation);
    }
    bool ContainsRotated(const NiPoint3& point, const NiRotMatrix& rotation) const;

    float m_fAngle = 0.0f;
    NiRotMatrix m_kMatrix;
};
