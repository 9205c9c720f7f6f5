#pragma once
// A GL device on a 64x64 window with a D24S8 depth buffer, for the tests of
// the GL layer: headless runs draw through SDL's offscreen driver on Mesa.

#include "platform/d3d9/gl/GLDevice9.h"
#include "platform/d3d9/gl/GLDirect3D9.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

struct GLTestVertexT
{
    float x, y, z, rhw;
    D3DCOLOR colour;
    float u, v;
};

constexpr DWORD kGLTestFvfT = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | (1 << D3DFVF_TEXCOUNT_SHIFT);

struct GLTestVertex
{
    float x, y, z;
    D3DCOLOR colour;
};

constexpr DWORD kGLTestFvf = D3DFVF_XYZ | D3DFVF_DIFFUSE;

class GLDeviceFixture : public ::testing::Test
{
protected:
    static constexpr UINT kSize = 64;

    void SetUp() override;
    void TearDown() override;

    D3DPRESENT_PARAMETERS Parameters() const;
    GLDevice9& Gl() { return *static_cast<GLDevice9*>(device); }
    // The back buffer's pixels, row after row from the top, as A8R8G8B8 values.
    std::vector<DWORD> ReadBackBuffer();
    DWORD Pixel(UINT x, UINT y) { return ReadBackBuffer()[y * kSize + x]; }
    // A screen-space rectangle in one colour with texture coordinates 0..1.
    void DrawRectT(float left, float top, float right, float bottom, D3DCOLOR colour,
                   float z = 0.5f);

    HWND window = nullptr;
    IDirect3D9* d3d = nullptr;
    IDirect3DDevice9* device = nullptr;
};

// Channel differences of two A8R8G8B8 values stay within the tolerance.
bool GLTestColoursNear(DWORD a, DWORD b, int tolerance);
