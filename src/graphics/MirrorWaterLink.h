#pragma once
// The water-mirror pass.

#include <cstdint>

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
};
