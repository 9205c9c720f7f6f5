#pragma once
// A texture that a render pass of the 3D renderer draws into, as the GUI sees it.

class IDirect3DTexture9;

class GuiRenderTexture
{
public:
    virtual ~GuiRenderTexture() = default;
    virtual IDirect3DTexture9* GetDeviceTexture() const = 0;
};
