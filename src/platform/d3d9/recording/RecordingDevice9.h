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

    D3D9_DEVICE_METHODS(D3D9_OVERRIDE_METHOD)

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
