/*
 * Gives derived tests a renderer made by a test machine, and helpers that copy whole 32-bit images
 * into and out of level 0 of a texture. Both helpers use one layout: rows packed without gaps, row
 * y starting at y * Width. The renderer exists from the base constructor on, so members of derived
 * classes can use it in their initialisers.
 */
#pragma once
// A Direct3D 9 renderer over a recording device whose surfaces keep their
// pixels in memory, for tests of the texture, picking and atlas code.

#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/NiDX9RendererMachine.h"
#include "graphicobjects/data/TextureUtilities.h"
#include "platform/d3d9/D3D9.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

class DeviceRendererFixture : public ::testing::Test
{
protected:
    DeviceRendererFixture() { m_spRenderer = m_kMachine.Create(); }
    ~DeviceRendererFixture() override { m_spRenderer = nullptr; }

    IDirect3DDevice9* Device() const { return m_spRenderer->GetD3DDevice(); }

    // The vector must hold at least Width * Height pixels; its size is not checked.
    static void FillLevel(IDirect3DTexture9* texture, const std::vector<DWORD>& pixels)
    {
        D3DSURFACE_DESC desc;
        texture->GetLevelDesc(0, &desc);
        D3DLOCKED_RECT locked;
        ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
        for (UINT y = 0; y < desc.Height; ++y)
        {
            std::memcpy(static_cast<BYTE*>(locked.pBits) + y * locked.Pitch,
                        &pixels[size_t(y) * desc.Width], desc.Width * 4);
        }
        texture->UnlockRect(0);
    }
    static std::vector<DWORD> LevelPixels(IDirect3DTexture9* texture)
    {
        D3DSURFACE_DESC desc;
        texture->GetLevelDesc(0, &desc);
        std::vector<DWORD> pixels(size_t(desc.Width) * desc.Height);
        D3DLOCKED_RECT locked;
        // EXPECT is used here since ASSERT needs a function that returns void.
        EXPECT_EQ(texture->LockRect(0, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
        for (UINT y = 0; y < desc.Height; ++y)
        {
            std::memcpy(&pixels[size_t(y) * desc.Width],
                        static_cast<BYTE*>(locked.pBits) + y * locked.Pitch, desc.Width * 4);
        }
        texture->UnlockRect(0);
        return pixels;
    }

    NiDX9RendererMachine m_kMachine;
    NiDX9RendererPtr m_spRenderer;
};
