/*
 * Answers Direct3D 9 device calls without drawing: the calls go to a shared log, and the state
 * they set is kept in memory. The usual path of a method is to record the call, return the log's
 * result if it failed, check the arguments, and only then change state or create an object. A call
 * refused for its arguments is therefore still in the log. Copies, stretches and colour clears do
 * change the bytes of memory surfaces, whereas draws, lights, materials and shader constants are
 * only recorded. The constructor and Reset share the code that makes the back buffers and binds
 * the first one.
 */
#include "platform/d3d9/recording/RecordingDevice9.h"

#include "platform/d3d9/D3D9Formats.h"
#include "platform/d3d9/D3D9Perf.h"
#include "platform/d3d9/D3DStateSwitch.h"
#include "platform/d3d9/recording/RecordingBuffer9.h"
#include "platform/d3d9/recording/RecordingCubeTexture9.h"
#include "platform/d3d9/recording/RecordingQuery9.h"
#include "platform/d3d9/recording/RecordingShader9.h"
#include "platform/d3d9/recording/RecordingSurface9.h"
#include "platform/d3d9/recording/RecordingTexture9.h"
#include "platform/d3d9/recording/RecordingVertexDeclaration9.h"
#include "platform/d3d9/recording/RecordingVolumeTexture9.h"

#include <algorithm>
#include <cstring>

namespace {

// The largest image side when the caps name none.
constexpr UINT kRecordingMaxImageSide = 16384;

// The whole of a surface copied onto one of the same size and format.
HRESULT CopyWholeSurface(IDirect3DSurface9* source, IDirect3DSurface9* dest)
{
    // dynamic_cast gives null both for a null pointer and for a surface of another class, so
    // either ends in the error below.
    auto* from = dynamic_cast<RecordingSurface9*>(source);
    auto* to = dynamic_cast<RecordingSurface9*>(dest);
    D3DSURFACE_DESC fromDesc;
    D3DSURFACE_DESC toDesc;
    // The null tests come first because the later terms call through the pointers.
    if (!from || !to || FAILED(from->GetDesc(&fromDesc)) || FAILED(to->GetDesc(&toDesc)) ||
        fromDesc.Width != toDesc.Width || fromDesc.Height != toDesc.Height ||
        fromDesc.Format != toDesc.Format)
    {
        return D3DERR_INVALIDCALL;
    }
    // Replaces all the destination's bytes at once. The equal size and format checked above keep
    // them in step with its description.
    to->GetBytes() = from->GetBytes();
    return D3D_OK;
}

// Accepts only rectangles of at least one pixel that lie wholly inside the surface. Right and
// bottom are exclusive, so on a 640 by 480 surface {0, 0, 640, 480} passes, while {0, 0, 641, 480}
// and the empty {10, 10, 10, 20} do not.
bool RectInside(const RECT& rect, const D3DSURFACE_DESC& desc)
{
    return rect.left >= 0 && rect.top >= 0 && rect.left < rect.right && rect.top < rect.bottom &&
           rect.right <= LONG(desc.Width) && rect.bottom <= LONG(desc.Height);
}

// Scales the source rectangle onto the destination rectangle, each target
// pixel taking the source pixel under its centre; both surfaces must share
// one uncompressed format.
HRESULT StretchSurface(IDirect3DSurface9* source, const RECT* sourceRect, IDirect3DSurface9* dest,
                       const RECT* destRect)
{
    auto* from = dynamic_cast<RecordingSurface9*>(source);
    auto* to = dynamic_cast<RecordingSurface9*>(dest);
    D3DSURFACE_DESC fromDesc;
    D3DSURFACE_DESC toDesc;
    // The two surfaces must differ, because pixels are copied one at a time and a stretch within
    // one surface could read pixels it has already overwritten. A pixel must also fill whole
    // bytes, since the loop moves pixels with memcpy.
    if (!from || !to || from == to || FAILED(from->GetDesc(&fromDesc)) ||
        FAILED(to->GetDesc(&toDesc)) || fromDesc.Format != toDesc.Format ||
        D3DFormatIsBlockCompressed(fromDesc.Format) || D3DFormatBitsPerPixel(fromDesc.Format) % 8)
    {
        return D3DERR_INVALIDCALL;
    }
    // A null rectangle stands for the whole surface, here and for the destination.
    const RECT s =
        sourceRect ? *sourceRect : RECT{0, 0, LONG(fromDesc.Width), LONG(fromDesc.Height)};
    const RECT d = destRect ? *destRect : RECT{0, 0, LONG(toDesc.Width), LONG(toDesc.Height)};
    if (!RectInside(s, fromDesc) || !RectInside(d, toDesc))
    {
        return D3DERR_INVALIDCALL;
    }
    const size_t pixelBytes = D3DFormatBitsPerPixel(fromDesc.Format) / 8;
    // The sides are widened to 64 bits to leave room for products such as (2 * y + 1) * sh.
    const int64_t sw = s.right - s.left;
    const int64_t sh = s.bottom - s.top;
    const int64_t dw = d.right - d.left;
    const int64_t dh = d.bottom - d.top;
    for (int64_t y = 0; y < dh; ++y)
    {
        // The centre of row y lies (y + 0.5) / dh of the way down; doubling both parts keeps the
        // sum in integers. Shrinking 4 rows to 2 reads rows 1 and 3, and enlarging 2 rows to 4
        // reads rows 0, 0, 1 and 1. As 2 * y + 1 is less than 2 * dh, the quotient stays below sh
        // and sy stays inside the source rectangle.
        const int64_t sy = s.top + (2 * y + 1) * sh / (2 * dh);
        for (int64_t x = 0; x < dw; ++x)
        {
            const int64_t sx = s.left + (2 * x + 1) * sw / (2 * dw);
            // Each surface is addressed with its own pitch, since their widths may differ.
            std::memcpy(to->GetBytes().data() + size_t(d.top + y) * to->GetPitch() +
                            size_t(d.left + x) * pixelBytes,
                        from->GetBytes().data() + size_t(sy) * from->GetPitch() +
                            size_t(sx) * pixelBytes,
                        pixelBytes);
        }
    }
    return D3D_OK;
}
} // namespace

// A ready set of parameters: a windowed 640 by 480 device with one back buffer and an automatic
// depth-stencil surface.
D3DPRESENT_PARAMETERS RecordingDevice9::DefaultParameters()
{
    D3DPRESENT_PARAMETERS parameters;
    parameters.BackBufferWidth = 640;
    parameters.BackBufferHeight = 480;
    parameters.BackBufferFormat = D3DFMT_X8R8G8B8;
    parameters.BackBufferCount = 1;
    parameters.SwapEffect = D3DSWAPEFFECT_DISCARD;
    parameters.Windowed = TRUE;
    parameters.EnableAutoDepthStencil = TRUE;
    parameters.AutoDepthStencilFormat = D3DFMT_D24S8;
    return parameters;
}

// The log is moved into m_spLog, so the body must use the member and not the emptied parameter.
// CreateSwapChain runs here, so a new device already has a render target and a viewport.
RecordingDevice9::RecordingDevice9(std::shared_ptr<D3D9CallLog> log, const D3DCAPS9& caps,
                                   const D3DPRESENT_PARAMETERS& parameters)
    : m_spLog(std::move(log)), m_kCaps(caps), m_kParameters(parameters)
{
    m_spLog->Register(this, "device");
    CreateSwapChain();
    // The marker log is set as a raw pointer that does not keep the log alive, which is why the
    // destructor has to clear it.
    D3DPERF_SetMarkerLog(m_spLog.get());
}

// Bindings are dropped first, then the device's own references to its surfaces, and the device
// leaves the log last, while m_spLog still holds it.
RecordingDevice9::~RecordingDevice9()
{
    UnbindAll();
    for (IDirect3DSurface9* surface : m_backBuffers)
    {
        surface->Release();
    }
    if (m_pkAutoDepthStencil)
    {
        m_pkAutoDepthStencil->Release();
    }
    m_spLog->Unregister(this);
    // Another device may have set its own marker log in the meantime, and that one must stay in
    // place.
    if (D3DPERF_GetMarkerLog() == m_spLog.get())
    {
        D3DPERF_SetMarkerLog(nullptr);
    }
}

// Called by the constructor and by Reset. It appends to m_backBuffers and sets
// m_pkAutoDepthStencil only when asked to, so both must be empty beforehand.
void RecordingDevice9::CreateSwapChain()
{
    // At least one back buffer is needed, because front() is called on the list below. A count of
    // 0 becomes 1 and a count of 5 becomes 3; the clamped value stays in m_kParameters, from where
    // Reset reports it.
    m_kParameters.BackBufferCount = std::clamp(m_kParameters.BackBufferCount, 1u, 3u);
    D3DSURFACE_DESC desc;
    desc.Format = m_kParameters.BackBufferFormat;
    desc.Usage = D3DUSAGE_RENDERTARGET;
    desc.MultiSampleType = m_kParameters.MultiSampleType;
    desc.MultiSampleQuality = m_kParameters.MultiSampleQuality;
    desc.Width = m_kParameters.BackBufferWidth;
    desc.Height = m_kParameters.BackBufferHeight;
    for (UINT i = 0; i < m_kParameters.BackBufferCount; ++i)
    {
        auto* surface = new RecordingSurface9(m_spLog, desc);
        // Back buffers are labelled by their index, so the first is backbuffer0.
        m_spLog->RegisterAs(surface, "backbuffer" + std::to_string(i));
        m_backBuffers.push_back(surface);
    }
    if (m_kParameters.EnableAutoDepthStencil)
    {
        // The same description is used again, so the depth-stencil surface matches the back
        // buffers in size and multisampling; only format and usage change.
        desc.Format = m_kParameters.AutoDepthStencilFormat;
        desc.Usage = D3DUSAGE_DEPTHSTENCIL;
        m_pkAutoDepthStencil = new RecordingSurface9(m_spLog, desc);
        m_spLog->RegisterAs(m_pkAutoDepthStencil, "autodepthstencil");
    }
    // The binding is separate from the entry in m_backBuffers, which is why teardown both unbinds
    // the targets and releases the list.
    Bind(m_apkRenderTargets[0], m_backBuffers.front());
    // Without an automatic depth-stencil surface the pointer is null and the slot stays empty.
    Bind(m_pkDepthStencil, m_pkAutoDepthStencil);
    m_kViewport = D3DVIEWPORT9{0, 0, desc.Width, desc.Height, 0.0f, 1.0f};
}

// Empties the slots that hold surfaces, textures, buffers, the declaration and shaders. The
// destructor and Reset run it before they release the swap chain's surfaces. Stream offsets and
// strides are left as they were.
void RecordingDevice9::UnbindAll()
{
    for (IDirect3DSurface9*& target : m_apkRenderTargets)
    {
        // A bare nullptr carries no interface type, so the cast names the one that belongs to the
        // slot.
        Bind(target, static_cast<IDirect3DSurface9*>(nullptr));
    }
    Bind(m_pkDepthStencil, static_cast<IDirect3DSurface9*>(nullptr));
    for (IDirect3DBaseTexture9*& texture : m_apkTextures)
    {
        Bind(texture, static_cast<IDirect3DBaseTexture9*>(nullptr));
    }
    for (Stream& stream : m_akStreams)
    {
        Bind(stream.buffer, static_cast<IDirect3DVertexBuffer9*>(nullptr));
    }
    Bind(m_pkIndices, static_cast<IDirect3DIndexBuffer9*>(nullptr));
    Bind(m_pkDeclaration, static_cast<IDirect3DVertexDeclaration9*>(nullptr));
    Bind(m_pkVertexShader, static_cast<IDirect3DVertexShader9*>(nullptr));
    Bind(m_pkPixelShader, static_cast<IDirect3DPixelShader9*>(nullptr));
}

// Reads the slot directly, without recording a call or adding a reference, so the caller must not
// release the result. A stage out of range reads as empty.
IDirect3DBaseTexture9* RecordingDevice9::GetBoundTexture(DWORD stage) const
{
    return stage < kMaxSamplers ? m_apkTextures[stage] : nullptr;
}

// Works like GetBoundTexture: nothing is recorded, no reference is added, and a stream out of
// range gives null.
IDirect3DVertexBuffer9* RecordingDevice9::GetStreamSource(UINT stream) const
{
    return stream < kMaxStreams ? m_akStreams[stream].buffer : nullptr;
}

// Shared checks for a new image. The texture creators pass the result of Record as the first
// argument, so their call is in the log before anything is checked, and a failure from there wins
// over bad arguments. The answer pointer is tested next, then dimensions and format, and the size
// in bytes last.
HRESULT RecordingDevice9::CheckImage(HRESULT recorded, const void* answer, UINT width, UINT height,
                                     UINT depth, D3DFORMAT format) const
{
    if (FAILED(recorded))
    {
        return recorded;
    }
    if (!answer)
    {
        return D3DERR_INVALIDCALL;
    }
    // A cap of 0 means that no limit is named. Without the fallback every width would be above the
    // limit.
    const UINT maxWidth =
        m_kCaps.MaxTextureWidth ? m_kCaps.MaxTextureWidth : kRecordingMaxImageSide;
    const UINT maxHeight =
        m_kCaps.MaxTextureHeight ? m_kCaps.MaxTextureHeight : kRecordingMaxImageSide;
    // A format with 0 bits per pixel is refused along with empty images. Depth has the constant as
    // its limit, whatever the caps say.
    if (width == 0 || height == 0 || depth == 0 || width > maxWidth || height > maxHeight ||
        depth > kRecordingMaxImageSide || D3DFormatBitsPerPixel(format) == 0)
    {
        return D3DERR_INVALIDCALL;
    }
    // The pitch is widened to size_t before it is multiplied. Only the top mipmap level is
    // counted: a pitch of 1024 bytes and 256 rows make 262144 bytes, and a depth of 6 brings that
    // to 1572864.
    const size_t bytes = size_t{D3DFormatPitch(format, width)} * D3DFormatRows(format, height);
    return bytes * depth > kMaxResourceBytes ? D3DERR_OUTOFVIDEOMEMORY : D3D_OK;
}

// The counterpart of CheckImage for buffers, with the same order: the log's failure, then the
// arguments, then the size. A length of exactly kMaxResourceBytes still passes.
HRESULT RecordingDevice9::CheckBuffer(HRESULT recorded, const void* answer, UINT length)
{
    if (FAILED(recorded))
    {
        return recorded;
    }
    if (!answer || length == 0)
    {
        return D3DERR_INVALIDCALL;
    }
    return length > kMaxResourceBytes ? D3DERR_OUTOFVIDEOMEMORY : D3D_OK;
}

// The last step of the three methods that create a single surface. They have already recorded
// their call, so CheckImage gets D3D_OK in place of a log result. The caller's pointer is written
// only on success.
HRESULT RecordingDevice9::MakeSurface(std::string_view prefix, const D3DSURFACE_DESC& desc,
                                      IDirect3DSurface9** surface)
{
    const HRESULT check = CheckImage(D3D_OK, surface, desc.Width, desc.Height, 1, desc.Format);
    if (FAILED(check))
    {
        return check;
    }
    // The device keeps no pointer to the new surface; it belongs to the caller.
    auto* made = new RecordingSurface9(m_spLog, desc);
    m_spLog->Register(made, prefix);
    *surface = made;
    return D3D_OK;
}

// The log's result is the whole answer; no state of the device is consulted.
HRESULT RecordingDevice9::TestCooperativeLevel()
{
    return m_spLog->Record("TestCooperativeLevel");
}

// The return value is a size and has no room for an error, so the log's result is dropped. The
// figure is constant and does not shrink as textures are made.
UINT RecordingDevice9::GetAvailableTextureMem()
{
    m_spLog->Record("GetAvailableTextureMem");
    return static_cast<UINT>(kMaxResourceBytes);
}

HRESULT RecordingDevice9::EvictManagedResources()
{
    return m_spLog->Record("EvictManagedResources");
}

HRESULT RecordingDevice9::GetDeviceCaps(D3DCAPS9* caps)
{
    const HRESULT result = m_spLog->Record("GetDeviceCaps");
    // A null pointer wins over the log here: it gives D3DERR_INVALIDCALL even when the recorded
    // call failed.
    if (FAILED(result) || !caps)
    {
        return caps ? result : D3DERR_INVALIDCALL;
    }
    *caps = m_kCaps;
    return D3D_OK;
}

HRESULT RecordingDevice9::GetDisplayMode(UINT swapChain, D3DDISPLAYMODE* mode)
{
    const HRESULT result = m_spLog->Record("GetDisplayMode", swapChain);
    // Here, unlike in GetDeviceCaps, a failure from the log wins over a bad argument. Swap chain 0
    // is the only one.
    if (FAILED(result) || !mode || swapChain != 0)
    {
        return FAILED(result) ? result : D3DERR_INVALIDCALL;
    }
    // The mode is taken from the present parameters, so its size is that of the back buffer, in a
    // window too.
    mode->Width = m_kParameters.BackBufferWidth;
    mode->Height = m_kParameters.BackBufferHeight;
    mode->RefreshRate = m_kParameters.FullScreen_RefreshRateInHz;
    mode->Format = m_kParameters.BackBufferFormat;
    return D3D_OK;
}

// Rebuilds the swap chain from new parameters and forgets the recorded states. Bindings and old
// surfaces must go before CreateSwapChain, which adds to the list and binds the new ones. When the
// log reports a failure, nothing is touched.
HRESULT RecordingDevice9::Reset(D3DPRESENT_PARAMETERS* parameters)
{
    // WithAnswer is given the pointer as well, because a success leads on to code that
    // dereferences it.
    const HRESULT result = WithAnswer(m_spLog->Record("Reset", parameters), parameters);
    if (FAILED(result))
    {
        return result;
    }
    UnbindAll();
    for (IDirect3DSurface9* surface : m_backBuffers)
    {
        surface->Release();
    }
    m_backBuffers.clear();
    // CreateSwapChain leaves this pointer alone when no automatic depth-stencil surface is wanted,
    // so the old one would otherwise be bound again.
    Bind(m_pkAutoDepthStencil, static_cast<IDirect3DSurface9*>(nullptr));
    // With these maps empty, the getters fall back to 0 for states and to the identity for
    // transforms. The software vertex processing flag keeps its value.
    m_renderStates.clear();
    m_stageStates.clear();
    m_samplerStates.clear();
    m_transforms.clear();
    m_bInScene = false;
    m_kParameters = *parameters;
    CreateSwapChain();
    // Tells the caller how many back buffers were really made: a request for 0 comes back as 1.
    parameters->BackBufferCount = m_kParameters.BackBufferCount;
    return D3D_OK;
}

HRESULT RecordingDevice9::SetSoftwareVertexProcessing(BOOL software)
{
    const HRESULT result = m_spLog->Record("SetSoftwareVertexProcessing", software);
    // The flag follows the call only if the log accepted it, so the getter never shows a setting
    // that was reported as failed.
    if (SUCCEEDED(result))
    {
        m_bSoftwareVertexProcessing = software;
    }
    return result;
}

BOOL RecordingDevice9::GetSoftwareVertexProcessing()
{
    // A BOOL answer cannot carry an error, so the log's result is dropped.
    m_spLog->Record("GetSoftwareVertexProcessing");
    return m_bSoftwareVertexProcessing;
}

// Presenting is only recorded: the back buffers are not rotated and their bytes stay as they are.
HRESULT RecordingDevice9::Present(const RECT* source, const RECT* dest, HWND window,
                                  const void* dirtyRegion)
{
    return m_spLog->Record("Present", source, dest, window, dirtyRegion);
}

HRESULT RecordingDevice9::GetBackBuffer(UINT swapChain, UINT index, D3DBACKBUFFER_TYPE type,
                                        IDirect3DSurface9** surface)
{
    const HRESULT result = m_spLog->Record("GetBackBuffer", swapChain, index, type);
    if (FAILED(result))
    {
        return result;
    }
    // With two back buffers the valid indices are 0 and 1. The type is recorded but plays no part
    // in the choice.
    if (swapChain != 0 || index >= m_backBuffers.size())
    {
        return D3DERR_INVALIDCALL;
    }
    return HandOut(m_backBuffers[index], surface);
}

HRESULT RecordingDevice9::CreateTexture(UINT width, UINT height, UINT levels, DWORD usage,
                                        D3DFORMAT format, D3DPOOL pool, IDirect3DTexture9** texture,
                                        HANDLE* /*shared*/)
{
    // A flat texture is checked as a single slice, hence the depth of 1. On failure the caller's
    // pointer is not written.
    const HRESULT result =
        CheckImage(m_spLog->Record("CreateTexture", width, height, levels, usage, format, pool),
                   texture, width, height, 1, format);
    if (FAILED(result))
    {
        return result;
    }
    *texture = new RecordingTexture9(
        m_spLog, D3DMipLevelCount(width, height, 1, levels),
        {format, D3DRTYPE_SURFACE, usage, pool, D3DMULTISAMPLE_NONE, 0, width, height});
    return D3D_OK;
}

HRESULT RecordingDevice9::CreateVolumeTexture(UINT width, UINT height, UINT depth, UINT levels,
                                              DWORD usage, D3DFORMAT format, D3DPOOL pool,
                                              IDirect3DVolumeTexture9** texture, HANDLE* /*shared*/)
{
    // The real depth counts in the size check and also in the number of mipmap levels.
    const HRESULT result = CheckImage(
        m_spLog->Record("CreateVolumeTexture", width, height, depth, levels, usage, format, pool),
        texture, width, height, depth, format);
    if (FAILED(result))
    {
        return result;
    }
    *texture =
        new RecordingVolumeTexture9(m_spLog, D3DMipLevelCount(width, height, depth, levels),
                                    {format, D3DRTYPE_VOLUME, usage, pool, width, height, depth});
    return D3D_OK;
}

// The edge serves as both width and height. The 6 takes the place of the depth in the check alone;
// the level count uses a depth of 1, because faces shrink in two dimensions only.
HRESULT RecordingDevice9::CreateCubeTexture(UINT edge, UINT levels, DWORD usage, D3DFORMAT format,
                                            D3DPOOL pool, IDirect3DCubeTexture9** texture,
                                            HANDLE* /*shared*/)
{
    // Six faces count against the size limit.
    const HRESULT result =
        CheckImage(m_spLog->Record("CreateCubeTexture", edge, levels, usage, format, pool), texture,
                   edge, edge, 6, format);
    if (FAILED(result))
    {
        return result;
    }
    *texture = new RecordingCubeTexture9(
        m_spLog, D3DMipLevelCount(edge, edge, 1, levels),
        {format, D3DRTYPE_SURFACE, usage, pool, D3DMULTISAMPLE_NONE, 0, edge, edge});
    return D3D_OK;
}

HRESULT RecordingDevice9::CreateVertexBuffer(UINT length, DWORD usage, DWORD fvf, D3DPOOL pool,
                                             IDirect3DVertexBuffer9** buffer, HANDLE* /*shared*/)
{
    // The fvf is recorded and stored in the description, but no check looks at it.
    const HRESULT result = CheckBuffer(
        m_spLog->Record("CreateVertexBuffer", length, usage, fvf, pool), buffer, length);
    if (FAILED(result))
    {
        return result;
    }
    *buffer = new RecordingVertexBuffer9(
        m_spLog, "vertexbuffer",
        {D3DFMT_VERTEXDATA, D3DRTYPE_VERTEXBUFFER, usage, pool, length, fvf});
    return D3D_OK;
}

HRESULT RecordingDevice9::CreateIndexBuffer(UINT length, DWORD usage, D3DFORMAT format,
                                            D3DPOOL pool, IDirect3DIndexBuffer9** buffer,
                                            HANDLE* /*shared*/)
{
    // Only the 16-bit and 32-bit index formats are accepted.
    const bool indexFormat = format == D3DFMT_INDEX16 || format == D3DFMT_INDEX32;
    // For any other format a null answer pointer is passed on purpose, which makes CheckBuffer
    // return D3DERR_INVALIDCALL. A failure from the log still comes first.
    const HRESULT result =
        CheckBuffer(m_spLog->Record("CreateIndexBuffer", length, usage, format, pool),
                    indexFormat ? buffer : nullptr, length);
    if (FAILED(result))
    {
        return result;
    }
    *buffer = new RecordingIndexBuffer9(m_spLog, "indexbuffer",
                                        {format, D3DRTYPE_INDEXBUFFER, usage, pool, length});
    return D3D_OK;
}

HRESULT RecordingDevice9::CreateRenderTarget(UINT width, UINT height, D3DFORMAT format,
                                             D3DMULTISAMPLE_TYPE multiSample, DWORD quality,
                                             BOOL lockable, IDirect3DSurface9** surface,
                                             HANDLE* /*shared*/)
{
    // Whether the surface is lockable appears only in the log; the description made below has no
    // place for it.
    const HRESULT result = m_spLog->Record("CreateRenderTarget", width, height, format, multiSample,
                                           quality, lockable);
    if (FAILED(result))
    {
        return result;
    }
    // The size and format checks are in MakeSurface, so they come after the call has been
    // recorded.
    return MakeSurface("rendertarget",
                       {format, D3DRTYPE_SURFACE, D3DUSAGE_RENDERTARGET, D3DPOOL_DEFAULT,
                        multiSample, quality, width, height},
                       surface);
}

HRESULT RecordingDevice9::CreateDepthStencilSurface(UINT width, UINT height, D3DFORMAT format,
                                                    D3DMULTISAMPLE_TYPE multiSample, DWORD quality,
                                                    BOOL discard, IDirect3DSurface9** surface,
                                                    HANDLE* /*shared*/)
{
    // Takes the same path as CreateRenderTarget, and discard too is only recorded.
    const HRESULT result = m_spLog->Record("CreateDepthStencilSurface", width, height, format,
                                           multiSample, quality, discard);
    if (FAILED(result))
    {
        return result;
    }
    return MakeSurface("depthstencil",
                       {format, D3DRTYPE_SURFACE, D3DUSAGE_DEPTHSTENCIL, D3DPOOL_DEFAULT,
                        multiSample, quality, width, height},
                       surface);
}

HRESULT RecordingDevice9::CreateOffscreenPlainSurface(UINT width, UINT height, D3DFORMAT format,
                                                      D3DPOOL pool, IDirect3DSurface9** surface,
                                                      HANDLE* /*shared*/)
{
    const HRESULT result =
        m_spLog->Record("CreateOffscreenPlainSurface", width, height, format, pool);
    if (FAILED(result))
    {
        return result;
    }
    // The pool is the caller's choice here, while render targets and depth-stencil surfaces always
    // get D3DPOOL_DEFAULT.
    return MakeSurface("surface",
                       {format, D3DRTYPE_SURFACE, 0, pool, D3DMULTISAMPLE_NONE, 0, width, height},
                       surface);
}

HRESULT RecordingDevice9::UpdateSurface(IDirect3DSurface9* source, const RECT* sourceRect,
                                        IDirect3DSurface9* dest, const POINT* destPoint)
{
    const HRESULT result = m_spLog->Record("UpdateSurface", source, sourceRect, dest, destPoint);
    if (FAILED(result))
    {
        return result;
    }
    // Only whole surfaces are copied.
    return sourceRect || destPoint ? D3DERR_INVALIDCALL : CopyWholeSurface(source, dest);
}

HRESULT RecordingDevice9::GetRenderTargetData(IDirect3DSurface9* renderTarget,
                                              IDirect3DSurface9* dest)
{
    const HRESULT result = m_spLog->Record("GetRenderTargetData", renderTarget, dest);
    // The copy is whole, so dest must have the size and format of the render target; otherwise the
    // call fails after being recorded.
    return FAILED(result) ? result : CopyWholeSurface(renderTarget, dest);
}

HRESULT RecordingDevice9::StretchRect(IDirect3DSurface9* source, const RECT* sourceRect,
                                      IDirect3DSurface9* dest, const RECT* destRect,
                                      D3DTEXTUREFILTERTYPE filter)
{
    // The filter is recorded but does not affect the pixels: StretchSurface picks one source pixel
    // for each target pixel and never blends.
    const HRESULT result =
        m_spLog->Record("StretchRect", source, sourceRect, dest, destRect, filter);
    return FAILED(result) ? result : StretchSurface(source, sourceRect, dest, destRect);
}

HRESULT RecordingDevice9::SetRenderTarget(DWORD index, IDirect3DSurface9* surface)
{
    const HRESULT result = m_spLog->Record("SetRenderTarget", index, surface);
    if (FAILED(result))
    {
        return result;
    }
    // The first render target cannot be unbound.
    if (index >= kMaxRenderTargets || (index == 0 && !surface))
    {
        return D3DERR_INVALIDCALL;
    }
    Bind(m_apkRenderTargets[index], surface);
    if (index == 0)
    {
        // A new first target resets viewport and scissor to its full size, so callers must set
        // their own afterwards. A surface of 256 by 128 gives a viewport of 0, 0, 256, 128 with
        // depth from 0 to 1. The other slots leave both alone.
        D3DSURFACE_DESC desc;
        surface->GetDesc(&desc);
        m_kViewport = D3DVIEWPORT9{0, 0, desc.Width, desc.Height, 0.0f, 1.0f};
        m_kScissor = RECT{0, 0, LONG(desc.Width), LONG(desc.Height)};
    }
    return D3D_OK;
}

HRESULT RecordingDevice9::GetRenderTarget(DWORD index, IDirect3DSurface9** surface)
{
    const HRESULT result = m_spLog->Record("GetRenderTarget", index);
    if (FAILED(result))
    {
        return result;
    }
    // The index is tested before the array is read, so a slot out of range is never touched.
    return index < kMaxRenderTargets ? HandOut(m_apkRenderTargets[index], surface)
                                     : D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice9::SetDepthStencilSurface(IDirect3DSurface9* surface)
{
    // RecordAndBind takes the call's name, the slot and the new object; the setters for the
    // declaration, the indices and the shaders go through it too.
    return RecordAndBind("SetDepthStencilSurface", m_pkDepthStencil, surface);
}

HRESULT RecordingDevice9::GetDepthStencilSurface(IDirect3DSurface9** surface)
{
    const HRESULT result = m_spLog->Record("GetDepthStencilSurface");
    return FAILED(result) ? result : HandOut(m_pkDepthStencil, surface);
}

HRESULT RecordingDevice9::BeginScene()
{
    const HRESULT result = m_spLog->Record("BeginScene");
    // SwitchState gets the flag only when the log accepted the call, so a failed BeginScene leaves
    // m_bInScene as it was. EndScene works the same way.
    return FAILED(result) ? result : SwitchState(m_bInScene, true);
}

HRESULT RecordingDevice9::EndScene()
{
    const HRESULT result = m_spLog->Record("EndScene");
    return FAILED(result) ? result : SwitchState(m_bInScene, false);
}

HRESULT RecordingDevice9::Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR color,
                                float z, DWORD stencil)
{
    // Rects pairs the pointer with its count, so that the log knows how many rectangles there are.
    const HRESULT result =
        m_spLog->Record("Clear", count, D3D9CallLog::Rects{rects, count}, flags, color, z, stencil);
    // Only the colour is carried out. Depth and stencil values are in the log but change no
    // surface bytes.
    if (SUCCEEDED(result) && (flags & D3DCLEAR_TARGET))
    {
        FillRenderTarget(count, rects, color);
    }
    return result;
}

// Paints the first render target's bytes for Clear. Nothing is reported back: with no memory
// surface bound there, or with a format other than the two 32-bit ones, the fill is skipped and
// Clear still succeeds.
void RecordingDevice9::FillRenderTarget(DWORD count, const D3DRECT* rects, D3DCOLOR color)
{
    auto* target = dynamic_cast<RecordingSurface9*>(m_apkRenderTargets[0]);
    D3DSURFACE_DESC desc;
    if (!target || FAILED(target->GetDesc(&desc)) ||
        (desc.Format != D3DFMT_A8R8G8B8 && desc.Format != D3DFMT_X8R8G8B8))
    {
        return;
    }
    const D3DRECT whole = {0, 0, LONG(desc.Width), LONG(desc.Height)};
    // A null list or a count of 0 means the whole surface. Setting the count to 1 matters, since a
    // null list may come with a larger count and the loop would run past the one rectangle.
    if (!rects || count == 0)
    {
        rects = &whole;
        count = 1;
    }
    std::vector<BYTE>& bytes = target->GetBytes();
    for (DWORD i = 0; i < count; ++i)
    {
        // Parts of a rectangle outside the surface are left out.
        const LONG left = std::max(rects[i].x1, LONG{0});
        // On a 640 by 480 surface, {-5, 10, 20, 30} is cut to columns 0 to 19 and rows 10 to 29. A
        // rectangle wholly outside ends up with no rows or no columns, so its loops do nothing.
        const LONG top = std::max(rects[i].y1, LONG{0});
        const LONG right = std::min(rects[i].x2, whole.x2);
        const LONG bottom = std::min(rects[i].y2, whole.y2);
        for (LONG y = top; y < bottom; ++y)
        {
            for (LONG x = left; x < right; ++x)
            {
                // A D3DCOLOR has the same 32-bit layout as a pixel of both accepted formats, so it
                // is copied unchanged. With a pitch of 2560, pixel (3, 2) starts at byte 2 * 2560
                // + 3 * 4 = 5132.
                std::memcpy(&bytes[size_t(y) * target->GetPitch() + size_t(x) * 4], &color, 4);
            }
        }
    }
}

HRESULT RecordingDevice9::SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix)
{
    const HRESULT result = WithAnswer(m_spLog->Record("SetTransform", state, matrix), matrix);
    if (FAILED(result))
    {
        return result;
    }
    // The matrix is copied, so the caller's own may change or go away afterwards. Setting the same
    // state again replaces the earlier matrix.
    m_transforms[state] = *matrix;
    return D3D_OK;
}

HRESULT RecordingDevice9::GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix)
{
    const HRESULT result = WithAnswer(m_spLog->Record("GetTransform", state), matrix);
    if (FAILED(result))
    {
        return result;
    }
    // find is used instead of the index operator, which would add an entry for each state that is
    // merely asked about.
    const auto found = m_transforms.find(state);
    if (found != m_transforms.end())
    {
        *matrix = found->second;
        return D3D_OK;
    }
    // Every transform starts as the identity.
    *matrix = D3DMATRIX{};
    // The matrix was zeroed just above, so only the diagonal is left to fill.
    for (int i = 0; i < 4; ++i)
    {
        matrix->m[i][i] = 1.0f;
    }
    return D3D_OK;
}

HRESULT RecordingDevice9::SetViewport(const D3DVIEWPORT9* viewport)
{
    const HRESULT result = WithAnswer(m_spLog->Record("SetViewport", viewport), viewport);
    if (FAILED(result))
    {
        return result;
    }
    // The copy holds until the next SetViewport, a new first render target or a Reset.
    m_kViewport = *viewport;
    return D3D_OK;
}

HRESULT RecordingDevice9::GetViewport(D3DVIEWPORT9* viewport)
{
    const HRESULT result = WithAnswer(m_spLog->Record("GetViewport"), viewport);
    if (FAILED(result))
    {
        return result;
    }
    *viewport = m_kViewport;
    return D3D_OK;
}

HRESULT RecordingDevice9::SetMaterial(const D3DMATERIAL9* material)
{
    // No copy of the material is kept; the light and clip plane setters below also leave their
    // values to the log alone.
    return m_spLog->Record("SetMaterial", material);
}

HRESULT RecordingDevice9::SetLight(DWORD index, const D3DLIGHT9* light)
{
    return m_spLog->Record("SetLight", index, light);
}

HRESULT RecordingDevice9::LightEnable(DWORD index, BOOL enable)
{
    return m_spLog->Record("LightEnable", index, enable);
}

HRESULT RecordingDevice9::SetClipPlane(DWORD index, const float* plane)
{
    // A plane is four floats, and the count tells the log how many lie behind the pointer.
    return m_spLog->Record("SetClipPlane", index, D3D9CallLog::Floats{plane, 4});
}

HRESULT RecordingDevice9::SetScissorRect(const RECT* rect)
{
    const HRESULT result = m_spLog->Record("SetScissorRect", rect);
    if (FAILED(result))
    {
        return result;
    }
    // An empty rectangle, with left equal to right, is accepted; only reversed sides are refused.
    // A refused one leaves the old scissor in place.
    if (!rect || rect->left > rect->right || rect->top > rect->bottom)
    {
        return D3DERR_INVALIDCALL;
    }
    m_kScissor = *rect;
    return D3D_OK;
}

HRESULT RecordingDevice9::GetScissorRect(RECT* rect)
{
    const HRESULT result = m_spLog->Record("GetScissorRect");
    if (SUCCEEDED(result) && rect)
    {
        *rect = m_kScissor;
    }
    // A null pointer gives D3DERR_INVALIDCALL even if the log reported another failure.
    return rect ? result : D3DERR_INVALIDCALL;
}

HRESULT RecordingDevice9::SetRenderState(D3DRENDERSTATETYPE state, DWORD value)
{
    const HRESULT result = m_spLog->Record("SetRenderState", state, value);
    // The value is stored without a look at the state's number or range, so whatever was set can
    // be read back.
    if (SUCCEEDED(result))
    {
        m_renderStates[state] = value;
    }
    return result;
}

HRESULT RecordingDevice9::GetRenderState(D3DRENDERSTATETYPE state, DWORD* value)
{
    const HRESULT result = WithAnswer(m_spLog->Record("GetRenderState", state), value);
    if (FAILED(result))
    {
        return result;
    }
    // A state that was never set, or not since the last Reset, reads as 0 and not as Direct3D's
    // own default for it.
    const auto found = m_renderStates.find(state);
    *value = found != m_renderStates.end() ? found->second : 0;
    return D3D_OK;
}

HRESULT RecordingDevice9::SetTexture(DWORD stage, IDirect3DBaseTexture9* texture)
{
    const HRESULT result = m_spLog->Record("SetTexture", stage, texture);
    if (FAILED(result))
    {
        return result;
    }
    // The range is checked after recording, so a call with a bad stage is in the log but leaves
    // the slots alone.
    if (stage >= kMaxSamplers)
    {
        return D3DERR_INVALIDCALL;
    }
    Bind(m_apkTextures[stage], texture);
    return D3D_OK;
}

HRESULT RecordingDevice9::GetTexture(DWORD stage, IDirect3DBaseTexture9** texture)
{
    const HRESULT result = m_spLog->Record("GetTexture", stage);
    // The null test is needed here, because the result of HandOut is not passed on below.
    if (FAILED(result) || stage >= kMaxSamplers || !texture)
    {
        return FAILED(result) ? result : D3DERR_INVALIDCALL;
    }
    // An empty stage answers null with success.
    HandOut(m_apkTextures[stage], texture);
    return D3D_OK;
}

HRESULT RecordingDevice9::SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type,
                                               DWORD value)
{
    const HRESULT result = m_spLog->Record("SetTextureStageState", stage, type, value);
    if (SUCCEEDED(result))
    {
        // The key is the pair of stage and type, so one type can have different values on two
        // stages. Stages are not limited here as they are in SetTexture.
        m_stageStates[{stage, type}] = value;
    }
    return result;
}

HRESULT RecordingDevice9::GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type,
                                               DWORD* value)
{
    const HRESULT result = WithAnswer(m_spLog->Record("GetTextureStageState", stage, type), value);
    if (FAILED(result))
    {
        return result;
    }
    // The lookup uses the same pair as the setter, and a missing entry reads as 0.
    const auto found = m_stageStates.find({stage, type});
    *value = found != m_stageStates.end() ? found->second : 0;
    return D3D_OK;
}

HRESULT RecordingDevice9::SetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD value)
{
    const HRESULT result = m_spLog->Record("SetSamplerState", sampler, type, value);
    if (SUCCEEDED(result))
    {
        // Sampler states have a map of their own, so a sampler type and a stage type with equal
        // numbers do not collide.
        m_samplerStates[{sampler, type}] = value;
    }
    return result;
}

HRESULT RecordingDevice9::GetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD* value)
{
    const HRESULT result = WithAnswer(m_spLog->Record("GetSamplerState", sampler, type), value);
    if (FAILED(result))
    {
        return result;
    }
    const auto found = m_samplerStates.find({sampler, type});
    *value = found != m_samplerStates.end() ? found->second : 0;
    return D3D_OK;
}

// Like the other three draw methods, this only records: no surface bytes change, and neither the
// bindings nor m_bInScene is consulted.
HRESULT RecordingDevice9::DrawPrimitive(D3DPRIMITIVETYPE type, UINT startVertex,
                                        UINT primitiveCount)
{
    return m_spLog->Record("DrawPrimitive", type, startVertex, primitiveCount);
}

HRESULT RecordingDevice9::DrawIndexedPrimitive(D3DPRIMITIVETYPE type, INT baseVertex, UINT minIndex,
                                               UINT vertexCount, UINT startIndex,
                                               UINT primitiveCount)
{
    return m_spLog->Record("DrawIndexedPrimitive", type, baseVertex, minIndex, vertexCount,
                           startIndex, primitiveCount);
}

HRESULT RecordingDevice9::DrawPrimitiveUP(D3DPRIMITIVETYPE type, UINT primitiveCount,
                                          const void* vertices, UINT stride)
{
    // The vertices are handed on as a pointer and a stride, with no length in bytes.
    return m_spLog->Record("DrawPrimitiveUP", type, primitiveCount, vertices, stride);
}

HRESULT RecordingDevice9::DrawIndexedPrimitiveUP(D3DPRIMITIVETYPE type, UINT minIndex,
                                                 UINT vertexCount, UINT primitiveCount,
                                                 const void* indices, D3DFORMAT indexFormat,
                                                 const void* vertices, UINT stride)
{
    return m_spLog->Record("DrawIndexedPrimitiveUP", type, minIndex, vertexCount, primitiveCount,
                           indices, indexFormat, vertices, stride);
}

HRESULT RecordingDevice9::CreateVertexDeclaration(const D3DVERTEXELEMENT9* elements,
                                                  IDirect3DVertexDeclaration9** declaration)
{
    // Counting comes before recording, because the count is what the log is given for this call.
    const UINT count = RecordingVertexDeclaration9::CountElements(elements);
    const HRESULT result = m_spLog->Record("CreateVertexDeclaration", count);
    if (FAILED(result))
    {
        return result;
    }
    // The count bounds the copy from the caller's array into the declaration's own vector, so an
    // empty one is refused first.
    if (!declaration || count == 0)
    {
        return D3DERR_INVALIDCALL;
    }
    *declaration = new RecordingVertexDeclaration9(
        m_spLog, std::vector<D3DVERTEXELEMENT9>(elements, elements + count));
    return D3D_OK;
}

HRESULT RecordingDevice9::SetVertexDeclaration(IDirect3DVertexDeclaration9* declaration)
{
    return RecordAndBind("SetVertexDeclaration", m_pkDeclaration, declaration);
}

HRESULT RecordingDevice9::SetFVF(DWORD fvf)
{
    // Only recorded: m_pkDeclaration keeps whatever declaration was bound before.
    return m_spLog->Record("SetFVF", fvf);
}

HRESULT RecordingDevice9::CreateVertexShader(const DWORD* function, IDirect3DVertexShader9** shader)
{
    // The template argument picks the class to create; the two strings are the call's name and the
    // label prefix. CreatePixelShader differs only in these.
    return CreateShader<RecordingVertexShader9>("CreateVertexShader", "vertexshader", function,
                                                shader);
}

HRESULT RecordingDevice9::SetVertexShader(IDirect3DVertexShader9* shader)
{
    return RecordAndBind("SetVertexShader", m_pkVertexShader, shader);
}

HRESULT RecordingDevice9::SetVertexShaderConstantF(UINT start, const float* data,
                                                   UINT vector4fCount)
{
    // Counts are in vectors of four, so 3 vectors make 12 floats for the log to read. The values
    // are not kept in the device.
    return m_spLog->Record("SetVertexShaderConstantF", start,
                           D3D9CallLog::Floats{data, vector4fCount * 4}, vector4fCount);
}

HRESULT RecordingDevice9::SetVertexShaderConstantI(UINT start, const int* data, UINT vector4iCount)
{
    return m_spLog->Record("SetVertexShaderConstantI", start,
                           D3D9CallLog::Ints{data, vector4iCount * 4}, vector4iCount);
}

HRESULT RecordingDevice9::SetVertexShaderConstantB(UINT start, const BOOL* data, UINT boolCount)
{
    // Booleans come one to a register, so the count is not multiplied by four. BOOL is an int,
    // which lets Ints take the pointer.
    return m_spLog->Record("SetVertexShaderConstantB", start, D3D9CallLog::Ints{data, boolCount},
                           boolCount);
}

HRESULT RecordingDevice9::SetStreamSource(UINT stream, IDirect3DVertexBuffer9* buffer, UINT offset,
                                          UINT stride)
{
    const HRESULT result = m_spLog->Record("SetStreamSource", stream, buffer, offset, stride);
    if (FAILED(result))
    {
        return result;
    }
    // Checked before the array is indexed; a refused call leaves all streams unchanged.
    if (stream >= kMaxStreams)
    {
        return D3DERR_INVALIDCALL;
    }
    // Offset and stride are stored along with the buffer, even when the buffer is null and the
    // stream is being emptied.
    Bind(m_akStreams[stream].buffer, buffer);
    m_akStreams[stream].offset = offset;
    m_akStreams[stream].stride = stride;
    return D3D_OK;
}

HRESULT RecordingDevice9::SetIndices(IDirect3DIndexBuffer9* buffer)
{
    return RecordAndBind("SetIndices", m_pkIndices, buffer);
}

HRESULT RecordingDevice9::CreatePixelShader(const DWORD* function, IDirect3DPixelShader9** shader)
{
    return CreateShader<RecordingPixelShader9>("CreatePixelShader", "pixelshader", function,
                                               shader);
}

HRESULT RecordingDevice9::SetPixelShader(IDirect3DPixelShader9* shader)
{
    return RecordAndBind("SetPixelShader", m_pkPixelShader, shader);
}

HRESULT RecordingDevice9::SetPixelShaderConstantF(UINT start, const float* data, UINT vector4fCount)
{
    // The pixel shader constants follow the vertex shader ones: counts of four for floats and
    // integers, one for booleans, and nothing kept but the log entry.
    return m_spLog->Record("SetPixelShaderConstantF", start,
                           D3D9CallLog::Floats{data, vector4fCount * 4}, vector4fCount);
}

HRESULT RecordingDevice9::SetPixelShaderConstantI(UINT start, const int* data, UINT vector4iCount)
{
    return m_spLog->Record("SetPixelShaderConstantI", start,
                           D3D9CallLog::Ints{data, vector4iCount * 4}, vector4iCount);
}

HRESULT RecordingDevice9::SetPixelShaderConstantB(UINT start, const BOOL* data, UINT boolCount)
{
    return m_spLog->Record("SetPixelShaderConstantB", start, D3D9CallLog::Ints{data, boolCount},
                           boolCount);
}

HRESULT RecordingDevice9::CreateQuery(D3DQUERYTYPE type, IDirect3DQuery9** query)
{
    const HRESULT result = m_spLog->Record("CreateQuery", DWORD(type));
    if (FAILED(result))
    {
        return result;
    }
    // Only this query type can be created. The test comes before the pointer is looked at, so
    // other types are refused with a null pointer as well.
    if (type != D3DQUERYTYPE_RESOURCEMANAGER)
    {
        return D3DERR_NOTAVAILABLE;
    }
    // With a null pointer the call only asks whether the type is supported, and the answer is
    // D3D_OK without an object being made.
    if (query)
    {
        *query = new RecordingQuery9(m_spLog, m_spResourceAnswer);
    }
    return D3D_OK;
}
