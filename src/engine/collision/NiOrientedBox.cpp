/*
 * Holds a box as a centre, three axes and three half-lengths, and derives from it the forms the
 * collision tests use. Fit builds the box from a point cloud, taking its axes from the spread of
 * the points through PrincipalAxes unless the cloud is flat along a coordinate axis. The
 * conversions treat the axes as perpendicular unit vectors; neither the constructor nor LoadBinary
 * normalises them.
 */
#include "engine/collision/NiOrientedBox.h"

#include "engine/main/math/NiRotMatrix.h"
#include "engine/main/stream/NiSceneStream.h"

#include <cmath>

NiOrientedBox::NiOrientedBox(const float extents[3], const NiPoint3& center, const NiPoint3 axes[3])
    : m_kCenter(center)
{
    for (int i = 0; i < 3; ++i)
    {
        m_akAxis[i] = axes[i];
        m_afExtent[i] = extents[i];
    }
}

void NiOrientedBox::Fit(uint16_t count, const NiPoint3* points)
{
    // An empty or null input leaves the box as it was.
    if (count == 0 || !points)
    {
        return;
    }
    NiPoint3 mean = NiPoint3::ZERO;
    NiPoint3 low = points[0];
    NiPoint3 high = points[0];
    for (uint16_t i = 0; i < count; ++i)
    {
        const NiPoint3& p = points[i];
        mean += p;
        low = NiPoint3(std::fmin(low.x, p.x), std::fmin(low.y, p.y), std::fmin(low.z, p.z));
        high = NiPoint3(std::fmax(high.x, p.x), std::fmax(high.y, p.y), std::fmax(high.z, p.z));
    }
    mean *= 1.0f / count;
    m_kCenter = mean;
    if (low.x == high.x || low.y == high.y || low.z == high.z)
    {
        const float range[3] = {high.x - low.x, high.y - low.y, high.z - low.z};
        for (int i = 0; i < 3; ++i)
        {
            m_akAxis[i] = NiPoint3(i == 0, i == 1, i == 2);
            m_afExtent[i] = range[i] > 0.0f ? range[i] * 0.5f : 0.1f;
        }
        return;
    }
    float covariance[3][3] = {};
    for (uint16_t i = 0; i < count; ++i)
    {
        const NiPoint3 d = points[i] - mean;
        const float v[3] = {d.x, d.y, d.z};
        for (int r = 0; r < 3; ++r)
        {
            for (int c = 0; c < 3; ++c)
            {
                // The sums are not divided by the count, because a common scale does not change
                // the eigenvectors.
                covariance[r][c] += v[r] * v[c];
            }
        }
    }
    PrincipalAxes(covariance, m_akAxis);
    float minimum[3];
    float maximum[3];
    for (int a = 0; a < 3; ++a)
    {
        // Seeding with the first point keeps the range correct when all projections share a sign,
        // and lets the loop start at 1.
        minimum[a] = maximum[a] = (points[0] - mean) * m_akAxis[a];
    }
    for (uint16_t i = 1; i < count; ++i)
    {
        const NiPoint3 d = points[i] - mean;
        for (int a = 0; a < 3; ++a)
        {
            const float p = d * m_akAxis[a];
            minimum[a] = std::fmin(minimum[a], p);
            maximum[a] = std::fmax(maximum[a], p);
        }
    }
    m_kCenter = mean;
    for (int a = 0; a < 3; ++a)
    {
        m_afExtent[a] = (maximum[a] - minimum[a]) * 0.5f;
        // The mean need not be the middle of the range, so the centre is moved along each axis.
        // Projections from -1 to 3 give a half-length of 2 and a shift of 1.
        m_kCenter += m_akAxis[a] * ((minimum[a] + maximum[a]) * 0.5f);
    }
}

void NiOrientedBox::PrincipalAxes(const float (&m)[3][3], NiPoint3 (&axes)[3])
{
    const NiRotMatrix matrix(m[0][0], m[0][1], m[0][2], m[1][0], m[1][1], m[1][2], m[2][0], m[2][1],
                             m[2][2]);
    NiPoint3 eigenvalues;
    NiRotMatrix eigenvectors;
    matrix.EigenSolveSymmetric(eigenvalues, eigenvectors);
    for (int a = 0; a < 3; ++a)
    {
        axes[a] = eigenvectors.GetColumn(a);
    }
}

bool NiOrientedBox::operator==(const NiOrientedBox& o) const
{
    // The comparison is exact, so the same box with its axes flipped or reordered is not equal.
    if (m_kCenter != o.m_kCenter)
    {
        return false;
    }
    for (int i = 0; i < 3; ++i)
    {
        if (m_akAxis[i] != o.m_akAxis[i] || m_afExtent[i] != o.m_afExtent[i])
        {
            return false;
        }
    }
    return true;
}

void NiOrientedBox::LoadBinary(NiSceneStream& stream)
{
    // The order of centre, axes and extents must match SaveBinary.
    m_kCenter.LoadBinary(stream);
    for (NiPoint3& axis : m_akAxis)
    {
        axis.LoadBinary(stream);
    }
    for (float& extent : m_afExtent)
    {
        extent = stream.ReadFloat();
    }
}

void NiOrientedBox::SaveBinary(NiSceneStream& stream) const
{
    m_kCenter.SaveBinary(stream);
    for (const NiPoint3& axis : m_akAxis)
    {
        axis.SaveBinary(stream);
    }
    for (float extent : m_afExtent)
    {
        stream.WriteFloat(extent);
    }
}

NiParallelepiped3 NiOrientedBox::AsParallelepiped() const
{
    const NiPoint3 e0 = m_akAxis[0] * (2.0f * m_afExtent[0]);
    const NiPoint3 e1 = m_akAxis[1] * (2.0f * m_afExtent[1]);
    const NiPoint3 e2 = m_akAxis[2] * (2.0f * m_afExtent[2]);
    // The origin is a corner and the edges have full length: half-lengths 1, 2, 3 on the
    // coordinate axes about zero give the corner (-1, -2, -3) and edges of 2, 4 and 6.
    return NiParallelepiped3(m_kCenter - (e0 + e1 + e2) * 0.5f, e0, e1, e2);
}

float NiOrientedBox::ProjectedRadius(const NiPoint3& direction) const
{
    // The absolute values pick the farthest corner. The result scales with the direction's length,
    // which BoxTriTest relies on for its unnormalised axes.
    return m_afExtent[0] * std::fabs(m_akAxis[0] * direction) +
           m_afExtent[1] * std::fabs(m_akAxis[1] * direction) +
           m_afExtent[2] * std::fabs(m_akAxis[2] * direction);
}
