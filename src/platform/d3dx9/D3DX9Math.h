#pragma once
// The D3DX maths the renderer calls: 4x4 matrices, four-component vectors
// and planes, with Direct3D's row-vector convention (a point p is transformed
// as p * M, so M1 * M2 applies M1 first).

#include "platform/d3d9/D3D9Types.h"

struct D3DXMATRIX : D3DMATRIX
{
    D3DXMATRIX() = default;
    D3DXMATRIX(const D3DMATRIX& matrix) : D3DMATRIX(matrix) {}
    float& operator()(UINT row, UINT column) { return m[row][column]; }
    float operator()(UINT row, UINT column) const { return m[row][column]; }
};

struct D3DXVECTOR2
{
    float x = 0;
    float y = 0;
};

struct D3DXVECTOR3
{
    float x = 0;
    float y = 0;
    float z = 0;
};

struct D3DXVECTOR4
{
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;
};

// The plane a x + b y + c z + d = 0.
struct D3DXPLANE
{
    float a = 0;
    float b = 0;
    float c = 0;
    float d = 0;
};

D3DXMATRIX* D3DXMatrixIdentity(D3DXMATRIX* out);
// out = m1 * m2; out may be either input.
D3DXMATRIX* D3DXMatrixMultiply(D3DXMATRIX* out, const D3DXMATRIX* m1, const D3DXMATRIX* m2);
D3DXMATRIX* D3DXMatrixTranspose(D3DXMATRIX* out, const D3DXMATRIX* m);
// Null, with out untouched, when m is singular; determinant may be null.
D3DXMATRIX* D3DXMatrixInverse(D3DXMATRIX* out, float* determinant, const D3DXMATRIX* m);
D3DXMATRIX* D3DXMatrixTranslation(D3DXMATRIX* out, float x, float y, float z);
D3DXMATRIX* D3DXMatrixScaling(D3DXMATRIX* out, float x, float y, float z);
// out = v * m.
D3DXVECTOR4* D3DXVec4Transform(D3DXVECTOR4* out, const D3DXVECTOR4* v, const D3DXMATRIX* m);
// The plane scaled so that its normal (a, b, c) has length 1.
D3DXPLANE* D3DXPlaneNormalize(D3DXPLANE* out, const D3DXPLANE* plane);
// The plane as a row vector times m; m is the inverse transpose of the
// matrix that moves points.
D3DXPLANE* D3DXPlaneTransform(D3DXPLANE* out, const D3DXPLANE* plane, const D3DXMATRIX* m);
float D3DXPlaneDotCoord(const D3DXPLANE* plane, const D3DXVECTOR3* point);
