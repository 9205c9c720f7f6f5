/*
 * Does the arithmetic, angle conversion, inversion, eigen solving and streaming of 3x3 matrices.
 * Most results are built in a local matrix, then returned or copied out. The rotation setters
 * share one sign convention, which the angle reader relies on to recover the ZYX angles away from
 * the poles. Nothing checks that a matrix is orthonormal, so treating a transpose as the inverse
 * holds just for true rotations.
 */
#include "engine/main/math/NiRotMatrix.h"

#include "engine/main/math/NiMath.h"
#include "engine/main/stream/NiSceneStream.h"

#include <cmath>

const NiRotMatrix NiRotMatrix::IDENTITY;

NiRotMatrix::NiRotMatrix()
{
    MakeIdentity();
}

NiRotMatrix::NiRotMatrix(float m00, float m01, float m02, float m10, float m11, float m12,
                         float m20, float m21, float m22)
    : m_pEntry{{m00, m01, m02}, {m10, m11, m12}, {m20, m21, m22}}
{
}

void NiRotMatrix::MakeIdentity()
{
    for (int i = 0; i < 3; ++i)
    {
        for (int j = 0; j < 3; ++j)
        {
            m_pEntry[i][j] = i == j ? 1.0f : 0.0f;
        }
    }
}

void NiRotMatrix::MakeZero()
{
    for (auto& row : m_pEntry)
    {
        row[0] = row[1] = row[2] = 0.0f;
    }
}

bool NiRotMatrix::operator==(const NiRotMatrix& o) const
{
    for (int i = 0; i < 3; ++i)
    {
        for (int j = 0; j < 3; ++j)
        {
            if (m_pEntry[i][j] != o.m_pEntry[i][j])
            {
                return false;
            }
        }
    }
    return true;
}

NiRotMatrix NiRotMatrix::operator+(const NiRotMatrix& o) const
{
    NiRotMatrix sum;
    for (int i = 0; i < 3; ++i)
    {
        for (int j = 0; j < 3; ++j)
        {
            sum.m_pEntry[i][j] = m_pEntry[i][j] + o.m_pEntry[i][j];
        }
    }
    return sum;
}

NiRotMatrix NiRotMatrix::operator-(const NiRotMatrix& o) const
{
    return *this + o * -1.0f;
}

NiRotMatrix NiRotMatrix::operator*(float s) const
{
    NiRotMatrix scaled;
    for (int i = 0; i < 3; ++i)
    {
        for (int j = 0; j < 3; ++j)
        {
            scaled.m_pEntry[i][j] = m_pEntry[i][j] * s;
        }
    }
    return scaled;
}

NiRotMatrix NiRotMatrix::operator*(const NiRotMatrix& o) const
{
    NiRotMatrix product;
    MultiplyMatrix(o, product);
    return product;
}

NiPoint3 NiRotMatrix::operator*(const NiPoint3& p) const
{
    return {m_pEntry[0][0] * p.x + m_pEntry[0][1] * p.y + m_pEntry[0][2] * p.z,
            m_pEntry[1][0] * p.x + m_pEntry[1][1] * p.y + m_pEntry[1][2] * p.z,
            m_pEntry[2][0] * p.x + m_pEntry[2][1] * p.y + m_pEntry[2][2] * p.z};
}

void NiRotMatrix::MultiplyMatrix(const NiRotMatrix& other, NiRotMatrix& out) const
{
    // Collects the result apart from both operands, so out may be this matrix or other; writing
    // straight into out would then overwrite entries still to be read.
    NiRotMatrix product;
    for (int i = 0; i < 3; ++i)
    {
        for (int j = 0; j < 3; ++j)
        {
            product.m_pEntry[i][j] = m_pEntry[i][0] * other.m_pEntry[0][j] +
                                     m_pEntry[i][1] * other.m_pEntry[1][j] +
                                     m_pEntry[i][2] * other.m_pEntry[2][j];
        }
    }
    out = product;
}

NiRotMatrix NiRotMatrix::TransposeTimes(const NiRotMatrix& other) const
{
    return Transpose() * other;
}

NiRotMatrix NiRotMatrix::Transpose() const
{
    NiRotMatrix transposed;
    for (int i = 0; i < 3; ++i)
    {
        for (int j = 0; j < 3; ++j)
        {
            transposed.m_pEntry[i][j] = m_pEntry[j][i];
        }
    }
    return transposed;
}

NiPoint3 NiRotMatrix::PointTimesMatrix(const NiPoint3& p, const NiRotMatrix& m)
{
    // Taking p as a row vector on the left of m equals this product. For a rotation it undoes m *
    // p.
    return m.Transpose() * p;
}

NiPoint3 NiRotMatrix::GetColumn(int column) const
{
    return {m_pEntry[0][column], m_pEntry[1][column], m_pEntry[2][column]};
}

void NiRotMatrix::SetColumns(const NiPoint3& c0, const NiPoint3& c1, const NiPoint3& c2)
{
    const NiPoint3* columns[3] = {&c0, &c1, &c2};
    for (int j = 0; j < 3; ++j)
    {
        m_pEntry[0][j] = columns[j]->x;
        m_pEntry[1][j] = columns[j]->y;
        m_pEntry[2][j] = columns[j]->z;
    }
}

// A positive angle turns y towards negative z: with c = 0 and s = 1, (0, 1, 0) becomes (0, 0, -1).
// SetRotationY turns x towards z, and SetRotationZ turns x towards negative y.
void NiRotMatrix::SetRotationX(float angle)
{
    const float c = NiCosF(angle);
    const float s = NiSinF(angle);
    *this = NiRotMatrix(1, 0, 0, 0, c, s, 0, -s, c);
}

void NiRotMatrix::SetRotationY(float angle)
{
    const float c = NiCosF(angle);
    const float s = NiSinF(angle);
    *this = NiRotMatrix(c, 0, -s, 0, 1, 0, s, 0, c);
}

void NiRotMatrix::SetRotationZ(float angle)
{
    const float c = NiCosF(angle);
    const float s = NiSinF(angle);
    *this = NiRotMatrix(c, s, 0, -s, c, 0, 0, 0, 1);
}

// Keeps the sign convention of the single-axis setters: for the axis (0, 0, 1) the entries reduce
// to those of SetRotationZ, with c + t = 1 in the last one.
void NiRotMatrix::SetRotationAxisAngle(float angle, float x, float y, float z)
{
    const float c = NiCosF(angle);
    const float s = NiSinF(angle);
    const float t = 1.0f - c;
    *this = NiRotMatrix(c + t * x * x, t * x * y + s * z, t * x * z - s * y, //
                        t * x * y - s * z, c + t * y * y, t * y * z + s * x, //
                        t * x * z + s * y, t * y * z - s * x, c + t * z * z);
}

// The rightmost factor acts on a column vector first, so this turns about z, then y, then x.
// SetFromAnglesZYX turns in the opposite order.
void NiRotMatrix::SetFromAnglesXYZ(float x, float y, float z)
{
    NiRotMatrix rx, ry, rz;
    rx.SetRotationX(x);
    ry.SetRotationY(y);
    rz.SetRotationZ(z);
    *this = rx * ry * rz;
}

void NiRotMatrix::SetFromAnglesZYX(float z, float y, float x)
{
    NiRotMatrix rx, ry, rz;
    rx.SetRotationX(x);
    ry.SetRotationY(y);
    rz.SetRotationZ(z);
    *this = rz * ry * rx;
}

// Reads the angles back from rz * ry * rx, where entry (2, 0) is sin y, entry (1, 0) is -sin z cos
// y and entry (0, 0) is cos z cos y.
bool NiRotMatrix::GetAnglesZYX(float& z, float& y, float& x) const
{
    const float m20 = m_pEntry[2][0];
    // Rounding can push the entry slightly past 1 in size, where asin would return NaN, so such
    // values are pinned to a quarter turn.
    if (m20 <= -1.0f)
    {
        y = -NI_HALF_PI;
    }
    else if (m20 >= 1.0f)
    {
        y = NI_HALF_PI;
    }
    else
    {
        y = std::asin(m20);
    }
    // Away from the poles cos y is positive and cancels out of both arctangents. At a pole it is
    // 0, and these entries no longer carry z or x.
    if (y > -NI_HALF_PI && y < NI_HALF_PI)
    {
        z = -NiPolyAtan2(m_pEntry[1][0], m_pEntry[0][0]);
        x = -NiPolyAtan2(m_pEntry[2][1], m_pEntry[2][2]);
        return true;
    }
    if (y <= -NI_HALF_PI)
    {
        z = NiPolyAtan2(-m_pEntry[0][1], m_pEntry[0][2]);
    }
    else
    {
        z = -NiPolyAtan2(-m_pEntry[0][1], m_pEntry[0][2]);
    }
    x = 0.0f;
    return false;
}

// out may be this matrix, since the new entries are computed in full before the assignment.
bool NiRotMatrix::Inverse(NiRotMatrix& out) const
{
    const auto& m = m_pEntry;
    // Cofactors of the first row, then the adjugate.
    const float c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    const float c01 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    const float c02 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    const float det = m[0][0] * c00 + m[0][1] * c01 + m[0][2] * c02;
    // The limit is absolute, not relative to the size of the entries: a uniform scale of 0.005 has
    // determinant 0.000000125 and counts as singular.
    if (std::fabs(det) <= 0.000001f)
    {
        return false;
    }
    const float inv = 1.0f / det;
    out = NiRotMatrix(c00 * inv, (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * inv,
                      (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * inv, //
                      c01 * inv, (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * inv,
                      (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * inv, //
                      c02 * inv, (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * inv,
                      (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * inv);
    return true;
}

NiRotMatrix NiRotMatrix::Inverse() const
{
    NiRotMatrix out;
    if (!Inverse(out))
    {
        out.MakeZero();
    }
    return out;
}

void NiRotMatrix::SnapToZero()
{
    for (auto& row : m_pEntry)
    {
        for (float& value : row)
        {
            const float magnitude = std::fabs(value);
            if (magnitude > 0.0f && magnitude <= 0.00000001f)
            {
                value = 0.0f;
            }
        }
    }
}

namespace {
// Applies the plane rotation (c, s) to columns i and i + 1 of q.
void RotateColumns(float q[3][3], int i, float c, float s)
{
    for (int k = 0; k < 3; ++k)
    {
        // Saved first because the next line overwrites this entry while column i still needs the
        // old value.
        const float f = q[k][i + 1];
        q[k][i + 1] = s * q[k][i] + c * f;
        q[k][i] = c * q[k][i] - s * f;
    }
}
} // namespace

// Diagonalises by at most one reflection followed by plane rotations gathered in q. Reads just the
// diagonal and the upper triangle, so the matrix must be symmetric. The eigenvalues come out
// unsorted; row i of eigenvectors belongs to eigenvalue i.
void NiRotMatrix::EigenSolveSymmetric(NiPoint3& eigenvalues, NiRotMatrix& eigenvectors) const
{
    const auto& a = m_pEntry;
    float d[3];
    // Holds the two entries beside the diagonal; the third is scratch space, since the sweep below
    // writes e[i + 1] and e[m] with indices up to 2.
    float e[3] = {0.0f, 0.0f, 0.0f};
    float q[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    bool reflection = false;

    // One Householder step makes the matrix tridiagonal.
    d[0] = a[0][0];
    if (std::fabs(a[0][2]) >= 0.00000001f)
    {
        // With a[0][1] = 3 and a[0][2] = 4, h is 5, b is 0.6 and c is 0.8: the reflection moves
        // the whole length 5 into e[0] and leaves the corner at 0.
        const float h = std::sqrt(a[0][1] * a[0][1] + a[0][2] * a[0][2]);
        const float b = a[0][1] / h;
        const float c = a[0][2] / h;
        const float qv = 2.0f * b * a[1][2] + c * (a[2][2] - a[1][1]);
        d[1] = a[1][1] + c * qv;
        d[2] = a[2][2] - c * qv;
        e[0] = h;
        e[1] = a[1][2] - b * qv;
        q[1][1] = b;
        q[1][2] = c;
        q[2][1] = c;
        q[2][2] = -b;
        reflection = true;
    }
    else
    {
        d[1] = a[1][1];
        d[2] = a[2][2];
        e[0] = a[0][1];
        e[1] = a[1][2];
    }

    // QL with implicit shifts.
    for (int l = 0; l < 3; ++l)
    {
        // The limit ends the loop if it does not converge; the values reached so far are then used
        // and nothing is reported.
        for (int iteration = 0; iteration < 32; ++iteration)
        {
            int m = l;
            for (; m < 2; ++m)
            {
                const float dd = std::fabs(d[m]) + std::fabs(d[m + 1]);
                // True when e[m] is too small to change the sum in float, so the matrix splits
                // here. If that happens at l itself, d[l] is done.
                if (std::fabs(e[m]) + dd == dd)
                {
                    break;
                }
            }
            if (m == l)
            {
                break;
            }
            float g = (d[l + 1] - d[l]) / (2.0f * e[l]);
            float r = std::sqrt(g * g + 1.0f);
            // Giving r the sign of g adds two values of like sign, so the divisor is at least 1 in
            // size.
            g = d[m] - d[l] + e[l] / (g + (g < 0.0f ? -r : r));
            float s = 1.0f;
            float c = 1.0f;
            float p = 0.0f;
            for (int i = m - 1; i >= l; --i)
            {
                float f = s * e[i];
                const float b = c * e[i];
                if (std::fabs(f) >= std::fabs(g))
                {
                    c = g / f;
                    r = std::sqrt(c * c + 1.0f);
                    e[i + 1] = f * r;
                    s = 1.0f / r;
                    c *= s;
                }
                else
                {
                    s = f / g;
                    r = std::sqrt(s * s + 1.0f);
                    e[i + 1] = g * r;
                    c = 1.0f / r;
                    s *= c;
                }
                g = d[i + 1] - p;
                r = (d[i] - g) * s + 2.0f * b * c;
                p = s * r;
                d[i + 1] = g + p;
                g = c * r - b;
                RotateColumns(q, i, c, s);
            }
            d[l] -= p;
            e[l] = g;
            e[m] = 0.0f;
        }
    }

    eigenvalues = NiPoint3(d[0], d[1], d[2]);
    for (int i = 0; i < 3; ++i)
    {
        for (int j = 0; j < 3; ++j)
        {
            eigenvectors.m_pEntry[i][j] = q[j][i];
        }
    }
    // The Householder step has determinant -1. Negating one vector restores +1, and a negated
    // eigenvector still belongs to the same eigenvalue.
    if (reflection)
    {
        for (int j = 0; j < 3; ++j)
        {
            eigenvectors.m_pEntry[2][j] = -eigenvectors.m_pEntry[2][j];
        }
    }
}

void NiRotMatrix::LoadBinary(NiSceneStream& stream)
{
    for (auto& row : m_pEntry)
    {
        for (float& value : row)
        {
            value = stream.ReadFloat();
        }
    }
}

void NiRotMatrix::SaveBinary(NiSceneStream& stream)
{
    // Changes this object first, so memory and stream agree; the floats then go out row by row,
    // the order LoadBinary reads.
    SnapToZero();
    for (const auto& row : m_pEntry)
    {
        for (float value : row)
        {
            stream.WriteFloat(value);
        }
    }
}
