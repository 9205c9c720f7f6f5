#pragma once
// The values behind the engine-defined shader constants that the vertex and
// pixel constant maps share: the Taylor series coefficients, the time values
// of a geometry's "NDL_UpdateTime", the material colours and the texture
// transforms of the drawn object, and the four variants (plain, inverse,
// transpose, inverse transpose) of a matrix.

#include "platform/d3dx9/D3DX9Math.h"

#include <cstdint>

struct NiD3DDrawContext;
struct NiD3DShaderConstantEntry;

class NiD3DPredefinedValues
{
public:
    static const float TaylorSin[4];
    static const float TaylorCos[4];
    // Gives the entry the shared coefficients as its own (not owned) data.
    static void SetTaylorData(NiD3DShaderConstantEntry& entry, bool sine);

    enum TimeValue : uint32_t
    {
        TIME,
        SIN_TIME,
        COS_TIME,
        TAN_TIME,
        TIME_SIN_COS_TAN
    };
    // False when the geometry has no "NDL_UpdateTime" float.
    static bool GetTime(TimeValue which, const NiD3DDrawContext& context, float (&out)[16]);

    enum MaterialValue : uint32_t
    {
        DIFFUSE,
        AMBIENT,
        SPECULAR,
        EMISSIVE,
        POWER
    };
    // A colour as (r, g, b, alpha), the power replicated; false without a
    // material property.
    static bool GetMaterial(MaterialValue which, const NiD3DDrawContext& context, float (&out)[16]);

    // The texture transform of a map (0 base to 5 bump, 6 decal, 7 shader;
    // number picks the decal or shader map) as a 4x4 matrix; identity when
    // the property, the map or its transform is missing.
    static D3DXMATRIX GetTextureTransform(uint32_t map, uint32_t number,
                                          const NiD3DDrawContext& context);

    enum MatrixVariant : uint32_t
    {
        PLAIN,
        INVERSE,
        TRANSPOSE,
        INVERSE_TRANSPOSE
    };
    static void StoreMatrix(const D3DXMATRIX& matrix, uint32_t variant, float (&out)[16]);
};
