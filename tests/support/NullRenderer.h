#pragma once
// A renderer that draws nothing: every operation succeeds and does nothing, with a
// 1024 x 768 back buffer. Tests and benchmarks derive from it (or from the same null
// layer over a more specific renderer base) and override only what they look at.

#include "engine/main/render/NiRenderer.h"

template <typename Base> class NullRendererOf : public Base
{
public:
    bool ClearBuffer(const NiFloatRect*, uint32_t) override { return true; }
    bool DisplayFrame() override { return true; }
    uint32_t GetBackBufferWidth() const override { return 1024; }
    uint32_t GetBackBufferHeight() const override { return 768; }
    bool BeginFrame() override { return true; }
    bool EndFrame() override { return true; }
    bool SetCameraData(const NiPoint3&, const NiPoint3&, const NiPoint3&, const NiPoint3&,
                       const NiViewFrustum&, const NiFloatRect&) override
    {
        return true;
    }
    uint32_t GetFeatureFlags() const override { return 0; }
    void DrawTriShape(NiTriShape*) override {}
    void DrawTriStrips(NiTriStrips*) override {}
    void DrawLines(NiLines*) override {}
    void DrawParticles(NiParticles*) override {}
    void DrawScreenPolygon(NiObject*) override {}
    void RenderScreenTexture(NiObject*) override {}
    void PurgeGeometryData(NiGeometryData*) override {}
    void PurgeMaterialData(NiProperty*) override {}
    void PurgeEffectData(NiDynamicEffect*) override {}
    void PurgeScreenTextureData(NiObject*) override {}
    void PurgeSkinPartition(NiSkinPartition*) override {}
    void PurgeSkinInstance(NiSkinInstance*) override {}
    void PurgeScreenPolygonData(NiObject*) override {}
    void PurgeAllTextureData() override {}
};

using NullRenderer = NullRendererOf<NiRenderer>;
