/*
 * Turns a numeric id into a matrix: the id's place in its list picks the group to multiply,
 * whether to invert, and whether a transpose is due. Transform applies the inverse but not the
 * transpose, which callers learn of from IsTransposed. Vectors are rows, so in a product the
 * leftmost matrix acts first.
 */
#include "engine/renderer/shaderdesc/NiD3DPredefinedMatrices.h"

#include "engine/main/math/NiXform.h"
#include "engine/main/properties/NiTextureTransform.h"
#include "engine/renderer/NiDX9Renderer.h"

namespace {
D3DXMATRIX Product(const D3DMATRIX& a, const D3DMATRIX& b)
{
    D3DXMATRIX product;
    const D3DXMATRIX left(a);
    const D3DXMATRIX right(b);
    D3DXMatrixMultiply(&product, &left, &right);
    return product;
}

D3DXMATRIX IdentityMatrix()
{
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    return identity;
}

// Ids 1 to 68 come in groups of four: plain, "Inv", "...Transpose" and
// "Inv...Transpose", except ids 1 to 24, which list twelve plain and inverse
// pairs and then the same twelve transposed.
bool InGroupsOfFour(uint32_t id)
{
    return id >= 25 && id <= 68;
}
} // namespace

bool NiD3DPredefinedMatrices::IsTransposed(uint32_t id)
{
    if (id >= 1 && id <= 24)
    {
        return id > 12;
    }
    // Within a group of four the last two are transposed: 25 and 26 are not, 27 and 28 are.
    return InGroupsOfFour(id) && (id - 25) % 4 >= 2;
}

bool NiD3DPredefinedMatrices::IsInverted(uint32_t id)
{
    if (id >= 1 && id <= 24)
    {
        return (id - 1) % 2 == 1;
    }
    return InGroupsOfFour(id) && (id - 25) % 2 == 1;
}

D3DXMATRIX NiD3DPredefinedMatrices::Transform(uint32_t id, const NiDX9Renderer& renderer)
{
    if (id < 1 || id > 24)
    {
        return IdentityMatrix();
    }
    // Both halves of the list share the six groups. Id 16 gives 15 % 12 / 2 = 1, VIEW; it is even,
    // so inverted, and above 12, so transposed.
    D3DXMATRIX matrix = Combined(static_cast<Group>((id - 1) % 12 / 2), renderer.GetWorldMatrix(),
                                 renderer.GetViewMatrix(), renderer.GetProjectionMatrix());
    if (IsInverted(id))
    {
        // A singular product becomes identity here, and the caller is not told.
        Invert(matrix);
    }
    return matrix;
}

D3DXMATRIX NiD3DPredefinedMatrices::Combined(Group group, const D3DXMATRIX& world,
                                             const D3DXMATRIX& view, const D3DXMATRIX& projection)
{
    switch (group)
    {
    case PROJECTION:
        return projection;
    case VIEW:
        return view;
    case WORLD:
        return world;
    case WORLD_VIEW:
        return Product(world, view);
    case VIEW_PROJECTION:
        return Product(view, projection);
    // Leaves the switch for the full product below, so a value outside the enum also gets a
    // result.
    case WORLD_VIEW_PROJECTION:
        break;
    }
    return Product(Product(world, view), projection);
}

D3DXMATRIX NiD3DPredefinedMatrices::TextureTransform(NiTextureTransform* transform)
{
    if (!transform)
    {
        return IdentityMatrix();
    }
    if (transform->m_bMatrixDirty)
    {
        transform->UpdateMatrix();
    }
    const float(&t)[3][3] = transform->m_aafMatrix;
    D3DXMATRIX matrix;
    // The offset t[0][2] lands in row 3, so (u, v, 0, 1) maps to u * t[0][0] + v * t[0][1] +
    // t[0][2].
    const float column0[4] = {t[0][0], t[0][1], 0.0f, t[0][2]};
    const float column1[4] = {t[1][0], t[1][1], 0.0f, t[1][2]};
    for (int row = 0; row < 4; ++row)
    {
        matrix.m[row][0] = column0[row];
        matrix.m[row][1] = column1[row];
        matrix.m[row][2] = 0.0f;
        matrix.m[row][3] = 0.0f;
    }
    return matrix;
}

D3DXMATRIX NiD3DPredefinedMatrices::World(const NiXform& transform)
{
    // Row vectors: the rotation's columns, scaled, become the rows.
    D3DXMATRIX world;
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            world.m[row][column] = transform.m_Rotate.GetEntry(column, row) * transform.m_fScale;
        }
        world.m[row][3] = 0.0f;
    }
    world.m[3][0] = transform.m_Translate.x;
    world.m[3][1] = transform.m_Translate.y;
    world.m[3][2] = transform.m_Translate.z;
    world.m[3][3] = 1.0f;
    return world;
}

bool NiD3DPredefinedMatrices::Invert(D3DXMATRIX& matrix)
{
    D3DXMATRIX inverse;
    // D3DXMatrixInverse returns null when there is no inverse; the separate result keeps the input
    // intact until then.
    if (!D3DXMatrixInverse(&inverse, nullptr, &matrix))
    {
        matrix = IdentityMatrix();
        return false;
    }
    matrix = inverse;
    return true;
}
