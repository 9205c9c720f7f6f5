#pragma once
// A shipped effect file on a real GL device (Mesa through SDL's offscreen
// driver when headless), textures filled texel by texel, and whole-window
// draws of one technique.

#include "platform/d3d9/GLDeviceFixture.h"
#include "platform/d3dx9/effects/D3DX9Effect.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

class GLEffectFixture : public GLDeviceFixture
{
protected:
    // Opaque black: the clear colour of the effect draws.
    static constexpr DWORD kBlack = 0xFF000000;

    void TearDown() override
    {
        for (IUnknown* object : m_kOwned)
        {
            object->Release();
        }
        m_kOwned.clear();
        if (effect)
        {
            effect->Release();
            effect = nullptr;
        }
        GLDeviceFixture::TearDown();
    }

    // The effect of data/shader/<file>.
    void LoadEffect(const char* file)
    {
        const std::string path = std::string(TOLVENAR_SOURCE_DIR) + "/data/shader/" + file;
        ID3DXBuffer* errors = nullptr;
        ASSERT_TRUE(SUCCEEDED(D3DXCreateEffectFromFileA(device, path.c_str(), nullptr, nullptr, 0,
                                                        nullptr, &effect, &errors)))
            << (errors ? static_cast<const char*>(errors->GetBufferPointer()) : path.c_str());
        if (errors)
        {
            errors->Release();
        }
    }

    // Released with the fixture.
    template <typename T> T* Own(T* object)
    {
        if (object)
        {
            m_kOwned.push_back(object);
        }
        return object;
    }

    // A texture of the window's size with the texels the function gives.
    IDirect3DTexture9* MakeTexture(const std::function<DWORD(UINT, UINT)>& texel)
    {
        IDirect3DTexture9* texture = nullptr;
        EXPECT_EQ(device->CreateTexture(kSize, kSize, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED,
                                        &texture, nullptr),
                  D3D_OK);
        D3DLOCKED_RECT locked;
        EXPECT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
        for (UINT y = 0; y < kSize; ++y)
        {
            auto* row =
                reinterpret_cast<DWORD*>(static_cast<BYTE*>(locked.pBits) + y * locked.Pitch);
            for (UINT x = 0; x < kSize; ++x)
            {
                row[x] = texel(x, y);
            }
        }
        texture->UnlockRect(0);
        return Own(texture);
    }

    // A texture of one colour.
    IDirect3DTexture9* Plain(DWORD colour)
    {
        return MakeTexture([colour](UINT, UINT) { return colour; });
    }

    // The whole target drawn once with the technique; the quad sits half a
    // pixel up and left so that pixel centres meet texel centres.
    void DrawTechnique(const char* technique)
    {
        struct Vertex
        {
            float x, y, z;
            float u, v;
        };
        ASSERT_TRUE(SUCCEEDED(effect->SetTechnique(technique))) << technique;
        const float dx = 1.0f / float(kSize);
        const Vertex quad[4] = {{-1 - dx, 1 + dx, 0.5f, 0, 0},
                                {1 - dx, 1 + dx, 0.5f, 1, 0},
                                {-1 - dx, -1 + dx, 0.5f, 0, 1},
                                {1 - dx, -1 + dx, 0.5f, 1, 1}};
        device->SetFVF(D3DFVF_XYZ | (1 << D3DFVF_TEXCOUNT_SHIFT));
        UINT passes = 0;
        ASSERT_TRUE(SUCCEEDED(effect->Begin(&passes, 0)));
        effect->BeginPass(0);
        EXPECT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(Vertex)), D3D_OK);
        effect->EndPass();
        effect->End();
    }

    // Every pass of the technique in order over a strip of two triangles.
    void DrawStripPasses(const char* technique, const void* vertices, UINT stride)
    {
        ASSERT_TRUE(SUCCEEDED(effect->SetTechnique(technique))) << technique;
        UINT passes = 0;
        ASSERT_TRUE(SUCCEEDED(effect->Begin(&passes, 0)));
        for (UINT p = 0; p < passes; ++p)
        {
            effect->BeginPass(p);
            EXPECT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, vertices, stride), D3D_OK);
            effect->EndPass();
        }
        effect->End();
    }

    ID3DXEffect* effect = nullptr;

private:
    std::vector<IUnknown*> m_kOwned;
};
