#pragma once
// The water-mirror pass.

#include <cstdint>

class NiTexture;

class MirrorWaterLink
{
public:
    virtual ~MirrorWaterLink() = default;
    virtual void SetMirrorObject(uint32_t id) = 0;
    virtual bool IsActive() const = 0;
    virtual void RecreateTarget() = 0;
    virtual float GetWaterHeight() const = 0;
    // The mirror camera's 4 x 4 matrix, row major.
    virtual const float* GetCameraMatrix() const = 0;
    // A new water level h: the reference point keeps its x and y and takes
    // z = h; the reflection plane keeps its normal and is rebuilt through
    // (x, y, -h).
    virtual void SetWaterLevel(float height) = 0;
    // The switch a park stores with its look.
    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool on) = 0;
    // The texture the mirror draws into, null until it is made, and its side in pixels.
    virtual NiTexture* GetTargetTexture() const = 0;
    virtual uint16_t GetSize() const = 0;
};
