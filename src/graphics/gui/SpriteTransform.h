#pragma once
// The matrix a picture is drawn with: it maps the texels of the drawn part of a
// texture onto the screen (row vectors, translation in the last row).

#include "platform/d3d9/D3D9Types.h"

struct SpriteTransform
{
    D3DMATRIX matrix = {{{1.0f, 0.0f, 0.0f, 0.0f},
                         {0.0f, 1.0f, 0.0f, 0.0f},
                         {0.0f, 0.0f, 1.0f, 0.0f},
                         {0.0f, 0.0f, 0.0f, 1.0f}}};
};
