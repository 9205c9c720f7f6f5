/*
 * Keeps the depth pass's target alive through setup, drawing and device loss. Initialize stores
 * the full size and Create turns it into a half-size texture with a target over it. Render calls
 * Create itself, so the pass can set itself up on first use. The format index, the size and the
 * created and lost flags carry the state between calls, and once a loss is flagged Render does
 * nothing until OnDeviceLost(false) has restored the texture.
 */
#include "graphics/shadow/DepthMap.h"

#include "core/Singleton.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "graphicobjects/data/TextureUtilities.h"
#include "graphics/GraphicsServices.h"
#include "graphics/device/DeviceCaps.h"
#include "graphics/shadow/ShadowMapping.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "platform/d3dx9/D3DX9Math.h"

#include <array>
#include <bit>

namespace {

// In order of preference: FindFormat returns the first entry the adapter accepts, and m_iFormat
// keeps that index.
constexpr std::array kDepthFormats = {D3DFMT_R32F, D3DFMT_R16F};
constexpr uint32_t kDepthMapClear = 5; // colour and depth

} // namespace

DepthMap& DEPTHMAP()
{
    return Singleton<DepthMap>::Instance();
}

D3DFORMAT DepthMap::GetFormat() const
{
    return m_iFormat < 0 ? D3DFMT_UNKNOWN : kDepthFormats[size_t(m_iFormat)];
}

bool DepthMap::Initialize(uint32_t width, uint32_t height)
{
    Release();
    m_uiWidth = width;
    m_uiHeight = height;
    return Create();
}

bool DepthMap::Create()
{
    if (m_bCreated)
    {
        return true;
    }
    if (m_uiWidth == kUnset || m_uiHeight == kUnset)
    {
        return false;
    }
    NiDX9Renderer* renderer = GetCurrentDX9Renderer();
    if (!renderer)
    {
        return false;
    }
    m_iFormat = PassRenderTexture::FindFormat(*renderer, kDepthFormats);
    if (m_iFormat < 0)
    {
        Release();
        return false;
    }
    // Rounding up comes before halving, so the result is still a power of two: 1920 by 1080
    // becomes 2048 by 2048, then 1024 by 1024. Without the rounding it is 960 by 540.
    if (!DEVICECAPS().SupportsAnyTextureSize())
    {
        m_uiWidth = std::bit_ceil(m_uiWidth);
        m_uiHeight = std::bit_ceil(m_uiHeight);
    }
    m_uiWidth /= 2;
    m_uiHeight /= 2;
    IDirect3DTexture9* texture = PassRenderTexture::CreateRenderTexture(
        renderer->GetD3DDevice(), GetFormat(), m_uiWidth, m_uiHeight);
    // A refused CreateTexture arrives here as null, which Attach answers with false.
    if (!m_kTexture.Attach(*renderer, texture))
    {
        Release();
        return false;
    }
    m_bCreated = true;
    return true;
}

void DepthMap::Release()
{
    m_bCreated = false;
    m_iFormat = -1;
    m_kTexture.Release();
}

void DepthMap::Render(NiCamera* camera, WaterPlaneDescription* frameData)
{
    if (!m_bActive || m_bDeviceLost || !Create() || !camera)
    {
        return;
    }
    NiDX9Renderer* renderer = GetCurrentDX9Renderer();
    GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
    if (!renderer || renderer->IsDeviceLost() || !graphics ||
        !renderer->SetRenderTarget(m_kTexture.GetTarget()))
    {
        return;
    }
    // Tells OnDeviceLost that this target was bound, so it can bind the remade one.
    m_bRendering = true;
    graphics->SetRenderMode(GraphicSystemImpl::RenderDepth);
    const float background = SHADOWMAPPING().HasSoftShadows() ? 1.0f : 0.0f;
    renderer->SetBackgroundColor(NiColorA(background, background, background, background));
    renderer->ClearBuffer(nullptr, kDepthMapClear);
    renderer->BeginFrame();
    graphics->Render(nullptr, camera, frameData);
    // Read after the scene is drawn and before the frame ends, so both matrices belong to the view
    // this depth was drawn with.
    const D3DXMATRIX viewProj(PassRenderTexture::ViewProjection(*renderer));
    D3DXMATRIX inverse;
    D3DXMatrixInverse(&inverse, nullptr, &viewProj);
    m_kViewProj = viewProj;
    m_kViewProjInv = inverse;
    renderer->EndFrame();
    renderer->SetRenderTarget(nullptr);
    m_bRendering = false;
    graphics->SetRenderMode(GraphicSystemImpl::RenderMain);
}

bool DepthMap::OnDeviceLost(bool lost)
{
    NiDX9Renderer* renderer = GetCurrentDX9Renderer();
    if (lost)
    {
        // The created flag, format and size are kept, because the restore below builds an equal
        // texture from them.
        m_bDeviceLost = true;
        m_kTexture.Purge(renderer);
        return renderer != nullptr;
    }
    if (!m_bCreated)
    {
        return true;
    }
    // The stored size is already halved, so it is used as it stands. On failure the lost flag
    // stays set and Render keeps skipping.
    if (!renderer || !m_kTexture.Restore(*renderer, PassRenderTexture::CreateRenderTexture(
                                                        renderer->GetD3DDevice(), GetFormat(),
                                                        m_uiWidth, m_uiHeight)))
    {
        return false;
    }
    m_bDeviceLost = false;
    return !m_bRendering || renderer->SetRenderTarget(m_kTexture.GetTarget());
}
