/*
 * Identifies the object under a pixel by drawing candidates in id colours and reading one texel
 * back. A pick runs from BeginPick, which narrows the camera to a small window, through one
 * NextPickColor for each candidate drawn, to EndPick, which looks the colour up in m_kIdMap and
 * restores the camera. The map holds bare pointers, so candidates must outlive the pick if the
 * answer is to be used. Device loss suspends picking until the target's texture has been fetched
 * again.
 */
#include "graphicobjects/ColorPicker.h"

#include "engine/main/scene/NiCamera.h"
#include "engine/main/texture/NiRenderedTexture.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "graphicobjects/data/TextureUtilities.h"
#include "platform/d3d9/HeldSurface.h"

namespace {
// Neighbouring ids differ by 4 in the blue byte, and starting at 4 leaves 0 free to mean no
// candidate.
constexpr uint32_t kIdStep = 4;
constexpr LONG kCentre = ColorPicker::kWindow / 2;
} // namespace

ColorPicker::ColorPicker(NiDX9Renderer* renderer) : m_spRenderer(renderer)
{
    if (!renderer)
    {
        return;
    }
    m_pkDevice = renderer->GetD3DDevice();
    if (m_pkDevice)
    {
        m_pkDevice->AddRef();
    }
    m_uiWidth = renderer->GetBackBufferWidth();
    m_uiHeight = renderer->GetBackBufferHeight();
    CreateTargets();
}

ColorPicker::~ColorPicker()
{
    ReleaseTextures();
    if (m_pkDevice)
    {
        m_pkDevice->Release();
    }
}

bool ColorPicker::CreateTargets()
{
    if (!m_pkDevice)
    {
        return false;
    }
    m_spPickTarget = NiRenderedTexture::Create(kWindow, kWindow, m_spRenderer);
    m_pkTargetTexture = GetDeviceTexture(m_spPickTarget);
    D3DSURFACE_DESC desc;
    if (!m_pkTargetTexture || FAILED(m_pkTargetTexture->GetLevelDesc(0, &desc)))
    {
        // No reference has been taken yet, so the pointer is cleared to keep ReleaseTextures from
        // releasing one.
        m_pkTargetTexture = nullptr;
        return false;
    }
    m_pkTargetTexture->AddRef();
    m_eTargetFormat = desc.Format;
    // GetRenderTargetData copies only into a system memory surface of the same size and format,
    // hence the format taken from the target.
    return SUCCEEDED(m_pkDevice->CreateTexture(kWindow, kWindow, 1, 0, m_eTargetFormat,
                                               D3DPOOL_SYSTEMMEM, &m_pkReadBackTexture, nullptr));
}

void ColorPicker::ReleaseTextures()
{
    for (IDirect3DTexture9** texture : {&m_pkTargetTexture, &m_pkReadBackTexture})
    {
        if (*texture)
        {
            (*texture)->Release();
            *texture = nullptr;
        }
    }
}

// Only the render target's texture is let go, since Direct3D 9 cannot reset a device while default
// pool resources are held; the system memory texture survives the reset.
void ColorPicker::OnDeviceLost()
{
    m_bSuspended = true;
    if (m_pkTargetTexture)
    {
        m_pkTargetTexture->Release();
        m_pkTargetTexture = nullptr;
    }
}

// Expects OnDeviceLost to have run, because the pointer is overwritten without a release. Without
// a texture the picker stays suspended.
void ColorPicker::OnDeviceReset()
{
    m_pkTargetTexture = GetDeviceTexture(m_spPickTarget);
    if (m_pkTargetTexture)
    {
        m_pkTargetTexture->AddRef();
        m_bSuspended = false;
    }
}

bool ColorPicker::BeginPick(NiCamera* camera, int32_t x, int32_t y)
{
    m_spCamera = camera;
    if (!camera)
    {
        return false;
    }
    m_kIdMap.clear();
    m_uiNextId = kIdStep;
    if (m_bSuspended || !m_spRenderer || m_spRenderer->IsDeviceLost() || !m_spPickTarget ||
        m_uiWidth == 0)
    {
        return false;
    }
    m_kSavedFrustum = camera->GetViewFrustum();
    const NiViewFrustum& full = m_kSavedFrustum;
    // The width of one back-buffer pixel in frustum units. With edges -0.5 and 0.5 and 800 pixels
    // it is 0.00125, so x = 400 gives a window from -0.02 to 0.02.
    const float pixel = (full.m_fRight - full.m_fLeft) / float(m_uiWidth);
    const float top = full.m_fRight * float(m_uiHeight) / float(m_uiWidth);
    NiViewFrustum pick = full;
    pick.m_bOrtho = false;
    // Starting 16 pixels left of x puts the wanted pixel at column 16 of the window, the one
    // EndPick reads.
    pick.m_fLeft = full.m_fLeft + float(x - kCentre) * pixel;
    pick.m_fRight = pick.m_fLeft + float(kWindow) * pixel;
    pick.m_fTop = top - float(y - kCentre) * pixel;
    pick.m_fBottom = pick.m_fTop - float(kWindow) * pixel;
    if (!m_spRenderer->SetRenderTargetTexture(m_spPickTarget))
    {
        return false;
    }
    camera->SetViewFrustum(pick);
    camera->Update(0.0f);
    m_spRenderer->SetCameraData(camera->GetWorldLocation(), camera->GetWorldDirection(),
                                camera->GetWorldUpVector(), camera->GetWorldRightVector(), pick,
                                NiFloatRect(0.0f, 1.0f, 1.0f, 0.0f));
    m_spRenderer->ClearBuffer(nullptr, NiRenderer::CLEAR_BACKBUFFER | NiRenderer::CLEAR_ZBUFFER);
    m_spRenderer->BeginFrame();
    return true;
}

NiColorA ColorPicker::NextPickColor(void* object)
{
    const uint32_t id = m_uiNextId;
    if (!m_bSuspended)
    {
        m_kIdMap[id] = object;
        m_uiNextId += kIdStep;
    }
    // The id is split into bytes: 260 gives red 0, green 1 and blue 4, each divided by 255 so that
    // an 8-bit target stores the same byte again.
    return NiColorA(float((id >> 16) & 0xFF) / 255.0f, float((id >> 8) & 0xFF) / 255.0f,
                    float(id & 0xFF) / 255.0f, 1.0f);
}

void* ColorPicker::EndPick()
{
    if (!m_spCamera || m_bSuspended)
    {
        return nullptr;
    }
    m_spRenderer->EndFrame();
    m_spRenderer->SetRenderTargetTexture(nullptr);
    // Stays 0 if the copy or the lock fails or the format is another one; 0 is not filed by a
    // normal pick, so the answer is then null.
    uint32_t value = 0;
    const HeldSurface target(m_pkTargetTexture, 0);
    const HeldSurface readBack(m_pkReadBackTexture, 0);
    if (target.Get() && readBack.Get() &&
        SUCCEEDED(m_pkDevice->GetRenderTargetData(target.Get(), readBack.Get())) &&
        (m_eTargetFormat == D3DFMT_A8R8G8B8 || m_eTargetFormat == D3DFMT_X8R8G8B8))
    {
        // Only the centre texel is locked, so pBits points straight at it.
        const RECT centre{kCentre, kCentre, kCentre + 1, kCentre + 1};
        D3DLOCKED_RECT locked;
        if (SUCCEEDED(m_pkReadBackTexture->LockRect(0, &locked, &centre, D3DLOCK_READONLY)))
        {
            value = *static_cast<const uint32_t*>(locked.pBits);
            m_pkReadBackTexture->UnlockRect(0);
        }
    }
    RestoreCamera();
    // The mask removes alpha, leaving red, green and blue in the order NextPickColor packed them.
    const auto found = m_kIdMap.find(value & 0x00FFFFFF);
    return found != m_kIdMap.end() ? found->second : nullptr;
}

// The renderer holds its own camera data, so it must be given the restored frustum as well as the
// camera.
void ColorPicker::RestoreCamera()
{
    NiCamera* camera = m_spCamera;
    camera->SetViewFrustum(m_kSavedFrustum);
    camera->Update(0.0f);
    m_spRenderer->SetCameraData(camera->GetWorldLocation(), camera->GetWorldDirection(),
                                camera->GetWorldUpVector(), camera->GetWorldRightVector(),
                                m_kSavedFrustum, camera->GetViewPort());
    m_spCamera = nullptr;
}
