/*
 * Carries out Direct3D 9 device calls on an OpenGL 3.3 context. Set calls mostly store state and
 * raise dirty flags; a draw then goes through PrepareDraw, which binds targets, finds or links a
 * program, uploads uniforms and binds textures, and through BindVertexStreams before the GL draw.
 * Images keep their top row first, so rectangles carry over unflipped until Present turns the
 * picture over for the window. While the device is lost or waits for a reset, clears and draws
 * succeed without effect and Present fails.
 */
#include "platform/d3d9/gl/GLDevice9.h"

#include "platform/d3d9/shader/ShaderTokenReader.h"
#include "platform/d3d9/shader/ShaderTokenTranslator.h"

#include "platform/d3d9/D3D9Formats.h"
#include "platform/d3d9/D3DStateSwitch.h"
#include "platform/d3d9/D3DValueCopy.h"
#include "platform/d3d9/gl/GLApi.h"
#include "platform/d3d9/gl/GLBuffer9.h"
#include "platform/d3d9/gl/GLContext.h"
#include "platform/d3d9/gl/GLCubeTexture9.h"
#include "platform/d3d9/gl/GLDirect3D9.h"
#include "platform/d3d9/gl/GLQuery9.h"
#include "platform/d3d9/gl/GLTexture9.h"
#include "platform/d3d9/gl/GLVertexDeclaration9.h"
#include "platform/d3d9/gl/GLVolumeTexture9.h"
#include "platform/d3d9/gl/shaders/GLFixedFunctionShader.h"
#include "platform/window/DialogOverlay.h"
#include "platform/window/HostWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace {

// The largest texture edge and buffer the device accepts, far beyond any the
// game makes, so a bad size is refused instead of allocated.
constexpr UINT kMaxTextureEdge = 8192;
// 268,435,456 bytes, which still fits a signed 32-bit size.
constexpr UINT kMaxBufferBytes = 256u << 20;

// Turns a primitive count into the vertices or indices it reads: 10 triangles take 30 as a list
// and 12 as a strip or fan. An unknown type gives 0, which the draw methods refuse.
UINT VerticesOf(D3DPRIMITIVETYPE type, UINT primitives)
{
    switch (type)
    {
    case D3DPT_POINTLIST:
        return primitives;
    case D3DPT_LINELIST:
        return primitives * 2;
    case D3DPT_LINESTRIP:
        return primitives + 1;
    case D3DPT_TRIANGLELIST:
        return primitives * 3;
    case D3DPT_TRIANGLESTRIP:
    case D3DPT_TRIANGLEFAN:
        return primitives + 2;
    default:
        return 0;
    }
}

GLenum GLPrimitive(D3DPRIMITIVETYPE type)
{
    switch (type)
    {
    case D3DPT_POINTLIST:
        return GL_POINTS;
    case D3DPT_LINELIST:
        return GL_LINES;
    case D3DPT_LINESTRIP:
        return GL_LINE_STRIP;
    case D3DPT_TRIANGLESTRIP:
        return GL_TRIANGLE_STRIP;
    case D3DPT_TRIANGLEFAN:
        return GL_TRIANGLE_FAN;
    // Triangle lists end up here. Unknown types do not reach this function from a draw, because
    // VerticesOf has given 0 for them before.
    default:
        return GL_TRIANGLES;
    }
}

// How one vertex element is described to glVertexAttribPointer, with its byte size for the range
// check in BindVertexStreams.
struct GLVertexFormat
{
    // Either a component count or GL_BGRA, so a size in bytes must come from the bytes field and
    // not from this one.
    GLint size;
    GLenum type;
    GLboolean normalized;
    UINT bytes;
};

// Returns false for a type without a match here. CreateVertexDeclaration refuses such an element,
// while BindVertexStreams skips it.
bool GLVertexFormatOf(BYTE declType, GLVertexFormat& out)
{
    switch (declType)
    {
    case D3DDECLTYPE_FLOAT1:
    case D3DDECLTYPE_FLOAT2:
    case D3DDECLTYPE_FLOAT3:
    case D3DDECLTYPE_FLOAT4:
        // The four float types have the values 0 to 3, so the value plus one is the component
        // count: FLOAT3 is 2 and gives 3 components in 12 bytes.
        out = {GLint(declType + 1), GL_FLOAT, GL_FALSE, UINT(declType + 1) * 4};
        return true;
    case D3DDECLTYPE_D3DCOLOR: // bytes B, G, R, A
        // GL_BGRA in place of a count makes GL swap red and blue on fetch. GL takes it for bytes
        // only with normalisation on.
        out = {GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, 4};
        return true;
    case D3DDECLTYPE_UBYTE4:
        // Without normalisation a byte of 200 reaches the shader as 200.0; as UBYTE4N below it
        // arrives as about 0.78.
        out = {4, GL_UNSIGNED_BYTE, GL_FALSE, 4};
        return true;
    case D3DDECLTYPE_UBYTE4N:
        out = {4, GL_UNSIGNED_BYTE, GL_TRUE, 4};
        return true;
    case D3DDECLTYPE_SHORT2:
    case D3DDECLTYPE_SHORT4:
        out = {declType == D3DDECLTYPE_SHORT2 ? 2 : 4, GL_SHORT, GL_FALSE,
               declType == D3DDECLTYPE_SHORT2 ? 4u : 8u};
        return true;
    case D3DDECLTYPE_SHORT2N:
    case D3DDECLTYPE_SHORT4N:
        out = {declType == D3DDECLTYPE_SHORT2N ? 2 : 4, GL_SHORT, GL_TRUE,
               declType == D3DDECLTYPE_SHORT2N ? 4u : 8u};
        return true;
    case D3DDECLTYPE_USHORT2N:
    case D3DDECLTYPE_USHORT4N:
        out = {declType == D3DDECLTYPE_USHORT2N ? 2 : 4, GL_UNSIGNED_SHORT, GL_TRUE,
               declType == D3DDECLTYPE_USHORT2N ? 4u : 8u};
        return true;
    case D3DDECLTYPE_FLOAT16_2:
    case D3DDECLTYPE_FLOAT16_4:
        out = {declType == D3DDECLTYPE_FLOAT16_2 ? 2 : 4, GL_HALF_FLOAT, GL_FALSE,
               declType == D3DDECLTYPE_FLOAT16_2 ? 4u : 8u};
        return true;
    default:
        return false;
    }
}

// Gives null both for a null object and for one of another class. Callers that allow null
// therefore test the original pointer as well, to tell clearing a slot from passing a foreign
// object.
template <class T> T* GLObjectOf(IUnknown* object)
{
    return object ? dynamic_cast<T*>(object) : nullptr;
}

D3DSURFACE_DESC SurfaceDesc(D3DFORMAT format, DWORD usage, D3DPOOL pool, UINT width, UINT height)
{
    D3DSURFACE_DESC desc;
    desc.Format = format;
    desc.Type = D3DRTYPE_SURFACE;
    desc.Usage = usage;
    desc.Pool = pool;
    desc.Width = width;
    desc.Height = height;
    return desc;
}

bool ValidSize(UINT width, UINT height)
{
    return width > 0 && height > 0 && width <= kMaxTextureEdge && height <= kMaxTextureEdge;
}

} // namespace

// Makes the context first, then the device, then its swap chain. The caller's parameters and
// device pointer are written only after the last step has succeeded, so a failure leaves them as
// they were.
HRESULT GLDevice9::Create(HWND window, DWORD behaviourFlags, D3DPRESENT_PARAMETERS* parameters,
                          IDirect3DDevice9** device)
{
    if (!parameters || !device || !window)
    {
        return D3DERR_INVALIDCALL;
    }
    std::string error;
    std::shared_ptr<GLContext> context = GLContext::Create(platform::HostSdlWindow(window), error);
    if (!context)
    {
        SDL_Log("Direct3D device: no OpenGL 3.3 context: %s", error.c_str());
        return D3DERR_NOTAVAILABLE;
    }
    GLDevice9* created = new GLDevice9(std::move(context), window, behaviourFlags);
    if (!created->MakeSwapChain(*parameters))
    {
        // The device already owns GL names and the context, so it is released here and its
        // destructor gives them back.
        created->Release();
        return D3DERR_INVALIDCALL;
    }
    *parameters = created->m_kParameters;
    *device = created;
    return D3D_OK;
}

GLDevice9::GLDevice9(std::shared_ptr<GLContext> context, HWND window, DWORD behaviourFlags)
    : m_spContext(std::move(context)), m_hWindow(window), m_uiBehaviourFlags(behaviourFlags),
      m_spPrograms(std::make_shared<GLProgramCache>())
{
    m_bSoftwareVertexProcessing = (behaviourFlags & D3DCREATE_SOFTWARE_VERTEXPROCESSING) != 0;
    // The GL calls below act on whichever context is current, so this one must be made current
    // first.
    m_spContext->MakeCurrent();
    // Rows are packed without padding in both directions. With GL's default alignment of 4, a row
    // of 3 bytes would be taken to fill 4.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glGenFramebuffers(GLsizei(m_framebuffers.size()), m_framebuffers.data());
    glGenVertexArrays(1, &m_uiVertexArray);
    glGenBuffers(GLsizei(m_userBuffers.size()), m_userBuffers.data());
    glGenSamplers(GLsizei(m_samplers.size()), m_samplers.data());
    // New sampler objects hold GL's defaults, so the stored Direct3D state has to be applied to a
    // slot at its first use.
    m_samplerDirty.fill(true);
    // A core context has no usable default vertex array, so this one is bound before any attribute
    // is set up.
    glBindVertexArray(m_uiVertexArray);
}

GLDevice9::~GLDevice9()
{
    // The names deleted below belong to this context, and another device may have made its own
    // current since.
    m_spContext->MakeCurrent();
    platform::ShutdownDialogOverlay(m_spContext->GetWindow());
    // Programs go while the context is current; shaders outliving the device
    // then find no cache to tell.
    m_spPrograms.reset();
    glDeleteFramebuffers(GLsizei(m_framebuffers.size()), m_framebuffers.data());
    glDeleteVertexArrays(1, &m_uiVertexArray);
    glDeleteBuffers(GLsizei(m_userBuffers.size()), m_userBuffers.data());
    glDeleteSamplers(GLsizei(m_samplers.size()), m_samplers.data());
}

// Fills in defaults on a copy and checks it before touching a member, so a refusal leaves the
// present parameters and surfaces as they were. Create and Reset both use it and hand the
// completed parameters back to the caller.
bool GLDevice9::MakeSwapChain(const D3DPRESENT_PARAMETERS& parameters)
{
    D3DPRESENT_PARAMETERS p = parameters;
    if (p.Windowed && (p.BackBufferWidth == 0 || p.BackBufferHeight == 0))
    {
        int width = 0, height = 0;
        SDL_GetWindowSize(m_spContext->GetWindow(), &width, &height);
        // Width and height are filled in separately: 0 by 480 in an 800 by 600 window becomes 800
        // by 480. The lower bound of 1 lets a window without area pass the size check. Outside
        // windowed mode a zero size is refused below.
        p.BackBufferWidth = p.BackBufferWidth ? p.BackBufferWidth : UINT(std::max(width, 1));
        p.BackBufferHeight = p.BackBufferHeight ? p.BackBufferHeight : UINT(std::max(height, 1));
    }
    if (p.BackBufferFormat == D3DFMT_UNKNOWN && p.Windowed)
    {
        p.BackBufferFormat = D3DFMT_X8R8G8B8;
    }
    p.BackBufferCount = std::max<UINT>(p.BackBufferCount, 1);
    GLFormat colour, depth;
    // The back buffer needs a colour format. The depth format is looked up only when an automatic
    // depth buffer is asked for, so otherwise its value does not matter.
    if (!ValidSize(p.BackBufferWidth, p.BackBufferHeight) ||
        !GLFormatFor(p.BackBufferFormat, colour) || colour.depth ||
        (p.EnableAutoDepthStencil &&
         (!GLFormatFor(p.AutoDepthStencilFormat, depth) || !depth.depth)))
    {
        return false;
    }
    m_kParameters = p;
    // The members let go of the old surfaces before the new ones are made. The first render target
    // slot may still hold the old back buffer until SetDefaultTargetsAndStates replaces it.
    m_spBackBuffer.Adopt(nullptr);
    m_spAutoDepth.Adopt(nullptr);
    auto target =
        std::make_shared<GLTextureObject>(m_spContext, GL_TEXTURE_2D, colour, p.BackBufferWidth,
                                          p.BackBufferHeight, 1, 1, p.BackBufferFormat);
    m_spBackBuffer.Adopt(
        new GLSurface9(SurfaceDesc(p.BackBufferFormat, D3DUSAGE_RENDERTARGET, D3DPOOL_DEFAULT,
                                   p.BackBufferWidth, p.BackBufferHeight),
                       target, GL_TEXTURE_2D, 0));
    if (p.EnableAutoDepthStencil)
    {
        auto depthTexture =
            std::make_shared<GLTextureObject>(m_spContext, GL_TEXTURE_2D, depth, p.BackBufferWidth,
                                              p.BackBufferHeight, 1, 1, p.AutoDepthStencilFormat);
        m_spAutoDepth.Adopt(
            new GLSurface9(SurfaceDesc(p.AutoDepthStencilFormat, D3DUSAGE_DEPTHSTENCIL,
                                       D3DPOOL_DEFAULT, p.BackBufferWidth, p.BackBufferHeight),
                           depthTexture, GL_TEXTURE_2D, 0));
    }
    // This comes last, as it binds the surfaces just made and takes the viewport size from the new
    // parameters.
    SetDefaultTargetsAndStates();
    return true;
}

// Puts the device in its starting state and drops the references its slots hold. MakeSwapChain
// ends with it, and Reset also calls it before counting, so that the device's own bindings do not
// keep a default-pool resource alive.
void GLDevice9::SetDefaultTargetsAndStates()
{
    for (GLRef<GLSurface9>& target : m_renderTargets)
    {
        target.Reset();
    }
    // The first slot is given the back buffer at once, since SetViewport reads its size without
    // testing for null.
    m_renderTargets[0] = m_spBackBuffer;
    m_spDepthStencil = m_spAutoDepth;
    m_bTargetsChanged = true;
    for (auto& texture : m_textures)
    {
        texture.Reset();
    }
    for (Stream& stream : m_streams)
    {
        stream = Stream();
    }
    m_spIndices.Reset();
    m_spDeclaration.Reset();
    m_fvfElements.clear();
    m_uiFvf = 0;
    m_spVertexShader.Reset();
    m_spPixelShader.Reset();
    // Direct3D starts with the depth test on only when the device has an automatic depth buffer,
    // hence the argument.
    m_kState.SetDefaults(m_spAutoDepth.Get() != nullptr);
    m_kState.viewport = {0,    0,   m_kParameters.BackBufferWidth, m_kParameters.BackBufferHeight,
                         0.0f, 1.0f};
    m_kState.scissor = {0, 0, LONG(m_kParameters.BackBufferWidth),
                        LONG(m_kParameters.BackBufferHeight)};
    // Shaders, textures and vertex elements have all changed, so the program used last no longer
    // fits.
    m_bProgramDirty = true;
    m_samplerDirty.fill(true);
}

// The loss state moves from None to Lost by LoseDevice, to NotReset by RegainDevice, and back to
// None by a successful Reset. A failed Reset also ends in NotReset, so the application sees that
// it has to try again.
HRESULT GLDevice9::TestCooperativeLevel()
{
    switch (m_eLoss)
    {
    case Loss::Lost:
        return D3DERR_DEVICELOST;
    case Loss::NotReset:
        return D3DERR_DEVICENOTRESET;
    default:
        return D3D_OK;
    }
}

// Only the state changes. GL objects stay as they are, and the other methods read the state to
// decide whether to work.
void GLDevice9::LoseDevice()
{
    m_eLoss = Loss::Lost;
}

void GLDevice9::RegainDevice()
{
    // Only a lost device moves on. Calling this on a working device must not make it demand a
    // reset.
    if (m_eLoss == Loss::Lost)
    {
        m_eLoss = Loss::NotReset;
    }
}

// The answer is a fixed 536,870,912 bytes and does not fall as textures are created.
UINT GLDevice9::GetAvailableTextureMem()
{
    // GL does not tell; an amount that lets every texture the game makes fit.
    return 512u << 20;
}

HRESULT GLDevice9::EvictManagedResources()
{
    return D3D_OK;
}

HRESULT GLDevice9::GetDeviceCaps(D3DCAPS9* caps)
{
    return GLDirect3D9::FillCaps(D3DDEVTYPE_HAL, caps);
}

HRESULT GLDevice9::GetDisplayMode(UINT swapChain, D3DDISPLAYMODE* mode)
{
    if (swapChain != 0 || !mode)
    {
        return D3DERR_INVALIDCALL;
    }
    return GLDirect3D9::DesktopMode(mode);
}

// Replaces the swap chain and returns the device to its starting state. The application must have
// released its default-pool resources first, and a lost device must have been regained.
HRESULT GLDevice9::Reset(D3DPRESENT_PARAMETERS* parameters)
{
    if (!parameters)
    {
        return D3DERR_INVALIDCALL;
    }
    if (m_eLoss == Loss::Lost)
    {
        return D3DERR_DEVICELOST;
    }
    // Release the device's own hold on default-pool objects before counting.
    SetDefaultTargetsAndStates();
    // The default state set above stays even when the reset is refused here, so the application
    // has lost its bindings in either case.
    if (m_spContext->GetDefaultPoolResources() > 0)
    {
        SDL_Log("Direct3D device: Reset refused while %d default-pool resources live",
                m_spContext->GetDefaultPoolResources());
        // As with Direct3D, a failed reset leaves the device waiting for one.
        m_eLoss = Loss::NotReset;
        return D3DERR_INVALIDCALL;
    }
    m_spContext->MakeCurrent();
    if (!MakeSwapChain(*parameters))
    {
        m_eLoss = Loss::NotReset;
        return D3DERR_INVALIDCALL;
    }
    *parameters = m_kParameters;
    // The scene and loss flags are cleared only after the new swap chain exists, so no earlier
    // return reports a usable device.
    m_bInScene = false;
    m_eLoss = Loss::None;
    return D3D_OK;
}

HRESULT GLDevice9::SetSoftwareVertexProcessing(BOOL software)
{
    // Switching is allowed only on a device created with mixed processing. With the other two
    // kinds the choice made at creation is final.
    if (!(m_uiBehaviourFlags & D3DCREATE_MIXED_VERTEXPROCESSING))
    {
        return D3DERR_INVALIDCALL;
    }
    m_bSoftwareVertexProcessing = software != FALSE;
    return D3D_OK;
}

BOOL GLDevice9::GetSoftwareVertexProcessing()
{
    return m_bSoftwareVertexProcessing ? TRUE : FALSE;
}

// Shows the whole back buffer in the whole window, so the rectangles, the window and the region
// passed in are ignored.
HRESULT GLDevice9::Present(const RECT*, const RECT*, HWND, const void*)
{
    // Both loss states answer the same here. TestCooperativeLevel tells them apart.
    if (m_eLoss != Loss::None)
    {
        return D3DERR_DEVICELOST;
    }
    m_spContext->MakeCurrent();
    int width = 0, height = 0;
    // The drawable size is in pixels, which on a high-density display can differ from the window
    // size that MakeSwapChain reads.
    SDL_GL_GetDrawableSize(m_spContext->GetWindow(), &width, &height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffers[kReadFramebuffer]);
    m_spBackBuffer->Attach(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The scissor test would clip the blit to the rectangle of an earlier draw.
    glDisable(GL_SCISSOR_TEST);
    // The back buffer keeps its top row first; the window's first row is its bottom.
    glBlitFramebuffer(0, 0, GLint(m_kParameters.BackBufferWidth),
                      GLint(m_kParameters.BackBufferHeight), 0, height, width, 0,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    // The overlay is drawn on the window after the copy, so it does not become part of the back
    // buffer that GetBackBuffer hands out.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    platform::DrawDialogOverlay(m_spContext->GetWindow());
    SDL_GL_SwapWindow(m_spContext->GetWindow());
    return D3D_OK;
}

HRESULT GLDevice9::GetBackBuffer(UINT swapChain, UINT index, D3DBACKBUFFER_TYPE,
                                 IDirect3DSurface9** surface)
{
    // Indices up to the back-buffer count are accepted, but one surface stands for them all: with
    // a count of 2, index 0 and index 1 return the same object.
    if (swapChain != 0 || index >= m_kParameters.BackBufferCount || !surface)
    {
        return D3DERR_INVALIDCALL;
    }
    m_spBackBuffer->AddRef();
    *surface = m_spBackBuffer.Get();
    return D3D_OK;
}

HRESULT GLDevice9::CreateTexture(UINT width, UINT height, UINT levels, DWORD usage,
                                 D3DFORMAT format, D3DPOOL pool, IDirect3DTexture9** texture,
                                 HANDLE*)
{
    GLFormat glFormat;
    // The checks come before the context is touched, so a refused texture leaves nothing to undo.
    // GLFormatFor also fills the GL format used below.
    if (!texture || !ValidSize(width, height) || !GLFormatFor(format, glFormat))
    {
        return D3DERR_INVALIDCALL;
    }
    const UINT count = D3DMipLevelCount(width, height, 1, levels);
    m_spContext->MakeCurrent();
    auto object = std::make_shared<GLTextureObject>(m_spContext, GL_TEXTURE_2D, glFormat, width,
                                                    height, 1, count, format);
    D3DSURFACE_DESC top = SurfaceDesc(format, usage, pool, width, height);
    *texture = new GLTexture9(std::move(object), count, top);
    return D3D_OK;
}

HRESULT GLDevice9::CreateVolumeTexture(UINT width, UINT height, UINT depth, UINT levels,
                                       DWORD usage, D3DFORMAT format, D3DPOOL pool,
                                       IDirect3DVolumeTexture9** texture, HANDLE*)
{
    GLFormat glFormat;
    // Volumes take fewer formats than flat textures: one whose GL pixel format is 0 and depth
    // formats are refused. Depth has its own limit of 2048 slices.
    if (!texture || !ValidSize(width, height) || depth == 0 || depth > 2048 ||
        !GLFormatFor(format, glFormat) || glFormat.format == 0 || glFormat.depth)
    {
        return D3DERR_INVALIDCALL;
    }
    const UINT count = D3DMipLevelCount(width, height, depth, levels);
    m_spContext->MakeCurrent();
    auto object = std::make_shared<GLTextureObject>(m_spContext, GL_TEXTURE_3D, glFormat, width,
                                                    height, depth, count, format);
    D3DVOLUME_DESC top;
    top.Format = format;
    top.Usage = usage;
    top.Pool = pool;
    top.Width = width;
    top.Height = height;
    top.Depth = depth;
    *texture = new GLVolumeTexture9(std::move(object), count, top);
    return D3D_OK;
}

HRESULT GLDevice9::CreateCubeTexture(UINT edge, UINT levels, DWORD usage, D3DFORMAT format,
                                     D3DPOOL pool, IDirect3DCubeTexture9** texture, HANDLE*)
{
    GLFormat glFormat;
    if (!texture || !ValidSize(edge, edge) || !GLFormatFor(format, glFormat))
    {
        return D3DERR_INVALIDCALL;
    }
    const UINT count = D3DMipLevelCount(edge, edge, 1, levels);
    m_spContext->MakeCurrent();
    auto object = std::make_shared<GLTextureObject>(m_spContext, GL_TEXTURE_CUBE_MAP, glFormat,
                                                    edge, edge, 1, count, format);
    // One description serves the six faces, as they share the same square size.
    D3DSURFACE_DESC top = SurfaceDesc(format, usage, pool, edge, edge);
    *texture = new GLCubeTexture9(std::move(object), count, top);
    return D3D_OK;
}

HRESULT GLDevice9::CreateVertexBuffer(UINT length, DWORD usage, DWORD fvf, D3DPOOL pool,
                                      IDirect3DVertexBuffer9** buffer, HANDLE*)
{
    // Empty buffers are refused along with oversized ones, so a buffer that gets bound to a stream
    // has at least one byte.
    if (!buffer || length == 0 || length > kMaxBufferBytes)
    {
        return D3DERR_INVALIDCALL;
    }
    D3DVERTEXBUFFER_DESC desc;
    desc.Usage = usage;
    desc.Pool = pool;
    desc.Size = length;
    desc.FVF = fvf;
    *buffer = new GLVertexBuffer9(m_spContext, desc);
    return D3D_OK;
}

HRESULT GLDevice9::CreateIndexBuffer(UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                                     IDirect3DIndexBuffer9** buffer, HANDLE*)
{
    // Only these two formats pass. DrawIndexedPrimitive relies on that when it takes anything but
    // D3DFMT_INDEX32 as 2 bytes an index.
    if (!buffer || length == 0 || length > kMaxBufferBytes ||
        (format != D3DFMT_INDEX16 && format != D3DFMT_INDEX32))
    {
        return D3DERR_INVALIDCALL;
    }
    D3DINDEXBUFFER_DESC desc;
    desc.Format = format;
    desc.Usage = usage;
    desc.Pool = pool;
    desc.Size = length;
    *buffer = new GLIndexBuffer9(m_spContext, desc);
    return D3D_OK;
}

// The common path of render targets, depth surfaces and offscreen surfaces. They differ in the
// usage and pool passed in.
HRESULT GLDevice9::NewStandaloneSurface(UINT width, UINT height, D3DFORMAT format, DWORD usage,
                                        D3DPOOL pool, IDirect3DSurface9** surface)
{
    GLFormat glFormat;
    // A depth format must come with depth usage and a colour format without it. An offscreen plain
    // surface passes usage 0, so a depth format is refused for it.
    if (!surface || !ValidSize(width, height) || !GLFormatFor(format, glFormat) ||
        glFormat.depth != ((usage & D3DUSAGE_DEPTHSTENCIL) != 0))
    {
        return D3DERR_INVALIDCALL;
    }
    const D3DSURFACE_DESC desc = SurfaceDesc(format, usage, pool, width, height);
    // Surfaces in these pools live in memory alone. Their missing GL texture is what UpdateSurface
    // asks of its source, and what SetRenderTarget and StretchRect refuse.
    if (pool == D3DPOOL_SYSTEMMEM || pool == D3DPOOL_SCRATCH)
    {
        *surface = new GLSurface9(desc, nullptr, 0, 0, true);
        return D3D_OK;
    }
    m_spContext->MakeCurrent();
    auto object = std::make_shared<GLTextureObject>(m_spContext, GL_TEXTURE_2D, glFormat, width,
                                                    height, 1, 1, format);
    *surface = new GLSurface9(desc, std::move(object), GL_TEXTURE_2D, 0, true);
    return D3D_OK;
}

HRESULT GLDevice9::CreateRenderTarget(UINT width, UINT height, D3DFORMAT format,
                                      D3DMULTISAMPLE_TYPE, DWORD, BOOL, IDirect3DSurface9** surface,
                                      HANDLE*)
{
    // The multisample type, its quality and the lockable flag are ignored, so the surface has one
    // sample whatever was asked for.
    return NewStandaloneSurface(width, height, format, D3DUSAGE_RENDERTARGET, D3DPOOL_DEFAULT,
                                surface);
}

HRESULT GLDevice9::CreateDepthStencilSurface(UINT width, UINT height, D3DFORMAT format,
                                             D3DMULTISAMPLE_TYPE, DWORD, BOOL,
                                             IDirect3DSurface9** surface, HANDLE*)
{
    return NewStandaloneSurface(width, height, format, D3DUSAGE_DEPTHSTENCIL, D3DPOOL_DEFAULT,
                                surface);
}

HRESULT GLDevice9::CreateOffscreenPlainSurface(UINT width, UINT height, D3DFORMAT format,
                                               D3DPOOL pool, IDirect3DSurface9** surface, HANDLE*)
{
    return NewStandaloneSurface(width, height, format, 0, pool, surface);
}

// Copies a rectangle from a memory surface to one with a GL texture, through the destination's
// memory copy. The rectangle is not scaled, so the destination needs a position only.
HRESULT GLDevice9::UpdateSurface(IDirect3DSurface9* source, const RECT* sourceRect,
                                 IDirect3DSurface9* dest, const POINT* destPoint)
{
    GLSurface9* from = GLObjectOf<GLSurface9>(source);
    GLSurface9* to = GLObjectOf<GLSurface9>(dest);
    // Both formats must be equal because rows are copied as raw bytes. Compressed formats are
    // refused, since their data is laid out in blocks and not in single pixel rows.
    if (!from || !to || from->Desc().Format != to->Desc().Format || from->GetTexture() ||
        !to->GetTexture() || D3DFormatIsBlockCompressed(from->Desc().Format))
    {
        return D3DERR_INVALIDCALL;
    }
    RECT area{0, 0, LONG(from->Desc().Width), LONG(from->Desc().Height)};
    if (sourceRect)
    {
        area = *sourceRect;
    }
    const POINT at = destPoint ? *destPoint : POINT{};
    const LONG width = area.right - area.left;
    const LONG height = area.bottom - area.top;
    // The source rectangle must not be empty and must lie in the source, and the same size must
    // fit at the target point. A 64 by 64 area at x 200 does not fit a surface 256 wide, as it
    // would end at 264.
    if (area.left < 0 || area.top < 0 || width <= 0 || height <= 0 ||
        area.right > LONG(from->Desc().Width) || area.bottom > LONG(from->Desc().Height) ||
        at.x < 0 || at.y < 0 || at.x + width > LONG(to->Desc().Width) ||
        at.y + height > LONG(to->Desc().Height))
    {
        return D3DERR_INVALIDCALL;
    }
    const std::vector<BYTE>& in = from->ReadBytes();
    // This is a reference to the destination's own bytes, so the rows are written in place and the
    // pixels around the rectangle keep their values.
    std::vector<BYTE>& out = to->ReadBytes();
    const D3DFORMAT format = from->Desc().Format;
    const UINT rowBytes = D3DFormatPitch(format, UINT(width));
    // Source and destination rows are found with their own pitches, as the surfaces may differ in
    // width. The x positions are turned into bytes with the format's pitch function, the same way
    // as the row length.
    for (LONG row = 0; row < height; ++row)
    {
        std::memcpy(out.data() + size_t(at.y + row) * to->GetPitch() +
                        D3DFormatPitch(format, UINT(at.x)),
                    in.data() + size_t(area.top + row) * from->GetPitch() +
                        D3DFormatPitch(format, UINT(area.left)),
                    rowBytes);
    }
    // Until this call the new pixels exist only in the memory copy.
    to->Upload();
    return D3D_OK;
}

HRESULT GLDevice9::GetRenderTargetData(IDirect3DSurface9* renderTarget, IDirect3DSurface9* dest)
{
    GLSurface9* from = GLObjectOf<GLSurface9>(renderTarget);
    GLSurface9* to = GLObjectOf<GLSurface9>(dest);
    // The copy goes to system memory: a memory surface or a level of a
    // system-memory texture.
    if (!from || !to || !from->GetTexture() || to->Desc().Pool != D3DPOOL_SYSTEMMEM ||
        to->IsLocked() || from->Desc().Format != to->Desc().Format ||
        from->Desc().Width != to->Desc().Width || from->Desc().Height != to->Desc().Height)
    {
        return D3DERR_INVALIDCALL;
    }
    to->WriteBytes(from->ReadBytes());
    return D3D_OK;
}

// Scales a rectangle from one GL surface to another on the GPU, using framebuffers of its own so
// that the attachments of the draw framebuffer stay valid.
HRESULT GLDevice9::StretchRect(IDirect3DSurface9* source, const RECT* sourceRect,
                               IDirect3DSurface9* dest, const RECT* destRect,
                               D3DTEXTUREFILTERTYPE filter)
{
    GLSurface9* from = GLObjectOf<GLSurface9>(source);
    GLSurface9* to = GLObjectOf<GLSurface9>(dest);
    // A surface cannot be copied onto itself, since GL leaves overlapping blits undefined.
    if (!from || !to || !from->GetTexture() || !to->GetTexture() || from == to)
    {
        return D3DERR_INVALIDCALL;
    }
    const bool depth = from->GetTexture()->GetFormat().depth;
    // Depth copies to depth and colour to colour. A blit cannot turn one into the other.
    if (depth != to->GetTexture()->GetFormat().depth)
    {
        return D3DERR_INVALIDCALL;
    }
    const RECT s =
        sourceRect ? *sourceRect : RECT{0, 0, LONG(from->Desc().Width), LONG(from->Desc().Height)};
    const RECT d =
        destRect ? *destRect : RECT{0, 0, LONG(to->Desc().Width), LONG(to->Desc().Height)};
    // A rectangle must be non-empty, upright and within its surface. Mirrored rectangles are
    // therefore refused, although GL itself could draw them.
    auto inside = [](const RECT& r, const D3DSURFACE_DESC& desc) {
        return r.left >= 0 && r.top >= 0 && r.left < r.right && r.top < r.bottom &&
               r.right <= LONG(desc.Width) && r.bottom <= LONG(desc.Height);
    };
    if (!inside(s, from->Desc()) || !inside(d, to->Desc()))
    {
        return D3DERR_INVALIDCALL;
    }
    m_spContext->MakeCurrent();
    const GLenum attachment = depth ? GL_DEPTH_STENCIL_ATTACHMENT : GL_COLOR_ATTACHMENT0;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffers[kReadFramebuffer]);
    // Both attachment points are emptied first. A surface left from an earlier copy of the other
    // kind could have another size or make the framebuffer incomplete.
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, 0, 0);
    from->Attach(GL_READ_FRAMEBUFFER, attachment);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_framebuffers[kCopyFramebuffer]);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, 0, 0);
    to->Attach(GL_DRAW_FRAMEBUFFER, attachment);
    // The blit would otherwise be clipped to the last scissor rectangle.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Both keep their top row first, so rectangles carry over unchanged.
    glBlitFramebuffer(s.left, s.top, s.right, s.bottom, d.left, d.top, d.right, d.bottom,
                      depth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : GL_COLOR_BUFFER_BIT,
                      !depth && filter >= D3DTEXF_LINEAR ? GL_LINEAR : GL_NEAREST);
    // The destination was written by GL and not through its memory copy, so the surface has to be
    // told, as after a draw.
    to->MarkDrawn();
    return D3D_OK;
}

HRESULT GLDevice9::SetRenderTarget(DWORD index, IDirect3DSurface9* surface)
{
    GLSurface9* target = GLObjectOf<GLSurface9>(surface);
    // The first target cannot be cleared, which keeps SetViewport's unchecked use of it valid; the
    // other slots accept null. A surface without a GL texture or with a depth format cannot be a
    // colour target.
    if (index >= m_renderTargets.size() || (index == 0 && !surface) || (surface && !target) ||
        (target && (!target->GetTexture() || target->GetTexture()->GetFormat().depth)))
    {
        return D3DERR_INVALIDCALL;
    }
    m_renderTargets[index].Reset(target);
    // BindTargets renews the framebuffer attachments only when this flag is set.
    m_bTargetsChanged = true;
    if (index == 0)
    {
        // Setting the first target makes the viewport cover it.
        m_kState.viewport = {0, 0, target->Desc().Width, target->Desc().Height, 0.0f, 1.0f};
        m_kState.scissor = {0, 0, LONG(target->Desc().Width), LONG(target->Desc().Height)};
    }
    return D3D_OK;
}

HRESULT GLDevice9::GetRenderTarget(DWORD index, IDirect3DSurface9** surface)
{
    if (index >= m_renderTargets.size() || !surface)
    {
        return D3DERR_INVALIDCALL;
    }
    // An empty slot answers D3DERR_NOTFOUND and also clears the caller's pointer, so no stale
    // value remains there.
    if (!m_renderTargets[index])
    {
        *surface = nullptr;
        return D3DERR_NOTFOUND;
    }
    m_renderTargets[index]->AddRef();
    *surface = m_renderTargets[index].Get();
    return D3D_OK;
}

HRESULT GLDevice9::SetDepthStencilSurface(IDirect3DSurface9* surface)
{
    GLSurface9* depth = GLObjectOf<GLSurface9>(surface);
    // Null is valid and removes the depth buffer. Clear then refuses the depth and stencil flags.
    if (surface && (!depth || !depth->GetTexture() || !depth->GetTexture()->GetFormat().depth))
    {
        return D3DERR_INVALIDCALL;
    }
    m_spDepthStencil.Reset(depth);
    m_bTargetsChanged = true;
    return D3D_OK;
}

HRESULT GLDevice9::GetDepthStencilSurface(IDirect3DSurface9** surface)
{
    if (!surface)
    {
        return D3DERR_INVALIDCALL;
    }
    if (!m_spDepthStencil)
    {
        *surface = nullptr;
        return D3DERR_NOTFOUND;
    }
    // The caller receives its own reference and has to release it.
    m_spDepthStencil->AddRef();
    *surface = m_spDepthStencil.Get();
    return D3D_OK;
}

HRESULT GLDevice9::BeginScene()
{
    return SwitchState(m_bInScene, true);
}

HRESULT GLDevice9::EndScene()
{
    return SwitchState(m_bInScene, false);
}

// Makes the context current and selects the draw framebuffer and viewport, which Present,
// StretchRect or another device may have changed. Clear and PrepareDraw start with it. It returns
// false when GL calls the set of targets incomplete.
bool GLDevice9::BindTargets()
{
    m_spContext->MakeCurrent();
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffers[kDrawFramebuffer]);
    const D3DVIEWPORT9& vp = m_kState.viewport;
    // The viewport goes to GL without a flip, as targets keep their top row first.
    glViewport(GLint(vp.X), GLint(vp.Y), GLsizei(vp.Width), GLsizei(vp.Height));
    glDepthRange(vp.MinZ, vp.MaxZ);
    // The framebuffer keeps its attachments until the targets change.
    if (!m_bTargetsChanged)
    {
        // The completeness found at the last change is remembered, so an incomplete set keeps
        // failing without being attached again.
        return m_bTargetsComplete;
    }
    m_bTargetsChanged = false;
    // An empty slot stays GL_NONE, so shader output for it is discarded, and a gap between targets
    // keeps the later ones at their own index.
    GLenum buffers[4] = {GL_NONE, GL_NONE, GL_NONE, GL_NONE};
    for (size_t i = 0; i < m_renderTargets.size(); ++i)
    {
        const GLenum attachment = GLenum(GL_COLOR_ATTACHMENT0 + i);
        if (m_renderTargets[i])
        {
            m_renderTargets[i]->Attach(GL_FRAMEBUFFER, attachment);
            buffers[i] = attachment;
        }
        else
        {
            glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, 0, 0);
        }
    }
    glDrawBuffers(4, buffers);
    // Detaching depth and stencil together first matters for a depth-only surface: it fills just
    // the depth point, and the stencil of the surface before it would stay attached.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, 0, 0);
    if (m_spDepthStencil)
    {
        const bool stencil = m_spDepthStencil->GetTexture()->GetFormat().format == GL_DEPTH_STENCIL;
        m_spDepthStencil->Attach(GL_FRAMEBUFFER,
                                 stencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT);
    }
    m_bTargetsComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    return m_bTargetsComplete;
}

// Tells the bound surfaces that GL has changed their contents. It follows clears and draws;
// StretchRect does the same for its destination.
void GLDevice9::MarkTargetsDrawn()
{
    for (GLRef<GLSurface9>& target : m_renderTargets)
    {
        if (target)
        {
            target->MarkDrawn();
        }
    }
    if (m_spDepthStencil)
    {
        m_spDepthStencil->MarkDrawn();
    }
}

// Clears the bound targets inside the viewport. GL's own clear ignores the viewport but obeys the
// scissor rectangle and the write masks, so the area is set by scissor and the masks are opened
// first.
HRESULT GLDevice9::Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR color, float z,
                         DWORD stencil)
{
    if ((count > 0 && !rects) ||
        ((flags & (D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL)) && !m_spDepthStencil))
    {
        return D3DERR_INVALIDCALL;
    }
    // A lost device accepts the call and does nothing, so an application need not test for loss
    // between frames' calls; Present tells it.
    if (m_eLoss != Loss::None)
    {
        return D3D_OK;
    }
    if (!BindTargets())
    {
        return D3DERR_INVALIDCALL;
    }
    // Masks left by an earlier draw would keep parts of the buffers from being cleared.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    // The colour is packed as alpha, red, green, blue from the top byte down: 0x80FF0000 gives red
    // 1.0, green and blue 0, and alpha 128/255, about 0.5.
    glClearColor(float((color >> 16) & 0xFF) / 255.0f, float((color >> 8) & 0xFF) / 255.0f,
                 float(color & 0xFF) / 255.0f, float(color >> 24) / 255.0f);
    glClearDepth(std::clamp(z, 0.0f, 1.0f));
    glClearStencil(GLint(stencil & 0xFF));
    const GLbitfield mask = ((flags & D3DCLEAR_TARGET) ? GL_COLOR_BUFFER_BIT : 0) |
                            ((flags & D3DCLEAR_ZBUFFER) ? GL_DEPTH_BUFFER_BIT : 0) |
                            ((flags & D3DCLEAR_STENCIL) ? GL_STENCIL_BUFFER_BIT : 0);
    // Clearing covers the viewport, or the given rectangles within it, and
    // stays inside the scissor rectangle while the scissor test is on.
    const D3DVIEWPORT9& vp = m_kState.viewport;
    D3DRECT whole = {LONG(vp.X), LONG(vp.Y), LONG(vp.X + vp.Width), LONG(vp.Y + vp.Height)};
    if (m_kState.renderStates[D3DRS_SCISSORTESTENABLE])
    {
        const RECT& s = m_kState.scissor;
        // With a viewport from 0 to 640 across and a scissor rectangle from 100 to 200, the area
        // left runs from 100 to 200. Where the two do not meet, left passes right and the loop
        // below clears nothing.
        whole = {std::max(whole.x1, s.left), std::max(whole.y1, s.top), std::min(whole.x2, s.right),
                 std::min(whole.y2, s.bottom)};
    }
    glEnable(GL_SCISSOR_TEST);
    // Without rectangles the loop still runs once, over the whole area.
    for (DWORD i = 0; i < std::max<DWORD>(count, 1); ++i)
    {
        const D3DRECT r = count ? rects[i] : whole;
        const LONG left = std::max(r.x1, whole.x1), top = std::max(r.y1, whole.y1);
        const LONG right = std::min(r.x2, whole.x2), bottom = std::min(r.y2, whole.y2);
        // A rectangle that lies outside the area or is empty is skipped. glScissor would reject
        // its negative size and leave the previous rectangle in force.
        if (left < right && top < bottom)
        {
            glScissor(left, top, right - left, bottom - top);
            glClear(mask);
        }
    }
    glDisable(GL_SCISSOR_TEST);
    MarkTargetsDrawn();
    return D3D_OK;
}

HRESULT GLDevice9::SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix)
{
    // The state number is used directly as the index, so it is tested against the table's size.
    if (!matrix || DWORD(state) >= m_kState.transforms.size())
    {
        return D3DERR_INVALIDCALL;
    }
    // The program is not marked dirty, as PrepareDraw uploads the uniforms from the stored state
    // for each draw.
    m_kState.transforms[state] = *matrix;
    return D3D_OK;
}

HRESULT GLDevice9::GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix)
{
    if (!matrix || DWORD(state) >= m_kState.transforms.size())
    {
        return D3DERR_INVALIDCALL;
    }
    *matrix = m_kState.transforms[state];
    return D3D_OK;
}

HRESULT GLDevice9::SetViewport(const D3DVIEWPORT9* viewport)
{
    const GLSurface9* target = m_renderTargets[0].Get();
    // The sums are taken in 64 bits, since X at 0xFFFFFFFF plus a width of 2 would wrap to 1 and
    // pass. The depth test is written as a negated condition so that a NaN, which fails each
    // comparison, is refused too.
    if (!viewport || viewport->Width == 0 || viewport->Height == 0 ||
        uint64_t{viewport->X} + viewport->Width > target->Desc().Width ||
        uint64_t{viewport->Y} + viewport->Height > target->Desc().Height ||
        !(viewport->MinZ >= 0.0f && viewport->MaxZ <= 1.0f && viewport->MinZ <= viewport->MaxZ))
    {
        return D3DERR_INVALIDCALL;
    }
    // Nothing is sent to GL yet. BindTargets sets the viewport at the next clear or draw.
    m_kState.viewport = *viewport;
    return D3D_OK;
}

HRESULT GLDevice9::GetViewport(D3DVIEWPORT9* viewport)
{
    return CopyOut(viewport, m_kState.viewport);
}

HRESULT GLDevice9::SetMaterial(const D3DMATERIAL9* material)
{
    return CopyIn(material, m_kState.material);
}

HRESULT GLDevice9::SetLight(DWORD index, const D3DLIGHT9* light)
{
    // The three light types are consecutive values, so the two comparisons cover them.
    if (!light || light->Type < D3DLIGHT_POINT || light->Type > D3DLIGHT_DIRECTIONAL)
    {
        return D3DERR_INVALIDCALL;
    }
    m_kState.lights[index].light = *light;
    // Lights take part in the fixed-function state from which programs are chosen, so the choice
    // has to be made again.
    m_bProgramDirty = true;
    return D3D_OK;
}

HRESULT GLDevice9::LightEnable(DWORD index, BOOL enable)
{
    // Enabling a light never set gives it Direct3D's default light.
    GLDeviceState::Light& slot = m_kState.lights[index];
    if (slot.light.Type == D3DLIGHT_POINT && slot.light.Diffuse.r == 0 && !slot.enabled)
    {
        slot.light.Type = D3DLIGHT_DIRECTIONAL;
        slot.light.Diffuse = {1.0f, 1.0f, 1.0f, 0.0f};
        slot.light.Direction = {0.0f, 0.0f, 1.0f};
    }
    slot.enabled = enable != FALSE;
    m_bProgramDirty = true;
    return D3D_OK;
}

HRESULT GLDevice9::SetScissorRect(const RECT* rect)
{
    // A rectangle without area is accepted and clips everything away, but one with its edges
    // swapped is refused.
    if (!rect || rect->left > rect->right || rect->top > rect->bottom)
    {
        return D3DERR_INVALIDCALL;
    }
    m_kState.scissor = *rect;
    return D3D_OK;
}

HRESULT GLDevice9::GetScissorRect(RECT* rect)
{
    return CopyOut(rect, m_kState.scissor);
}

HRESULT GLDevice9::SetClipPlane(DWORD index, const float* plane)
{
    // User clip planes are kept but not applied; the caps claim none.
    return index < 6 && plane ? D3D_OK : D3DERR_INVALIDCALL;
}

HRESULT GLDevice9::SetRenderState(D3DRENDERSTATETYPE state, DWORD value)
{
    if (DWORD(state) >= m_kState.renderStates.size())
    {
        return D3DERR_INVALIDCALL;
    }
    // Applications often set a state to the value it has. Skipping that keeps the current program
    // usable without building its key again.
    if (m_kState.renderStates[state] != value)
    {
        m_kState.renderStates[state] = value;
        m_bProgramDirty = true;
    }
    return D3D_OK;
}

HRESULT GLDevice9::GetRenderState(D3DRENDERSTATETYPE state, DWORD* value)
{
    if (!value || DWORD(state) >= m_kState.renderStates.size())
    {
        return D3DERR_INVALIDCALL;
    }
    *value = m_kState.renderStates[state];
    return D3D_OK;
}

HRESULT GLDevice9::SetTexture(DWORD stage, IDirect3DBaseTexture9* texture)
{
    const DWORD slot = GLSamplerSlot(stage);
    // A texture must also be a GLTextureSource, because BindTextures gets the GL object from that
    // interface. Null is accepted and empties the slot.
    if (slot >= kGLSamplerSlotCount || (texture && !GLObjectOf<GLTextureSource>(texture)))
    {
        return D3DERR_INVALIDCALL;
    }
    if (m_textures[slot].Get() != texture)
    {
        m_textures[slot].Reset(texture);
        m_bProgramDirty = true;
        // ApplySamplerState is told whether the texture has more than one level, so a new texture
        // can change the sampler even when no sampler state did.
        m_samplerDirty[slot] = true;
    }
    return D3D_OK;
}

HRESULT GLDevice9::GetTexture(DWORD stage, IDirect3DBaseTexture9** texture)
{
    const DWORD slot = GLSamplerSlot(stage);
    if (slot >= kGLSamplerSlotCount || !texture)
    {
        return D3DERR_INVALIDCALL;
    }
    *texture = m_textures[slot].Get();
    // As with the other getters, a returned object carries a reference for the caller. An empty
    // slot gives null and still succeeds, unlike GetRenderTarget.
    if (*texture)
    {
        (*texture)->AddRef();
    }
    return D3D_OK;
}

HRESULT GLDevice9::SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value)
{
    if (stage >= kGLStageCount || DWORD(type) >= m_kState.stageStates[0].size())
    {
        return D3DERR_INVALIDCALL;
    }
    // An unchanged value leaves the program clean, as in SetRenderState.
    if (m_kState.stageStates[stage][type] != value)
    {
        m_kState.stageStates[stage][type] = value;
        m_bProgramDirty = true;
    }
    return D3D_OK;
}

HRESULT GLDevice9::GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD* value)
{
    if (!value || stage >= kGLStageCount || DWORD(type) >= m_kState.stageStates[0].size())
    {
        return D3DERR_INVALIDCALL;
    }
    *value = m_kState.stageStates[stage][type];
    return D3D_OK;
}

HRESULT GLDevice9::SetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD value)
{
    const DWORD slot = GLSamplerSlot(sampler);
    if (slot >= kGLSamplerSlotCount || DWORD(type) >= m_kState.samplerStates[0].size())
    {
        return D3DERR_INVALIDCALL;
    }
    // Only this slot's sampler object is renewed, at the next draw that has a texture there. The
    // program does not depend on it.
    m_kState.samplerStates[slot][type] = value;
    m_samplerDirty[slot] = true;
    return D3D_OK;
}

HRESULT GLDevice9::GetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD* value)
{
    const DWORD slot = GLSamplerSlot(sampler);
    if (!value || slot >= kGLSamplerSlotCount || DWORD(type) >= m_kState.samplerStates[0].size())
    {
        return D3DERR_INVALIDCALL;
    }
    *value = m_kState.samplerStates[slot][type];
    return D3D_OK;
}

// A vertex declaration takes precedence over the elements made from an FVF code.
const std::vector<D3DVERTEXELEMENT9>& GLDevice9::CurrentElements() const
{
    return m_spDeclaration ? m_spDeclaration->GetElements() : m_fvfElements;
}

// Picks the program for the current shaders and fixed-function state, linking it when the cache
// has none. It returns null when the program does not build.
GLProgram* GLDevice9::CurrentProgram(const std::vector<D3DVERTEXELEMENT9>& elements)
{
    // The elements are not compared here, so whatever changes them, such as SetFVF or
    // SetVertexDeclaration, must raise the dirty flag.
    if (!m_bProgramDirty && m_pkProgram)
    {
        return m_pkProgram;
    }
    // Id 0 stands for no shader, that is, the fixed-function stage.
    const unsigned vertexId = m_spVertexShader ? m_spVertexShader->GetId() : 0;
    const unsigned pixelId = m_spPixelShader ? m_spPixelShader->GetId() : 0;
    // The key includes the kind of texture on each stage, because a GLSL sampler is declared for a
    // 2D, cube or volume texture. A stage without a texture keeps 0.
    std::array<BYTE, kGLStageCount> samplers{};
    for (int i = 0; i < kGLStageCount; ++i)
    {
        const IDirect3DBaseTexture9* texture = m_textures[i].Get();
        if (texture)
        {
            const D3DRESOURCETYPE type = const_cast<IDirect3DBaseTexture9*>(texture)->GetType();
            samplers[i] = type == D3DRTYPE_CUBETEXTURE     ? kGLSamplerCube
                          : type == D3DRTYPE_VOLUMETEXTURE ? kGLSampler3D
                                                           : kGLSampler2D;
        }
    }
    // The fixed-function key matters only for a stage without a shader.
    const GLFixedFunctionKey key = m_kState.FixedFunctionKey(elements, samplers);
    // With both shaders set the fixed-function part is left out of the cache key, so changes of
    // render state still find the same program instead of linking it again.
    const std::string cacheKey = GLProgramCache::ShaderPairKey(
        vertexId, pixelId, vertexId && pixelId ? std::string() : key.Bytes());
    GLProgram* program = m_spPrograms->Find(cacheKey);
    if (!program)
    {
        TranslatedShader vertex;
        TranslatedShader pixel;
        if (m_spVertexShader)
        {
            vertex = m_spVertexShader->GetTranslation();
        }
        else
        {
            vertex.glsl = GLFixedFunctionShader::VertexGlsl(key);
            // A generated stage has to list the values it passes on by hand, as a translated
            // shader does in its translation. The pixel list below names the same ones, so the two
            // stages meet.
            vertex.outputs = {
                {D3DDECLUSAGE_COLOR, 0}, {D3DDECLUSAGE_COLOR, 1}, {D3DDECLUSAGE_FOG, 0}};
            // The stages end at the first one without a colour operation, so a set stage after it
            // gets no texture coordinates. The pixel side uses the same condition.
            for (int i = 0; i < kGLStageCount && key.stages[i].colorOp; ++i)
            {
                vertex.outputs.push_back({D3DDECLUSAGE_TEXCOORD, BYTE(i)});
            }
        }
        if (m_spPixelShader)
        {
            pixel = m_spPixelShader->GetTranslation();
        }
        else
        {
            pixel.pixelStage = true;
            pixel.glsl = GLFixedFunctionShader::PixelGlsl(key);
            pixel.inputs = {
                {D3DDECLUSAGE_COLOR, 0}, {D3DDECLUSAGE_COLOR, 1}, {D3DDECLUSAGE_FOG, 0}};
            for (int i = 0; i < kGLStageCount && key.stages[i].colorOp; ++i)
            {
                pixel.inputs.push_back({D3DDECLUSAGE_TEXCOORD, BYTE(i)});
            }
        }
        std::string error;
        std::unique_ptr<GLProgram> linked = GLProgram::Link(vertex, pixel, error);
        if (!linked)
        {
            SDL_Log("Direct3D device: a program did not build: %s", error.c_str());
            // The dirty flag stays up, so the next draw tries and logs again instead of using the
            // program of an earlier state.
            return nullptr;
        }
        program = m_spPrograms->Add(cacheKey, std::move(linked));
    }
    // The cache owns the program and this is a plain pointer to it. ForgetShader therefore clears
    // it when programs may be dropped.
    m_pkProgram = program;
    m_bProgramDirty = false;
    return program;
}

// Puts the textures and their samplers on the GL units, with slot i on unit i.
void GLDevice9::BindTextures(const GLProgram& program)
{
    for (DWORD i = 0; i < kGLSamplerSlotCount; ++i)
    {
        GLTextureSource* source = GLObjectOf<GLTextureSource>(m_textures[i].Get());
        if (!source)
        {
            // A sampler without a texture reads black, as on Direct3D, never
            // the texture an earlier draw left on its unit.
            if (program.SampledUnits() >> i & 1)
            {
                glActiveTexture(GL_TEXTURE0 + i);
                // The unit has one binding per target, and whichever the shader's sampler reads
                // has to be empty.
                for (const GLenum target : {GL_TEXTURE_2D, GL_TEXTURE_CUBE_MAP, GL_TEXTURE_3D})
                {
                    glBindTexture(target, 0);
                }
            }
            continue;
        }
        GLTextureObject& texture = source->GetGLTexture();
        glActiveTexture(GL_TEXTURE0 + i);
        glBindTexture(texture.GetTarget(), texture.GetName());
        // Sampler objects keep their settings between draws, so they are written only after a
        // change.
        if (m_samplerDirty[i])
        {
            m_kState.ApplySamplerState(i, m_samplers[i], m_textures[i]->GetLevelCount() > 1);
            m_samplerDirty[i] = false;
        }
        glBindSampler(i, m_samplers[i]);
    }
}

// Points the program's vertex inputs at the bound streams, or at upStream for data passed in by
// the caller. vertexEnd is one past the highest vertex index the draw uses, counted from
// baseVertex. It returns false when a stream is missing or too short.
bool GLDevice9::BindVertexStreams(GLProgram& program,
                                  const std::vector<D3DVERTEXELEMENT9>& elements, INT baseVertex,
                                  UINT vertexEnd, const Stream* upStream)
{
    // Inputs of the last program are switched off first. One left on could read a buffer that is
    // too small or gone.
    for (int location : m_enabledAttributes)
    {
        glDisableVertexAttribArray(GLuint(location));
    }
    m_enabledAttributes.clear();
    for (const D3DVERTEXELEMENT9& e : elements)
    {
        const int location = program.AttributeLocation(e.Usage, e.UsageIndex);
        GLVertexFormat format;
        // An element the program does not read, or of a type without a GL match, is passed over
        // and needs no stream.
        if (location < 0 || !GLVertexFormatOf(e.Type, format))
        {
            continue;
        }
        const Stream* stream = upStream;
        GLuint buffer = m_userBuffers[kUserVertices];
        UINT size = 0;
        if (!stream)
        {
            // Only elements the program reads get this far, so a declaration may name streams that
            // are not set as long as the shader ignores them.
            if (e.Stream >= m_streams.size() || !m_streams[e.Stream].buffer)
            {
                return false;
            }
            stream = &m_streams[e.Stream];
            buffer = stream->buffer->GetBuffer().GetName();
            size = UINT(stream->buffer->GetBuffer().GetBytes().size());
        }
        // The base vertex is worked into the byte offset, so the draw calls need no base of their
        // own. Offset 0, stride 32, base vertex 10 and element offset 12 give 332. The 64-bit sum
        // also holds a negative base vertex.
        const int64_t first =
            int64_t{stream->offset} + int64_t{baseVertex} * stream->stride + e.Offset;
        // Every vertex the draw may read must lie in the buffer.
        if (!upStream &&
            (first < 0 ||
             (vertexEnd > 0 &&
              first + int64_t{vertexEnd - 1} * stream->stride + format.bytes > int64_t{size})))
        {
            return false;
        }
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        // GL stores the buffer bound at this moment with the attribute, which is why the bind
        // comes just before. The pointer argument is the offset within that buffer.
        glVertexAttribPointer(GLuint(location), format.size, format.type, format.normalized,
                              GLsizei(stream->stride), reinterpret_cast<const void*>(first));
        glEnableVertexAttribArray(GLuint(location));
        m_enabledAttributes.push_back(location);
    }
    return true;
}

// Does the work the three kinds of draw share, up to the vertex data. The targets come first
// because that step makes the context current for the GL calls after it.
bool GLDevice9::PrepareDraw(const std::vector<D3DVERTEXELEMENT9>& elements, GLProgram*& program)
{
    if (elements.empty() || !BindTargets())
    {
        return false;
    }
    program = CurrentProgram(elements);
    if (!program)
    {
        return false;
    }
    // Uniforms are set on the program in use, so it has to be selected before the upload.
    glUseProgram(program->GetName());
    m_kState.UploadUniforms(*program);
    // A program that does not use this uniform has location -1. The values are one over the
    // viewport size, such as 1/640 and 1/480, the size of half a pixel in a clip space that spans
    // 2.
    if (program->Location(GLUniform::ClipAdjust) >= 0)
    {
        glUniform2f(program->Location(GLUniform::ClipAdjust), 1.0f / float(m_kState.viewport.Width),
                    1.0f / float(m_kState.viewport.Height));
    }
    m_kState.ApplyPipelineState();
    BindTextures(*program);
    // Enabled attributes and the element buffer binding are stored in this vertex array, so it
    // must be bound before BindVertexStreams.
    glBindVertexArray(m_uiVertexArray);
    return true;
}

HRESULT GLDevice9::DrawPrimitive(D3DPRIMITIVETYPE type, UINT startVertex, UINT primitiveCount)
{
    const UINT vertices = VerticesOf(type, primitiveCount);
    if (vertices == 0)
    {
        return D3DERR_INVALIDCALL;
    }
    if (m_eLoss != Loss::None)
    {
        return D3D_OK;
    }
    const std::vector<D3DVERTEXELEMENT9>& elements = CurrentElements();
    GLProgram* program = nullptr;
    // The start vertex is passed as the base vertex and the draw below begins at 0, so the range
    // check covers exactly the vertices that are read.
    if (!PrepareDraw(elements, program) ||
        !BindVertexStreams(*program, elements, INT(startVertex), vertices, nullptr))
    {
        return D3DERR_INVALIDCALL;
    }
    glDrawArrays(GLPrimitive(type), 0, GLsizei(vertices));
    MarkTargetsDrawn();
    return D3D_OK;
}

HRESULT GLDevice9::DrawIndexedPrimitive(D3DPRIMITIVETYPE type, INT baseVertex, UINT minIndex,
                                        UINT vertexCount, UINT startIndex, UINT primitiveCount)
{
    const UINT indices = VerticesOf(type, primitiveCount);
    if (indices == 0 || !m_spIndices)
    {
        return D3DERR_INVALIDCALL;
    }
    if (m_eLoss != Loss::None)
    {
        return D3D_OK;
    }
    const UINT indexSize = m_spIndices->GetFormat() == D3DFMT_INDEX32 ? 4 : 2;
    const std::vector<BYTE>& indexBytes = m_spIndices->GetBuffer().GetBytes();
    // The index count is compared in indices, not bytes: a 600-byte buffer of 16-bit indices holds
    // 300, so start 290 with 12 indices is refused. The 64-bit sum cannot wrap.
    if (uint64_t{startIndex} + indices > indexBytes.size() / indexSize)
    {
        return D3DERR_INVALIDCALL;
    }
    // The indices must stay within the vertices the caller names.
    UINT highest = 0;
    for (UINT i = 0; i < indices; ++i)
    {
        UINT index = 0;
        // A 16-bit index fills the low half of the zeroed variable on a little-endian machine, and
        // copying needs no aligned address.
        std::memcpy(&index, indexBytes.data() + (size_t{startIndex} + i) * indexSize, indexSize);
        highest = std::max(highest, index);
    }
    const std::vector<D3DVERTEXELEMENT9>& elements = CurrentElements();
    GLProgram* program = nullptr;
    // The larger of the two ends is checked: the one the indices really reach and the one the
    // caller states. Indices up to 99 with a stated range of 0 to 120 need 120 vertices in each
    // stream.
    if (!PrepareDraw(elements, program) ||
        !BindVertexStreams(*program, elements, baseVertex,
                           std::max(highest + 1, minIndex + vertexCount), nullptr))
    {
        return D3DERR_INVALIDCALL;
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_spIndices->GetBuffer().GetName());
    // The last argument is a byte offset into the bound index buffer: start index 6 with 16-bit
    // indices gives 12.
    glDrawElements(GLPrimitive(type), GLsizei(indices),
                   indexSize == 4 ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(size_t{startIndex} * indexSize));
    MarkTargetsDrawn();
    return D3D_OK;
}

// Draws from the caller's memory by copying it to the device's own buffers. vertexCount is the
// number of vertices to copy, counted from the start of the data. Without indices minIndex is the
// first vertex drawn.
HRESULT GLDevice9::DrawUserData(D3DPRIMITIVETYPE type, UINT primitiveCount, UINT vertexCount,
                                const void* vertices, UINT stride, const void* indices,
                                D3DFORMAT indexFormat, UINT minIndex)
{
    const UINT count = VerticesOf(type, primitiveCount);
    if (count == 0 || !vertices || stride == 0)
    {
        return D3DERR_INVALIDCALL;
    }
    if (m_eLoss != Loss::None)
    {
        return D3D_OK;
    }
    const std::vector<D3DVERTEXELEMENT9>& elements = CurrentElements();
    GLProgram* program = nullptr;
    Stream user;
    user.stride = stride;
    // The stream is bound before its data is uploaded, which works because an attribute refers to
    // the buffer's name and not to its contents. Range checks are skipped for such a stream, so
    // the counts passed in must be right.
    if (!PrepareDraw(elements, program) || !BindVertexStreams(*program, elements, 0, 0, &user))
    {
        return D3DERR_INVALIDCALL;
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_userBuffers[kUserVertices]);
    // Giving the buffer new storage for each draw lets GL keep the old storage for draws still in
    // progress.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(size_t{vertexCount} * stride), vertices,
                 GL_STREAM_DRAW);
    if (indices)
    {
        const UINT indexSize = indexFormat == D3DFMT_INDEX32 ? 4 : 2;
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_userBuffers[kUserIndices]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(size_t{count} * indexSize), indices,
                     GL_STREAM_DRAW);
        glDrawElements(GLPrimitive(type), GLsizei(count),
                       indexSize == 4 ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT, nullptr);
    }
    else
    {
        glDrawArrays(GLPrimitive(type), GLint(minIndex), GLsizei(count));
    }
    MarkTargetsDrawn();
    return D3D_OK;
}

HRESULT GLDevice9::DrawPrimitiveUP(D3DPRIMITIVETYPE type, UINT primitiveCount, const void* vertices,
                                   UINT stride)
{
    // The vertex count follows from the primitives, so the caller must supply that many: 4
    // triangles in a strip read 6 vertices.
    return DrawUserData(type, primitiveCount, VerticesOf(type, primitiveCount), vertices, stride,
                        nullptr, D3DFMT_UNKNOWN, 0);
}

HRESULT GLDevice9::DrawIndexedPrimitiveUP(D3DPRIMITIVETYPE type, UINT minIndex, UINT vertexCount,
                                          UINT primitiveCount, const void* indices,
                                          D3DFORMAT indexFormat, const void* vertices, UINT stride)
{
    if (!indices || (indexFormat != D3DFMT_INDEX16 && indexFormat != D3DFMT_INDEX32))
    {
        return D3DERR_INVALIDCALL;
    }
    // Every index must name one of the vertices given.
    const UINT count = VerticesOf(type, primitiveCount);
    const UINT indexSize = indexFormat == D3DFMT_INDEX32 ? 4 : 2;
    for (UINT i = 0; i < count; ++i)
    {
        UINT index = 0;
        std::memcpy(&index, static_cast<const BYTE*>(indices) + size_t{i} * indexSize, indexSize);
        // An index counts from the start of the data, so the limit includes the vertices before
        // minIndex: minIndex 10 with 20 vertices allows indices up to 29.
        if (index >= minIndex + vertexCount)
        {
            return D3DERR_INVALIDCALL;
        }
    }
    // The vertices before minIndex are copied as well, so the indices can be used unchanged.
    return DrawUserData(type, primitiveCount, minIndex + vertexCount, vertices, stride, indices,
                        indexFormat, 0);
}

HRESULT GLDevice9::CreateVertexDeclaration(const D3DVERTEXELEMENT9* elements,
                                           IDirect3DVertexDeclaration9** declaration)
{
    if (!elements || !declaration)
    {
        return D3DERR_INVALIDCALL;
    }
    std::vector<D3DVERTEXELEMENT9> list;
    // The list ends at the element with stream 0xFF. The length limit also stops the loop in a
    // list that lacks that end.
    for (; elements->Stream != 0xFF; ++elements)
    {
        GLVertexFormat format;
        if (list.size() >= MAXD3DDECLLENGTH || elements->Stream >= 16 ||
            !GLVertexFormatOf(elements->Type, format))
        {
            return D3DERR_INVALIDCALL;
        }
        list.push_back(*elements);
    }
    *declaration = new GLVertexDeclaration9(std::move(list));
    return D3D_OK;
}

HRESULT GLDevice9::SetVertexDeclaration(IDirect3DVertexDeclaration9* declaration)
{
    // Null is accepted and clears the declaration, after which CurrentElements falls back to the
    // FVF elements.
    GLVertexDeclaration9* found = GLObjectOf<GLVertexDeclaration9>(declaration);
    if (declaration && !found)
    {
        return D3DERR_INVALIDCALL;
    }
    m_spDeclaration.Reset(found);
    // The FVF code is forgotten, so setting the earlier one again later counts as a change.
    m_uiFvf = 0;
    m_bProgramDirty = true;
    return D3D_OK;
}

HRESULT GLDevice9::SetFVF(DWORD fvf)
{
    // The same code again changes nothing unless a declaration has replaced it in the meantime.
    if (fvf != m_uiFvf || m_spDeclaration)
    {
        m_fvfElements = GLVertexDeclaration9::ElementsFromFvf(fvf);
        m_uiFvf = fvf;
        m_spDeclaration.Reset();
        m_bProgramDirty = true;
    }
    return D3D_OK;
}

// Counts the tokens, translates them and checks that the stage is the one asked for. The three
// steps share one error text, and an empty text at the end means success.
bool GLDevice9::TranslateStream(const DWORD* function, bool pixelStage, size_t& tokenCount,
                                TranslatedShader& translation)
{
    std::string error;
    tokenCount = CountShaderTokens(function, kD3DShaderMaxTokens, error);
    // The steps are joined so that a later one runs only when the one before it succeeded, and the
    // first error is the one reported.
    if (tokenCount > 0 && TranslateShaderTokens(function, tokenCount, translation, error) &&
        translation.pixelStage != pixelStage)
    {
        error = pixelStage ? "a vertex shader was given as a pixel shader"
                           : "a pixel shader was given as a vertex shader";
    }
    if (!error.empty())
    {
        SDL_Log("Direct3D device: shader refused: %s", error.c_str());
        return false;
    }
    return true;
}

HRESULT GLDevice9::CreateVertexShader(const DWORD* function, IDirect3DVertexShader9** shader)
{
    size_t tokenCount = 0;
    TranslatedShader translation;
    if (!shader || !TranslateStream(function, false, tokenCount, translation))
    {
        return D3DERR_INVALIDCALL;
    }
    return CreateVertexShaderFromTranslation(function, tokenCount, std::move(translation), shader);
}

HRESULT GLDevice9::CreatePixelShader(const DWORD* function, IDirect3DPixelShader9** shader)
{
    size_t tokenCount = 0;
    TranslatedShader translation;
    if (!shader || !TranslateStream(function, true, tokenCount, translation))
    {
        return D3DERR_INVALIDCALL;
    }
    return CreatePixelShaderFromTranslation(function, tokenCount, std::move(translation), shader);
}

// Called when a shader goes away. The context is made current first because dropping programs
// deletes GL objects, and the current program is looked up afresh as it may be one of them.
void GLDevice9::ForgetShader(unsigned id)
{
    m_spContext->MakeCurrent();
    m_spPrograms->ForgetShader(id);
    m_pkProgram = nullptr;
    m_bProgramDirty = true;
}

template <class Interface>
HRESULT GLDevice9::CreateShader(const DWORD* tokens, size_t tokenCount,
                                TranslatedShader translation, bool pixelStage, Interface** shader)
{
    // The translation can come from the caller instead of TranslateStream, so the stage is tested
    // here as well.
    if (!tokens || tokenCount == 0 || !shader || translation.pixelStage != pixelStage)
    {
        return D3DERR_INVALIDCALL;
    }
    // The shader may outlive the device. The device drops the cache in its destructor, so an
    // expired cache means the device pointer beside it must not be used.
    std::weak_ptr<GLProgramCache> cache = m_spPrograms;
    GLDevice9* device = this;
    *shader = new GLShader9<Interface>(tokens, tokenCount, std::move(translation),
                                       m_uiNextShaderId++, [cache, device](unsigned id) {
                                           if (!cache.expired())
                                           {
                                               device->ForgetShader(id);
                                           }
                                       });
    return D3D_OK;
}

HRESULT GLDevice9::CreateVertexShaderFromTranslation(const DWORD* tokens, size_t tokenCount,
                                                     TranslatedShader translation,
                                                     IDirect3DVertexShader9** shader)
{
    return CreateShader(tokens, tokenCount, std::move(translation), false, shader);
}

HRESULT GLDevice9::CreatePixelShaderFromTranslation(const DWORD* tokens, size_t tokenCount,
                                                    TranslatedShader translation,
                                                    IDirect3DPixelShader9** shader)
{
    return CreateShader(tokens, tokenCount, std::move(translation), true, shader);
}

// Shared by both stages. Null empties the slot and brings back the fixed-function stage, and a
// shader of another class is refused.
template <class Interface>
HRESULT GLDevice9::BindShader(Interface* shader, GLRef<GLShader9<Interface>>& slot)
{
    GLShader9<Interface>* found = GLObjectOf<GLShader9<Interface>>(shader);
    if (shader && !found)
    {
        return D3DERR_INVALIDCALL;
    }
    slot.Reset(found);
    m_bProgramDirty = true;
    return D3D_OK;
}

HRESULT GLDevice9::SetVertexShader(IDirect3DVertexShader9* shader)
{
    return BindShader(shader, m_spVertexShader);
}

HRESULT GLDevice9::SetPixelShader(IDirect3DPixelShader9* shader)
{
    return BindShader(shader, m_spPixelShader);
}

namespace {

// Copies constants into a register file, refusing a range past its end.
template <class T, class U, size_t N>
HRESULT SetConstants(std::array<T, N>& file, UINT start, const U* data, UINT count, UINT width)
{
    // N counts single values and width the values in a register. An array of 1024 floats with
    // width 4 has 256 registers, so start 250 with count 6 passes and count 7 is refused. Nothing
    // is copied from a refused range.
    if (!data || uint64_t{start} + count > N / width)
    {
        return D3DERR_INVALIDCALL;
    }
    for (size_t i = 0; i < size_t{count} * width; ++i)
    {
        file[size_t{start} * width + i] = T(data[i]);
    }
    return D3D_OK;
}

} // namespace

// The constants are only stored here. PrepareDraw uploads them with the other uniforms, so the
// program stays valid.
HRESULT GLDevice9::SetVertexShaderConstantF(UINT start, const float* data, UINT count)
{
    return SetConstants(m_kState.vertexFloats, start, data, count, 4);
}

HRESULT GLDevice9::SetVertexShaderConstantI(UINT start, const int* data, UINT count)
{
    return SetConstants(m_kState.vertexInts, start, data, count, 4);
}

// A boolean register holds one value, so the width is 1 and not 4.
HRESULT GLDevice9::SetVertexShaderConstantB(UINT start, const BOOL* data, UINT count)
{
    return SetConstants(m_kState.vertexBools, start, data, count, 1);
}

HRESULT GLDevice9::SetPixelShaderConstantF(UINT start, const float* data, UINT count)
{
    return SetConstants(m_kState.pixelFloats, start, data, count, 4);
}

HRESULT GLDevice9::SetPixelShaderConstantI(UINT start, const int* data, UINT count)
{
    return SetConstants(m_kState.pixelInts, start, data, count, 4);
}

HRESULT GLDevice9::SetPixelShaderConstantB(UINT start, const BOOL* data, UINT count)
{
    return SetConstants(m_kState.pixelBools, start, data, count, 1);
}

HRESULT GLDevice9::CreateQuery(D3DQUERYTYPE type, IDirect3DQuery9** query)
{
    // The resource-manager query is the one kind offered; it reads the tallies kept by the
    // context.
    if (type != D3DQUERYTYPE_RESOURCEMANAGER)
    {
        return D3DERR_NOTAVAILABLE;
    }
    // A null pointer is a question whether the type is supported, so it succeeds without making a
    // query.
    if (query)
    {
        *query = new GLQuery9(m_spContext);
    }
    return D3D_OK;
}

HRESULT GLDevice9::SetStreamSource(UINT stream, IDirect3DVertexBuffer9* buffer, UINT offset,
                                   UINT stride)
{
    // Null clears the stream. Offset and stride are not checked against the buffer until a draw,
    // when the elements and vertex range are known.
    GLVertexBuffer9* found = GLObjectOf<GLVertexBuffer9>(buffer);
    if (stream >= m_streams.size() || (buffer && !found))
    {
        return D3DERR_INVALIDCALL;
    }
    m_streams[stream].buffer.Reset(found);
    m_streams[stream].offset = offset;
    m_streams[stream].stride = stride;
    return D3D_OK;
}

HRESULT GLDevice9::SetIndices(IDirect3DIndexBuffer9* buffer)
{
    GLIndexBuffer9* found = GLObjectOf<GLIndexBuffer9>(buffer);
    if (buffer && !found)
    {
        return D3DERR_INVALIDCALL;
    }
    // The index buffer is bound to GL by DrawIndexedPrimitive, so no flag has to be raised here.
    m_spIndices.Reset(found);
    return D3D_OK;
}
