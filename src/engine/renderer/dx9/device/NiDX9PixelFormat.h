#pragma once
// The conversions between Direct3D format codes and the engine's pixel
// layouts, used by render targets and texture data.

#include "engine/main/image/NiPixelLayout.h"
#include "platform/d3d9/D3D9Types.h"

// The layout of a Direct3D format. Formats the engine has no layout for
// become PF_RENDERER layouts that keep the code and its bit count (0 for an
// unknown code).
void NiDX9PixelFormatFromD3D(D3DFORMAT format, NiPixelLayout& layout);
// The Direct3D format of a layout, D3DFMT_UNKNOWN when none fits.
D3DFORMAT NiDX9D3DFormatFromPixelFormat(const NiPixelLayout& layout);
