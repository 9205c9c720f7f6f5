/*
 * Holds a reference to the device's back buffer and, in each frame, stretches it into a small copy
 * from which depth of field, god rays and bloom start, in that order. A chain hangs the blur quad
 * on the screen camera, lets RunPass carry m_pkCurrent from target to target and ends in
 * Composite, which draws the full-screen quad onto the back buffer. Since the copy is taken once,
 * before the first chain, a later effect does not read an earlier one's composite. Render does
 * nothing until Initialize has succeeded, and Release ends that state again.
 */
#include "graphics/effects/PostProcessing.h"

#include "engine/main/render/NiShaderCreator.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "graphicobjects/data/TextureUtilities.h"
#include "graphics/effects/ScreenQuad.h"
#include "graphics/shaders/CShaderSystem.h"
#include "graphics/shadow/DepthMap.h"
#include "graphics/shadow/PassRenderTexture.h"
#include "graphics/shadow/ShadowMapping.h"
#include "park/ParkServices.h"
#include "park/world/LightSystemLink.h"
#include "platform/d3d9/D3D9.h"

#include <algorithm>
#include <bit>

namespace {

// Clear mask of colour and depth.
constexpr uint32_t kPostPassClear = 5;
// Auto-focus puts the focus this far away; the shader then measures it.
constexpr float kAutoFocusDistance = 1000.0f;
constexpr float kRayInvSamplingRate = 1.5f;
constexpr float kRayMaxTraceDistance = 2000.0f;

// The smallest power of two not below the value; 0 for 0.
uint32_t PostPowerOfTwo(uint32_t value)
{
    // std::bit_ceil gives 1 for 0, so zero is kept apart. 1080 becomes 2048, while 1024 stays
    // 1024.
    return value == 0 ? 0 : std::bit_ceil(value);
}

void SetPostFloat(const char* name, float value)
{
    NiShaderCreator::SetGlobalConstant(name, sizeof(value), &value);
}

void SetPostMatrix(const char* name, const D3DMATRIX& matrix)
{
    const D3DMATRIX handed = PassRenderTexture::ShaderMatrix(matrix);
    NiShaderCreator::SetGlobalConstant(name, sizeof(handed), &handed);
}

} // namespace

PostProcessing::~PostProcessing()
{
    // The back buffer is a raw counted pointer that no smart pointer gives back, so it has to be
    // released here.
    Release();
}

void PostProcessing::SetQuality(uint32_t preset, uint32_t blurSize)
{
    // A new preset shows in the next frame, because the effects read it through Preset() each time
    // they run.
    m_uiPreset = HoldPreset(preset);
    m_uiBlurSize = HoldBlurSize(blurSize);
}

NiRenderedTexture* PostProcessing::GetHalfCopy(uint32_t index) const
{
    return index < kHalfCopies ? m_aspHalfCopy[index].Get() : nullptr;
}

NiShader* PostProcessing::FindShader(EShader shader) const
{
    return SHADERSYSTEM().GetShader(shader);
}

NiRenderedTexturePtr PostProcessing::MakeTarget(uint32_t width, uint32_t height) const
{
    return NiRenderedTexture::Create(width, height, m_pkRenderer);
}

bool PostProcessing::Initialize()
{
    m_pkRenderer = GetDeviceRenderer();
    if (!m_pkRenderer)
    {
        return false;
    }
    if (!TakeBackBuffer(*m_pkRenderer))
    {
        return false;
    }
    const uint32_t size = m_uiBlurSize;
    // The half copy and the full-screen quad are made anew on each call, the back-buffer copy only
    // when there is none.
    const bool screenSized = MakeScreenSized(!m_spBackBufferCopy);
    const auto makeSquare = [this, size](NiRenderedTexturePtr& target) {
        if (!target)
        {
            target = MakeTarget(size, size);
        }
    };
    makeSquare(m_spRayMask);
    makeSquare(m_spTargetA);
    makeSquare(m_spTargetB);
    // At a blur size of 512 the square targets already have the final size, so EndBlurChain leaves
    // the result where it is.
    if (size != kFinalSize && !m_spFinalTarget)
    {
        m_spFinalTarget = MakeTarget(kFinalSize, kFinalSize);
    }
    // m_bInitialised is not set on this path. A later call makes only those square targets that
    // are still null.
    if (!screenSized || !m_spRayMask || !m_spTargetA || !m_spTargetB ||
        (size != kFinalSize && !m_spFinalTarget))
    {
        return false;
    }
    if (!m_spScreenCamera)
    {
        m_spScreenCamera = new NiScreenSpaceCamera;
        m_spScreenCamera->SetRenderer(m_pkRenderer);
    }
    // The blur quad and the kernel are built from the same size as the square targets, so the
    // three have to change together.
    m_spBlurQuad = CreateScreenQuad(size, size);
    ComputeGaussianKernel(size, m_afOffsets, m_afWeights);
    m_bInitialised = true;
    return true;
}

bool PostProcessing::MakeScreenSized(bool newCopy)
{
    const uint32_t width = m_pkRenderer->GetBackBufferWidth();
    const uint32_t height = m_pkRenderer->GetBackBufferHeight();
    const uint32_t powerWidth = PostPowerOfTwo(width);
    const uint32_t powerHeight = PostPowerOfTwo(height);
    if (newCopy)
    {
        // A 1920 x 1080 screen rounds up to 2048 x 2048. With a blur size of 128 this copy is then
        // 128 x 128, and the half copy below is 1024 x 1024.
        m_spBackBufferCopy =
            MakeTarget(std::min(powerWidth, m_uiBlurSize), std::min(powerHeight, m_uiBlurSize));
    }
    m_aspHalfCopy[0] = MakeTarget(powerWidth / 2, powerHeight / 2);
    m_spScreenQuad = CreateScreenQuad(width, height);
    m_spScreenQuad->SetShader(FindShader(SHADER_SIMPLE));
    // OnDeviceLost compares these with the new back buffer to decide whether the screen-sized
    // objects must be remade.
    m_uiScreenWidth = width;
    m_uiScreenHeight = height;
    return m_spBackBufferCopy && m_aspHalfCopy[0];
}

void PostProcessing::Release()
{
    if (m_spScreenCamera)
    {
        m_spScreenCamera->SetRenderer(nullptr);
    }
    m_spScreenCamera = nullptr;
    m_spBlurQuad = nullptr;
    m_spScreenQuad = nullptr;
    m_spBackBufferCopy = nullptr;
    m_spTargetA = nullptr;
    m_spTargetB = nullptr;
    m_spFinalTarget = nullptr;
    m_aspHalfCopy[0] = nullptr;
    ReleaseBackBuffer();
    m_pkCurrent = nullptr;
    m_bInitialised = false;
    // Initialize does not turn the switches on again, so a caller that reuses the object has to
    // set the effects it wants.
    m_kEffects = {false, false, false, false};
}

bool PostProcessing::TakeBackBuffer(NiDX9Renderer& renderer)
{
    // GetBackBuffer overwrites the pointer with a newly counted reference; the old one would leak
    // if it were not given back first.
    ReleaseBackBuffer();
    if (FAILED(
            renderer.GetD3DDevice()->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &m_pkBackBuffer)))
    {
        m_pkBackBuffer = nullptr;
        return false;
    }
    return true;
}

void PostProcessing::ReleaseBackBuffer()
{
    if (m_pkBackBuffer)
    {
        m_pkBackBuffer->Release();
        m_pkBackBuffer = nullptr;
    }
}

bool PostProcessing::CopyBackBuffer(uint32_t index)
{
    NiRenderedTexture* copy = GetHalfCopy(index);
    return copy && m_pkBackBuffer && StretchCopy(m_pkBackBuffer, static_cast<NiTexture*>(copy));
}

bool PostProcessing::OnDeviceLost(bool lost)
{
    // A Direct3D 9 reset fails while a reference to the back buffer is held, so it is dropped
    // before anything else. The later call with lost = false fetches the new buffer.
    ReleaseBackBuffer();
    if (lost)
    {
        return true;
    }
    NiDX9Renderer* renderer = GetDeviceRenderer();
    if (!renderer || !TakeBackBuffer(*renderer))
    {
        return false;
    }
    // A reset may change the resolution: the copies and the full-screen
    // quad follow the new back buffer, or the composites would cover only
    // part of it.
    if (!m_bInitialised || renderer != m_pkRenderer ||
        (renderer->GetBackBufferWidth() == m_uiScreenWidth &&
         renderer->GetBackBufferHeight() == m_uiScreenHeight))
    {
        return true;
    }
    // The square targets depend on the blur size alone and stay. The back-buffer copy is remade
    // because a side smaller than the blur size follows the screen.
    return MakeScreenSized(true);
}

bool PostProcessing::RestoreShaders()
{
    NiShader* simple = FindShader(SHADER_SIMPLE);
    if (m_spScreenQuad)
    {
        m_spScreenQuad->SetShader(simple);
    }
    // Both quads are refreshed before the results are combined, so a failure of the first does not
    // skip the second. The blur quad gets no shader here because RunPass sets one for each pass.
    const bool blur = PrepareTreeForRenderer(m_spBlurQuad, false);
    const bool screen = PrepareTreeForRenderer(m_spScreenQuad, false);
    return simple && m_spBlurQuad && m_spScreenQuad && blur && screen;
}

PostProcessPreset PostProcessing::Preset() const
{
    return m_pkPresets ? m_pkPresets->GetPreset(m_uiPreset) : PostProcessPreset();
}

void PostProcessing::WriteCameraConstants(const NiCamera& camera) const
{
    SetPostFloat("g_fNear", camera.GetViewFrustum().m_fNear);
    const NiPoint3& position = camera.GetWorldLocation();
    NiShaderCreator::SetGlobalConstant("g_SceneCameraPosition", sizeof(position), &position);
    const NiPoint3& direction = camera.GetWorldDirection();
    NiShaderCreator::SetGlobalConstant("g_SceneCameraDirection", sizeof(direction), &direction);
    // Both matrices are the depth map's own and are not derived from the camera argument.
    const DepthMap& depth = DEPTHMAP();
    SetPostMatrix("matBaseView_WVPInv", depth.GetViewProjInv());
    SetPostMatrix("matBaseView_WVP", depth.GetViewProj());
}

void PostProcessing::Render(NiCamera* camera)
{
    if (!m_bInitialised || !camera || !camera->GetRenderer())
    {
        return;
    }
    if (m_kEffects.depthConstants || m_kEffects.depthOfField || m_kEffects.godRays)
    {
        WriteCameraConstants(*camera);
    }
    // FilterEffect hands its kernel over under the same two names, so this one is written again in
    // each frame, ahead of the first blur pass.
    NiShaderCreator::SetGlobalConstant("g_afPixelOffset", sizeof(m_afOffsets), m_afOffsets.data());
    NiShaderCreator::SetGlobalConstant("g_afPixelWeight", sizeof(m_afWeights), m_afWeights.data());
    // Each chain starts from this copy, so without it no effect runs and the back buffer keeps the
    // scene as it was.
    if (!m_pkBackBuffer ||
        !StretchCopy(m_pkBackBuffer, static_cast<NiTexture*>(m_spBackBufferCopy.Get())))
    {
        return;
    }
    RenderDepthOfField();
    if (m_kEffects.godRays)
    {
        RenderGodRays();
    }
    RenderBloom();
    m_pkCurrent = nullptr;
    // Whatever stopped a chain, the frame goes on on the back buffer.
    m_pkRenderer->SetRenderTargetTexture(nullptr);
}

void PostProcessing::BeginChain()
{
    NiNode* root = m_spScreenCamera->GetScreenScene();
    root->AttachChild(m_spBlurQuad);
    root->RefreshPropertyStates();
    root->RefreshEffectLists();
    m_spScreenCamera->Update(0.0f);
    m_pkCurrent = m_spBackBufferCopy.Get();
}

bool PostProcessing::DrawInto(NiRenderedTexture* target, bool restore)
{
    // On failure RunPass leaves m_pkCurrent alone, so the next pass reads the last result that was
    // really drawn.
    if (m_pkRenderer->IsDeviceLost() || !m_pkRenderer->SetRenderTargetTexture(target))
    {
        return false;
    }
    // The camera is fitted to the target and updated before the draw; Composite fits it to the
    // renderer's size again.
    m_spScreenCamera->MatchSize(target->GetWidth(), target->GetHeight());
    m_spScreenCamera->Update(0.0f);
    m_spScreenCamera->GetScreenScene()->Update(0.0f);
    m_pkRenderer->ClearBuffer(nullptr, kPostPassClear);
    m_pkRenderer->BeginFrame();
    m_spScreenCamera->DrawOverlay();
    m_pkRenderer->EndFrame();
    // Between passes the next call simply replaces the target, so only the last pass has to go
    // back to the back buffer.
    if (restore)
    {
        m_pkRenderer->SetRenderTargetTexture(nullptr);
    }
    return true;
}

void PostProcessing::RunPass(EShader shader, bool last, NiRenderedTexture* fixed)
{
    NiShader* found = FindShader(shader);
    if (!found)
    {
        return;
    }
    NiRenderedTexture* destination = fixed;
    // With a fixed destination the quad keeps the textures its caller has set. Only the ping-pong
    // case binds the current target as the source.
    if (!destination)
    {
        NiRenderedTexture* source = m_pkCurrent ? m_pkCurrent : m_spTargetA.Get();
        // The source is never the destination: the back-buffer copy or the ray mask goes into A, A
        // into B, and B into A. Without a current target A is read and B is written.
        destination = source == m_spTargetA.Get() ? m_spTargetB.Get() : m_spTargetA.Get();
        SetTreeTexture(m_spBlurQuad, source, false, 0, 0);
    }
    m_spBlurQuad->SetShader(found);
    if (DrawInto(destination, last))
    {
        m_pkCurrent = destination;
    }
}

bool PostProcessing::EndBlurChain()
{
    // Taken off before any return, so a chain that stops here does not leave the quad in the scene
    // for the next draw.
    m_spScreenCamera->GetScreenScene()->DetachChild(m_spBlurQuad);
    if (!m_pkCurrent)
    {
        return false;
    }
    if (!m_spFinalTarget)
    {
        return true;
    }
    if (!StretchCopy(static_cast<NiTexture*>(m_pkCurrent),
                     static_cast<NiTexture*>(m_spFinalTarget.Get())))
    {
        m_pkCurrent = nullptr;
        return false;
    }
    m_pkCurrent = m_spFinalTarget.Get();
    return true;
}

void PostProcessing::Composite(EShader shader, NiTexture* shaderMap)
{
    NiNode* root = m_spScreenCamera->GetScreenScene();
    root->DetachChild(m_spBlurQuad);
    root->AttachChild(m_spScreenQuad);
    m_spScreenQuad->SetShader(FindShader(shader));
    SetTreeTexture(m_spScreenQuad, m_pkCurrent, false, 0, 0);
    if (shaderMap)
    {
        SetTreeTexture(m_spScreenQuad, shaderMap, true, 0, 0);
    }
    // The passes left the camera at the size of a small target; the full-screen quad needs the
    // renderer's size.
    m_spScreenCamera->MatchRendererSize();
    m_spScreenCamera->Update(0.0f);
    root->Update(0.0f);
    root->RefreshPropertyStates();
    // A skipped last pass leaves its target current; the composite belongs
    // on the back buffer.
    if (m_pkRenderer->SetRenderTargetTexture(nullptr) && m_pkRenderer->BeginFrame())
    {
        m_spScreenCamera->DrawOverlay();
        m_pkRenderer->EndFrame();
    }
    // Runs even when nothing was drawn, so the quad does not linger in the scene that the next
    // chain shares.
    root->DetachChild(m_spScreenQuad);
    m_pkCurrent = nullptr;
}

void PostProcessing::RenderDepthOfField()
{
    if (!m_kEffects.depthOfField)
    {
        return;
    }
    const PostProcessPreset preset = Preset();
    BeginChain();
    RunPass(SHADER_BLURX, false);
    // The double blur runs X, Y, X, Y instead of X, Y. When no pass is skipped, both end in target
    // B.
    if (preset.doubleBlur)
    {
        RunPass(SHADER_BLURY, false);
        RunPass(SHADER_BLURX, false);
    }
    RunPass(SHADER_BLURY, true);
    if (!EndBlurChain())
    {
        return;
    }
    // The preset holds the full extent of the focus area and the shader takes half: 30 is handed
    // over as 15.
    SetPostFloat("g_fDOFfocusAreaHalf", preset.focusArea * 0.5f);
    SetPostFloat("g_fDOFnearFading", preset.nearFading);
    SetPostFloat("g_fDOFfarFading", preset.farFading);
    SetPostFloat("g_fDOFmaxBlur", preset.maxBlur);
    const bool autoFocus = m_pkPresets && m_pkPresets->IsAutoFocus();
    SetPostFloat("g_fDOFfocusDistance", autoFocus ? kAutoFocusDistance : preset.focusDistance);
    NiShaderCreator::SetGlobalConstant("g_bAutoFocus", sizeof(autoFocus), &autoFocus);
    Composite(SHADER_DEPTHOFFIELD, DEPTHMAP().GetTexture());
}

void PostProcessing::RenderGodRays()
{
    const PostProcessPreset preset = Preset();
    NiShaderCreator::SetGlobalConstant("matLightViewProj", sizeof(D3DMATRIX),
                                       SHADOWMAPPING().GetLightViewProj());
    const LightSystemLink* lights = PARKSERVICES().lights;
    // Without a light system the shader gets a zero direction.
    const NiPoint3 sun = lights ? lights->GetSunDirection() : NiPoint3::ZERO;
    NiShaderCreator::SetGlobalConstant("g_LightForward", sizeof(sun), &sun);
    SetPostFloat("g_InvSamplingRate", kRayInvSamplingRate);
    SetPostFloat("g_MaxTraceDistance", kRayMaxTraceDistance);
    SetPostFloat("fDensity", preset.rayDensity);
    SetPostFloat("fWeight", preset.rayWeight);
    SetPostFloat("fDecay", preset.rayDecay);
    SetPostFloat("fExposure", preset.rayExposure);
    BeginChain();
    // The mask pass reads the depth texture and the scene copy. Both are set after BeginChain and
    // before the pass, since RunPass binds nothing when given a fixed destination.
    SetTreeTexture(m_spBlurQuad, DEPTHMAP().GetTexture(), false, 0, 0);
    SetTreeTexture(m_spBlurQuad, m_spBackBufferCopy, true, 0, 0);
    RunPass(SHADER_GODRAYS_MASK, false, m_spRayMask.Get());
    // The mask is now current and is neither A nor B, so this pass writes A and the next one B.
    RunPass(SHADER_BLURX, false);
    RunPass(SHADER_BLURY, true);
    // EndBlurChain is not used here: the streaks are composited straight from the square target,
    // without the stretch to the final one.
    m_spScreenCamera->GetScreenScene()->DetachChild(m_spBlurQuad);
    if (m_pkCurrent)
    {
        Composite(SHADER_GODRAYS_STREAKS, nullptr);
    }
}

void PostProcessing::RenderBloom()
{
    if (!m_kEffects.bloom)
    {
        return;
    }
    const PostProcessPreset preset = Preset();
    SetPostFloat("g_fContrast", preset.contrast);
    SetPostFloat("g_fBrightness", preset.brightness);
    SetPostFloat("g_fLuminance", preset.luminance);
    SetPostFloat("g_fThreshold", preset.threshold);
    SetPostFloat("g_fOffset", preset.colorOffset);
    BeginChain();
    // With all shaders loaded the five passes go from the copy to A, B, A, B and A, so the result
    // to be stretched lies in target A.
    RunPass(SHADER_BRIGHTPASSFILTER, false);
    RunPass(SHADER_BLURX, false);
    RunPass(SHADER_BLURY, false);
    RunPass(SHADER_BLURX, false);
    RunPass(SHADER_BLURY, true);
    if (EndBlurChain())
    {
        Composite(SHADER_BLOOM, nullptr);
    }
}
