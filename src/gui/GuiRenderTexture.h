#pragma once
// A texture that a render pass of the 3D renderer draws into, as the GUI sees it.

#include <cstdint>

namespace gui {

class GuiRenderTexture
{
public:
    virtual ~GuiRenderTexture() = default;
    virtual uintptr_t GetDeviceTexture() const = 0;
};

} // namespace gui
