/*
 * Opens a window, creates a Direct3D 9 device on it, and gives derived tests ways to draw and to
 * read pixels back. googletest runs SetUp before each test body and TearDown after it, so render
 * states never carry over between tests.
 */
#include "platform/d3d9/GLDeviceFixture.h"

#include <cstdlib>
#include <cstring>

namespace {

LRESULT GLTestWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

// Compares the four bytes, alpha included. The int casts keep a negative difference from wrapping:
// 0xB4 against 0xB5 gives -1, which passes at tolerance 2.
bool GLTestColoursNear(DWORD a, DWORD b, int tolerance)
{
    for (int shift = 0; shift < 32; shift += 8)
    {
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance)
        {
            return false;
        }
    }
    return true;
}

D3DPRESENT_PARAMETERS GLDeviceFixture::Parameters() const
{
    D3DPRESENT_PARAMETERS p;
    p.BackBufferWidth = kSize;
    p.BackBufferHeight = kSize;
    p.BackBufferFormat = D3DFMT_A8R8G8B8;
    p.BackBufferCount = 1;
    p.SwapEffect = D3DSWAPEFFECT_DISCARD;
    p.hDeviceWindow = window;
    p.Windowed = TRUE;
    p.EnableAutoDepthStencil = TRUE;
    p.AutoDepthStencilFormat = D3DFMT_D24S8;
    // ReadBackBuffer locks the back buffer directly, which Direct3D 9 permits only with this flag.
    p.Flags = D3DPRESENTFLAG_LOCKABLE_BACKBUFFER;
    return p;
}

void GLDeviceFixture::SetUp()
{
    WNDCLASSEXW windowClass;
    windowClass.lpfnWndProc = &GLTestWindowProcedure;
    windowClass.lpszClassName = u"GLDeviceTest";
    RegisterClassExW(&windowClass);
    window = CreateWindowExW(0, u"GLDeviceTest", u"GL device", WS_CAPTION, 0, 0, int(kSize),
                             int(kSize), nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    d3d = GLDirect3D9::Make();
    D3DPRESENT_PARAMETERS p = Parameters();
    ASSERT_EQ(d3d->CreateDevice(0, D3DDEVTYPE_HAL, window, D3DCREATE_HARDWARE_VERTEXPROCESSING, &p,
                                &device),
              D3D_OK);
}

void GLDeviceFixture::TearDown()
{
    // A failed ASSERT in SetUp returns early and TearDown still runs, so each member may be null.
    // Release goes in reverse order of creation.
    if (device)
    {
        device->Release();
    }
    if (d3d)
    {
        d3d->Release();
    }
    if (window)
    {
        DestroyWindow(window);
    }
}

std::vector<DWORD> GLDeviceFixture::ReadBackBuffer()
{
    std::vector<DWORD> pixels(kSize * kSize);
    IDirect3DSurface9* back = nullptr;
    EXPECT_EQ(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &back), D3D_OK);
    D3DLOCKED_RECT locked;
    EXPECT_EQ(back->LockRect(&locked, nullptr, D3DLOCK_READONLY), D3D_OK);
    // Copied row by row because Pitch may be larger than the 256 bytes of pixels in a row.
    for (UINT y = 0; y < kSize; ++y)
    {
        std::memcpy(&pixels[y * kSize], static_cast<BYTE*>(locked.pBits) + y * locked.Pitch,
                    kSize * 4);
    }
    back->UnlockRect();
    back->Release();
    return pixels;
}

void GLDeviceFixture::DrawRectT(float left, float top, float right, float bottom, D3DCOLOR colour,
                                float z)
{
    // With rhw the positions are already target pixels and skip the transforms. Strip order is top
    // left, top right, bottom left, bottom right.
    const GLTestVertexT quad[4] = {{left, top, z, 1.0f, colour, 0.0f, 0.0f},
                                   {right, top, z, 1.0f, colour, 1.0f, 0.0f},
                                   {left, bottom, z, 1.0f, colour, 0.0f, 1.0f},
                                   {right, bottom, z, 1.0f, colour, 1.0f, 1.0f}};
    device->SetFVF(kGLTestFvfT);
    EXPECT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(GLTestVertexT)), D3D_OK);
}
