/*
 * Does quaternion arithmetic, conversion from and to other rotation forms, spline interpolation
 * and streaming. Rotations are expected to have unit length, which is not checked; Normalize
 * restores it. Intermediate yields the inner control points that Squad takes along with the two
 * end keys.
 */
#include "engine/main/math/NiRotQuat.h"

#include "engine/main/math/NiMath.h"
#include "engine/main/math/NiPoint3.h"
#include "engine/main/math/NiRotMatrix.h"
#include "engine/main/math/NiStreamFloats.h"

#include <cmath>

NiRotQuat NiRotQuat::operator+(const NiRotQuat& q) const
{
    return {m_fW + q.m_fW, m_fX + q.m_fX, m_fY + q.m_fY, m_fZ + q.m_fZ};
}

NiRotQuat NiRotQuat::operator-(const NiRotQuat& q) const
{
    return {m_fW - q.m_fW, m_fX - q.m_fX, m_fY - q.m_fY, m_fZ - q.m_fZ};
}

NiRotQuat NiRotQuat::operator-() const
{
    return {-m_fW, -m_fX, -m_fY, -m_fZ};
}

// Not commutative: as with the matrix product, the right-hand rotation acts first.
NiRotQuat NiRotQuat::operator*(const NiRotQuat& q) const
{
    return {m_fW * q.m_fW - m_fX * q.m_fX - m_fY * q.m_fY - m_fZ * q.m_fZ,
            m_fW * q.m_fX + m_fX * q.m_fW + m_fY * q.m_fZ - m_fZ * q.m_fY,
            m_fW * q.m_fY - m_fX * q.m_fZ + m_fY * q.m_fW + m_fZ * q.m_fX,
            m_fW * q.m_fZ + m_fX * q.m_fY - m_fY * q.m_fX + m_fZ * q.m_fW};
}

bool NiRotQuat::operator==(const NiRotQuat& q) const
{
    return m_fW == q.m_fW && m_fX == q.m_fX && m_fY == q.m_fY && m_fZ == q.m_fZ;
}

float NiRotQuat::Dot(const NiRotQuat& p, const NiRotQuat& q)
{
    return p.m_fW * q.m_fW + p.m_fX * q.m_fX + p.m_fY * q.m_fY + p.m_fZ * q.m_fZ;
}

void NiRotQuat::FromAngleAxis(float angle, const NiPoint3& axis)
{
    const float half = angle * 0.5f;
    const float s = NiSinF(half);
    m_fW = NiCosF(half);
    m_fX = s * axis.x;
    m_fY = s * axis.y;
    m_fZ = s * axis.z;
}

void NiRotQuat::ToAngleAxis(float& angle, NiPoint3& axis) const
{
    const float length = std::sqrt(m_fX * m_fX + m_fY * m_fY + m_fZ * m_fZ);
    // For a unit quaternion this length is the sine of half the angle, so turns under about 0.002
    // radians yield a zero axis, not a unit one.
    if (length < 0.001f)
    {
        angle = 0.0f;
        axis = NiPoint3::ZERO;
        return;
    }
    angle = 2.0f * NiArcCos(m_fW);
    const float inverse = 1.0f / length;
    axis = NiPoint3(m_fX * inverse, m_fY * inverse, m_fZ * inverse);
}

void NiRotQuat::FromRotation(const NiRotMatrix& m)
{
    const float trace = m.GetEntry(0, 0) + m.GetEntry(1, 1) + m.GetEntry(2, 2);
    // For a rotation, trace + 1 is 4w², so a positive trace keeps the divisor s above 1.
    if (trace > 0.0f)
    {
        const float s = std::sqrt(trace + 1.0f);
        const float h = 0.5f / s;
        m_fW = s * 0.5f;
        m_fX = (m.GetEntry(2, 1) - m.GetEntry(1, 2)) * h;
        m_fY = (m.GetEntry(0, 2) - m.GetEntry(2, 0)) * h;
        m_fZ = (m.GetEntry(1, 0) - m.GetEntry(0, 1)) * h;
        return;
    }
    // Otherwise the largest diagonal entry picks the component to divide by. A half turn about z
    // has the diagonal (-1, -1, 1): i is 2, s is 2, and the result is (0, 0, 0, 1).
    int i = m.GetEntry(1, 1) > m.GetEntry(0, 0) ? 1 : 0;
    if (m.GetEntry(2, 2) > m.GetEntry(i, i))
    {
        i = 2;
    }
    const int j = (i + 1) % 3;
    const int k = (j + 1) % 3;
    const float s = std::sqrt(m.GetEntry(i, i) - m.GetEntry(j, j) - m.GetEntry(k, k) + 1.0f);
    const float h = 0.5f / s;
    float* components[3] = {&m_fX, &m_fY, &m_fZ};
    *components[i] = s * 0.5f;
    m_fW = (m.GetEntry(k, j) - m.GetEntry(j, k)) * h;
    *components[j] = (m.GetEntry(j, i) + m.GetEntry(i, j)) * h;
    *components[k] = (m.GetEntry(k, i) + m.GetEntry(i, k)) * h;
}

NiRotQuat NiRotQuat::Log(const NiRotQuat& q)
{
    const float a = NiArcCos(q.m_fW);
    const float s = NiSinF(a);
    // a / s tends to 1 as the angle goes to 0, where the division itself would fail.
    const float f = std::fabs(s) < 0.001f ? 1.0f : a / s;
    return {0.0f, f * q.m_fX, f * q.m_fY, f * q.m_fZ};
}

// When the keys turn evenly about one axis, the two logs cancel and the result is current itself.
NiRotQuat NiRotQuat::Intermediate(const NiRotQuat& previous, const NiRotQuat& current,
                                  const NiRotQuat& next)
{
    const NiRotQuat inverse = current.Conjugate();
    const NiRotQuat sum = Log(inverse * next) + Log(inverse * previous);
    return current * Exp(ScaleQuat(-0.25f, sum));
}

NiRotQuat NiRotQuat::Squad(float t, const NiRotQuat& p, const NiRotQuat& a, const NiRotQuat& b,
                           const NiRotQuat& q)
{
    return Slerp(2.0f * t * (1.0f - t), Slerp(t, p, q), Slerp(t, a, b));
}

void NiRotQuat::Snap()
{
    for (float* value : {&m_fX, &m_fY, &m_fZ, &m_fW})
    {
        const float magnitude = std::fabs(*value);
        if (magnitude > 0.0f && magnitude <= 0.00000001f)
        {
            *value = 0.0f;
        }
    }
}

// Needs a non-zero quaternion, as its length is the divisor.
void NiRotQuat::Normalize()
{
    *this = ScaleQuat(1.0f / std::sqrt(Dot(*this, *this)), *this);
}

void NiRotQuat::LoadBinary(NiSceneStream& stream)
{
    NiReadFloats(stream, {&m_fW, &m_fX, &m_fY, &m_fZ});
}

void NiRotQuat::SaveBinary(NiSceneStream& stream)
{
    Snap();
    NiWriteFloats(stream, {m_fW, m_fX, m_fY, m_fZ});
}
