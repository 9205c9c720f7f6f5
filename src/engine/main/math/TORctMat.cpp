#include "engine/main/math/TORctMat.h"

bool TORctMat::ContainsRotated(const NiPoint3& point, const NiRotMatrix& rotation) const
{
    const NiPoint3 q = NiRotMatrix::PointTimesMatrix(
        NiPoint3(point.x - m_fCenterX, point.y - m_fCenterY, 0.0f), rotation);
    const float x = m_fCenterX + q.x;
    const float y = m_fCenterY + q.y;
    return m_fCenterX - m_fHalfWidth <= x && x <= m_fCenterX + m_fHalfWidth &&
           m_fCenterY - m_fHalfHeight <= y && y <= m_fCenterY + m_fHalfHeight;
}
