#include "engine/main/math/TORctMat.h"

bool TAARct::IsInside(float x, float y) const
{
    return m_fCenterX - m_fHalfWidth <= x && x <= m_fCenterX + m_fHalfWidth &&
           m_fCenterY - m_fHalfHeight <= y && y <= m_fCenterY + m_fHalfHeight;
}

TORctMat::TORctMat(float centerX, float centerY, float halfWidth, float halfHeight, float angle)
    : TAARct(centerX, centerY, halfWidth, halfHeight), m_fAngle(angle)
{
    m_kMatrix.SetRotationZ(angle);
}

bool TORctMat::IsInside(const NiPoint3& point) const
{
    return ContainsRotated(point, m_kMatrix);
}

bool TORctMat::ContainsRotated(const NiPoint3& point, const NiRotMatrix& rotation) const
{
    const NiPoint3 q = NiRotMatrix::PointTimesMatrix(
        NiPoint3(point.x - m_fCenterX, point.y - m_fCenterY, 0.0f), rotation);
    return TAARct::IsInside(m_fCenterX + q.x, m_fCenterY + q.y);
}
