/*
 * Builds camera matrices for row vectors, where a point is multiplied from the left and the matrix
 * applied first stands first in a product. View and Projection each fill a matrix directly from
 * the camera's values. ApplyClipPlane then reworks a finished projection, using Multiply and
 * Invert to bring the world-space plane into clip space. The functions keep no state between
 * calls.
 */
#include "engine/renderer/dx9/device/NiDX9CameraMatrices.h"

#include <cmath>
#include <utility>

namespace {

float NiDX9Dot(const NiPoint3& a, const NiPoint3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Divides the plane by the length of its normal.
void NiDX9NormalizePlane(float (&plane)[4])
{
    // Only the normal sets the length, but all four values are divided, so the plane itself stays
    // the same: (0, 3, 4, 10) has length 5 and becomes (0, 0.6, 0.8, 2). A zero normal is left
    // alone.
    const float length = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
    if (length > 0.0f)
    {
        for (float& value : plane)
        {
            value /= length;
        }
    }
}

} // namespace

D3DMATRIX NiDX9CameraMatrices::View(const NiPoint3& location, const NiPoint3& direction,
                                    const NiPoint3& up, const NiPoint3& right)
{
    D3DMATRIX view;
    const NiPoint3* axes[3] = {&right, &up, &direction};
    for (int column = 0; column < 3; ++column)
    {
        view.m[0][column] = axes[column]->x;
        view.m[1][column] = axes[column]->y;
        view.m[2][column] = axes[column]->z;
        // The last row moves the camera to the origin, measured along its own axes. A camera at
        // (0, 0, -10) looking along +z gets 10 here for the depth column, so the world origin lies
        // at depth 10.
        view.m[3][column] = -NiDX9Dot(*axes[column], location);
    }
    view.m[3][3] = 1.0f;
    return view;
}

D3DMATRIX NiDX9CameraMatrices::InverseView(const NiPoint3& location, const NiPoint3& direction,
                                           const NiPoint3& up, const NiPoint3& right)
{
    D3DMATRIX inverse;
    // This is the inverse of View only while the three axes are perpendicular and of unit length,
    // since it transposes the rotation instead of inverting it.
    const NiPoint3* rows[4] = {&right, &up, &direction, &location};
    for (int row = 0; row < 4; ++row)
    {
        inverse.m[row][0] = rows[row]->x;
        inverse.m[row][1] = rows[row]->y;
        inverse.m[row][2] = rows[row]->z;
    }
    inverse.m[3][3] = 1.0f;
    return inverse;
}

D3DMATRIX NiDX9CameraMatrices::Projection(const NiViewFrustum& frustum, bool mirror)
{
    const float s = mirror ? -1.0f : 1.0f;
    const float l = frustum.m_fLeft;
    const float r = frustum.m_fRight;
    const float t = frustum.m_fTop;
    const float b = frustum.m_fBottom;
    const float n = frustum.m_fNear;
    const float f = frustum.m_fFar;
    D3DMATRIX projection;
    // The near distance is not a factor here, so in perspective the left, right, top and bottom
    // values are extents at depth 1: a point at x = r * z lands on the clip edge x = w. The sides
    // must differ, as must near and far, because the divisions are not guarded.
    projection.m[0][0] = 2.0f * s / (r - l);
    projection.m[1][1] = 2.0f / (t - b);
    if (frustum.m_bOrtho)
    {
        projection.m[3][0] = -s * (r + l) / (r - l);
        projection.m[3][1] = -(t + b) / (t - b);
        projection.m[2][2] = 1.0f / (f - n);
        projection.m[3][2] = -n / (f - n);
        projection.m[3][3] = 1.0f;
    }
    else
    {
        projection.m[2][0] = -s * (r + l) / (r - l);
        projection.m[2][1] = -(t + b) / (t - b);
        // With near 1 and far 101 this is 1.01 and the offset below is -1.01. Depth 1 then gives
        // 0, and depth 101 gives 101 / 101 = 1 after the division by w, which is the view depth.
        projection.m[2][2] = f / (f - n);
        projection.m[2][3] = 1.0f;
        projection.m[3][2] = -f * n / (f - n);
    }
    return projection;
}

bool NiDX9CameraMatrices::ApplyClipPlane(const NiPlaneEq& plane, const D3DMATRIX& view,
                                         D3DMATRIX& projection)
{
    // A plane transforms by the inverse transpose of the point transform.
    D3DMATRIX inverse;
    if (!Invert(Multiply(view, projection), inverse))
    {
        return false;
    }
    const float world[4] = {plane.m_kNormal.x, plane.m_kNormal.y, plane.m_kNormal.z,
                            -plane.m_fConstant};
    float clip[4] = {};
    for (int row = 0; row < 4; ++row)
    {
        for (int k = 0; k < 4; ++k)
        {
            clip[row] += world[k] * inverse.m[row][k];
        }
    }
    if (clip[3] != 0.0f)
    {
        NiDX9NormalizePlane(clip);
        if (clip[3] > 0.0f)
        {
            for (float& value : clip)
            {
                value = -value;
            }
            clip[3] = 1.0f - clip[3];
            NiDX9NormalizePlane(clip);
        }
    }
    D3DMATRIX oblique;
    for (int i = 0; i < 4; ++i)
    {
        // The order matters for i = 2, where the plane's value must overwrite the 1 on the
        // diagonal. Only the third column differs from identity, so x, y and w pass through and
        // the new z is the point's dot product with the plane. Direct3D clips z below 0, which
        // puts the near plane there.
        oblique.m[i][i] = 1.0f;
        oblique.m[i][2] = clip[i];
    }
    projection = Multiply(projection, oblique);
    return true;
}

D3DMATRIX NiDX9CameraMatrices::Multiply(const D3DMATRIX& a, const D3DMATRIX& b)
{
    D3DMATRIX product;
    for (int row = 0; row < 4; ++row)
    {
        for (int column = 0; column < 4; ++column)
        {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
            {
                sum += a.m[row][k] * b.m[k][column];
            }
            product.m[row][column] = sum;
        }
    }
    return product;
}

bool NiDX9CameraMatrices::Invert(const D3DMATRIX& matrix, D3DMATRIX& inverse)
{
    // Gauss-Jordan elimination with partial pivoting.
    double work[4][8];
    for (int row = 0; row < 4; ++row)
    {
        for (int column = 0; column < 4; ++column)
        {
            // The left half starts as the matrix and the right half as identity; once the left
            // half is reduced to identity, the right half holds the inverse.
            work[row][column] = matrix.m[row][column];
            work[row][column + 4] = row == column ? 1.0 : 0.0;
        }
    }
    for (int column = 0; column < 4; ++column)
    {
        int pivot = column;
        for (int row = column + 1; row < 4; ++row)
        {
            if (std::fabs(work[row][column]) > std::fabs(work[pivot][column]))
            {
                pivot = row;
            }
        }
        // Even the largest entry left in the column is practically zero, so the matrix counts as
        // singular. The output has not been touched yet.
        if (std::fabs(work[pivot][column]) < 1e-12)
        {
            return false;
        }
        std::swap(work[pivot], work[column]);
        const double scale = 1.0 / work[column][column];
        for (double& value : work[column])
        {
            value *= scale;
        }
        for (int row = 0; row < 4; ++row)
        {
            if (row != column)
            {
                // The factor is copied first because the loop overwrites this entry when k reaches
                // column.
                const double factor = work[row][column];
                for (int k = 0; k < 8; ++k)
                {
                    work[row][k] -= factor * work[column][k];
                }
            }
        }
    }
    for (int row = 0; row < 4; ++row)
    {
        for (int column = 0; column < 4; ++column)
        {
            inverse.m[row][column] = static_cast<float>(work[row][column + 4]);
        }
    }
    return true;
}
