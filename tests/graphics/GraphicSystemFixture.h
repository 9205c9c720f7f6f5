#pragma once
// A graphic system over a renderer on a recording device, with every service
// slot filled by a journalling stand-in, the scene's lights installed and the
// settings at their defaults (the sprite atlas switched off, as it would read
// the data folders).

#include "graphics/FakeGraphicServices.h"

#include "engine/main/object/NiMainLibrary.h"
#include "engine/renderer/NiDX9RendererMachine.h"
#include "engine/renderer/shaderdesc/NiD3DShaderFactory.h"
#include "graphics/scene/LightSystem.h"
#include "graphics/system/GraphicSettings.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "park/ParkServices.h"
#include "support/CapturedLog.h"
#include "support/InstalledService.h"

#include <gtest/gtest.h>

#include <memory>

class GraphicSystemFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { NiMainLibrary::Startup(); }

    GraphicSystemFixture()
    {
        // A device that filters anisotropically up to 4.
        m_kMachine.m_kCaps.TextureFilterCaps =
            D3DPTFILTERCAPS_MINFPOINT | D3DPTFILTERCAPS_MINFLINEAR |
            D3DPTFILTERCAPS_MINFANISOTROPIC | D3DPTFILTERCAPS_MAGFPOINT |
            D3DPTFILTERCAPS_MAGFLINEAR | D3DPTFILTERCAPS_MAGFANISOTROPIC |
            D3DPTFILTERCAPS_MIPFPOINT | D3DPTFILTERCAPS_MIPFLINEAR;
        m_kMachine.m_kCaps.MaxAnisotropy = 4;
        m_spRenderer = m_kMachine.Create();
        NiD3DShaderFactory::CreateFactory();
        NiD3DShaderFactory::GetD3DShaderFactory()->SetRenderer(m_spRenderer);
        GraphicSettings& settings = GRAPHICSETTINGS();
        settings = GraphicSettings();
        settings.capabilities &= ~kFeatureBillboardTextures;
        settings.options &= ~kFeatureBillboardTextures;
        m_pkSystem->SetServiceSlots(m_kServices.Slots());
    }
    ~GraphicSystemFixture() override
    {
        m_pkSystem.reset();
        NiD3DShaderFactory::DestroyFactory();
        m_spRenderer = nullptr;
    }

    static void SetFeatures(uint32_t capabilities, uint32_t options)
    {
        GRAPHICSETTINGS().capabilities |= capabilities;
        GRAPHICSETTINGS().options |= options;
    }

    FakeGraphicServices m_kServices;
    NiDX9RendererMachine m_kMachine;
    NiDX9RendererPtr m_spRenderer;
    CapturedLog m_kLog;
    InstalledService<LightSystem, &ParkServices::lights> m_kLights;
    std::unique_ptr<GraphicSystemImpl> m_pkSystem = std::make_unique<GraphicSystemImpl>();
};
