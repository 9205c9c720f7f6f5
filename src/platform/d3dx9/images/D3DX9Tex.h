#pragma once
// D3DX textures from image files in memory: DDS files are read here (2D
// textures, cube maps, volumes, with their mipmap levels), and PNG files with
// libpng; TGA and BMP files go through the installed image decoder. Decoded
// images get a full mipmap chain. Also
// blank textures, surface-to-surface loading with format change and colour
// key, box filtering of mipmap chains and DDS saving, over the 32-bit ARGB
// and DXT formats.

#include "platform/d3d9/D3D9.h"
#include "platform/win32/WinTypes.h"

constexpr UINT D3DX_DEFAULT = 0xFFFFFFFF;
constexpr UINT D3DX_DEFAULT_NONPOW2 = 0xFFFFFFFE;
constexpr DWORD D3DX_FILTER_NONE = 1;
constexpr DWORD D3DX_FILTER_POINT = 2;
constexpr DWORD D3DX_FILTER_LINEAR = 3;
constexpr DWORD D3DX_FILTER_TRIANGLE = 4;
constexpr DWORD D3DX_FILTER_BOX = 5;

enum D3DXIMAGE_FILEFORMAT : DWORD
{
    D3DXIFF_BMP = 0,
    D3DXIFF_JPG = 1,
    D3DXIFF_TGA = 2,
    D3DXIFF_PNG = 3,
    D3DXIFF_DDS = 4
};

struct D3DXIMAGE_INFO
{
    UINT Width = 0;
    UINT Height = 0;
    UINT Depth = 0;
    UINT MipLevels = 0;
    D3DFORMAT Format = D3DFMT_UNKNOWN;
    D3DRESOURCETYPE ResourceType = D3DRTYPE_TEXTURE;
    D3DXIMAGE_FILEFORMAT ImageFileFormat = D3DXIFF_DDS;
};

HRESULT D3DXGetImageInfoFromFileInMemory(const void* data, UINT size, D3DXIMAGE_INFO* info);
// Each makes a managed texture of the file's format and levels; a file of
// another resource type than asked for is refused.
HRESULT D3DXCreateTextureFromFileInMemory(IDirect3DDevice9* device, const void* data, UINT size,
                                          IDirect3DTexture9** texture);
HRESULT D3DXCreateCubeTextureFromFileInMemory(IDirect3DDevice9* device, const void* data, UINT size,
                                              IDirect3DCubeTexture9** texture);
HRESULT D3DXCreateVolumeTextureFromFileInMemory(IDirect3DDevice9* device, const void* data,
                                                UINT size, IDirect3DVolumeTexture9** texture);

// Mip levels 0 or D3DX_DEFAULT make the whole chain.
HRESULT D3DXCreateTexture(IDirect3DDevice9* device, UINT width, UINT height, UINT mipLevels,
                          DWORD usage, D3DFORMAT format, D3DPOOL pool, IDirect3DTexture9** texture);
// A 2D texture of the file's own size (width and height 0, D3DX_DEFAULT or
// D3DX_DEFAULT_NONPOW2; others are refused) in the format and with the levels
// asked for (D3DFMT_UNKNOWN: the file's); levels the file lacks are box
// filtered. The filters are box filters; colour key 0 keys nothing.
HRESULT D3DXCreateTextureFromFileInMemoryEx(IDirect3DDevice9* device, const void* data, UINT size,
                                            UINT width, UINT height, UINT mipLevels, DWORD usage,
                                            D3DFORMAT format, D3DPOOL pool, DWORD filter,
                                            DWORD mipFilter, D3DCOLOR colorKey,
                                            D3DXIMAGE_INFO* info, void* palette,
                                            IDirect3DTexture9** texture);
// Copies the source rectangle (null: all) into the destination rectangle
// (null: all), scaled (D3DX_FILTER_NONE and _POINT sample, any other filter
// averages) and converted; source pixels equal to the colour key (X8 pixels
// read as opaque) become transparent black. Palettes are not supported.
HRESULT D3DXLoadSurfaceFromSurface(IDirect3DSurface9* dest, const void* destPalette,
                                   const RECT* destRect, IDirect3DSurface9* source,
                                   const void* sourcePalette, const RECT* sourceRect, DWORD filter,
                                   D3DCOLOR colorKey);
// Refills every level below the source level (D3DX_DEFAULT: 0) of a 2D
// texture from the one above it with a box filter.
HRESULT D3DXFilterTexture(IDirect3DBaseTexture9* texture, const void* palette, UINT sourceLevel,
                          DWORD filter);
// Writes a 2D texture as an image file: DDS with every level, the other
// formats (BMP, JPG, TGA, PNG) from level 0. The file is written under a
// temporary name beside the target and renamed over it when complete, so a
// failure leaves the old file as it was. Palettes are not supported.
HRESULT D3DXSaveTextureToFileW(LPCWSTR path, D3DXIMAGE_FILEFORMAT format,
                               IDirect3DBaseTexture9* texture, const void* palette);
// Writes the rectangle (null: all) of a surface as an image file, as above.
HRESULT D3DXSaveSurfaceToFileW(LPCWSTR path, D3DXIMAGE_FILEFORMAT format,
                               IDirect3DSurface9* surface, const void* palette,
                               const RECT* sourceRect);

// Where the file forms below report a file they refuse, with the reason (a file
// that cannot be opened is no refusal); the program points it at its log at
// start-up. Null, the default, drops the reports.
using D3DXFileRefusalHook = void (*)(const char* file, const char* reason);
void D3DXSetFileRefusalHook(D3DXFileRefusalHook hook);

// From a file: the file's own size (0, D3DX_DEFAULT or D3DX_DEFAULT_NONPOW2)
// and format (D3DFMT_UNKNOWN or the file's), managed pool, no colour key and
// no palette. Mip levels 0 or D3DX_DEFAULT keep the file's levels; a smaller
// count keeps that many of them. The 2D form is the ...InMemoryEx above.
HRESULT D3DXCreateTextureFromFileExA(IDirect3DDevice9* device, const char* fileName, UINT width,
                                     UINT height, UINT mipLevels, DWORD usage, D3DFORMAT format,
                                     D3DPOOL pool, DWORD filter, DWORD mipFilter, D3DCOLOR colorKey,
                                     D3DXIMAGE_INFO* info, void* palette,
                                     IDirect3DTexture9** texture);
// A managed 2D texture of a file's own size and format with a full mipmap
// chain; the path is a program path (wide, "\" between levels).
HRESULT D3DXCreateTextureFromFileW(IDirect3DDevice9* device, LPCWSTR fileName,
                                   IDirect3DTexture9** texture);
HRESULT D3DXCreateVolumeTextureFromFileExA(IDirect3DDevice9* device, const char* fileName,
                                           UINT width, UINT height, UINT depth, UINT mipLevels,
                                           DWORD usage, D3DFORMAT format, D3DPOOL pool,
                                           DWORD filter, DWORD mipFilter, D3DCOLOR colorKey,
                                           D3DXIMAGE_INFO* info, void* palette,
                                           IDirect3DVolumeTexture9** texture);
HRESULT D3DXCreateCubeTextureFromFileExA(IDirect3DDevice9* device, const char* fileName, UINT size,
                                         UINT mipLevels, DWORD usage, D3DFORMAT format,
                                         D3DPOOL pool, DWORD filter, DWORD mipFilter,
                                         D3DCOLOR colorKey, D3DXIMAGE_INFO* info, void* palette,
                                         IDirect3DCubeTexture9** texture);
