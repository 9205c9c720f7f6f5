#pragma once
// The recording Direct3D 9 device: a test double for the tests and
// benchmarks of renderer logic, never the game's renderer. Every call goes to
// the call list with its arguments, in order; calls scripted to fail return
// their result and change nothing. Getters answer what was set (0 for a state
// never set), resources are backed by memory (a clear fills a 32-bit ARGB
// render target's memory with its colour), and the device holds a
// reference to everything bound to it, as Direct3D does.

#include "platform/d3d9/D3D9CallLog.h"

#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class RecordingSurface9;

class RecordingDevice9 : public IDirect3DDevice9
{
public:
    static constexpr UINT kMaxStreams = 16;
    static constexpr UINT kMaxSamplers = 16;
    static constexpr UINT kMaxRenderTargets = 4;
    // Larger resources fail with D3DERR_OUTOFVIDEOMEMORY.
    static constexpr size_t kMaxResourceBytes = size_t{256} << 20;

    // A windowed 640x480 X8R8G8B8 back buffer with a D24S8 depth buffer.
    static D3DPRESENT_PARAMETERS DefaultParameters();

    explicit RecordingDevice9(std::shared_ptr<D3D9CallLog> log = std::make_shared<D3D9CallLog>(),
                              const D3DCAPS9& caps = {},
                              const D3DPRESENT_PARAMETERS& parameters = DefaultParameters());

    D3D9CallLog& GetLog() { return *m_spLog; }
    const std::shared_ptr<D3D9CallLog>& GetSharedLog() const { return m_spLog; }
    const D3DPRESENT_PARAMETERS& GetPresentParameters() const { return m_kParameters; }
    bool IsInScene() const { return m_bInScene; }
    IDirect3DBaseTexture9* GetBoundTexture(DWORD stage) const;
    IDirect3DVertexBuffer9* GetStreamSource(UINT stream) const;
    IDirect3DIndexBuffer9* GetBoundIndices() const { return m_pkIndices; }
    IDirect3DVertexDeclaration9* GetBoundDeclaration() const { return m_pkDeclaration; }
    IDirect3DVertexShader9* GetBoundVertexShader() const { return m_pkVertexShader; }
    IDirect3DPixelShader9* GetBoundPixelShader() const { return m_pkPixelShader; }

    HRESULT TestCooperativeLevel() override;
    UINT GetAvailableTextureMem() override;
    HRESULT EvictManagedResources() override;
    HRESULT GetDeviceCaps(D3DCAPS9* caps) override;
    HRESULT GetDisplayMode(UINT swapChain, D3DDISPLAYMODE* mode) override;
    HRESULT Reset(D3DPRESENT_PARAMETERS* parameters) override;
    HRESULT SetSoftwareVertexProcessing(BOOL software) override;
    BOOL GetSoftwareVertexProcessing() override;
    HRESULT Present(const RECT* source, const RECT* dest, HWND window,
                    const void* dirtyRegion) override;
    HRESULT GetBackBuffer(UINT swapChain, UINT index, D3DBACKBUFFER_TYPE type,
                          IDirect3DSurface9** surface) override;

    HRESULT CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format,
                          D3DPOOL pool, IDirect3DTexture9** texture, HANDLE* shared) override;
    HRESULT CreateVolumeTexture(UINT width, UINT height, UINT depth, UINT levels, DWORD usage,
                                D3DFORMAT format, D3DPOOL pool, IDirect3DVolumeTexture9** texture,
                                HANDLE* shared) override;
    HRESULT CreateCubeTexture(UINT edge, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                              IDirect3DCubeTexture9** texture, HANDLE* shared) override;
    HRESULT CreateVertexBuffer(UINT length, DWORD usage, DWORD fvf, D3DPOOL pool,
                               IDirect3DVertexBuffer9** buffer, HANDLE* shared) override;
    HRESULT CreateIndexBuffer(UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                              IDirect3DIndexBuffer9** buffer, HANDLE* shared) override;
    HRESULT CreateRenderTarget(UINT width, UINT height, D3DFORMAT format,
                               D3DMULTISAMPLE_TYPE multiSample, DWORD quality, BOOL lockable,
                               IDirect3DSurface9** surface, HANDLE* shared) override;
    HRESULT CreateDepthStencilSurface(UINT width, UINT height, D3DFORMAT format,
                                      D3DMULTISAMPLE_TYPE multiSample, DWORD quality, BOOL discard,
                                      IDirect3DSurface9** surface, HANDLE* shared) override;
    HRESULT CreateOffscreenPlainSurface(UINT width, UINT height, D3DFORMAT format, D3DPOOL pool,
                                        IDirect3DSurface9** surface, HANDLE* shared) override;
    HRESULT UpdateSurface(IDirect3DSurface9* source, const RECT* sourceRect,
                          IDirect3DSurface9* dest, const POINT* destPoint) override;
    HRESULT GetRenderTargetData(IDirect3DSurface9* renderTarget, IDirect3DSurface9* dest) override;
    HRESULT StretchRect(IDirect3DSurface9* source, const RECT* sourceRect, IDirect3DSurface9* dest,
                        const RECT* destRect, D3DTEXTUREFILTERTYPE filter) override;

    HRESULT SetRenderTarget(DWORD index, IDirect3DSurface9* surface) override;
    HRESULT GetRenderTarget(DWORD index, IDirect3DSurface9** surface) override;
    HRESULT SetDepthStencilSurface(IDirect3DSurface9* surface) override;
    HRESULT GetDepthStencilSurface(IDirect3DSurface9** surface) override;

    HRESULT BeginScene() override;
    HRESULT EndScene() override;
    HRESULT Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR color, float z,
                  DWORD stencil) override;
    HRESULT SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix) override;
    HRESULT GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix) override;
    HRESULT SetViewport(const D3DVIEWPORT9* viewport) override;
    HRESULT GetViewport(D3DVIEWPORT9* viewport) override;
    HRESULT SetMaterial(const D3DMATERIAL9* material) override;
    HRESULT SetLight(DWORD index, const D3DLIGHT9* light) override;
    HRESULT LightEnable(DWORD index, BOOL enable) override;
    HRESULT SetClipPlane(DWORD index, const float* plane) override;
    HRESULT SetScissorRect(const RECT* rect) override;
    HRESULT GetScissorRect(RECT* rect) override;

    HRESULT SetRenderState(D3DRENDERSTATETYPE state, DWORD value) override;
    HRESULT GetRenderState(D3DRENDERSTATETYPE state, DWORD* value) override;
    HRESULT SetTexture(DWORD stage, IDirect3DBaseTexture9* texture) override;
    HRESULT GetTexture(DWORD stage, IDirect3DBaseTexture9** texture) override;
    HRESULT SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) override;
    HRESULT GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD* value) override;
    HRESULT SetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD value) override;
    HRESULT GetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD* value) override;

    HRESULT DrawPrimitive(D3DPRIMITIVETYPE type, UINT startVertex, UINT primitiveCount) override;
    HRESULT DrawIndexedPrimitive(D3DPRIMITIVETYPE type, INT baseVertex, UINT minIndex,
                                 UINT vertexCount, UINT startIndex, UINT primitiveCount) override;
    HRESULT DrawPrimitiveUP(D3DPRIMITIVETYPE type, UINT primitiveCount, const void* vertices,
                            UINT stride) override;
    HRESULT DrawIndexedPrimitiveUP(D3DPRIMITIVETYPE type, UINT minIndex, UINT vertexCount,
                                   UINT primitiveCount, const void* indices, D3DFORMAT indexFormat,
                                   const void* vertices, UINT stride) override;

    HRESULT CreateVertexDeclaration(const D3DVERTEXELEMENT9* elements,
                                    IDirect3DVertexDeclaration9** declaration) override;
    HRESULT SetVertexDeclaration(IDirect3DVertexDeclaration9* declaration) override;
    HRESULT SetFVF(DWORD fvf) override;
    HRESULT CreateVertexShader(const DWORD* function, IDirect3DVertexShader9** shader) override;
    HRESULT SetVertexShader(IDirect3DVertexShader9* shader) override;
    HRESULT SetVertexShaderConstantF(UINT start, const float* data, UINT vector4fCount) override;
    HRESULT SetVertexShaderConstantI(UINT start, const int* data, UINT vector4iCount) override;
    HRESULT SetVertexShaderConstantB(UINT start, const BOOL* data, UINT boolCount) override;
    HRESULT SetStreamSource(UINT stream, IDirect3DVertexBuffer9* buffer, UINT offset,
                            UINT stride) override;
    HRESULT SetIndices(IDirect3DIndexBuffer9* buffer) override;
    HRESULT CreatePixelShader(const DWORD* function, IDirect3DPixelShader9** shader) override;
    HRESULT SetPixelShader(IDirect3DPixelShader9* shader) override;
    HRESULT SetPixelShaderConstantF(UINT start, const float* data, UINT vector4fCount) override;
    HRESULT SetPixelShaderConstantI(UINT start, const int* data, UINT vector4iCount) override;
    HRESULT SetPixelShaderConstantB(UINT start, const BOOL* data, UINT boolCount) override;
    HRESULT CreateQuery(D3DQUERYTYPE type, IDirect3DQuery9** query) override;

    // What resource-manager queries answer, now and later.
    void SetResourceManagerAnswer(const D3DDEVINFO_RESOURCEMANAGER& answer)
    {
        *m_spResourceAnswer = answer;
    }

private:
    struct Stream
    {
        IDirect3DVertexBuffer9* buffer = nullptr;
        UINT offset = 0;
        UINT stride = 0;
    };

    ~RecordingDevice9() override;

    // Holds a reference to the new object of a binding and drops the old one.
    template <class T> static void Bind(T*& slot, T* object)
    {
        if (object)
        {
            object->AddRef();
        }
        if (slot)
        {
            slot->Release();
        }
        slot = object;
    }
    template <class T> static HRESULT HandOut(T* object, T** out)
    {
        if (!out)
        {
            return D3DERR_INVALIDCALL;
        }
        if (object)
        {
            object->AddRef();
        }
        *out = object;
        return object ? D3D_OK : D3DERR_NOTFOUND;
    }

    // The recorded result, else D3DERR_INVALIDCALL without a place for the answer.
    static HRESULT WithAnswer(HRESULT recorded, const void* answer)
    {
        return FAILED(recorded) ? recorded : answer ? D3D_OK : D3DERR_INVALIDCALL;
    }
    template <class T> HRESULT RecordAndBind(std::string_view call, T*& slot, T* object)
    {
        const HRESULT result = m_spLog->Record(call, object);
        if (SUCCEEDED(result))
        {
            Bind(slot, object);
        }
        return result;
    }
    // A shader of the token stream up to its end token.
    template <class TShader, class TInterface>
    HRESULT CreateShader(std::string_view call, std::string_view prefix, const DWORD* function,
                         TInterface** shader)
    {
        const size_t count = TShader::CountTokens(function);
        const HRESULT result = m_spLog->Record(call, count);
        if (FAILED(result))
        {
            return result;
        }
        if (!shader || count == 0)
        {
            return D3DERR_INVALIDCALL;
        }
        *shader = new TShader(m_spLog, prefix, {function, function + count});
        return D3D_OK;
    }

    // The recorded result, else whether a buffer of that length can be made
    // (D3DERR_INVALIDCALL without a place for it).
    static HRESULT CheckBuffer(HRESULT recorded, const void* answer, UINT length);
    // The recorded result, else whether an image of that size and format can
    // be made (D3DERR_INVALIDCALL without a place for it).
    HRESULT CheckImage(HRESULT recorded, const void* answer, UINT width, UINT height, UINT depth,
                       D3DFORMAT format) const;
    HRESULT MakeSurface(std::string_view prefix, const D3DSURFACE_DESC& desc,
                        IDirect3DSurface9** surface);
    // The back buffers and the automatic depth buffer of the present parameters.
    void CreateSwapChain();
    void UnbindAll();
    void FillRenderTarget(DWORD count, const D3DRECT* rects, D3DCOLOR color);

    std::shared_ptr<D3D9CallLog> m_spLog;
    D3DCAPS9 m_kCaps;
    std::shared_ptr<D3DDEVINFO_RESOURCEMANAGER> m_spResourceAnswer =
        std::make_shared<D3DDEVINFO_RESOURCEMANAGER>();
    D3DPRESENT_PARAMETERS m_kParameters;
    std::vector<IDirect3DSurface9*> m_backBuffers;
    IDirect3DSurface9* m_pkAutoDepthStencil = nullptr;
    bool m_bInScene = false;
    BOOL m_bSoftwareVertexProcessing = FALSE;

    std::array<IDirect3DSurface9*, kMaxRenderTargets> m_apkRenderTargets{};
    IDirect3DSurface9* m_pkDepthStencil = nullptr;
    std::array<IDirect3DBaseTexture9*, kMaxSamplers> m_apkTextures{};
    std::array<Stream, kMaxStreams> m_akStreams{};
    IDirect3DIndexBuffer9* m_pkIndices = nullptr;
    IDirect3DVertexDeclaration9* m_pkDeclaration = nullptr;
    IDirect3DVertexShader9* m_pkVertexShader = nullptr;
    IDirect3DPixelShader9* m_pkPixelShader = nullptr;

    std::map<DWORD, DWORD> m_renderStates;
    std::map<std::pair<DWORD, DWORD>, DWORD> m_stageStates;
    std::map<std::pair<DWORD, DWORD>, DWORD> m_samplerStates;
    std::map<DWORD, D3DMATRIX> m_transforms;
    D3DVIEWPORT9 m_kViewport;
    RECT m_kScissor{};
};
