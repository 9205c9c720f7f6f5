#pragma once
// The parameter sets of the post-processing passes, one per quality preset
// (0 to 2), and the auto-focus switch shared by all of them; the
// environment's settings provide them.

#include <cstdint>

struct PostProcessPreset
{
    float contrast = 0.0f;
    float brightness = 0.0f;
    float luminance = 0.0f;
    float threshold = 0.0f;
    float colorOffset = 0.0f;
    float focusDistance = 0.0f;
    float focusArea = 0.0f;
    float nearFading = 0.0f;
    float farFading = 0.0f;
    float maxBlur = 0.0f;
    bool doubleBlur = false;
    float rayDensity = 0.0f;
    float rayWeight = 0.0f;
    float rayDecay = 0.0f;
    float rayExposure = 0.0f;
};

class PostProcessPresetLink
{
public:
    virtual ~PostProcessPresetLink() = default;
    // The values of a preset of 0 to 2.
    virtual PostProcessPreset GetPreset(uint32_t index) const = 0;
    virtual bool IsAutoFocus() const = 0;
};
