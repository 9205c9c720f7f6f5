#pragma once
// The renderer's device object for a texture or blit source. The object that
// holds it owns it and deletes it through this base.

#include <cstdint>

class NiTextureDeviceData
{
public:
    virtual ~NiTextureDeviceData() = default;
    virtual uint32_t GetWidth() const = 0;
    virtual uint32_t GetHeight() const = 0;
    // Of the device format; memory statistics estimate sizes from it.
    virtual uint32_t GetBitsPerPixel() const = 0;
    // False once the device object is gone.
    virtual bool IsValid() const = 0;
};
