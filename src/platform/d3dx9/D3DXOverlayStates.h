#pragma once
// The device states the sprite and the line drawer set when they begin:
// alpha blending, no lighting, culling, fog or shaders, pre-transformed
// vertices, and texture stage 0 either modulating the texture by the vertex
// colour or passing the vertex colour on.

#include "platform/d3d9/D3D9.h"

struct D3DXOverlayVertex
{
    float x, y, z, rhw;
    D3DCOLOR color;
    float u, v;
};

void D3DXSetOverlayStates(IDirect3DDevice9* device, bool textured, bool alphaBlend);
