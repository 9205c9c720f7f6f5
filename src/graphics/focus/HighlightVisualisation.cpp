/*
 * Outlines objects in two steps that share the work target and the drawn flag. Initialize must
 * succeed first: it reads the settings, then creates the targets, the screen quad and the filters.
 * RenderMask draws the objects that the focus display names into the mask and filters the result,
 * which ends in the work target with or without blur. Composite then puts that target on the
 * screen quad, and does nothing when the last mask pass drew no object. Release drops the filters,
 * targets and screen objects, so Initialize has to run again before the next mask pass.
 */
#include "graphics/focus/HighlightVisualisation.h"

#include "core/SingletonRegistry.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/render/NiShaderCreator.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "graphicobjects/data/TextureUtilities.h"
#include "graphics/effects/ScreenQuad.h"
#include "graphics/focus/CFocusSystemImpl.h"
#include "graphics/focus/FocusColours.h"
#include "graphics/focus/HighlightedObject.h"
#include "graphics/shaders/CShaderSystem.h"
#include "objects/DataRef.h"
#include "objects/GameObjectManager.h"
#include "objects/variables/HashKeyCache.h"
#include "park/ui/ParkCamera.h"

#include <algorithm>
#include <bit>
#include <initializer_list>

namespace {
constexpr uint16_t kBlurTaps = 5;
constexpr uint16_t kMinOutlineKernel = 3;
constexpr uint16_t kMaxOutlineKernel = 13;
// The mask colours: focused objects red, the hovered object green.
const NiColor kFocusedMaskColour(1.0f, 0.0f, 0.0f);
const NiColor kHoveredMaskColour(0.0f, 1.0f, 0.0f);

HighlightVisualisation* g_pkHighlightInstance = nullptr;

void DeleteHighlightVisualisation(HighlightVisualisation* highlight)
{
    delete highlight;
}

// The value of the key when the record has it in that type.
template <typename T>
bool ReadHighlightSetting(const GameObject& record, std::string_view name, T& value)
{
    // A key that is absent or held in another type leaves the caller's value as it was, so the
    // outline defaults survive an incomplete record.
    const T* found = record.FindVariableQuiet<T>(HashKeyCache::LookupOrAdd(name));
    if (found)
    {
        value = *found;
    }
    return found != nullptr;
}

void SetCameraDataFrom(NiDX9Renderer& renderer, const NiCamera& camera)
{
    renderer.SetCameraData(camera.GetWorldLocation(), camera.GetWorldDirection(),
                           camera.GetWorldUpVector(), camera.GetWorldRightVector(),
                           camera.GetViewFrustum(), camera.GetViewPort());
}
} // namespace

// Creates the instance on the first call and registers it together with the callback that deletes
// it. After RemoveInstance has cleared the pointer, the next call creates a new one.
HighlightVisualisation& HIGHLIGHTVISUALISATION()
{
    if (!g_pkHighlightInstance)
    {
        auto* created = new HighlightVisualisation;
        g_pkHighlightInstance = created;
        SingletonRegistry::Instance().Add(created,
                                          std::make_unique<MethodCallback<HighlightVisualisation>>(
                                              created, &DeleteHighlightVisualisation));
    }
    return *g_pkHighlightInstance;
}

void HighlightVisualisation::RemoveInstance()
{
    SingletonRegistry::Instance().Remove(g_pkHighlightInstance);
    g_pkHighlightInstance = nullptr;
}

HighlightVisualisation::~HighlightVisualisation()
{
    Release();
    m_spMaskTarget = nullptr;
    m_spWorkTarget = nullptr;
    // A highlight made outside the accessor must not take the accessor's instance with it.
    if (g_pkHighlightInstance == this)
    {
        RemoveInstance();
    }
}

GameObjectPtr HighlightVisualisation::FindSettingsRecord()
{
    return DataRef(u"focus", u".").GetObject();
}

bool HighlightVisualisation::LoadSettings()
{
    const GameObjectPtr record = FindSettingsRecord();
    if (!record || !ReadFocusColours(*record, m_kColours))
    {
        return false;
    }
    ReadHighlightSetting(*record, "fullsizebuffer", m_kOutline.fullSizeBuffer);
    ReadHighlightSetting(*record, "bluroutline", m_kOutline.blur);
    ReadHighlightSetting(*record, "outlinesize", m_kOutline.size);
    if (ReadHighlightSetting(*record, "outlinekernel", m_kOutline.kernel))
    {
        // Only a kernel read from the record is clamped: 1 becomes 3 and 20 becomes 13, while the
        // default of 3 is already in range.
        m_kOutline.kernel = std::clamp(m_kOutline.kernel, kMinOutlineKernel, kMaxOutlineKernel);
    }
    return true;
}

std::pair<uint32_t, uint32_t> HighlightVisualisation::TargetSize(uint32_t width, uint32_t height,
                                                                 bool fullSize)
{
    if (!fullSize)
    {
        width /= 2;
        height /= 2;
    }
    // Each side is rounded up on its own, after the halving. A 1920 by 1080 back buffer gives 2048
    // by 2048 at full size; halved to 960 by 540 it gives 1024 by 1024. The floor of 1 keeps a
    // side that was halved to 0 from reaching the rounding.
    return {std::bit_ceil(std::max(width, 1u)), std::bit_ceil(std::max(height, 1u))};
}

bool HighlightVisualisation::Initialize()
{
    if (!LoadSettings())
    {
        return false;
    }
    m_pkRenderer = GetCurrentDX9Renderer();
    if (!m_pkRenderer)
    {
        return false;
    }
    const uint32_t backWidth = m_pkRenderer->GetBackBufferWidth();
    const uint32_t backHeight = m_pkRenderer->GetBackBufferHeight();
    const auto [width, height] = TargetSize(backWidth, backHeight, m_kOutline.fullSizeBuffer);
    for (NiRenderedTexturePtr* target : {&m_spMaskTarget, &m_spWorkTarget})
    {
        // Targets that already exist are kept with their size, so a changed back buffer or buffer
        // setting takes effect only when Release has run before.
        if (!*target)
        {
            *target = NiRenderedTexture::Create(width, height, m_pkRenderer);
        }
    }
    if (!m_spScreenCamera)
    {
        m_spScreenCamera = new NiScreenSpaceCamera;
    }
    m_spScreenCamera->SetRenderer(m_pkRenderer);
    // The quad takes the size of the back buffer, not the rounded size of the targets, because it
    // is drawn over the whole screen.
    m_spScreenQuad = CreateScreenQuad(backWidth, backHeight);
    m_spScreenQuad->SetShader(SHADERSYSTEM().GetShader(SHADER_HIGHLIGHT_POSTFX));
    NiShaderCreator::SetGlobalConstant("HighLightColor0", sizeof(NiColor), &m_kColours.selection);
    NiShaderCreator::SetGlobalConstant("HighLightColor1", sizeof(NiColor), &m_kColours.highlight);

    m_pkBlurH = std::make_unique<GaussianFilterEffect>(SHADER_BLURX);
    m_pkBlurV = std::make_unique<GaussianFilterEffect>(SHADER_BLURY);
    m_pkEdgeH = std::make_unique<EdgeFilterEffect>(SHADER_BLURX);
    m_pkEdgeV = std::make_unique<EdgeFilterEffect>(SHADER_BLURYADD);
    for (GaussianFilterEffect* blur : {m_pkBlurH.get(), m_pkBlurV.get()})
    {
        blur->Initialize();
        SetKernelSize(*blur, kBlurTaps);
    }
    for (EdgeFilterEffect* edge : {m_pkEdgeH.get(), m_pkEdgeV.get()})
    {
        edge->Initialize();
        SetKernelSize(*edge, m_kOutline.kernel);
        // The outline size works as an offset scale with a lower limit of 1: a setting of 0.5
        // still gives 1, and 2.5 stays 2.5.
        edge->SetOffsetScale(std::max(m_kOutline.size, 1.0f));
    }
    // Both edge passes write to the same work target. Clearing it before the second one would wipe
    // out the edges found by the first.
    m_pkEdgeV->SetClear(false);
    return true;
}

void HighlightVisualisation::Release()
{
    for (FilterEffect* filter : std::initializer_list<FilterEffect*>{
             m_pkBlurH.get(), m_pkBlurV.get(), m_pkEdgeH.get(), m_pkEdgeV.get()})
    {
        if (filter)
        {
            filter->Release();
        }
    }
    m_pkBlurH.reset();
    m_pkBlurV.reset();
    m_pkEdgeH.reset();
    m_pkEdgeV.reset();
    m_spScreenQuad = nullptr;
    if (m_spScreenCamera)
    {
        m_spScreenCamera->SetRenderer(nullptr);
    }
    m_spScreenCamera = nullptr;
    m_spMaskTarget = nullptr;
    m_spWorkTarget = nullptr;
}

bool HighlightVisualisation::IsNeeded() const
{
    if (!m_bEnabled)
    {
        return false;
    }
    const CFocusSystemImpl* focus = m_pkFocus;
    // A hovered object is enough by itself, whereas focused objects count only while their
    // highlight flag is set. Id 0 stands for no object.
    return focus && (focus->GetHoveredId() != 0 ||
                     (!focus->GetFocusList().empty() && focus->IsHighlightFocused()));
}

bool HighlightVisualisation::DrawOutlined(uint32_t id, const NiColor& maskColour, NiCamera& camera)
{
    NiShaderCreator::SetGlobalConstant("SelectionColor", sizeof(NiColor), &maskColour);
    return HighlightedObject::Draw(id, camera, true);
}

bool HighlightVisualisation::DrawMaskObjects(NiCamera& camera)
{
    bool drawn = false;
    if (!m_pkFocus)
    {
        return false;
    }
    const uint32_t hovered = m_pkFocus->GetHoveredId();
    if (m_pkFocus->IsHighlightFocused())
    {
        for (const uint32_t id : m_pkFocus->GetFocusList())
        {
            // An object that is both focused and hovered is left to the hovered pass below. With 4
            // and 7 focused and 7 hovered, 4 is drawn red and 7 only green.
            if (id != 0 && id != hovered)
            {
                // The draw call stands left of the "or" on purpose: the other way round, the first
                // object drawn would short-circuit the rest and they would be missing from the
                // mask.
                drawn = DrawOutlined(id, kFocusedMaskColour, camera) || drawn;
            }
        }
    }
    if (hovered != 0)
    {
        drawn = DrawOutlined(hovered, kHoveredMaskColour, camera) || drawn;
    }
    return drawn;
}

void HighlightVisualisation::RenderMask()
{
    // Reset before the early returns, so that a pass that cannot run leaves Composite nothing to
    // show from an earlier frame.
    m_bDrawn = false;
    if (!m_pkRenderer || !m_spMaskTarget)
    {
        return;
    }
    NiCamera* camera = CurrentCamera();
    if (!camera || !GAMEOBJECTMANAGER().FindObject(MasterCameraId()) ||
        m_pkRenderer->IsDeviceLost())
    {
        return;
    }
    NiDX9Renderer& renderer = *m_pkRenderer;
    if (!renderer.SetRenderTargetTexture(m_spMaskTarget))
    {
        return;
    }
    // Black is the empty mask, since the mask colours use only the red and green channels.
    renderer.SetBackgroundColor(NiColor(0.0f, 0.0f, 0.0f));
    renderer.ClearBuffer(nullptr, NiRenderer::CLEAR_BACKBUFFER | NiRenderer::CLEAR_ZBUFFER);
    renderer.BeginFrame();
    SetCameraDataFrom(renderer, *camera);
    bool solid = true;
    // The flag is on only around the mask objects and is switched off again before the frame ends,
    // so later draws do not see it. The size of 1 is the one byte of the bool.
    NiShaderCreator::SetGlobalConstant("ColorSolid", 1, &solid);
    m_bDrawn = DrawMaskObjects(*camera);
    solid = false;
    NiShaderCreator::SetGlobalConstant("ColorSolid", 1, &solid);
    renderer.EndFrame();
    renderer.SetRenderTargetTexture(nullptr);

    // Both edge passes read the untouched mask and collect in the work target. The blur then goes
    // from work to mask and back to work, overwriting the mask, which is no longer needed by then.
    // An even number of blur passes is what leaves the result in the work target that Composite
    // reads.
    RunFilter(*m_pkEdgeH, m_spMaskTarget, m_spWorkTarget, *camera);
    RunFilter(*m_pkEdgeV, m_spMaskTarget, m_spWorkTarget, *camera);
    if (m_kOutline.blur)
    {
        RunFilter(*m_pkBlurH, m_spWorkTarget, m_spMaskTarget, *camera);
        RunFilter(*m_pkBlurV, m_spMaskTarget, m_spWorkTarget, *camera);
    }
}

void HighlightVisualisation::RunFilter(FilterEffect& filter, NiRenderedTexture* input,
                                       NiRenderedTexture* target, const NiCamera& camera)
{
    filter.SetTarget(target);
    filter.SetInputTexture(input, false, 0, 0);
    CopyCameraData(&camera, filter);
    ExecuteScreenEffect(filter);
}

void HighlightVisualisation::Composite()
{
    if (!m_bDrawn || !m_spScreenCamera || !m_spScreenQuad || !m_pkRenderer)
    {
        return;
    }
    NiNode* root = m_spScreenCamera->GetScreenScene();
    // The quad hangs in the screen scene only for this one draw and is detached again at the end.
    root->AttachChild(m_spScreenQuad);
    auto* texturing =
        static_cast<NiTexturingProperty*>(m_spScreenQuad->GetProperty(NiProperty::TEXTURING));
    texturing->SetMap(NiTexturingProperty::BASE_INDEX,
                      std::make_unique<NiTexturingProperty::Map>(m_spWorkTarget, 0));
    // The update and the refresh follow the attaching and the new map, so that the overlay is
    // drawn with the quad's current place and texture.
    root->Update(0.0f);
    root->RefreshPropertyStates();
    m_spScreenCamera->MatchRendererSize();
    m_spScreenCamera->Update(0.0f);
    SetCameraDataFrom(*m_pkRenderer, *m_spScreenCamera);
    m_pkRenderer->BeginFrame();
    m_spScreenCamera->DrawOverlay();
    m_pkRenderer->EndFrame();
    root->DetachChild(m_spScreenQuad);
}
