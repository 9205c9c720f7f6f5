#pragma once
// The method lists of the Direct3D object and the device, written once: the
// interfaces in D3D9.h declare them pure, and each implementation declares
// them as its overrides from the same list, so the interface and every
// implementation always agree. METHOD(returnType, name, (parameters)) is
// called once per method.

// clang-format off
// The Direct3D object: adapters, modes, format checks and device creation.
#define D3D9_OBJECT_METHODS(METHOD)                                                                \
    METHOD(UINT, GetAdapterCount, ())                                                              \
    METHOD(HRESULT, GetAdapterIdentifier,                                                          \
           (UINT adapter, DWORD flags, D3DADAPTER_IDENTIFIER9* identifier))                        \
    METHOD(UINT, GetAdapterModeCount, (UINT adapter, D3DFORMAT format))                            \
    METHOD(HRESULT, EnumAdapterModes,                                                              \
           (UINT adapter, D3DFORMAT format, UINT mode, D3DDISPLAYMODE* displayMode))               \
    METHOD(HRESULT, GetAdapterDisplayMode, (UINT adapter, D3DDISPLAYMODE* displayMode))            \
    METHOD(HRESULT, CheckDeviceType,                                                               \
           (UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat, D3DFORMAT backBufferFormat,    \
            BOOL windowed))                                                                        \
    METHOD(HRESULT, CheckDeviceFormat,                                                             \
           (UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat, DWORD usage,                   \
            D3DRESOURCETYPE resourceType, D3DFORMAT checkFormat))                                  \
    METHOD(HRESULT, CheckDeviceMultiSampleType,                                                    \
           (UINT adapter, D3DDEVTYPE type, D3DFORMAT surfaceFormat, BOOL windowed,                 \
            D3DMULTISAMPLE_TYPE multiSample, DWORD* qualityLevels))                                \
    METHOD(HRESULT, CheckDepthStencilMatch,                                                        \
           (UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat, D3DFORMAT renderTargetFormat,  \
            D3DFORMAT depthStencilFormat))                                                         \
    METHOD(HRESULT, CheckDeviceFormatConversion,                                                   \
           (UINT adapter, D3DDEVTYPE type, D3DFORMAT sourceFormat, D3DFORMAT targetFormat))        \
    METHOD(HRESULT, GetDeviceCaps, (UINT adapter, D3DDEVTYPE type, D3DCAPS9* caps))                \
    METHOD(HRESULT, CreateDevice,                                                                  \
           (UINT adapter, D3DDEVTYPE type, HWND focusWindow, DWORD behaviourFlags,                 \
            D3DPRESENT_PARAMETERS* parameters, IDirect3DDevice9** device))

// The device: resources, render targets, states, drawing and shaders.
#define D3D9_DEVICE_METHODS(METHOD)                                                                \
    METHOD(HRESULT, TestCooperativeLevel, ())                                                      \
    METHOD(UINT, GetAvailableTextureMem, ())                                                       \
    METHOD(HRESULT, EvictManagedResources, ())                                                     \
    METHOD(HRESULT, GetDeviceCaps, (D3DCAPS9* caps))                                               \
    METHOD(HRESULT, GetDisplayMode, (UINT swapChain, D3DDISPLAYMODE* mode))                        \
    METHOD(HRESULT, Reset, (D3DPRESENT_PARAMETERS* parameters))                                    \
    /* Switches a mixed vertex processing device between software and hardware vertex              \
       processing. */                                                                              \
    METHOD(HRESULT, SetSoftwareVertexProcessing, (BOOL software))                                  \
    METHOD(BOOL, GetSoftwareVertexProcessing, ())                                                  \
    METHOD(HRESULT, Present,                                                                       \
           (const RECT* source, const RECT* dest, HWND window, const void* dirtyRegion))           \
    METHOD(HRESULT, GetBackBuffer,                                                                 \
           (UINT swapChain, UINT index, D3DBACKBUFFER_TYPE type, IDirect3DSurface9** surface))     \
    METHOD(HRESULT, CreateTexture,                                                                 \
           (UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,     \
            IDirect3DTexture9** texture, HANDLE* shared))                                          \
    METHOD(HRESULT, CreateVolumeTexture,                                                           \
           (UINT width, UINT height, UINT depth, UINT levels, DWORD usage, D3DFORMAT format,       \
            D3DPOOL pool, IDirect3DVolumeTexture9** texture, HANDLE* shared))                      \
    METHOD(HRESULT, CreateCubeTexture,                                                             \
           (UINT edge, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,                   \
            IDirect3DCubeTexture9** texture, HANDLE* shared))                                      \
    METHOD(HRESULT, CreateVertexBuffer,                                                            \
           (UINT length, DWORD usage, DWORD fvf, D3DPOOL pool, IDirect3DVertexBuffer9** buffer,    \
            HANDLE* shared))                                                                       \
    METHOD(HRESULT, CreateIndexBuffer,                                                             \
           (UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool,                              \
            IDirect3DIndexBuffer9** buffer, HANDLE* shared))                                       \
    METHOD(HRESULT, CreateRenderTarget,                                                            \
           (UINT width, UINT height, D3DFORMAT format, D3DMULTISAMPLE_TYPE multiSample,            \
            DWORD quality, BOOL lockable, IDirect3DSurface9** surface, HANDLE* shared))            \
    METHOD(HRESULT, CreateDepthStencilSurface,                                                     \
           (UINT width, UINT height, D3DFORMAT format, D3DMULTISAMPLE_TYPE multiSample,            \
            DWORD quality, BOOL discard, IDirect3DSurface9** surface, HANDLE* shared))             \
    METHOD(HRESULT, CreateOffscreenPlainSurface,                                                   \
           (UINT width, UINT height, D3DFORMAT format, D3DPOOL pool, IDirect3DSurface9** surface,  \
            HANDLE* shared))                                                                       \
    METHOD(HRESULT, UpdateSurface,                                                                 \
           (IDirect3DSurface9* source, const RECT* sourceRect, IDirect3DSurface9* dest,            \
            const POINT* destPoint))                                                               \
    METHOD(HRESULT, GetRenderTargetData,                                                           \
           (IDirect3DSurface9* renderTarget, IDirect3DSurface9* dest))                             \
    METHOD(HRESULT, StretchRect,                                                                   \
           (IDirect3DSurface9* source, const RECT* sourceRect, IDirect3DSurface9* dest,            \
            const RECT* destRect, D3DTEXTUREFILTERTYPE filter))                                    \
    METHOD(HRESULT, SetRenderTarget, (DWORD index, IDirect3DSurface9* surface))                    \
    METHOD(HRESULT, GetRenderTarget, (DWORD index, IDirect3DSurface9** surface))                   \
    METHOD(HRESULT, SetDepthStencilSurface, (IDirect3DSurface9* surface))                          \
    METHOD(HRESULT, GetDepthStencilSurface, (IDirect3DSurface9** surface))                         \
    METHOD(HRESULT, BeginScene, ())                                                                \
    METHOD(HRESULT, EndScene, ())                                                                  \
    METHOD(HRESULT, Clear,                                                                         \
           (DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR color, float z,               \
            DWORD stencil))                                                                        \
    METHOD(HRESULT, SetTransform, (D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix))          \
    METHOD(HRESULT, GetTransform, (D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix))                \
    METHOD(HRESULT, SetViewport, (const D3DVIEWPORT9* viewport))                                   \
    METHOD(HRESULT, GetViewport, (D3DVIEWPORT9* viewport))                                         \
    METHOD(HRESULT, SetMaterial, (const D3DMATERIAL9* material))                                   \
    METHOD(HRESULT, SetLight, (DWORD index, const D3DLIGHT9* light))                               \
    METHOD(HRESULT, LightEnable, (DWORD index, BOOL enable))                                       \
    METHOD(HRESULT, SetClipPlane, (DWORD index, const float* plane))                               \
    /* The scissor rectangle in target pixels from the top left; setting a render target           \
       resets it to the whole target. */                                                           \
    METHOD(HRESULT, SetScissorRect, (const RECT* rect))                                            \
    METHOD(HRESULT, GetScissorRect, (RECT* rect))                                                  \
    METHOD(HRESULT, SetRenderState, (D3DRENDERSTATETYPE state, DWORD value))                       \
    METHOD(HRESULT, GetRenderState, (D3DRENDERSTATETYPE state, DWORD* value))                      \
    METHOD(HRESULT, SetTexture, (DWORD stage, IDirect3DBaseTexture9* texture))                     \
    METHOD(HRESULT, GetTexture, (DWORD stage, IDirect3DBaseTexture9** texture))                    \
    METHOD(HRESULT, SetTextureStageState,                                                          \
           (DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value))                              \
    METHOD(HRESULT, GetTextureStageState,                                                          \
           (DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD* value))                             \
    METHOD(HRESULT, SetSamplerState, (DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD value))       \
    METHOD(HRESULT, GetSamplerState, (DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD* value))      \
    METHOD(HRESULT, DrawPrimitive, (D3DPRIMITIVETYPE type, UINT startVertex, UINT primitiveCount)) \
    METHOD(HRESULT, DrawIndexedPrimitive,                                                          \
           (D3DPRIMITIVETYPE type, INT baseVertex, UINT minIndex, UINT vertexCount,                \
            UINT startIndex, UINT primitiveCount))                                                 \
    METHOD(HRESULT, DrawPrimitiveUP,                                                               \
           (D3DPRIMITIVETYPE type, UINT primitiveCount, const void* vertices, UINT stride))        \
    METHOD(HRESULT, DrawIndexedPrimitiveUP,                                                        \
           (D3DPRIMITIVETYPE type, UINT minIndex, UINT vertexCount, UINT primitiveCount,           \
            const void* indices, D3DFORMAT indexFormat, const void* vertices, UINT stride))        \
    METHOD(HRESULT, CreateVertexDeclaration,                                                       \
           (const D3DVERTEXELEMENT9* elements, IDirect3DVertexDeclaration9** declaration))         \
    METHOD(HRESULT, SetVertexDeclaration, (IDirect3DVertexDeclaration9* declaration))              \
    METHOD(HRESULT, SetFVF, (DWORD fvf))                                                           \
    METHOD(HRESULT, CreateVertexShader, (const DWORD* function, IDirect3DVertexShader9** shader))  \
    METHOD(HRESULT, SetVertexShader, (IDirect3DVertexShader9* shader))                             \
    METHOD(HRESULT, SetVertexShaderConstantF, (UINT start, const float* data, UINT vector4fCount)) \
    METHOD(HRESULT, SetVertexShaderConstantI, (UINT start, const int* data, UINT vector4iCount))   \
    METHOD(HRESULT, SetVertexShaderConstantB, (UINT start, const BOOL* data, UINT boolCount))      \
    METHOD(HRESULT, SetStreamSource,                                                               \
           (UINT stream, IDirect3DVertexBuffer9* buffer, UINT offset, UINT stride))                \
    METHOD(HRESULT, SetIndices, (IDirect3DIndexBuffer9* buffer))                                   \
    METHOD(HRESULT, CreatePixelShader, (const DWORD* function, IDirect3DPixelShader9** shader))    \
    METHOD(HRESULT, SetPixelShader, (IDirect3DPixelShader9* shader))                               \
    METHOD(HRESULT, SetPixelShaderConstantF, (UINT start, const float* data, UINT vector4fCount))  \
    METHOD(HRESULT, SetPixelShaderConstantI, (UINT start, const int* data, UINT vector4iCount))    \
    METHOD(HRESULT, SetPixelShaderConstantB, (UINT start, const BOOL* data, UINT boolCount))       \
    /* With a null query only whether the type is supported. */                                    \
    METHOD(HRESULT, CreateQuery, (D3DQUERYTYPE type, IDirect3DQuery9** query))
// clang-format on

// Declares a listed method as the interface's pure virtual method.
#define D3D9_PURE_METHOD(returnType, name, parameters) virtual returnType name parameters = 0;
// Declares a listed method as an implementation's override.
#define D3D9_OVERRIDE_METHOD(returnType, name, parameters) returnType name parameters override;
