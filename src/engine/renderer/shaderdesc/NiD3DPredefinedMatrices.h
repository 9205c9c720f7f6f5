#pragma once
// The matrices behind the predefined constant names: projection, view, world
// and their products from the renderer's current matrices, with inverse and
// transpose as the names say, and the 4 x 4 form of a map's texture
// transform.

#include "platform/d3dx9/D3DX9Math.h"

#include <cstdint>

class NiDX9Renderer;
class NiTextureTransform;
class NiXform;

class NiD3DPredefinedMatrices
{
public:
    // The matrices the names combine, in the order of ids 1 to 12 (each as a
    // plain and inverse pair).
    enum Group : uint32_t
    {
        PROJECTION,
        VIEW,
        WORLD,
        WORLD_VIEW,
        VIEW_PROJECTION,
        WORLD_VIEW_PROJECTION,
    };

    // Ids 1 to 24 ("Proj" ... "InvWorldViewProjTranspose"): the matrix with
    // its inverse applied; whether the name asks for the transpose is
    // IsTransposed's. Identity for another id.
    static D3DXMATRIX Transform(uint32_t id, const NiDX9Renderer& renderer);
    // The group's product of the three matrices (row vectors: world first).
    static D3DXMATRIX Combined(Group group, const D3DXMATRIX& world, const D3DXMATRIX& view,
                               const D3DXMATRIX& projection);
    // Ids 1 to 68: the names ending in "Transpose".
    static bool IsTransposed(uint32_t id);
    // Ids 1 to 68: the names starting with "Inv".
    static bool IsInverted(uint32_t id);

    // The transform's six values t0 to t5 as columns (t0, t1, 0, t2) and
    // (t3, t4, 0, t5), recomputed first when changed; identity without a
    // transform.
    static D3DXMATRIX TextureTransform(NiTextureTransform* transform);
    // The engine transform as a Direct3D world matrix (row vectors).
    static D3DXMATRIX World(const NiXform& transform);
    // False (and identity) for a matrix without inverse.
    static bool Invert(D3DXMATRIX& matrix);
};
