/*
 * Projects two moving boxes onto their fifteen candidate axes, treating A as fixed and B as moving
 * with the relative velocity W for the time T. One query only decides whether they can meet,
 * another finds when and on which axis, and the code and side it yields are then turned into a
 * point. Codes 1 to 3 are A's axes, 4 to 6 are B's, and 7 to 15 are the cross products.
 */
#include "engine/collision/contacts/NiBoxPairAxes.h"

#include <algorithm>
#include <cmath>

NiBoxPairAxes::NiBoxPairAxes(const NiOrientedBox& a, const NiOrientedBox& b, const NiPoint3& W,
                             float T)
    : m_kA(a), m_kB(b), m_kD(b.m_kCenter - a.m_kCenter), m_kW(W), m_fT(T)
{
}

NiPoint3 NiBoxPairAxes::Axis(int code) const
{
    if (code <= 3)
    {
        return m_kA.m_akAxis[code - 1];
    }
    if (code <= 6)
    {
        return m_kB.m_akAxis[code - 4];
    }
    // Code 12 gives i = 1 and j = 2, the cross product of A's axis 1 and B's axis 2.
    const int i = (code - 7) / 3;
    const int j = (code - 7) % 3;
    return m_kA.m_akAxis[i].Cross(m_kB.m_akAxis[j]);
}

bool NiBoxPairAxes::Overlap() const
{
    for (int code = 1; code <= AXIS_COUNT; ++code)
    {
        const NiPoint3 L = Axis(code);
        const float R = m_kA.ProjectedRadius(L) + m_kB.ProjectedRadius(L);
        const float p0 = m_kD * L;
        const float p1 = p0 + m_fT * (m_kW * L);
        // The axis separates the boxes only if the offset is beyond the same side at both start
        // and end. The comparisons are strict, so a zero cross product of parallel axes never
        // separates.
        if ((p0 > R && p1 > R) || (p0 < -R && p1 < -R))
        {
            return false;
        }
    }
    const NiOrientedBox* boxes[2] = {&m_kA, &m_kB};
    for (const NiOrientedBox* box : boxes)
    {
        for (const NiPoint3& axis : box->m_akAxis)
        {
            // These axes are perpendicular to the motion, so the offset along them does not change
            // with time. They catch boxes that pass each other although each axis above showed an
            // overlap at some moment.
            const NiPoint3 L = m_kW.Cross(axis);
            const float R = m_kA.ProjectedRadius(L) + m_kB.ProjectedRadius(L);
            if (std::fabs(m_kD * L) > R)
            {
                return false;
            }
        }
    }
    return true;
}

bool NiBoxPairAxes::FirstContact(float& time, int& code, int& side) const
{
    time = 0.0f;
    code = 0;
    side = 0;
    float exit = m_fT;
    for (int axis = 1; axis <= AXIS_COUNT; ++axis)
    {
        const NiPoint3 L = Axis(axis);
        const float R = m_kA.ProjectedRadius(L) + m_kB.ProjectedRadius(L);
        const float d0 = m_kD * L;
        const float d1 = d0 + m_fT * (m_kW * L);
        float entry = 0.0f;
        int entrySide = 0;
        if (d0 > R)
        {
            if (d1 > R)
            {
                return false;
            }
            // Linear interpolation to the moment of touching. With d0 = 5, d1 = 1, R = 2 and T = 1
            // the entry is -3 / -4 = 0.75. The divisor cannot be zero, since d0 and d1 lie on
            // different sides of R.
            entry = (R - d0) * m_fT / (d1 - d0);
            entrySide = 1;
        }
        else if (d0 < -R)
        {
            if (d1 < -R)
            {
                return false;
            }
            entry = -((R + d0) * m_fT / (d1 - d0));
            entrySide = -1;
        }
        // The projections part again when the offset runs past the far side.
        if (d1 > R && d0 <= R)
        {
            exit = std::min(exit, (R - d0) * m_fT / (d1 - d0));
        }
        else if (d1 < -R && d0 >= -R)
        {
            exit = std::min(exit, -((R + d0) * m_fT / (d1 - d0)));
        }
        // The latest entry decides, as contact needs overlap on all axes at once. A tie keeps the
        // lower code, and code 0 remains if no axis starts apart.
        if (entrySide != 0 && entry > time)
        {
            time = entry;
            code = axis;
            side = entrySide;
        }
    }
    // If some axis parts again before the last one has closed, the boxes miss each other.
    return time <= exit;
}

namespace {
float SignOf(float x)
{
    return x > 0.0f ? 1.0f : (x < 0.0f ? -1.0f : 0.0f);
}
} // namespace

NiPoint3 NiBoxPairAxes::ContactPoint(int code, int side, float t, const NiPoint3& vA,
                                     const NiPoint3& vB) const
{
    const NiPoint3* A = m_kA.m_akAxis;
    const NiPoint3* B = m_kB.m_akAxis;
    const float* a = m_kA.m_afExtent;
    const float* b = m_kB.m_afExtent;
    const float sigma = static_cast<float>(side);
    if (code == 0)
    {
        return (m_kA.m_kCenter + m_kB.m_kCenter) * 0.5f;
    }
    if (code <= 3)
    {
        const int i = code - 1;
        NiPoint3 point = m_kB.m_kCenter + vB * t;
        for (int j = 0; j < 3; ++j)
        {
            // Picks the corner of B that reaches furthest towards A's face. An axis of B lying
            // parallel to the face has sign 0 and adds nothing, so an aligned box gives the centre
            // of its face.
            point += B[j] * (-sigma * SignOf(A[i] * B[j]) * b[j]);
        }
        return point;
    }
    NiPoint3 point = m_kA.m_kCenter + vA * t;
    if (code <= 6)
    {
        const int j = code - 4;
        for (int i = 0; i < 3; ++i)
        {
            point += A[i] * (sigma * SignOf(A[i] * B[j]) * a[i]);
        }
        return point;
    }
    const int i = (code - 7) / 3;
    const int j = (code - 7) % 3;
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
    const NiPoint3 Dt = m_kD + m_kW * t;
    float x[3];
    float y[3];
    // The signs choose the edge of each box that faces the other. They replace a projection on the
    // cross product by a single dot product, which holds for right-handed axis triples.
    x[i1] = -sigma * SignOf(A[i2] * B[j]) * a[i1];
    x[i2] = sigma * SignOf(A[i1] * B[j]) * a[i2];
    y[j1] = -sigma * SignOf(A[i] * B[j2]) * b[j1];
    y[j2] = sigma * SignOf(A[i] * B[j1]) * b[j2];
    const float cij = A[i] * B[j];
    const float parallel = 1.0f - cij * cij;
    // Solves for the point on A's edge line nearest to B's edge line. The divisor is the squared
    // sine of the angle between them, so nearly parallel edges use the middle of A's edge instead.
    x[i] = std::fabs(parallel) > 0.000001f
               ? (A[i] * Dt + cij * ((A[i1] * B[j]) * x[i1] + (A[i2] * B[j]) * x[i2] - B[j] * Dt) +
                  (A[i] * B[j1]) * y[j1] + (A[i] * B[j2]) * y[j2]) /
                     parallel
               : 0.0f;
    for (int k = 0; k < 3; ++k)
    {
        point += A[k] * x[k];
    }
    return point;
}
