#pragma once
// The D3DX drawing helpers of two-dimensional overlays: sprites (textured
// screen rectangles batched between Begin and End), fonts (text drawn as
// glyphs of the GDI stand-in through a sprite) and lines (polylines of a
// width). They draw with pre-transformed vertices through the device's
// fixed-function pipeline.

#include "platform/d3d9/D3D9.h"
#include "platform/d3dx9/D3DX9Math.h"
#include "platform/window/WinUser.h"

constexpr DWORD D3DXSPRITE_ALPHABLEND = 0x10;
constexpr DWORD D3DXSPRITE_SORT_TEXTURE = 0x20;

class ID3DXSprite : public IUnknown
{
public:
    // Sets the sprite's device states, and nothing else until End: states the
    // caller sets after Begin (texture stages, the texture factor) hold for the
    // sprites it draws.
    virtual HRESULT Begin(DWORD flags) = 0;
    // Row-vector transform of the sprites drawn after it.
    virtual HRESULT SetTransform(const D3DXMATRIX* transform) = 0;
    virtual HRESULT GetTransform(D3DXMATRIX* transform) = 0;
    // Queues the source rectangle (null: the whole texture) with its top left
    // at position - centre (each null: 0), transformed, in the colour.
    virtual HRESULT Draw(IDirect3DTexture9* texture, const RECT* source, const D3DXVECTOR3* center,
                         const D3DXVECTOR3* position, D3DCOLOR color) = 0;
    // Draws what is queued.
    virtual HRESULT Flush() = 0;
    virtual HRESULT End() = 0;
    virtual HRESULT OnLostDevice() = 0;
    virtual HRESULT OnResetDevice() = 0;
};

class ID3DXFont : public IUnknown
{
public:
    // With DT_CALCRECT: sets the rectangle's right and bottom to the text's
    // extent (left and top stay). Otherwise draws the text in the rectangle,
    // aligned by DT_CENTER, DT_RIGHT, DT_VCENTER and DT_BOTTOM and cut to it
    // unless DT_NOCLIP, through the sprite (null: one of the font's own).
    // count -1 means a zero-terminated text. Returns the text's height.
    virtual int DrawTextW(ID3DXSprite* sprite, LPCWSTR text, int count, RECT* rect, DWORD format,
                          D3DCOLOR color) = 0;
    // Renders the glyphs of the characters first to last into the font's pages.
    virtual HRESULT PreloadCharacters(UINT first, UINT last) = 0;
    virtual HRESULT OnLostDevice() = 0;
    virtual HRESULT OnResetDevice() = 0;
};

class ID3DXLine : public IUnknown
{
public:
    virtual HRESULT SetWidth(float width) = 0;
    virtual float GetWidth() = 0;
    virtual HRESULT Begin() = 0;
    // One connected polyline through the points, in screen pixels.
    virtual HRESULT Draw(const D3DXVECTOR2* vertices, DWORD count, D3DCOLOR color) = 0;
    virtual HRESULT End() = 0;
    virtual HRESULT OnLostDevice() = 0;
    virtual HRESULT OnResetDevice() = 0;
};

using LPD3DXSPRITE = ID3DXSprite*;
using LPD3DXFONT = ID3DXFont*;
using LPD3DXLINE = ID3DXLine*;

HRESULT D3DXCreateSprite(IDirect3DDevice9* device, ID3DXSprite** sprite);
HRESULT D3DXCreateLine(IDirect3DDevice9* device, ID3DXLine** line);
// A font of the GDI stand-in's registered faces. D3DERR_INVALIDCALL without a
// device or for a face name of 32 characters or more; D3DXERR_INVALIDDATA when
// no face can be made.
HRESULT D3DXCreateFontW(IDirect3DDevice9* device, int height, UINT width, UINT weight,
                        UINT mipLevels, BOOL italic, DWORD charSet, DWORD outputPrecision,
                        DWORD quality, DWORD pitchAndFamily, LPCWSTR faceName, ID3DXFont** font);
