#pragma once
// A renderer on a recording device for tests of declarations, passes and
// shaders: a scripted machine with the stage and texture-operation caps asked
// for and the formats a small RGBA texture needs, plus small engine objects
// those tests draw.

#include "NiDX9RendererMachine.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/image/NiPixelData.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "engine/renderer/dx9/buffers/NiDX9BufferGroup.h"
#include "engine/renderer/dx9/buffers/NiDX9GeometryBufferData.h"

#include <functional>
#include <memory>

class D3DShaderTestRenderer
{
public:
    explicit D3DShaderTestRenderer(uint32_t textures = 8, uint32_t textureOpCaps = 0xFFFFFFFF)
        : D3DShaderTestRenderer([textures, textureOpCaps](D3DCAPS9& caps) {
              caps.MaxSimultaneousTextures = textures;
              caps.TextureOpCaps = textureOpCaps;
          })
    {
    }
    // The caps adjusted before the device is made.
    explicit D3DShaderTestRenderer(const std::function<void(D3DCAPS9&)>& adjustCaps)
    {
        m_kMachine.m_kCaps.MaxSimultaneousTextures = 8;
        m_kMachine.m_kCaps.TextureOpCaps = 0xFFFFFFFF;
        m_kMachine.m_kCaps.MaxVertexShaderConst = 256;
        adjustCaps(m_kMachine.m_kCaps);
        for (const D3DFORMAT format : {D3DFMT_X8R8G8B8, D3DFMT_A8R8G8B8})
            m_kMachine.m_kExtraTextureFormats.emplace_back(D3DRTYPE_TEXTURE, format);
        m_spRenderer = m_kMachine.Create();
    }
    ~D3DShaderTestRenderer()
    {
        if (m_pkBuffers)
            m_spRenderer->GetDefaultBufferGroup()->ReleaseData(m_pkBuffers);
    }

    NiDX9Renderer* operator->() const { return m_spRenderer; }
    NiDX9Renderer* Get() const { return m_spRenderer; }
    NiDX9StateCache* States() const { return m_spRenderer->GetStateCache(); }
    size_t CountCalls(const char* prefix) const { return m_kMachine.CountCalls(prefix); }

    // Buffers of the default group with one stream, made on first use.
    NiDX9GeometryBufferData* Buffers()
    {
        if (!m_pkBuffers)
        {
            m_pkBuffers = m_spRenderer->GetDefaultBufferGroup()->CreateData(0, D3DPT_TRIANGLELIST);
            m_pkBuffers->ResizeStreams(1);
        }
        return m_pkBuffers;
    }

    static NiRefPtr<NiTexture> MakeTexture()
    {
        NiRefPtr<NiPixelData> pixels = new NiPixelData(4, 4, NiPixelLayout::RGBA32);
        return NiSourceTexture::Create(pixels, NiTexture::ms_kDefaultPrefs).Get();
    }

    // Three vertices at (i, 2i, 3i), colour (1, 0.5, 0, 1), one texture set
    // (0.25, i + 0.5), one triangle.
    static NiRefPtr<NiTriShapeData> MakeShapeData()
    {
        constexpr uint16_t kVertices = 3;
        auto positions = std::make_unique<NiPoint3[]>(kVertices);
        auto colors = std::make_unique<NiColorA[]>(kVertices);
        auto uv = std::make_unique<NiTexCoordPair[]>(kVertices);
        for (uint16_t i = 0; i < kVertices; ++i)
        {
            positions[i] = NiPoint3(i, 2.0f * i, 3.0f * i);
            colors[i] = NiColorA(1.0f, 0.5f, 0.0f, 1.0f);
            uv[i] = NiTexCoordPair(0.25f, i + 0.5f);
        }
        auto triangles = std::make_unique<uint16_t[]>(3);
        triangles[1] = 1;
        triangles[2] = 2;
        return new NiTriShapeData(kVertices, std::move(positions), nullptr, std::move(colors),
                                  std::move(uv), 1, 0, 1, std::move(triangles));
    }

    NiDX9RendererMachine m_kMachine;
    NiDX9RendererPtr m_spRenderer;

private:
    NiDX9GeometryBufferData* m_pkBuffers = nullptr;
};
