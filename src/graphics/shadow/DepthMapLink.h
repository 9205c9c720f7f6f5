#pragma once
// The depth-map pass shared by depth of field and volume light.

#include <cstdint>

class DepthMapLink
{
public:
    virtual ~DepthMapLink() = default;
    virtual bool IsCreated() const = 0;
    virtual bool Initialize(uint32_t width, uint32_t height) = 0;
    virtual bool IsInUse() const = 0;
    virtual void SetInUse(bool on) = 0;
    virtual bool OnDeviceLost(bool before) = 0;
    // Flag off, texture released, target index -1, target destroyed.
    virtual void Reset() = 0;
};
