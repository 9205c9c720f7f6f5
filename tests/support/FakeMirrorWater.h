#pragma once
// A water-mirror pass that only keeps its water level, its switch and the target it reports.
#include "graphics/water/MirrorWaterLink.h"

class FakeMirrorWater : public MirrorWaterLink
{
public:
    void SetMirrorObject(uint32_t) override {}
    bool IsActive() const override { return false; }
    void RecreateTarget() override {}
    float GetWaterHeight() const override { return level; }
    const float* GetCameraMatrix() const override { return nullptr; }
    void SetWaterLevel(float height) override { level = height; }
    bool IsEnabled() const override { return enabled; }
    void SetEnabled(bool on) override { enabled = on; }
    NiTexture* GetTargetTexture() const override { return texture; }
    uint16_t GetSize() const override { return size; }

    float level = 0.0f;
    bool enabled = true;
    NiTexture* texture = nullptr;
    uint16_t size = 0;
};
