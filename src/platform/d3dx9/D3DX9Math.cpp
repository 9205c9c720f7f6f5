/*
 * Implements the matrix, vector and plane maths on plain float arrays for row vectors. Functions
 * that read an input while producing several results build them in a local first, so that the
 * output may be the same object as an input. Each function that has an output returns that
 * pointer, which lets calls be nested; the inverse returns null instead when it finds no usable
 * pivot.
 */
#include "platform/d3dx9/D3DX9Math.h"

#include <cmath>
#include <utility>

D3DXMATRIX* D3DXMatrixIdentity(D3DXMATRIX* out)
{
    *out = D3DXMATRIX{};
    for (UINT i = 0; i < 4; ++i)
    {
        out->m[i][i] = 1;
    }
    return out;
}

D3DXMATRIX* D3DXMatrixMultiply(D3DXMATRIX* out, const D3DXMATRIX* m1, const D3DXMATRIX* m2)
{
    // The product is built apart from out, since writing into m1 or m2 directly would change
    // elements that later sums still need.
    D3DXMATRIX result;
    for (UINT row = 0; row < 4; ++row)
    {
        for (UINT column = 0; column < 4; ++column)
        {
            float sum = 0;
            for (UINT k = 0; k < 4; ++k)
            {
                sum += m1->m[row][k] * m2->m[k][column];
            }
            result.m[row][column] = sum;
        }
    }
    *out = result;
    return out;
}

D3DXMATRIX* D3DXMatrixTranspose(D3DXMATRIX* out, const D3DXMATRIX* m)
{
    D3DXMATRIX result;
    for (UINT row = 0; row < 4; ++row)
    {
        for (UINT column = 0; column < 4; ++column)
        {
            result.m[row][column] = m->m[column][row];
        }
    }
    *out = result;
    return out;
}

D3DXMATRIX* D3DXMatrixInverse(D3DXMATRIX* out, float* determinant, const D3DXMATRIX* m)
{
    // Gauss-Jordan elimination with partial pivoting, in double precision.
    double a[4][8];
    for (int row = 0; row < 4; ++row)
    {
        for (int column = 0; column < 4; ++column)
        {
            a[row][column] = m->m[row][column];
            // The right half starts as the identity; the row operations that turn the left half
            // into the identity turn this half into the inverse.
            a[row][column + 4] = row == column ? 1.0 : 0.0;
        }
    }
    double det = 1.0;
    for (int column = 0; column < 4; ++column)
    {
        // The row with the largest absolute value in this column becomes the pivot, which keeps
        // the rounding error of the divisions small.
        int pivot = column;
        for (int row = column + 1; row < 4; ++row)
        {
            if (std::fabs(a[row][column]) > std::fabs(a[pivot][column]))
            {
                pivot = row;
            }
        }
        if (a[pivot][column] == 0.0 || !std::isfinite(a[pivot][column]))
        {
            return nullptr;
        }
        if (pivot != column)
        {
            std::swap(a[pivot], a[column]);
            // Exchanging two rows flips the sign of the determinant.
            det = -det;
        }
        // The copy is needed because the loop below divides the pivot element itself, turning it
        // into 1 before the rest of the row is done.
        const double scale = a[column][column];
        det *= scale;
        for (double& value : a[column])
        {
            value /= scale;
        }
        for (int row = 0; row < 4; ++row)
        {
            if (row != column && a[row][column] != 0.0)
            {
                // Copied for the same reason: the subtraction at k == column clears the element
                // the factor came from.
                const double factor = a[row][column];
                for (int k = 0; k < 8; ++k)
                {
                    a[row][k] -= factor * a[column][k];
                }
            }
        }
    }
    // The output is first touched here, after every pivot has passed, so a failed call leaves it
    // alone and m may be the same matrix.
    for (int row = 0; row < 4; ++row)
    {
        for (int column = 0; column < 4; ++column)
        {
            out->m[row][column] = static_cast<float>(a[row][column + 4]);
        }
    }
    if (determinant)
    {
        *determinant = static_cast<float>(det);
    }
    return out;
}

D3DXMATRIX* D3DXMatrixTranslation(D3DXMATRIX* out, float x, float y, float z)
{
    D3DXMatrixIdentity(out);
    // With row vectors the offset sits in the last row, where the point's w of 1 picks it up.
    out->m[3][0] = x;
    out->m[3][1] = y;
    out->m[3][2] = z;
    return out;
}

D3DXMATRIX* D3DXMatrixScaling(D3DXMATRIX* out, float x, float y, float z)
{
    *out = D3DXMATRIX{};
    out->m[0][0] = x;
    out->m[1][1] = y;
    out->m[2][2] = z;
    out->m[3][3] = 1;
    return out;
}

D3DXVECTOR4* D3DXVec4Transform(D3DXVECTOR4* out, const D3DXVECTOR4* v, const D3DXMATRIX* m)
{
    const float in[4] = {v->x, v->y, v->z, v->w};
    float result[4];
    for (UINT column = 0; column < 4; ++column)
    {
        result[column] = in[0] * m->m[0][column] + in[1] * m->m[1][column] +
                         in[2] * m->m[2][column] + in[3] * m->m[3][column];
    }
    *out = D3DXVECTOR4{result[0], result[1], result[2], result[3]};
    return out;
}

D3DXPLANE* D3DXPlaneNormalize(D3DXPLANE* out, const D3DXPLANE* plane)
{
    const float length = std::sqrt(plane->a * plane->a + plane->b * plane->b + plane->c * plane->c);
    // A plane with a zero normal becomes all zeros instead of dividing by zero. Otherwise d is
    // scaled too, so the plane stays in place: (0, 0, 2, 6) becomes (0, 0, 1, 3).
    const float scale = length > 0 ? 1 / length : 0;
    *out = D3DXPLANE{plane->a * scale, plane->b * scale, plane->c * scale, plane->d * scale};
    return out;
}

D3DXPLANE* D3DXPlaneTransform(D3DXPLANE* out, const D3DXPLANE* plane, const D3DXMATRIX* m)
{
    const D3DXVECTOR4 in{plane->a, plane->b, plane->c, plane->d};
    D3DXVECTOR4 result;
    D3DXVec4Transform(&result, &in, m);
    *out = D3DXPLANE{result.x, result.y, result.z, result.w};
    return out;
}

float D3DXPlaneDotCoord(const D3DXPLANE* plane, const D3DXVECTOR3* point)
{
    // The point counts as having w = 1. For a normalized plane the result is the signed distance,
    // positive on the side the normal points to.
    return plane->a * point->x + plane->b * point->y + plane->c * point->z + plane->d;
}
