#pragma once
// A texture of the graphics core's GUI texture cache, as the GUI sees it.

#include <cstdint>

namespace gui {

// A render quad of the quad store; 0 is no quad.
using QuadHandle = uintptr_t;

class GuiTexture
{
public:
    virtual ~GuiTexture() = default;
    virtual int32_t GetWidth() const = 0;
    virtual int32_t GetHeight() const = 0;
    // Whether the texel at (x, y) is opaque; the caller keeps x and y inside the texture.
    virtual bool IsOpaque(int32_t x, int32_t y) const = 0;
    // The texel size of the part of the texture a quad shows.
    virtual void SetQuadTexelSize(QuadHandle quad, int32_t width, int32_t height) = 0;
    // Shows the device texture of a render target (such as the water reflection).
    virtual void SetDeviceTexture(uintptr_t deviceTexture) = 0;
};

} // namespace gui
