/*
 * Draws the scene through a camera fitted to the sun into a texture, and for soft shadows blurs
 * that texture by way of a second one. Initialize picks the format and makes the textures and
 * filters; Render does nothing until that has succeeded and SetActive has switched the pass on.
 * Render fits the light camera to the current camera, draws, and keeps the light's view-projection
 * for the shaders. OnDeviceLost drops the textures and later makes them again, with rendering held
 * off in between.
 */
#include "graphics/shadow/ShadowMapping.h"

#include "ai/terrain/TerrainImpl.h"
#include "core/ErrorImpl.h"
#include "core/Singleton.h"
#include "engine/main/render/NiShaderCreator.h"
#include "engine/main/scene/lights/NiDirectionalLight.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "graphicobjects/data/InstalledGraphicData.h"
#include "graphicobjects/data/TextureUtilities.h"
#include "graphics/GraphicsServices.h"
#include "graphics/shadow/ShadowLightFit.h"
#include "graphics/system/GraphicSettings.h"
#include "graphics/system/GraphicSettingsRecord.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "park/ParkServices.h"
#include "park/ui/ParkCamera.h"
#include "park/world/LightSystemLink.h"

#include <algorithm>
#include <span>

namespace {

constexpr char16_t kShadowSource[] = u"Source\\ShadowMapping";
constexpr uint32_t kShadowClear = 5; // colour and depth
constexpr uint32_t kShadowPass = 4;
constexpr int32_t kHighShadowDetail = 2;

} // namespace

ShadowMapping& SHADOWMAPPING()
{
    return Singleton<ShadowMapping>::Instance();
}

// m_iFormat is an index into kFormats, with -1 for none found: 3 gives D3DFMT_R16F, -1 gives
// D3DFMT_UNKNOWN.
D3DFORMAT ShadowMapping::GetFormat() const
{
    return m_iFormat < 0 ? D3DFMT_UNKNOWN : kFormats[size_t(m_iFormat)];
}

NiTexture* ShadowMapping::GetDefaultTexture() const
{
    return DefaultGraphicTexture(0, kShadowSource, __LINE__);
}

bool ShadowMapping::IsSupported() const
{
    const NiDX9Renderer* renderer = GetCurrentDX9Renderer();
    return renderer && PassRenderTexture::FindFormat(*renderer, kFormats) >= 0;
}

// Three failure codes are logged; another failure leaves no log line, so callers go by the
// returned pointer.
IDirect3DTexture9* ShadowMapping::CreateShadowMapTexture(IDirect3DDevice9* device, D3DFORMAT format,
                                                         uint32_t size)
{
    HRESULT result = D3D_OK;
    IDirect3DTexture9* texture =
        PassRenderTexture::CreateRenderTexture(device, format, size, size, &result);
    if (result == D3DERR_INVALIDCALL)
    {
        ERRORLOG()
            .At(kShadowSource, 588)
            .Debug(u"ShadowMapping::CreateShadowMapTexture - DXcall failed - invalid call.");
    }
    else if (result == D3DERR_OUTOFVIDEOMEMORY)
    {
        ERRORLOG()
            .At(kShadowSource, 592)
            .Debug(u"ShadowMapping::CreateShadowMapTexture - DXcall failed - Out of video memory.");
    }
    else if (result == E_OUTOFMEMORY)
    {
        ERRORLOG()
            .At(kShadowSource, 596)
            .Debug(u"ShadowMapping::CreateShadowMapTexture - DXcall failed - Out of memory.");
    }
    return texture;
}

bool ShadowMapping::CreateMap(PassRenderTexture& map)
{
    NiDX9Renderer& renderer = *GetCurrentDX9Renderer();
    IDirect3DDevice9* device = renderer.GetD3DDevice();
    IDirect3DTexture9* texture =
        m_uiSize ? CreateShadowMapTexture(device, GetFormat(), m_uiSize) : nullptr;
    if (!texture)
    {
        // A size of 0, or one the device refused, becomes 2048. The member itself is overwritten
        // so that GetSize, the shader constant and a later restore work with the size really used.
        m_uiSize = kFallbackSize;
        texture = CreateShadowMapTexture(device, GetFormat(), m_uiSize);
    }
    return map.Attach(renderer, texture);
}

bool ShadowMapping::Initialize(uint32_t size, bool softShadows)
{
    // Release clears m_bActive, so a repeated Initialize saves the switch first and puts it back
    // at the end. After a failure the pass stays inactive.
    const bool active = m_bActive;
    if (m_bInitialised)
    {
        Release();
    }
    m_bSoftShadows = softShadows;
    m_spLightCamera = new NiCamera;
    m_uiSize = size;
    NiDX9Renderer* renderer = GetCurrentDX9Renderer();
    if (!renderer)
    {
        Release();
        return false;
    }
    m_spLightCamera->SetRenderer(renderer);
    const std::span<const D3DFORMAT> formats = softShadows
                                                   ? std::span<const D3DFORMAT>(kFormats)
                                                   : std::span<const D3DFORMAT>(kFormats).last(1);
    const int32_t found = PassRenderTexture::FindFormat(*renderer, formats);
    // Hard shadows search a span holding just the last format, so the index is shifted back to the
    // whole list: found 0 becomes 0 + 4 - 1 = 3. With soft shadows both lists are equally long and
    // the shift is 0.
    m_iFormat = found < 0 ? -1 : found + int32_t(kFormats.size() - formats.size());
    if (m_iFormat < 0 || !CreateMap(m_kShadowMap) || (softShadows && !CreateMap(m_kBlurMap)))
    {
        Release();
        return false;
    }
    // Has to come before CreateFilters, which builds the kernels from the blur radius.
    ReadSettings();
    if (softShadows && !CreateFilters())
    {
        Release();
        return false;
    }
    // Taken after CreateMap, since the fallback may have replaced the requested size.
    const float mapSize = float(m_uiSize);
    NiShaderCreator::SetGlobalConstant("ShadowMapSize", sizeof(mapSize), &mapSize);
    m_bActive = active;
    m_bInitialised = true;
    return true;
}

void ShadowMapping::ReadSettings()
{
    GraphicSettingsRecord record;
    if (!record.Exists())
    {
        return;
    }
    // The blur values go through 32-bit locals and are capped before narrowing: 65536 passes
    // become 16, whereas a plain cast to uint16_t would give 0.
    uint32_t passes = m_usBlurPasses;
    uint32_t radius = m_usBlurRadius;
    record.Read("shadowblurpasses", passes);
    record.Read("shadowblurradius", radius);
    record.Read("shadowmaxdistance", m_fMaxDistance);
    record.ReadInterval("shadowupdateinterval", m_kFrames.Interval());
    m_usBlurPasses = uint16_t(std::min<uint32_t>(passes, 16));
    m_usBlurRadius = uint16_t(std::min<uint32_t>(radius, 255));
    m_fMaxDistance = std::clamp(m_fMaxDistance, 500.0f, 10000.0f);
}

bool ShadowMapping::CreateFilters()
{
    m_pkFilterH = std::make_unique<ShadowGaussianFilterEffect>(SHADER_SHADOWMAPGENERATION_FILTERH);
    m_pkFilterV = std::make_unique<ShadowGaussianFilterEffect>(SHADER_SHADOWMAPGENERATION_FILTERV);
    for (ShadowGaussianFilterEffect* filter : {m_pkFilterH.get(), m_pkFilterV.get()})
    {
        if (!filter->Initialize())
        {
            return false;
        }
        SetKernelSize(*filter, m_usBlurRadius);
    }
    AimFilters();
    return true;
}

// Has to run again whenever the textures are recreated, because the filters are given the targets
// and textures of that moment.
void ShadowMapping::AimFilters()
{
    if (!m_pkFilterH || !m_pkFilterV)
    {
        return;
    }
    m_pkFilterH->SetRenderTarget(m_kBlurMap.GetTarget());
    m_pkFilterH->SetInputTexture(m_kShadowMap.GetTexture(), false, 0, 0);
    m_pkFilterV->SetRenderTarget(m_kShadowMap.GetTarget());
    m_pkFilterV->SetInputTexture(m_kBlurMap.GetTexture(), false, 0, 0);
}

void ShadowMapping::ReleaseFilters()
{
    for (ShadowGaussianFilterEffect* filter : {m_pkFilterH.get(), m_pkFilterV.get()})
    {
        if (filter)
        {
            filter->Release();
        }
    }
    m_pkFilterH.reset();
    m_pkFilterV.reset();
}

// Each pass runs horizontal, then vertical, so the result is back in the shadow map after every
// pass and GetTexture needs no case for blurring. Zero passes leave the map unblurred.
void ShadowMapping::BlurMap()
{
    if (!m_pkFilterH || !m_pkFilterV)
    {
        return;
    }
    for (uint16_t pass = 0; pass < m_usBlurPasses; ++pass)
    {
        for (ShadowGaussianFilterEffect* filter : {m_pkFilterH.get(), m_pkFilterV.get()})
        {
            CopyCameraData(m_spLightCamera, *filter);
            ExecuteScreenEffect(*filter);
        }
    }
}

// Also cleans up after a half-finished Initialize, so the filters may still be null here.
void ShadowMapping::Release()
{
    ReleaseFilters();
    m_kShadowMap.Release();
    m_kBlurMap.Release();
    m_spLightCamera = nullptr;
    m_bActive = false;
    m_bInitialised = false;
}

// At high detail the || skips CountFrame, so the interval counter does not advance on those
// frames.
bool ShadowMapping::IsFrameDue()
{
    return GRAPHICSETTINGS().shadowDetail >= kHighShadowDetail || m_kFrames.CountFrame(0);
}

// Reads the frustum the camera has at the moment of the call, so Render sets the narrowed one
// before. When it returns false, the light camera keeps its last placement.
bool ShadowMapping::FitLightCamera(const NiCamera& camera)
{
    const LightSystemLink* lights = PARKSERVICES().lights;
    if (!lights || !NiDynamicCast<NiDirectionalLight>(lights->GetMasterLight()))
    {
        return false;
    }
    const ShadowLightFit::View view{camera.GetWorldLocation(), camera.GetWorldDirection(),
                                    camera.GetWorldRightVector(), camera.GetWorldUpVector(),
                                    camera.GetViewFrustum()};
    const ShadowLightFit fit = ShadowLightFit::Fit(
        view, lights->GetSunDirection(), m_fMaxDistance, TERRAIN().GetMinHeight(),
        NiCamera::GetMinNearPlane(), NiCamera::GetMaxFarNearRatio());
    NiRotMatrix rotation;
    // The column order matters: a NiCamera looks along its local x axis, with y up and z to the
    // right.
    rotation.SetColumns(fit.direction, fit.up, fit.right);
    m_spLightCamera->SetRotate(rotation);
    m_spLightCamera->SetTranslate(fit.position);
    m_spLightCamera->SetViewFrustum(fit.frustum);
    m_spLightCamera->Update(0.0f);
    m_spLightCamera->SetLODAdjust(1.0f);
    return true;
}

void ShadowMapping::Render()
{
    if (!m_bActive || !m_bInitialised || m_bDeviceLost || !IsFrameDue())
    {
        return;
    }
    NiDX9Renderer* renderer = GetCurrentDX9Renderer();
    NiCamera* camera = CurrentCamera();
    GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
    // SetRenderTarget stands last in the chain, so the target is switched once the other
    // conditions hold and the early return has nothing to undo.
    if (!renderer || renderer->IsDeviceLost() || !camera || !graphics ||
        !renderer->SetRenderTarget(m_kShadowMap.GetTarget()))
    {
        return;
    }
    m_bRendering = true;
    const NiViewFrustum saved = camera->GetViewFrustum();
    NiViewFrustum narrowed = saved;
    // Cuts the view down to the depth range the graphic system reports, but keeps it at least 1000
    // deep: with a near of 10 and a far bound of 600 the depth is 590, so far becomes 1010.
    narrowed.m_fNear = std::max({saved.m_fNear, 1.0f, graphics->GetNearBound()});
    narrowed.m_fFar = std::min(saved.m_fFar, graphics->GetFarBound());
    if (narrowed.m_fFar - narrowed.m_fNear < 1000.0f)
    {
        narrowed.m_fFar = narrowed.m_fNear + 1000.0f;
    }
    camera->SetViewFrustum(narrowed);
    const bool fitted = FitLightCamera(*camera);
    const bool suppressed = graphics->IsExteriorSuppressed();
    graphics->SetExteriorSuppressed(true);
    graphics->SetRenderMode(kShadowPass);
    if (fitted)
    {
        graphics->Update(m_spLightCamera, graphics->GetGameTime(), m_spLightCamera);
    }
    camera->SetViewFrustum(saved);
    if (fitted)
    {
        graphics->FitCameraToScene(*m_spLightCamera);
    }
    const float background = m_bSoftShadows ? 1.0f : 0.0f;
    renderer->SetBackgroundColor(NiColorA(background, background, background, background));
    // Clearing happens even when the fit failed, so the map then holds plain background instead of
    // an earlier frame's shadows.
    renderer->ClearBuffer(nullptr, kShadowClear);
    renderer->BeginFrame();
    if (fitted)
    {
        graphics->Render(nullptr, m_spLightCamera, nullptr);
        // Taken straight after the light pass, while the renderer still holds its matrices. If the
        // fit failed, both matrices keep their earlier values.
        m_kLightViewProj = PassRenderTexture::ViewProjection(*renderer);
        m_kShaderLightViewProj = PassRenderTexture::ShaderMatrix(m_kLightViewProj);
    }
    renderer->EndFrame();
    // The map must stop being the render target before BlurMap reads it as input.
    renderer->SetRenderTarget(nullptr);
    m_bRendering = false;
    graphics->SetExteriorSuppressed(suppressed);
    if (m_bSoftShadows)
    {
        BlurMap();
    }
}

bool ShadowMapping::OnDeviceLost(bool lost)
{
    NiDX9Renderer* renderer = GetCurrentDX9Renderer();
    if (lost)
    {
        m_bDeviceLost = true;
        for (ShadowGaussianFilterEffect* filter : {m_pkFilterH.get(), m_pkFilterV.get()})
        {
            if (filter)
            {
                // Render-target textures live in Direct3D 9's default pool, and a device reset
                // fails while references to them remain, so the filters let go before the maps are
                // purged.
                filter->SetRenderTarget(nullptr);
            }
        }
        m_kShadowMap.Purge(renderer);
        m_kBlurMap.Purge(renderer);
        return renderer != nullptr;
    }
    if (!m_bInitialised)
    {
        return true;
    }
    if (!renderer)
    {
        return false;
    }
    IDirect3DDevice9* device = renderer->GetD3DDevice();
    const auto restore = [&](PassRenderTexture& map) {
        return map.Restore(*renderer, CreateShadowMapTexture(device, GetFormat(), m_uiSize));
    };
    // A failure here leaves m_bDeviceLost set, so Render keeps skipping until a later call
    // succeeds. The stored size is used without a fallback.
    if (!restore(m_kShadowMap) || (m_bSoftShadows && !restore(m_kBlurMap)))
    {
        return false;
    }
    AimFilters();
    if (m_bRendering && !renderer->SetRenderTarget(m_kShadowMap.GetTarget()))
    {
        return false;
    }
    m_bDeviceLost = false;
    return true;
}
