#pragma once
// Free functions between the game's graphic code and the renderer's Direct3D
// device: DDS atlases loaded as DXT3 textures, blank textures, format
// conversion (the compression of atlases, colour-keyed copies of drawn
// textures), stretch copies between textures and surfaces, and drawing a
// screen-space camera's scene into a render target. Each works on the current
// renderer, an NiDX9Renderer, and answers null or false without one or without
// its device. Direct3D textures handed out carry one reference for the caller.

#include "core/Strings.h"
#include "engine/main/texture/NiTexture.h"

#include <cstdint>
#include <variant>

class IDirect3DDevice9;
class IDirect3DSurface9;
class IDirect3DTexture9;
class NiDX9Renderer;
class NiRenderedTexture;
class NiScreenSpaceCamera;

// The current renderer when it is a Direct3D 9 renderer, with or without a device.
NiDX9Renderer* GetCurrentDX9Renderer();
// The current renderer when it is a Direct3D 9 renderer with a device.
NiDX9Renderer* GetDeviceRenderer();
// That renderer's device; null without one.
IDirect3DDevice9* GetCurrentDevice();
// The Direct3D texture of an engine texture's renderer data, without a reference; null for
// other kinds.
IDirect3DTexture9* GetDeviceTexture(NiTexture* texture);

// The file's own size, a full mip chain, D3DFMT_DXT3, managed.
IDirect3DTexture9* LoadDeviceTextureFromFile(const WString& path);
NiTexturePtr LoadTextureFromFile(const WString& path);
// Null when both sides are below 2. One level, or the whole chain; DXT3 or A8R8G8B8.
IDirect3DTexture9* CreateDeviceTexture(uint32_t width, uint32_t height, bool fullMipChain,
                                       bool compressed);
// One level of A8R8G8B8.
NiTexturePtr CreateTexture(uint32_t width, uint32_t height);
// A new texture of the source's size holding its top level in the new format;
// lower levels of a full chain are left for the caller to filter. Pixels of the
// colour key (0: none) become transparent black.
IDirect3DTexture9* ConvertDeviceTexture(bool compressed, IDirect3DTexture9* source,
                                        bool fullMipChain, uint32_t colorKey);
NiTexturePtr ConvertTexture(NiTexture* source, bool fullMipChain, bool compressed,
                            uint32_t colorKey);
NiTexturePtr CompressTexture(NiTexture* source, bool fullMipChain);

// The three forms an image of a copy takes; a texture stands for its top level.
using StretchCopyImage = std::variant<NiTexture*, IDirect3DTexture9*, IDirect3DSurface9*>;
// Scales the whole source onto the whole destination on the device, linearly filtered.
bool StretchCopy(StretchCopyImage source, StretchCopyImage destination);

// Fits the camera to the renderer, updates its scene and draws it into the
// target (null: the back buffer), colour and depth cleared first; false while
// the device is lost or a frame is open. With restore set the back buffer is
// the target again afterwards.
bool RenderScreenToTarget(NiScreenSpaceCamera* camera, NiRenderedTexture* target, bool restore);
