#pragma once
// The memory layout of Direct3D 9 formats: bits per pixel, and the row pitch
// and row count of an image, the compressed formats counting in 4x4 blocks.

#include "platform/d3d9/D3D9Types.h"

#include <cstdint>

// Bits per pixel; 4 for DXT1 and 8 for the other block formats; 0 for a
// format without a pixel size (unknown, vertex data, multi-element).
UINT D3DFormatBitsPerPixel(D3DFORMAT format);
bool D3DFormatIsBlockCompressed(D3DFORMAT format);
bool D3DFormatIsFourCC(D3DFORMAT format);
// Bytes of one row of the image (of one row of blocks for block formats).
UINT D3DFormatPitch(D3DFORMAT format, UINT width);
// Rows of the image (rows of blocks for block formats).
UINT D3DFormatRows(D3DFORMAT format, UINT height);
// Bytes of a chain of levels (each level halves every side, down to 1).
uint64_t D3DChainBytes(D3DFORMAT format, UINT width, UINT height, UINT depth, UINT levels);
// The number of levels of a mipmap chain: all down to 1x1x1 for 0, else at
// most the requested count.
UINT D3DMipLevelCount(UINT width, UINT height, UINT depth, UINT requested);
// The size of a level: halved per level, at least 1.
inline UINT D3DLevelSize(UINT size, UINT level)
{
    return level < 32 && (size >> level) ? size >> level : 1;
}
