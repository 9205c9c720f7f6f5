#pragma once
// The engine's Direct3D 9 renderer: it creates its device on an adapter with
// the best device type and vertex processing the machine offers, reads the
// device's limits and texture formats, resets the device after a loss or a
// mode change, and releases it all again. Its module loads Direct3D once,
// keeps the description of the machine's adapters, answers questions about
// formats and holds the text of the last creation failure.

#include "engine/main/geometry/skin/NiSkinPartition.h"
#include "engine/main/image/NiPixelData.h"
#include "engine/main/math/NiColor.h"
#include "engine/main/math/NiColorA.h"
#include "engine/main/math/NiPlaneEq.h"
#include "engine/main/math/NiXform.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/render/NiTextureRenderer.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "engine/renderer/NiD3DShaderInterface.h"
#include "engine/renderer/dx9/device/NiDX9CallbackList.h"
#include "engine/renderer/dx9/device/NiDX9DeviceLights.h"
#include "engine/renderer/dx9/device/NiDX9FormatSlots.h"
#include "engine/renderer/dx9/device/NiDX9PresentParameters.h"
#include "engine/renderer/dx9/device/NiDX9StateCache.h"
#include "engine/renderer/dx9/textures/NiDX9DefaultRenderTarget.h"
#include "platform/d3d9/D3D9.h"

#include <array>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class NiD3DRenderState;
class NiDX9BufferGroup;
class NiDX9BufferGroupManager;
class NiDX9Direct3DTexture;
class NiDX9RenderedTextureData;
class NiDX9IndexBufferManager;
class NiDX9TextureBinder;
class NiDX9VertexBufferManager;
class NiDX9AdapterInfo;
class NiRenderedCubeMap;
class NiRenderedTexture;
class NiDX9DeviceInfo;
class NiDX9GeometryBufferData;
class NiDX9SystemInfo;
class NiGeometry;
class NiLinesData;
class NiParticlesData;
class NiScreenPolygon;
class NiScreenTexture;
class NiSkinInstanceRendererData;
class NiTexturingProperty;
class NiTriShape;
class NiTriShapeData;

class NiDX9Renderer : public NiRenderer, public NiTextureRenderer
{
public:
    // Creation flags.
    enum UseFlags : uint32_t
    {
        USE_NOFLAGS = 0,
        USE_MANUALDEPTHSTENCIL = 0x01,
        USE_FULLSCREEN = 0x04,
        USE_STENCIL = 0x08,
        USE_16BITBUFFERS = 0x10,
        USE_MULTITHREADED = 0x20,
        USE_FPU_PRESERVE = 0x40
    };

    // Device type and vertex processing, tried in this order from the one
    // asked for: hardware selectors fall back as far as software vertex
    // processing, reference ones as far as mixed.
    enum DeviceDesc : uint32_t
    {
        DEVDESC_PURE = 0,
        DEVDESC_HAL_HWVERTEX,
        DEVDESC_HAL_MIXEDVERTEX,
        DEVDESC_HAL_SWVERTEX,
        DEVDESC_REF,
        DEVDESC_REF_HWVERTEX,
        DEVDESC_REF_MIXEDVERTEX,
        DEVDESC_NUM
    };

    // 2 to 16 ask for that many samples; with FBMODE_QUALITY set,
    // nonmaskable multisampling of the quality in the low 31 bits.
    enum FrameBufferMode : uint32_t
    {
        FBMODE_DEFAULT = 0,
        FBMODE_LOCKABLE = 1,
        FBMODE_MULTISAMPLES_2 = 2,
        FBMODE_MULTISAMPLES_16 = 16,
        FBMODE_QUALITY = 0x80000000
    };

    // Any other value discards.
    enum SwapEffect : uint32_t
    {
        SWAPEFFECT_DEFAULT = 0,
        SWAPEFFECT_DISCARD = 1,
        SWAPEFFECT_FLIP = 2,
        SWAPEFFECT_COPY = 3
    };

    // Any other value is the device's default.
    enum PresentationInterval : uint32_t
    {
        PRESENT_INTERVAL_IMMEDIATE = 0,
        PRESENT_INTERVAL_ONE,
        PRESENT_INTERVAL_TWO,
        PRESENT_INTERVAL_THREE,
        PRESENT_INTERVAL_FOUR
    };

    // What the device offers, as GetFlags reports it.
    enum RendererFlags : uint32_t
    {
        CAPS_BASE = 0x06D,
        CAPS_POW2_TEXTURES = 0x002,
        CAPS_STENCIL = 0x080,
        CAPS_WBUFFER = 0x100,
        CAPS_HARDWARE_SKINNING = SKINNING_IN_HARDWARE
    };

    // The three results of ResetMode.
    enum ResetResult : uint32_t
    {
        RESET_FAILED = 0,
        RESET_RESTORED = 1,
        RESET_CHANGED = 2
    };

    // Reset notifications get whether the device is about to be reset (true)
    // or was reset (false); false stops the reset. Lost-device notifications
    // answer whether the next one is called.
    using ResetNotifyFunction = NiDX9CallbackList<bool>::Function;
    using LostDeviceNotifyFunction = NiDX9CallbackList<>::Function;

    // Null on failure, with the reason in GetLastError.
    static NiRefPtr<NiDX9Renderer>
    Create(uint32_t width, uint32_t height, uint32_t useFlags, HWND deviceWindow, HWND focusWindow,
           uint32_t adapter = D3DADAPTER_DEFAULT, uint32_t deviceDesc = DEVDESC_PURE,
           uint32_t frameBufferFormat = 0, D3DFORMAT depthStencilFormat = D3DFMT_UNKNOWN,
           uint32_t presentationInterval = PRESENT_INTERVAL_ONE,
           uint32_t swapEffect = SWAPEFFECT_DEFAULT, uint32_t frameBufferMode = FBMODE_DEFAULT,
           uint32_t backBufferCount = 1, uint32_t refreshRate = 0);
    // The text of the last creation failure; empty before the first.
    static const char* GetLastError() { return ms_acErrorString; }
    // Hands StartupDirect3D and ReleaseDirect3D to the engine's static-data
    // registry; false when its table is full.
    static bool RegisterLibrary();

    ~NiDX9Renderer() override;

    // Resets the device with the current present parameters; false (the
    // device stays lost) when a notification refuses or the reset fails.
    bool Recreate();
    // Resets the device with new present parameters, or with the old ones
    // when that fails.
    ResetResult ResetMode(uint32_t width, uint32_t height, uint32_t useFlags, HWND deviceWindow,
                          uint32_t frameBufferFormat, D3DFORMAT depthStencilFormat,
                          uint32_t presentationInterval, uint32_t swapEffect,
                          uint32_t frameBufferMode, uint32_t backBufferCount, uint32_t refreshRate);
    // Before every frame operation: resets a device that can be reset; false
    // while the device is lost. The lost-device notifications run once per
    // loss.
    bool CheckDevice();
    uint32_t AddResetNotificationFunc(ResetNotifyFunction function, void* data);
    uint32_t AddLostDeviceNotificationFunc(LostDeviceNotifyFunction function, void* data);

    virtual IDirect3DDevice9* GetD3DDevice() const { return m_pkD3DDevice9; }
    virtual NiD3DRenderState* GetRenderState() const { return m_spStateCache; }
    NiDX9StateCache* GetStateCache() const { return m_spStateCache; }
    NiDX9DeviceLights* GetDeviceLights() const { return m_spDeviceLights; }
    virtual void ReleaseVertexShader(IDirect3DVertexShader9* shader);
    virtual void ReleasePixelShader(IDirect3DPixelShader9* shader);

    uint32_t GetFlags() const { return m_uiRendFlags; }
    const D3DCAPS9& GetDeviceCaps() const { return m_kD3DCaps9; }
    const D3DPRESENT_PARAMETERS& GetPresentParameters() const { return m_kPresentParams; }
    HWND GetDeviceWindow() const { return m_kInitialArgs.m_kRequest.m_hDeviceWindow; }
    HWND GetFocusWindow() const { return m_kInitialArgs.m_hFocusWnd; }
    uint32_t GetAdapter() const { return m_kInitialArgs.m_uiAdapter; }
    // The type of the selected device selector.
    D3DDEVTYPE GetDeviceType() const;
    uint32_t GetBehaviorFlags() const { return m_uiBehaviorFlags; }
    bool IsSoftwareVertexProcessing() const
    {
        return !(m_uiBehaviorFlags & D3DCREATE_HARDWARE_VERTEXPROCESSING);
    }
    bool IsMixedVertexProcessing() const
    {
        return (m_uiBehaviorFlags & D3DCREATE_MIXED_VERTEXPROCESSING) != 0;
    }
    // Software vertex processing blends any four matrices.
    uint32_t GetMaxVertexBlendMatrices() const;
    uint32_t GetMaxStreams() const { return m_kD3DCaps9.MaxStreams; }
    uint32_t GetPixelShaderVersion() const { return m_kD3DCaps9.PixelShaderVersion; }
    uint32_t GetVertexShaderVersion() const { return m_kD3DCaps9.VertexShaderVersion; }
    uint32_t GetMaxSimultaneousRenderTargets() const { return m_uiMaxNumRenderTargets; }
    bool GetMipmapCubeMaps() const
    {
        return (m_kD3DCaps9.TextureCaps & D3DPTEXTURECAPS_MIPCUBEMAP) != 0;
    }
    bool GetIndependentBitDepths() const
    {
        return (m_kD3DCaps9.PrimitiveMiscCaps & D3DPMISCCAPS_MRTINDEPENDENTBITDEPTHS) != 0;
    }
    bool GetMRTPostPixelShaderBlending() const
    {
        return (m_kD3DCaps9.PrimitiveMiscCaps & D3DPMISCCAPS_MRTPOSTPIXELSHADERBLENDING) != 0;
    }
    // Pixel-shader version, lowest and highest; the same for vertex shaders;
    // a further triple; and the value 2: what shader libraries are told.
    const std::array<uint32_t, 10>& GetShaderVersionDesc() const { return m_auiShaderVersionDesc; }
    uint32_t GetResetCounter() const { return m_uiResetCounter; }
    bool IsDeviceLost() const { return m_bDeviceLost; }
    const NiDX9FormatSlots& GetFormatSlots() const { return m_kFormatSlots; }
    // The 2x1 texture, black then white, the default shader clips with.
    NiSourceTexture* GetClipTexture() const { return m_spClipTexture; }
    // Held while texture renderer data is looked up and made; recursive, so
    // worker threads may prepare textures.
    NiEngineLock& GetTextureLock() { return m_kRendererLock; }
    NiDX9TextureBinder* GetTextureBinder() const { return m_pkTextureBinder.get(); }
    NiDX9VertexBufferManager* GetVBManager() const { return m_pkVBManager.get(); }
    NiDX9IndexBufferManager* GetIBManager() const { return m_pkIBManager.get(); }
    NiDX9BufferGroupManager* GetBufferGroupManager() const { return m_pkBufferGroupManager.get(); }
    // The shared group static geometry goes to, and the dynamic group.
    NiDX9BufferGroup* GetDefaultBufferGroup() const { return m_pkDefaultBufferGroup; }
    NiDX9BufferGroup* GetDynamicBufferGroup() const { return m_pkDynamicBufferGroup; }

    // Texture-stage counts of the last device read: blend stages,
    // simultaneous textures, samplers (16 from pixel shader 2.0 on, else the
    // blend stages).
    static uint32_t GetMaxTextureBlendStages() { return ms_uiMaxTextureBlendStages; }
    static uint32_t GetMaxSimultaneousTextures() { return ms_uiMaxSimultaneousTextures; }
    static uint32_t GetMaxSamplers() { return ms_uiMaxSamplers; }
    // The texture-transform flags of projected textures: count 3 and
    // projected when the device can, else count 2.
    static uint32_t GetProjectedTextureFlags() { return ms_uiProjectedTextureFlags; }
    // Whether the automatic depth buffer has 16 bits or fewer.
    static bool Is16BitZBuffer() { return ms_b16BitZBuffer; }
    // The U and V address modes of an engine clamp mode (0 to 3).
    static void GetAddressModes(uint32_t clampMode, D3DTEXTUREADDRESS& u, D3DTEXTUREADDRESS& v);
    // The magnification, minification and mip filters of an engine filter
    // mode (0 to 5).
    static void GetFilterModes(uint32_t filterMode, D3DTEXTUREFILTERTYPE& mag,
                               D3DTEXTUREFILTERTYPE& min, D3DTEXTUREFILTERTYPE& mip);

    // Frames: each does nothing (false) while the device is lost.
    // Clears the part of the current target the rectangle (fractions, top 1
    // at the upper edge; null for all) covers, by the mask's CLEAR_ bits;
    // depth and stencil only when the target has a depth surface.
    bool ClearBuffer(const NiFloatRect* rect, uint32_t mask) override;
    bool DisplayFrame() override;
    uint32_t GetBackBufferWidth() const override { return m_kPresentParams.BackBufferWidth; }
    uint32_t GetBackBufferHeight() const override { return m_kPresentParams.BackBufferHeight; }
    bool BeginFrame() override;
    bool EndFrame() override;
    bool IsFrameOpen() const { return m_bFrameOpen; }
    bool SetCameraData(const NiPoint3& worldPosition, const NiPoint3& worldDirection,
                       const NiPoint3& worldUp, const NiPoint3& worldRight,
                       const NiViewFrustum& frustum, const NiFloatRect& port) override;
    // With a clip plane (perspective cameras only) that replaces the near
    // plane: what lies on its negative side is clipped.
    bool SetCameraData(const NiPoint3& worldPosition, const NiPoint3& worldDirection,
                       const NiPoint3& worldUp, const NiPoint3& worldRight,
                       const NiViewFrustum& frustum, const NiFloatRect& port,
                       const NiPlaneEq* clipPlane) override;
    // The model's world matrix; the camera's right and up in model space.
    void SetModelTransform(const NiXform& transform, bool setDevice = true);
    const D3DMATRIX& GetViewMatrix() const { return m_kView; }
    const D3DMATRIX& GetProjectionMatrix() const { return m_kProjection; }
    const D3DMATRIX& GetInverseViewMatrix() const { return m_kInverseView; }
    const D3DMATRIX& GetWorldMatrix() const { return m_kWorld; }
    const D3DVIEWPORT9& GetViewport() const { return m_kViewport; }
    const NiPoint3& GetModelCameraRight() const { return m_kModelRight; }
    const NiPoint3& GetModelCameraUp() const { return m_kModelUp; }

    // Render targets change only between frames. Null is the back buffer.
    bool SetRenderTargetTexture(NiRenderedTexture* texture);
    // Index 0 as SetRenderTargetTexture; another index without a texture is
    // unbound.
    bool SetRenderTargetAt(uint32_t index, NiRenderedTexture* texture);
    // The back buffer's pixels inside the inclusive pixel rectangle (null for
    // all); null for a rectangle that is reversed or starts outside.
    NiPixelDataPtr TakeScreenshot(const RECT* rect);

    // Adapter, device type and vertex processing; empty when the adapter
    // cannot be read.
    const char* GetDriverInfo();
    bool GetFlipHorizontal() const;
    bool SetFlipHorizontal(bool flip);
    // False when a W-buffer is asked for and the device has none.
    bool SetUseWBuffer(bool use);
    void SetDepthClear(float depth) { m_fDepthClear = depth; }
    float GetDepthClear() const { return m_fDepthClear; }
    void SetStencilClear(uint32_t stencil) { m_uiStencilClear = stencil; }
    uint32_t GetStencilClear() const { return m_uiStencilClear; }
    void SetBackgroundColor(const NiColorA& color);
    void SetBackgroundColor(const NiColor& color);
    void GetBackgroundColor(NiColorA& color) const;
    float GetMaxFogValue() const;
    void SetMaxFogValue(float value);
    static bool SetMipmapSkipLevel(uint32_t levels);
    static uint32_t GetMipmapSkipLevel() { return ms_uiMipmapSkipLevel; }

    uint32_t GetFeatureFlags() const override { return GetFlags(); }
    void DrawTriShape(NiTriShape* shape) override;
    void DrawTriStrips(NiTriStrips* strips) override;
    void DrawLines(NiLines* lines) override;
    void DrawParticles(NiParticles* particles) override;
    // Screen polygons (x and y 0 to 1 across the target from its lower
    // left, with a depth) and screen textures (pixel rectangles from the
    // upper left) draw through the default shader with the fixed screen view
    // and projection; the camera's are restored afterwards.
    void DrawScreenPolygon(NiObject* screenPolygon) override;
    void RenderScreenTexture(NiObject* screenTexture) override;
    void PurgeGeometryData(NiGeometryData* data) override;
    void PurgeMaterialData(NiProperty* material) override;
    void PurgeEffectData(NiDynamicEffect* effect) override;
    void PurgeScreenTextureData(NiObject* screenTexture) override;
    void PurgeSkinPartition(NiSkinPartition* partition) override;
    void PurgeSkinInstance(NiSkinInstance* skin) override;
    void PurgeScreenPolygonData(NiObject* screenPolygon) override;
    // Every live texture's renderer data.
    void PurgeAllTextureData() override;

    // Drawing a triangle shape or strips through its shader (the default
    // shader when it has none of the renderer's kind): nothing outside a
    // frame or without active vertices.
    void RenderShape(NiGeometry* geometry);
    // Shapes batched between BeginBatch and EndBatch draw in one pass loop of
    // the first shape's shader, with the states given to BeginBatch.
    void BeginBatch(NiPropertySet* properties, NiEffectStateSet* effects);
    void BatchShape(NiGeometry* geometry);
    void EndBatch();
    bool IsBatching() const { return m_bBatching; }
    // Queues a triangle shape or strips to be packed at the next BeginFrame,
    // one lock per shared vertex buffer; false for other geometry. Volatile
    // geometry (and software-skinned, which becomes volatile) is packed when
    // drawn instead.
    bool PrecacheGeometry(NiGeometry* geometry);
    void FlushPrecache();
    // Writes the geometry's changed vertices and indices into the buffer
    // data: by the shader's declaration into streamCount streams, else one
    // stream by the vertex buffer manager. Static data packed before is left
    // alone unless forced. False when a buffer cannot be had or locked.
    bool PackGeometry(NiGeometry& geometry, NiDX9GeometryBufferData& buffers,
                      NiD3DShaderInterface* shader, uint32_t streamCount, bool force = false);
    bool PackSkinnedPartition(NiGeometry& geometry,
                              const NiSkinPartition::PartitionRecord& partition,
                              NiDX9GeometryBufferData& buffers, NiD3DShaderInterface* shader,
                              bool force = false);
    // Whether the geometry's skin partitions are blended on the device.
    bool IsHardwareSkinned(const NiGeometry& geometry, NiD3DShaderInterface* shader) const;
    // The skin's bone matrices for this frame (kind 3 or 4 of
    // NiSkinInstanceRendererData); switches normal renormalisation on when a
    // scale is far from 1. Null for an incomplete skin.
    const NiSkinInstanceRendererData* CalculateBoneMatrices(NiSkinInstance& skin,
                                                            const NiXform& world, bool transposed,
                                                            uint32_t kind, bool separateWorld);
    // The fixed-function blend matrices (world matrices 0 to 3) from the
    // partition's first four bones; false for an incomplete skin or a bone
    // index outside it.
    bool SetBlendMatrices(NiSkinInstance& skin, const NiSkinPartition::PartitionRecord& partition,
                          const NiXform& world);

    // What geometry without a shader of its own draws with.
    NiD3DShaderInterface* GetDefaultShader() const { return m_spDefaultShader; }
    void SetDefaultShader(NiD3DShaderInterface* shader) { m_spDefaultShader = shader; }
    // Registered shaders are kept and hear of device loss and reset, newest
    // first. Unregistering lets go of the shader and clears its renderer.
    void RegisterShader(NiD3DShaderInterface* shader);
    void UnregisterShader(NiD3DShaderInterface* shader);
    void UnregisterAllShaders();

    // Renderer data, made under the texture lock when missing; each answers
    // whether the object has data now. Rendered textures are remembered so
    // that their device objects can be made again after a reset.
    bool CreateSourceTextureData(NiSourceTexture* texture) override;
    bool CreateRenderedTextureData(NiRenderedTexture* texture) override;
    bool CreateRenderedCubeMapData(NiRenderedCubeMap* cubeMap) override;
    bool CreateSourceCubeMapData(NiSourceCubeMap* cubeMap) override;
    // Palettes need no device objects of their own.
    void PreparePalette(NiPalette*) override {}
    bool CreateBltSourceData(NiBltSource* source) override;
    // Makes the texture's data ahead of its first use.
    bool PrecacheTexture(NiTexture* texture);
    // Destroys the texture's renderer data; it is made again on next use.
    bool PurgeTexture(NiTexture* texture);
    // An engine texture over a Direct3D texture made elsewhere; null for a
    // null or unreadable texture.
    NiRefPtr<NiDX9Direct3DTexture> WrapDeviceTexture(IDirect3DBaseTexture9* d3dTexture);
    // Puts another Direct3D texture under a wrapping texture; false for other
    // textures, null arguments or an unreadable texture (the old one stays).
    bool RewrapDeviceTexture(NiTexture* texture, IDirect3DBaseTexture9* d3dTexture);
    // Copies the pixel rectangle of the texture (null for all of it) to the
    // current target at (x, y), cut to fit both; false when nothing can be
    // copied or the device refuses.
    bool CopyTextureToTarget(NiTexture* texture, const RECT* sourceRect, int32_t x, int32_t y);

    // For rendered-texture data: a target about to go away is unbound and,
    // when current, replaced by the default target; data that goes away is
    // forgotten.
    void DropRenderTarget(NiDX9RenderTarget* target);
    void ForgetRenderedTexture(NiDX9RenderedTextureData* data);

    // The renderer's frame-buffer format codes; 0 lets the renderer choose.
    enum FrameBufferFormat : uint32_t
    {
        FBFMT_UNKNOWN = 0,
        FBFMT_R8G8B8,
        FBFMT_A8R8G8B8,
        FBFMT_X8R8G8B8,
        FBFMT_R5G6B5,
        FBFMT_X1R5G5B5,
        FBFMT_A1R5G5B5,
        FBFMT_A4R4G4B4,
        FBFMT_R3G3B2,
        FBFMT_A8,
        FBFMT_A8R3G3B2,
        FBFMT_X4R4G4B4,
        FBFMT_NUM = FBFMT_X4R4G4B4
    };

    // The depth/stencil formats in the order of their depth/stencil index.
    static constexpr D3DFORMAT ms_aeDepthStencilFormats[9] = {
        D3DFMT_D16_LOCKABLE, D3DFMT_D32,           D3DFMT_D15S1,  D3DFMT_D24S8, D3DFMT_D24X8,
        D3DFMT_D24X4S4,      D3DFMT_D32F_LOCKABLE, D3DFMT_D24FS8, D3DFMT_D16};

    // 0 when the Direct3D object exists or was just made, -1 when the
    // library, its export or the object is missing. The library is loaded
    // once; the object is kept until ReleaseDirect3D.
    static int LoadDirect3D();
    // The kept Direct3D object, without a reference for the caller.
    static IDirect3D9* GetDirect3D();
    // The description of the adapters, built on the first call that finds
    // Direct3D; null (and tried again next time) while Direct3D is missing.
    static NiDX9SystemInfo* GetAdapterInfo();
    // Module start-up: the display formats to enumerate.
    static void StartupDirect3D();
    // Module shutdown: releases the Direct3D object, the description and the
    // library, and empties the display-format list.
    static void ReleaseDirect3D();

    static D3DFORMAT GetD3DFormat(uint32_t frameBufferFormat);
    static uint32_t GetFBFormat(D3DFORMAT format);
    // Depth and stencil bits; (0, 0) for other formats, the float ones too.
    static void GetDepthStencilBits(D3DFORMAT format, int& depthBits, int& stencilBits);
    // The format's position among the depth/stencil formats, 9 for others.
    static uint32_t GetDepthStencilIndex(D3DFORMAT format);
    // Bits per pixel: 0 for no format, vertex data and four-character codes,
    // -1 for formats the renderer does not know.
    static int GetFormatBitDepth(D3DFORMAT format);
    // Bits per pixel of the formats render targets are compared by; 0 for
    // the others.
    static uint32_t GetBitsPerPixel(D3DFORMAT format);
    // The name of the format's constant, "UNKNOWN" for other values.
    static const char* GetFormatName(D3DFORMAT format);
    // The plain-texture slot that best serves the preferences; null when the
    // device offers none that fits.
    const NiDX9FormatSlots::Entry*
    FindTextureFormat(const NiTexture::FormatPreferences& preferences) const;

    // Binds the target (the default one for null) at index 0 and makes it
    // current.
    bool SetRenderTarget(NiDX9RenderTarget* target);
    NiDX9RenderTarget* GetCurrentRenderTarget() const { return m_spCurrentTarget; }
    NiDX9DefaultRenderTarget* GetDefaultRenderTarget() const { return m_spDefaultTarget; }

protected:
    // A renderer without a device; Create gives it one.
    NiDX9Renderer();

private:
    // The 14 creation arguments the device was made from.
    struct CreationArgs
    {
        NiDX9PresentParameters::Request m_kRequest;
        HWND m_hFocusWnd = nullptr;
        uint32_t m_uiAdapter = D3DADAPTER_DEFAULT;
        uint32_t m_uiDeviceDesc = DEVDESC_PURE;
    };

    // One geometry, or one hardware-skinned partition of it, to draw.
    struct DrawNode
    {
        NiGeometry* m_pkGeometry = nullptr;
        const NiSkinPartition::PartitionRecord* m_pkPartition = nullptr;
        NiDX9GeometryBufferData* m_pkBuffers = nullptr;
    };
    // One stream of a geometry (or partition) waiting to be packed.
    struct PrecacheEntry
    {
        NiRefPtr<NiGeometry> m_spGeometry;
        NiGeometryData* m_pkData = nullptr;
        NiSkinPartition::PartitionRecord* m_pkPartition = nullptr;
        NiD3DShaderInterfacePtr m_spShader;
        NiDX9GeometryBufferData* m_pkBuffers = nullptr;
        uint32_t m_uiStream = 0;
        uint32_t m_uiChangeFlags = 0;
    };

    static void SetLastError(const char* text);
    // The geometry's shader when it is one of the renderer's, else the
    // default shader.
    NiD3DShaderInterface* GetShaderOf(const NiGeometry& geometry) const;
    // Gives the data (or its partitions) buffer data in the group its kind
    // calls for; false when none could be had.
    bool AttachBuffers(NiGeometryData& data, NiSkinInstance* skin, bool hardwareSkinned);
    // Checks and attaches a shape for drawing with the shader and appends
    // its nodes; false when there is nothing to draw.
    bool PrepareShape(NiGeometry* geometry, NiD3DShaderInterface* shader,
                      std::vector<DrawNode>& nodes);
    // The pass loop over the nodes; the pre-process result (0 when drawn).
    uint32_t RunDrawLoop(NiD3DShaderInterface& shader, const std::vector<DrawNode>& nodes,
                         const NiPropertySet* properties, const NiEffectStateSet* effects);
    // Points and lines draw through the default shader from the dynamic
    // group.
    void RenderPointsOrLines(NiGeometry* geometry);
    // Stream 0 with fresh space for the layout, locked; null on failure.
    uint8_t* LockFreshStream(NiDX9GeometryBufferData& buffers, uint32_t fvf, uint32_t stride,
                             uint32_t vertices);
    // Camera-facing quads of the active particles, with the shared quad
    // indices.
    bool PackPointQuads(const NiGeometry& geometry, const NiParticlesData& data,
                        NiDX9GeometryBufferData& buffers);
    // The vertices with the segments their connection flags join.
    bool PackLines(const NiLinesData& data, NiDX9GeometryBufferData& buffers);
    // The scratch shape screen elements are drawn from, with room for
    // exactly that many vertices and triangles; its data is made again when
    // a size or an array changes.
    NiTriShapeData* ScreenData(uint16_t vertices, uint16_t triangles, bool colors, bool textures);
    // Blended, without depth test or write, unlit vertex colours, and the
    // texture as base map.
    NiPropertySet* ScreenTextureState(NiTexture* texture);
    // Fractions of the target to clip space; the depth terms are the
    // camera's.
    D3DMATRIX ScreenProjection() const;
    void DrawScreenShape(NiPropertySet* properties);
    bool SkipsPartition(const NiD3DShaderInterface& shader, const DrawNode& node) const;
    void DrawBuffers(const NiDX9GeometryBufferData& buffers);
    // Copies the indices into the data's index buffer and records how they
    // are drawn.
    bool PackIndices(const uint16_t* indices, uint32_t indexCount, uint32_t primitives,
                     const uint16_t* stripLengths, uint32_t strips,
                     NiDX9GeometryBufferData& buffers);
    // Packs streams 0 to streams - 1 of the geometry (or the partition) by
    // the declaration; false when one fails.
    bool PackDeclaredStreams(NiD3DShaderDeclaration& declaration, NiGeometryData& data,
                             NiSkinInstance* skin,
                             const NiSkinPartition::PartitionRecord* partition,
                             uint32_t changeFlags, NiDX9GeometryBufferData& buffers,
                             uint32_t streams);
    bool PackGeometryIndices(const NiGeometryData& data, NiDX9GeometryBufferData& buffers);
    bool PackPartitionIndices(const NiSkinPartition::PartitionRecord& partition,
                              NiDX9GeometryBufferData& buffers);
    void QueuePrecache(PrecacheEntry entry);
    // Removes the matching entries; they are released once the map is whole
    // again.
    void DropPrecacheEntries(const std::function<bool(const PrecacheEntry&)>& matches);
    // Packs one entry into locked memory at destination, or on its own.
    bool PackPrecacheEntry(const PrecacheEntry& entry, uint8_t* destination);
    void ClearDrawingState();
    // The render target of a rendered texture's data; null without.
    static NiDX9RenderTarget* GetTextureTarget(NiRenderedTexture* texture);
    template <typename Data, typename Texture> bool PrepareRenderTargetData(Texture* texture);
    // Makes the renderer data of a source texture, cube map or blit source
    // when missing; whether the object has it.
    template <typename Data, typename Object> bool PrepareRendererData(Object* object);

    bool Initialize(const CreationArgs& args);
    // Sets the device type and vertex-processing behaviour of a selector;
    // false for an unknown one.
    bool SelectDeviceType(uint32_t deviceDesc);
    // Tries the selected device type and then its fallbacks.
    bool CreateDeviceWithFallback();
    bool TryCreateDevice();
    bool ReadDeviceCaps();
    void ReadModuleTables();
    void InitFormatSlots();
    void SetInitialCamera();

    // Creation steps that make the objects built around the device.
    void CreateDefaultRenderTarget();
    void CreateStateCache();
    void SetStatics();
    void CreateDefaultShaderAndManagers();
    void CreateBufferGroupsAndLights();
    void EnableMultiSampleState();
    // Reset steps of those objects.
    void ReleaseDeviceObjects();
    void RestoreDeviceObjects();
    // Teardown steps of those objects.
    void UnregisterShaders();
    void ClearStatics();
    void DestroyTextureData();
    void DestroyDeviceObjects();

    static char ms_acErrorString[256];
    static uint32_t ms_uiMaxTextureBlendStages;
    static uint32_t ms_uiMaxSimultaneousTextures;
    static uint32_t ms_uiMaxSamplers;
    static uint32_t ms_uiProjectedTextureFlags;
    static bool ms_b16BitZBuffer;
    static uint32_t ms_uiMipmapSkipLevel;

    IDirect3DDevice9* m_pkD3DDevice9 = nullptr;
    D3DCAPS9 m_kD3DCaps9;
    uint32_t m_uiDeviceDesc = DEVDESC_PURE;
    uint32_t m_uiBehaviorFlags = 0;
    const NiDX9AdapterInfo* m_pkAdapterDesc = nullptr;
    const NiDX9DeviceInfo* m_pkDeviceDesc = nullptr;
    // Whether this creation has written a failure text yet.
    bool m_bCreationErrorSet = false;

    uint32_t m_uiRendFlags = 0;

    // Fixed when the caps are read: a multisampled back buffer allows one.
    uint32_t m_uiMaxNumRenderTargets = 0;
    std::array<uint32_t, 10> m_auiShaderVersionDesc{};
    uint32_t m_uiResetCounter = 0;

    NiDX9FormatSlots m_kFormatSlots;
    NiDX9StateCachePtr m_spStateCache;
    NiDX9DeviceLightsPtr m_spDeviceLights;
    NiDX9DefaultRenderTargetPtr m_spDefaultTarget;
    NiDX9RenderTargetPtr m_spCurrentTarget;
    // The data of every rendered texture, whose device objects a reset
    // releases and makes again.
    std::unordered_set<NiDX9RenderedTextureData*> m_kRenderedTextures;
    std::unordered_map<HWND, NiDX9DefaultRenderTargetPtr> m_kWindowTargets;
    NiSourceTexturePtr m_spClipTexture;
    // The parameters the device was made or last reset with.
    D3DPRESENT_PARAMETERS m_kPresentParams;
    CreationArgs m_kInitialArgs;

    bool m_bFrameOpen = false;
    D3DCOLOR m_uiBackground = 0xFF808080;
    float m_fDepthClear = 1.0f;
    uint32_t m_uiStencilClear = 0;
    char m_acDriverInfo[512] = "";
    NiPoint3 m_kCameraRight;
    NiPoint3 m_kCameraUp;
    NiPoint3 m_kModelRight;
    NiPoint3 m_kModelUp;
    float m_fNearPlane = 0.0f;
    D3DMATRIX m_kView;
    D3DMATRIX m_kProjection;
    D3DMATRIX m_kInverseView;
    D3DMATRIX m_kWorld;
    D3DVIEWPORT9 m_kViewport;
    std::unique_ptr<NiDX9VertexBufferManager> m_pkVBManager;
    std::unique_ptr<NiDX9IndexBufferManager> m_pkIBManager;
    std::unique_ptr<NiDX9TextureBinder> m_pkTextureBinder;
    std::unique_ptr<NiDX9BufferGroupManager> m_pkBufferGroupManager;
    NiDX9BufferGroup* m_pkDefaultBufferGroup = nullptr;
    NiDX9BufferGroup* m_pkDynamicBufferGroup = nullptr;

    NiD3DShaderInterfacePtr m_spDefaultShader;
    std::vector<NiD3DShaderInterfacePtr> m_kShaders;
    std::vector<DrawNode> m_kShapeNodes;
    NiPropertySetPtr m_spScreenTextureState;
    NiRefPtr<NiTexturingProperty> m_spScreenTexturing;
    NiRefPtr<NiTriShape> m_spScreenShape;
    bool m_bBatching = false;
    NiPropertySetPtr m_spBatchProperties;
    NiEffectStateSetPtr m_spBatchEffects;
    NiD3DShaderInterfacePtr m_spBatchShader;
    std::vector<DrawNode> m_kBatchNodes;
    // Guarded by the precache lock: entries by the vertex buffer their space
    // lies in; entries without one (packed by a declaration) go alone.
    std::unordered_map<IDirect3DVertexBuffer9*, std::vector<PrecacheEntry>> m_kPrecache;
    std::vector<PrecacheEntry> m_kPrecacheAlone;

    NiDX9CallbackList<bool> m_kResetNotifyFuncs;
    NiDX9CallbackList<> m_kLostDeviceNotifyFuncs;
    bool m_bDeviceLost = false;
};

using NiDX9RendererPtr = NiRefPtr<NiDX9Renderer>;
