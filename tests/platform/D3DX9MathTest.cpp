/*
 * Checks the matrix, vector and plane functions under the row-vector convention, where a point
 * stands to the left of its matrix. One helper fills a matrix from a flat list and another
 * compares two matrices within 1e-5. The tests chain library calls, so a product is judged by the
 * point it moves and an inverse by multiplying back to identity.
 */
#include "platform/d3dx9/D3DX9Math.h"

#include <gtest/gtest.h>

namespace {
// The values fill the matrix row by row, so the list must hold exactly sixteen; nothing here
// counts them.
D3DXMATRIX MathTestMatrix(std::initializer_list<float> values)
{
    D3DXMATRIX matrix;
    float* out = &matrix.m[0][0];
    for (float value : values)
    {
        *out++ = value;
    }
    return matrix;
}

void ExpectMatrixNear(const D3DXMATRIX& actual, const D3DXMATRIX& expected)
{
    for (int row = 0; row < 4; ++row)
    {
        for (int column = 0; column < 4; ++column)
        {
            EXPECT_NEAR(actual.m[row][column], expected.m[row][column], 1e-5f)
                << "element " << row << "," << column;
        }
    }
}
} // namespace

TEST(D3DX9Math, ProductsApplyTheLeftMatrixFirstToRowVectors)
{
    D3DXMATRIX translate;
    D3DXMATRIX scale;
    D3DXMatrixTranslation(&translate, 1, 2, 3);
    D3DXMatrixScaling(&scale, 2, 2, 2);
    D3DXMATRIX both;
    D3DXMatrixMultiply(&both, &translate, &scale);
    const D3DXVECTOR4 point{1, 1, 1, 1};
    D3DXVECTOR4 moved;
    D3DXVec4Transform(&moved, &point, &both);
    // (1,1,1) moved by (1,2,3) then doubled.
    EXPECT_FLOAT_EQ(moved.x, 4);
    EXPECT_FLOAT_EQ(moved.y, 6);
    EXPECT_FLOAT_EQ(moved.z, 8);
    EXPECT_FLOAT_EQ(moved.w, 1);

    // The output may be an input.
    D3DXMatrixMultiply(&translate, &translate, &scale);
    ExpectMatrixNear(translate, both);
}

TEST(D3DX9Math, InverseAndTranspose)
{
    const D3DXMATRIX m = MathTestMatrix({2, 0, 0, 0, 1, 3, 0, 0, 0, 1, 4, 0, 5, 6, 7, 1});
    D3DXMATRIX inverse;
    float determinant = 0;
    ASSERT_NE(D3DXMatrixInverse(&inverse, &determinant, &m), nullptr);
    // The matrix is lower triangular, so the determinant is its diagonal product: 2 * 3 * 4 * 1 =
    // 24.
    EXPECT_NEAR(determinant, 24, 1e-4f);
    D3DXMATRIX product;
    D3DXMatrixMultiply(&product, &m, &inverse);
    D3DXMATRIX identity;
    ExpectMatrixNear(product, *D3DXMatrixIdentity(&identity));

    D3DXMATRIX transposed;
    D3DXMatrixTranspose(&transposed, &m);
    EXPECT_EQ(transposed.m[0][3], 5);
    EXPECT_EQ(transposed.m[3][0], 0);

    // Row two is twice row one, which makes the determinant zero. The call must then return null
    // and leave the output as it was.
    const D3DXMATRIX singular = MathTestMatrix({1, 2, 3, 4, 2, 4, 6, 8, 0, 0, 1, 0, 0, 0, 0, 1});
    D3DXMATRIX untouched = m;
    EXPECT_EQ(D3DXMatrixInverse(&untouched, nullptr, &singular), nullptr);
    ExpectMatrixNear(untouched, m);
}

TEST(D3DX9Math, PlanesMoveWithTheInverseTransposeOfThePointTransform)
{
    // The plane z = 1, normalised from a scaled form.
    const D3DXPLANE scaled{0, 0, 2, -2};
    D3DXPLANE plane;
    D3DXPlaneNormalize(&plane, &scaled);
    EXPECT_FLOAT_EQ(plane.c, 1);
    EXPECT_FLOAT_EQ(plane.d, -1);

    D3DXMATRIX move;
    D3DXMatrixTranslation(&move, 0, 0, 5);
    D3DXMATRIX inverse;
    D3DXMatrixInverse(&inverse, nullptr, &move);
    D3DXMATRIX inverseTranspose;
    D3DXMatrixTranspose(&inverseTranspose, &inverse);
    D3DXPLANE moved;
    // Moving z = 1 by 5 gives (0, 0, 1, -6), and the point's z of 6 cancels the -6.
    D3DXPlaneTransform(&moved, &plane, &inverseTranspose);
    const D3DXVECTOR3 onMovedPlane{3, -2, 6};
    EXPECT_NEAR(D3DXPlaneDotCoord(&moved, &onMovedPlane), 0, 1e-5f);
}
