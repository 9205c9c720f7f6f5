/*
 * Starts, stops and reconfigures the scene's graphics: Initialize runs a fixed table of steps,
 * Shutdown takes the result apart, and the setters change single features while running.
 * GraphicSettings holds the state they share, with one word of capabilities for what may be used
 * and one of options for what is switched on; most setters check the first before changing the
 * second. Services come from m_kSlots, where a null slot means the service is absent and its work
 * is skipped, so the slots must be set before Initialize. m_bInitialized is set in the last
 * start-up step and decides whether Shutdown has anything to do.
 */
#include "graphics/system/GraphicSystemImpl.h"

#include "ai/AITime.h"
#include "app/events/EventCallback.h"
#include "app/events/EventSystem.h"
#include "core/ErrorImpl.h"
#include "core/ServiceNotice.h"
#include "core/Singleton.h"
#include "engine/main/properties/NiVertexColorProperty.h"
#include "engine/main/properties/NiWireframeProperty.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/scene/picking/NiRayPicker.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "graphicobjects/ColorPicker.h"
#include "graphicobjects/data/ShaderVariantTable.h"
#include "graphicobjects/data/TextureUtilities.h"
#include "graphicobjects/indication/IndicationSystem.h"
#include "graphicobjects/sprites/BillboardSystem.h"
#include "graphicobjects/sprites/SpriteRepository.h"
#include "graphics/batch/BatchRendererLink.h"
#include "graphics/device/DeviceCaps.h"
#include "graphics/effects/PostProcessingLink.h"
#include "graphics/focus/FocusSystemLink.h"
#include "graphics/focus/HighlightLink.h"
#include "graphics/gui/GuiGraphicSystem.h"
#include "graphics/scene/CausticsLink.h"
#include "graphics/scene/DeepSeaEffectLink.h"
#include "graphics/scene/EnvironmentWaterLink.h"
#include "graphics/scene/ExteriorAreaLink.h"
#include "graphics/scene/GroundPicker.h"
#include "graphics/scene/GroundViewerLink.h"
#include "graphics/scene/LensFlareLink.h"
#include "graphics/scene/PlantSystemLink.h"
#include "graphics/scene/WeatherLink.h"
#include "graphics/screenshot/ScreenshotWriterLink.h"
#include "graphics/shaders/CShaderSystem.h"
#include "graphics/shadow/DepthMapLink.h"
#include "graphics/shadow/ShadowMappingLink.h"
#include "graphics/system/GraphicSettings.h"
#include "graphics/system/ObjectPicker.h"
#include "graphics/system/SceneVisibility.h"
#include "graphics/system/SplitAlphaAccumulator.h"
#include "graphics/system/passes/ScenePassList.h"
#include "graphics/water/MirrorWaterLink.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/world/LightSystemLink.h"

#include <algorithm>

namespace {

constexpr std::u16string_view kGraphicSystemSource = u"Source\\GraphicSystem";
// The name and the event kind together identify the callback, so AddCallback and both
// RemoveCallback calls must use the same pair.
constexpr std::string_view kAnimationTimerName = "GraphicSystemImpl::UpdateAnimationStateMachine";
constexpr int32_t kTimerEvent = 2;
constexpr uint16_t kAnimationTimerInterval = 15;

// Fatal start-up failures go to the error log, optional ones to the console.
bool GraphicStartupFailed(uint32_t line, const char16_t* message)
{
    ERRORLOG().At(kGraphicSystemSource, line).Error(message);
    return false;
}

void GraphicStartupNote(uint32_t line, const char16_t* message)
{
    ERRORLOG().At(kGraphicSystemSource, line).Console(message);
}

// Clears feature bits in both the capability and the option word.
void ClearGraphicFeatures(uint32_t bits)
{
    GraphicSettings& settings = GRAPHICSETTINGS();
    settings.capabilities &= ~bits;
    settings.options &= ~bits;
}

bool GraphicOptionOn(uint32_t bits)
{
    return GRAPHICSETTINGS().HasOptions(bits);
}

// True when all the given bits are present, not just some: with capabilities 0b010 and bits 0b110
// the masked value is 0b010, which differs from 0b110, so the answer is false.
bool GraphicCapabilityOn(uint32_t bits)
{
    return (GRAPHICSETTINGS().capabilities & bits) == bits;
}

// Changes the option word alone and leaves the other bits as they are: with options 0b0101 and bit
// 0b0100, off gives 0b0001 and on gives 0b0101 again.
void SetGraphicOption(uint32_t bit, bool on)
{
    uint32_t& options = GRAPHICSETTINGS().options;
    options = on ? options | bit : options & ~bit;
}

// The cursor system shows its busy cursor (5) while a pass is rebuilt and
// returns to the standard cursor (2) afterwards.
class GraphicBusyCursor
{
public:
    GraphicBusyCursor() { SetCursor(5); }
    ~GraphicBusyCursor() { SetCursor(2); }
    GraphicBusyCursor(const GraphicBusyCursor&) = delete;
    GraphicBusyCursor& operator=(const GraphicBusyCursor&) = delete;

private:
    static void SetCursor(int kind)
    {
        if (CursorLink* cursor = FRAMESERVICES().cursor)
        {
            cursor->SetCursor(kind, false);
        }
    }
};

} // namespace

// The picker receives a reference to a system that is still being built: members declared after
// it, such as the visibility and the scene passes, do not exist yet, so its constructor must not
// reach into them.
GraphicSystemImpl::GraphicSystemImpl()
    : m_pkRegistry(std::make_unique<GraphicRegistry>()),
      m_pkPicker(std::make_unique<ObjectPicker>(*this)),
      m_pkVisibility(std::make_unique<SceneVisibility>()),
      m_pkScenePasses(std::make_unique<ScenePassList>())
{
}

// Covers three states: running, already shut down, and a start that ended halfway. In the last two
// Shutdown returns at once because m_bInitialized is false, so the steps after it undo what may
// still be left. It is defined here because the unique_ptr members need their complete types to be
// destroyed.
GraphicSystemImpl::~GraphicSystemImpl()
{
    Shutdown();
    // Graphics registered without a start-up live in the pools' storage,
    // which destroys nothing by itself.
    ReleaseAllGraphics();
    // A start-up that failed late leaves its timer callback registered; an
    // event system already destroyed at exit holds none.
    if (Singleton<EventSystem>::Exists())
    {
        EVENTSYSTEM().RemoveCallback(kTimerEvent, kAnimationTimerName);
    }
    // Uninstalls the core just when it is still this system, so that a core installed by someone
    // else in the meantime stays in place.
    if (m_bCoreInstalled && GRAPHICSCORE() == this)
    {
        InstallGraphicsCore(nullptr);
    }
    StopListeningToSubordination();
}

// Game time is the tick count times the length of a tick: 400 ticks at an interval of 0.25 give
// 100. It follows the count of the AI time, not the wall clock.
float GraphicSystemImpl::GameTimeSeconds() const
{
    return static_cast<float>(AITIME().GetCount()) * EVENTSYSTEM().GetTimerInterval();
}

bool GraphicSystemImpl::Initialize()
{
    // The start-up order. A step that fails has logged why and ends the start; the optional
    // services' failures only note it and the start goes on.
    using Step = bool (GraphicSystemImpl::*)();
    // The order carries dependencies: TakeDevice comes before the steps that use the renderer,
    // StartShaders before CreateSceneRoot builds the variant table, and CreateSceneRoot last
    // because it marks the system as initialized. Put a new step after everything it uses.
    static constexpr Step kSteps[] = {
        &GraphicSystemImpl::RefuseSecondStart,   &GraphicSystemImpl::TakeDevice,
        &GraphicSystemImpl::CreateSceneHelpers,  &GraphicSystemImpl::StartShaders,
        &GraphicSystemImpl::StartFocus,          &GraphicSystemImpl::StartIndications,
        &GraphicSystemImpl::StartPlants,         &GraphicSystemImpl::StartLensFlare,
        &GraphicSystemImpl::StartExterior,       &GraphicSystemImpl::StartDeepSea,
        &GraphicSystemImpl::StartPostProcessing, &GraphicSystemImpl::StartBillboards,
        &GraphicSystemImpl::StartWater,          &GraphicSystemImpl::StartAnimationTimer,
        &GraphicSystemImpl::StartShadowMapping,  &GraphicSystemImpl::StartDepthMap,
        &GraphicSystemImpl::CreateSceneRoot,
    };
    // all_of stops at the first step that returns false, so later steps do not run. Nothing is
    // rolled back here, and m_bInitialized stays false.
    return std::all_of(std::begin(kSteps), std::end(kSteps),
                       [this](Step step) { return (this->*step)(); });
}

bool GraphicSystemImpl::RefuseSecondStart()
{
    return !m_bInitialized ||
           GraphicStartupFailed(__LINE__, u"GRAPHICSYSTEM: Already initialized!");
}

// The steps after this one rely on the renderer it has found. The device capabilities are read
// once here and again in OnDeviceReset after a reset.
bool GraphicSystemImpl::TakeDevice()
{
    NiDX9Renderer* renderer = GetCurrentDX9Renderer();
    if (!renderer)
    {
        return GraphicStartupFailed(__LINE__, u"GRAPHICSYSTEM: GetRenderer() failed!");
    }
    m_pkDevice = renderer->GetD3DDevice();
    if (!m_pkDevice)
    {
        return GraphicStartupFailed(__LINE__, u"GRAPHICSYSTEM: GetD3DDevice9() failed!");
    }
    if (!DEVICECAPS().ReadDeviceCaps())
    {
        return GraphicStartupFailed(__LINE__, u"GRAPHICSYSTEM: CDXUtils::Initialize failed!");
    }
    return true;
}

bool GraphicSystemImpl::CreateSceneHelpers()
{
    m_spAlphaAccumulator = new SplitAlphaAccumulator;
    if (!InitializePicker())
    {
        return GraphicStartupFailed(__LINE__, u"GRAPHICSYSTEM: InitializePicker() failed!");
    }
    m_spScreenOverlay = new NiNode;
    m_spWireframe = new NiWireframeProperty;
    // Starts switched off to agree with the graphics, which are told about wireframe through
    // SetWireframe and there just on a change.
    m_spWireframe->SetWireframe(false);
    return true;
}

bool GraphicSystemImpl::StartShaders()
{
    return SHADERSYSTEM().Initialize(GRAPHICSETTINGS().shaderFolders) ||
           GraphicStartupFailed(__LINE__, u"GRAPHICSYSTEM: SHADERSYSTEM.Initialize() failed!");
}

// Both services are optional, but one that is installed and fails to initialize ends the start.
bool GraphicSystemImpl::StartFocus()
{
    if (m_kSlots.focus && !m_kSlots.focus->Initialize())
    {
        return GraphicStartupFailed(__LINE__, u"GRAPHICSYSTEM: FOCUSSYSTEM().Initialize() failed!");
    }
    if (m_kSlots.highlight)
    {
        if (!m_kSlots.highlight->Initialize())
        {
            return GraphicStartupFailed(
                __LINE__, u"GRAPHICSYSTEM: HIGHLIGHTVISUALISATION().Initialize() failed!");
        }
        // Highlight type 1 is the one this service draws; with another type it is initialized but
        // stays disabled.
        m_kSlots.highlight->SetEnabled(m_iHighlightType == 1);
    }
    return true;
}

bool GraphicSystemImpl::StartIndications()
{
    m_pkIndications = std::make_unique<IndicationSystem>();
    m_pkIndications->Load(u"indication", u"indicationobject");
    // The hook may have been set before the indication system existed, so the stored one is handed
    // over here.
    m_pkIndications->objectCreatedCallback = m_pfnActivationHook;
    // The visible set asks the installed core whether an object is drawn.
    InstallGraphicsCore(this);
    // Remembered apart from m_bInitialized, because a later step may still fail and the destructor
    // must then take the core out again.
    m_bCoreInstalled = true;
    SetupLevelGraphics();
    return true;
}

bool GraphicSystemImpl::StartPlants()
{
    PlantSystemLink* plants = m_kSlots.plants;
    if (!plants)
    {
        return true;
    }
    plants->SetShadingFactor(0.5f);
    // These two bits are handed over before Initialize, while kFeaturePlantsA follows once it has
    // succeeded. Keep the bits on their side of the call.
    for (const uint32_t bit : {kFeaturePlantsB, kFeatureAlphaBlendGrass})
    {
        plants->SetOptionBits(bit, GraphicOptionOn(bit));
    }
    // A plant system that is already initialized counts as a failure, just like one that cannot
    // start. Shutdown shuts it down, which lets a later start pass through here again.
    if (plants->IsInitialized() || !plants->Initialize())
    {
        return GraphicStartupFailed(__LINE__, u"GRAPHICSYSTEM: PLANTSYSTEM().Initialize() failed!");
    }
    plants->SetOptionBits(kFeaturePlantsA, GraphicOptionOn(kFeaturePlantsA));
    return true;
}

bool GraphicSystemImpl::StartLensFlare()
{
    LensFlareLink* flare = m_kSlots.lensFlare;
    if (!flare)
    {
        return true;
    }
    if (!flare->Initialize())
    {
        return GraphicStartupFailed(__LINE__, u"GRAPHICSYSTEM: LENSFLARE.Initialize() failed!");
    }
    // The elements hang in the GUI graphic system's scene from here on. Shutdown detaches the same
    // elements before it shuts the lens flare down.
    for (uint32_t i = 0; i < LensFlareLink::ElementCount; ++i)
    {
        GUIGRAPHICSYSTEM().AttachNode(flare->GetElement(i));
    }
    return true;
}

bool GraphicSystemImpl::StartExterior()
{
    if (!m_kSlots.exterior)
    {
        return true;
    }
    // The capability decides the colour, not the option, so switching post-processing on or off
    // later does not change which of the two was chosen.
    const NiColorA colour = GraphicCapabilityOn(kFeaturePostProcessing)
                                ? NiColorA(0.3f, 0.5f, 0.8f, 1.0f)
                                : NiColorA(0.79f, 0.82f, 0.94f, 1.0f);
    return m_kSlots.exterior->Initialize(colour) ||
           GraphicStartupFailed(__LINE__, u"GRAPHICSYSTEM: EXTERIORAREA().Initialize() failed!");
}

// Optional effects: a failure is noted and the step still succeeds. The lists are emptied first,
// so nothing from an earlier run is carried into this one.
bool GraphicSystemImpl::StartDeepSea()
{
    if (DeepSeaEffectLink* bubbles = m_kSlots.deepSeaBubbles)
    {
        bubbles->ClearList();
        bubbles->ResetTimer();
        if (!bubbles->Initialize())
        {
            GraphicStartupNote(__LINE__, u"GRAPHICSYSTEM: DEEP_SEA_BUBBLES().Initialize() failed!");
        }
    }
    if (DeepSeaEffectLink* volumes = m_kSlots.deepSeaVolumes)
    {
        volumes->ClearList();
        if (!volumes->Initialize())
        {
            GraphicStartupNote(__LINE__, u"GRAPHICSYSTEM: DEEP_SEA_VOLUMES().Initialize() failed!");
        }
    }
    return true;
}

bool GraphicSystemImpl::StartPostProcessing()
{
    if (GraphicOptionOn(kFeaturePostProcessing) && m_kSlots.post)
    {
        m_kSlots.post->Create();
        // m_iPostProcessQuality is -1 at this point, after construction as after Shutdown, so the
        // call is not taken for a repeat and really sets level 2.
        SetPostProcessQuality(true);
    }
    const GraphicSettings& settings = GRAPHICSETTINGS();
    // Settings 0 and 1 both become mode 1, and everything above becomes mode 2.
    ApplyTextureFiltering(settings.textureFilter <= 1 ? 1 : 2, settings.anisotropy);
    return true;
}

bool GraphicSystemImpl::StartBillboards()
{
    if (GraphicOptionOn(kFeatureBillboardTextures))
    {
        m_kIconSizing.Read();
        BuildSpriteAtlas();
    }
    return true;
}

bool GraphicSystemImpl::StartWater()
{
    // The water logs its own failure.
    if (GraphicCapabilityOn(kFeatureEnvironmentWater) && m_kSlots.water &&
        !m_kSlots.water->Initialize())
    {
        return false;
    }
    IfInstalled(m_kSlots.screenshots, [](auto& screenshots) { screenshots.Create(); });
    return true;
}

bool GraphicSystemImpl::StartAnimationTimer()
{
    // The callback holds a plain pointer to this system, so it must be removed before the system
    // goes. Shutdown does so after a full start, the destructor after one that failed in a later
    // step.
    EVENTSYSTEM().AddCallback(kAnimationTimerName,
                              std::make_unique<MethodEventCallback<GraphicSystemImpl>>(
                                  this, &GraphicSystemImpl::UpdateAnimationStateMachine),
                              kTimerEvent, 0, 0, kAnimationTimerInterval, 0);
    return true;
}

bool GraphicSystemImpl::StartShadowMapping()
{
    ShadowMappingLink* shadow = m_kSlots.shadow;
    if (!shadow)
    {
        return true;
    }
    // Must come before the option test below: clearing the features here also clears their
    // options, so unsupported hardware takes the quiet return there instead of failing in
    // Initialize.
    if (GraphicCapabilityOn(kFeatureShadow) && !shadow->IsSupported())
    {
        GraphicStartupNote(__LINE__, u"ShadowMapping not supported!");
        ClearGraphicFeatures(kFeatureShadow | kFeatureVolumeLight);
    }
    if (!GraphicOptionOn(kFeatureShadow) &&
        !GraphicOptionOn(kFeatureVolumeLight | kFeaturePostProcessing))
    {
        return true;
    }
    GraphicStartupNote(__LINE__, u"Init ShadowMapping");
    if (!shadow->Initialize(GRAPHICSETTINGS().shadowTextureSize,
                            GraphicOptionOn(kFeatureHighQualityShadow)))
    {
        return GraphicStartupFailed(__LINE__, u"SHADOWMAPPING().Initialize() failed!");
    }
    GraphicStartupNote(__LINE__, u"SHADOWMAPPING initialized");
    return true;
}

// Either depth of field or volume light is enough to need the depth map, and both depend on
// post-processing being on. A failure gives up these two effects but not the start.
bool GraphicSystemImpl::StartDepthMap()
{
    if (!m_kSlots.depth || !GraphicOptionOn(kFeaturePostProcessing) ||
        (GRAPHICSETTINGS().options & (kFeatureDepthOfField | kFeatureVolumeLight)) == 0)
    {
        return true;
    }
    GraphicStartupNote(__LINE__, u"Init DepthMap");
    // Used without a null check because TakeDevice has already ended the start if there was no
    // renderer.
    NiDX9Renderer* renderer = GetCurrentDX9Renderer();
    if (m_kSlots.depth->Initialize(renderer->GetBackBufferWidth(), renderer->GetBackBufferHeight()))
    {
        // Created but idle; SetPostProcessEffect puts it to use when one of its effects is wanted
        // and the exterior is not suppressed.
        m_kSlots.depth->SetInUse(false);
        GraphicStartupNote(__LINE__, u"DepthMap initialized");
    }
    else
    {
        GraphicStartupNote(__LINE__, u"DepthMap().Initialize() failed!");
        ClearGraphicFeatures(kFeatureDepthOfField | kFeatureVolumeLight);
    }
    return true;
}

bool GraphicSystemImpl::CreateSceneRoot()
{
    m_spSceneRoot = new NiNode;
    NiVertexColorProperty* vertexColours = new NiVertexColorProperty;
    // With these two modes vertex colours act as emissive light and are the lighting used.
    // Attached to the root, the property applies to everything below that has no vertex colour
    // property of its own.
    vertexColours->SetSourceMode(NiVertexColorProperty::SOURCE_EMISSIVE);
    vertexColours->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
    m_spSceneRoot->AttachProperty(vertexColours);

    // From here on Shutdown does its full work and a second Initialize is refused.
    m_bInitialized = true;
    ResetDrawList();
    BuildShaderVariantTable(*this);
    return true;
}

void GraphicSystemImpl::Shutdown()
{
    if (!m_bInitialized)
    {
        return;
    }
    // What was still to be added is dropped, what was to be removed goes.
    m_pkRegistry->TakeAdditions();
    ProcessPendingObjects();
    m_pkRegistry->ClearAnimated();
    EVENTSYSTEM().RemoveCallback(kTimerEvent, kAnimationTimerName);

    // The ids are copied out first, so that the loop calling RemoveObject does not walk the
    // registry's map while it may be changed.
    std::vector<uint32_t> ids;
    ids.reserve(m_pkRegistry->Entries().size());
    for (const auto& [id, entry] : m_pkRegistry->Entries())
    {
        ids.push_back(id);
    }
    for (uint32_t id : ids)
    {
        RemoveObject(id);
    }
    // RemoveObject may merely queue an id. The queue is emptied here and the graphics are released
    // directly, so no id is left waiting for the next start.
    m_pkRegistry->TakeRemovals();
    ReleaseAllGraphics();
    IfInstalled(m_kSlots.batching, [](auto& batching) { batching.Clear(); });

    m_pkIndications.reset();
    IfInstalled(m_kSlots.screenshots, [](auto& screenshots) { screenshots.Destroy(); });
    m_pkIconSprites.reset();
    m_pkSpriteAtlas.reset();
    // Must run while m_spScreenOverlay is still set: ToggleScreenOverlay does nothing without the
    // node, which would then stay attached to the GUI graphic system.
    if (m_bScreenOverlayShown)
    {
        ToggleScreenOverlay();
    }
    m_spScreenOverlay = nullptr;
    IfInstalled(m_kSlots.water, [](auto& water) { water.Destroy(); });
    m_pkPicker->Release();
    m_spSceneRoot = nullptr;
    IfInstalled(m_kSlots.post, [](auto& post) { post.Destroy(); });
    // The next start-up's object is new and takes the quality again.
    m_iPostProcessQuality = -1;
    if (LensFlareLink* flare = m_kSlots.lensFlare)
    {
        for (uint32_t i = 0; i < LensFlareLink::ElementCount; ++i)
        {
            GUIGRAPHICSYSTEM().DetachNode(flare->GetElement(i));
        }
    }
    GROUNDPICKER().Release();
    IfInstalled(m_kSlots.caustics, [](auto& caustics) { caustics.ReleaseTextures(); });
    IfInstalled(m_kSlots.ground, [](auto& ground) { ground.ReleaseTiles(); });
    IfInstalled(m_kSlots.plants, [](auto& plants) { plants.Shutdown(); });
    IfInstalled(m_kSlots.lensFlare, [](auto& lensFlare) { lensFlare.Shutdown(); });
    for (DeepSeaEffectLink* effect : {m_kSlots.deepSeaBubbles, m_kSlots.deepSeaVolumes})
    {
        if (effect)
        {
            effect->ClearList();
        }
    }
    IfInstalled(m_kSlots.focus, [](auto& focus) { focus.Shutdown(); });
    SHADERSYSTEM().ReleaseShaders();
    IfInstalled(m_kSlots.exterior, [](auto& exterior) { exterior.Shutdown(); });
    IfInstalled(m_kSlots.highlight, [](auto& highlight) { highlight.Release(); });
    IfInstalled(m_kSlots.shadow, [](auto& shadow) { shadow.Release(); });
    IfInstalled(m_kSlots.depth, [](auto& depth) { depth.Reset(); });
    m_spWireframe = nullptr;
    m_spAlphaAccumulator = nullptr;
    m_uiTerrainObject = 0;
    m_bInitialized = false;
}

// Runs from the timer, apart from drawing. The time is read once, so all animated graphics advance
// to the same moment.
bool GraphicSystemImpl::UpdateAnimationStateMachine(const EventData& /*event*/)
{
    const float time = GameTimeSeconds();
    for (GraphicObject* graphic : m_pkRegistry->GetAnimated())
    {
        graphic->UpdateAnimation(time);
    }
    return false;
}

// Releases the shaders, loads them again and then has each holder fetch its own anew. The variant
// table is rebuilt before that, since it describes the new shaders. If loading fails, it returns
// before any holder is asked.
bool GraphicSystemImpl::ReloadShaders()
{
    CShaderSystem& shaders = SHADERSYSTEM();
    shaders.ReleaseShaders();
    if (!shaders.Initialize(GRAPHICSETTINGS().shaderFolders))
    {
        return GraphicStartupFailed(__LINE__, u"GRAPHICSYSTEM: SHADERSYSTEM.Initialize() failed!");
    }
    BuildShaderVariantTable(*this);
    bool result = true;
    for (auto& [id, entry] : m_pkRegistry->Entries())
    {
        // The call stands before && result on purpose: reversed, the first failure would stop the
        // remaining graphics from being restored. The same order is used for the services below
        // and in OnDeviceReset.
        result = entry.graphic->RestoreShaders() && result;
    }
    const auto reapply = [&result](auto* service) {
        if (service)
        {
            result = service->ReapplyShaders() && result;
        }
    };
    reapply(m_kSlots.exterior);
    reapply(m_kSlots.plants);
    reapply(m_kSlots.ground);
    reapply(m_kSlots.focus);
    reapply(m_kSlots.water);
    reapply(m_kSlots.post);
    if (m_pkIconSprites)
    {
        result = m_pkIconSprites->ReapplyShaders() && result;
    }
    reapply(m_kSlots.batching);
    return result;
}

// Called twice around a reset, with before true and then false. Each part is told even if an
// earlier one failed, and the result is true when all succeeded.
bool GraphicSystemImpl::OnDeviceReset(bool before)
{
    bool result = m_pkPicker->OnDeviceReset(before);
    if (m_kSlots.screenshots)
    {
        result = m_kSlots.screenshots->OnDeviceLost(before) && result;
    }
    if (m_kSlots.post)
    {
        result = m_kSlots.post->OnDeviceLost(before) && result;
    }
    // The capabilities are read again once the device is back, and before the shadow and depth
    // maps are told to come back.
    if (!before)
    {
        result = DEVICECAPS().ReadDeviceCaps() && result;
    }
    if (m_kSlots.shadow)
    {
        result = m_kSlots.shadow->OnDeviceLost(before) && result;
    }
    if (m_kSlots.depth)
    {
        result = m_kSlots.depth->OnDeviceLost(before) && result;
    }
    // The mirror has no part in the first call; its target is made anew after the reset, and just
    // while the mirror is active.
    if (!before && m_kSlots.mirror && m_kSlots.mirror->IsActive())
    {
        m_kSlots.mirror->RecreateTarget();
    }
    return result;
}

bool GraphicSystemImpl::GetWireframe() const
{
    return m_spWireframe && m_spWireframe->GetWireframe();
}

// Without the wireframe property, that is before start-up and after Shutdown, the request is
// dropped and not remembered.
void GraphicSystemImpl::SetWireframe(bool on)
{
    if (!m_spWireframe || GetWireframe() == on)
    {
        return;
    }
    m_spWireframe->SetWireframe(on);
    IfInstalled(m_kSlots.ground, [&](auto& ground) { ground.SetWireframe(on); });
    IfInstalled(m_kSlots.exterior, [&](auto& exterior) { exterior.SetWireframe(on); });
    for (auto& [id, entry] : m_pkRegistry->Entries())
    {
        entry.graphic->SetWireframe(on);
    }
}

// Clears the buffers at once, so that the new background is visible even though the scene may no
// longer be drawn: green while drawing is on, dark grey while it is off.
bool GraphicSystemImpl::ToggleSceneDrawing()
{
    m_bSceneDrawing = !m_bSceneDrawing;
    if (NiDX9Renderer* renderer = GetCurrentDX9Renderer())
    {
        renderer->SetBackgroundColor(m_bSceneDrawing ? NiColor(0.2f, 0.7f, 0.2f)
                                                     : NiColor(0.2f, 0.2f, 0.2f));
        renderer->ClearBuffer(nullptr, NiRenderer::CLEAR_ALL);
    }
    return false;
}

void GraphicSystemImpl::ToggleDebugView()
{
    m_bDebugView = !m_bDebugView;
    for (auto& [id, entry] : m_pkRegistry->Entries())
    {
        GraphicObject& graphic = *entry.graphic;
        const bool shown = graphic.GetBoundsBoxOverlay() != nullptr;
        // A graphic can already have the overlay the new state asks for, so bounds are made or
        // released just where they differ. Axes and path are simply set to the new state.
        if (shown != m_bDebugView)
        {
            if (m_bDebugView)
            {
                graphic.SetBoundsOverlay();
            }
            else
            {
                graphic.ReleaseBoundsOverlay();
            }
        }
        graphic.SetAxesOverlay(m_bDebugView);
        graphic.SetPathOverlay(m_bDebugView);
    }
}

uint32_t GraphicSystemImpl::CountShownPaths() const
{
    uint32_t shown = 0;
    for (const auto& [id, entry] : m_pkRegistry->Entries())
    {
        shown += entry.graphic->ShowsPath() ? 1 : 0;
    }
    return shown;
}

void GraphicSystemImpl::ToggleScreenOverlay()
{
    if (!m_spScreenOverlay)
    {
        return;
    }
    m_bScreenOverlayShown = !m_bScreenOverlayShown;
    if (m_bScreenOverlayShown)
    {
        GUIGRAPHICSYSTEM().AttachNode(m_spScreenOverlay);
    }
    else
    {
        GUIGRAPHICSYSTEM().DetachNode(m_spScreenOverlay);
    }
}

void GraphicSystemImpl::RefreshLightReceivers()
{
    LightSystemLink* lights = PARKSERVICES().lights;
    if (!lights)
    {
        return;
    }
    // All nodes are detached before the first is attached again, so the second loop starts from
    // lights that affect none of the registered graphics.
    for (auto& [id, entry] : m_pkRegistry->Entries())
    {
        if (auto* node = NiDynamicCast<NiNode>(entry.graphic->GetRoot()))
        {
            lights->DetachAffectedNode(node);
        }
    }
    for (auto& [id, entry] : m_pkRegistry->Entries())
    {
        NiAVObject* root = entry.graphic->GetRoot();
        if (auto* node = NiDynamicCast<NiNode>(root))
        {
            lights->AttachAffectedNode(node);
        }
        // Refreshed after attaching, because the effect lists are built from the lights that now
        // affect the root. Roots that are not nodes are refreshed too.
        if (root)
        {
            root->RefreshEffectLists();
        }
    }
}

void GraphicSystemImpl::ToggleShadows()
{
    GraphicBusyCursor busy;
    m_bShadows = !m_bShadows;
    // The wish in m_bShadows has flipped even when the hardware cannot follow; the options and
    // services then stay untouched.
    if (!GraphicCapabilityOn(kFeatureShadow))
    {
        return;
    }
    m_bShadowMapUsed = m_bShadows;
    SetGraphicOption(kFeatureShadow, m_bShadows);
    IfInstalled(m_kSlots.shadow, [&](auto& shadow) {
        // Volume light needs the shadow map as well, so switching shadows off keeps it active
        // while that option is on.
        shadow.SetActive(m_bShadows || GraphicOptionOn(kFeatureVolumeLight));
    });
    IfInstalled(m_kSlots.ground, [&](auto& ground) { ground.SetShadows(m_bShadows); });
}

void GraphicSystemImpl::ApplyShadowDetail()
{
    if (!m_bShadows)
    {
        return;
    }
    GraphicBusyCursor busy;
    GraphicSettings& settings = GRAPHICSETTINGS();
    ShadowMappingLink* shadow = m_kSlots.shadow;
    if (!GraphicCapabilityOn(kFeatureShadow))
    {
        m_bShadowMapUsed = false;
        if (shadow)
        {
            shadow->SetActive(GraphicOptionOn(kFeatureVolumeLight));
        }
        return;
    }
    if (GraphicCapabilityOn(kFeatureHighQualityShadow))
    {
        // High quality takes all three conditions: detail 3, advanced shaders and pixel shader 3.0
        // or above. Detail 2 switches the option off even on capable hardware.
        SetGraphicOption(kFeatureHighQualityShadow, settings.shadowDetail == 3 &&
                                                        settings.advancedShaders &&
                                                        settings.pixelShaderVersion >= 3.0f);
    }
    SetGraphicOption(kFeatureShadow, true);
    if (shadow)
    {
        // Start-up skips the shadow map when no option asked for it, so it may have to be created
        // on this first use.
        if (!shadow->IsCreated())
        {
            shadow->Initialize(2048, GraphicOptionOn(kFeatureHighQualityShadow));
        }
        shadow->SetActive(true);
    }
    m_bShadowMapUsed = true;
}

void GraphicSystemImpl::SetNormalMapping(bool on)
{
    if (!GraphicCapabilityOn(kFeatureNormalMapping) || GraphicOptionOn(kFeatureNormalMapping) == on)
    {
        return;
    }
    SetGraphicOption(kFeatureNormalMapping, on);
    IfInstalled(m_kSlots.ground, [&](auto& ground) { ground.SetNormalMapping(on); });
}

void GraphicSystemImpl::SetFur(bool on)
{
    if (GraphicCapabilityOn(kFeatureFur) && GraphicOptionOn(kFeatureFur) != on)
    {
        SetGraphicOption(kFeatureFur, on);
    }
}

void GraphicSystemImpl::SetPostProcessing(bool on)
{
    PostProcessingLink* post = m_kSlots.post;
    if (!post || !GraphicCapabilityOn(kFeaturePostProcessing) ||
        GraphicOptionOn(kFeaturePostProcessing) == on)
    {
        return;
    }
    // The option is set before the effect is started and taken back if Initialize fails, so it
    // ends up saying whether post-processing really runs.
    SetGraphicOption(kFeaturePostProcessing, on);
    if (!on)
    {
        // Switching off releases the resources but does not destroy the object, so switching on
        // again can skip Create if it still counts as created.
        post->ReleaseResources();
        return;
    }
    if (!post->IsCreated())
    {
        post->Create();
    }
    if (!post->Initialize())
    {
        post->Destroy();
        SetGraphicOption(kFeaturePostProcessing, false);
        return;
    }
    post->SetBloom(GraphicOptionOn(kFeatureBlooming));
    post->SetDepthOfField(GraphicOptionOn(kFeatureDepthOfField));
}

// Effect 0 is bloom, 1 depth of field and 2 light rays. The depth and shadow maps are then matched
// to the resulting options. Another number, or an effect without its capability, changes no option
// but still runs that matching.
void GraphicSystemImpl::SetPostProcessEffect(bool on, int32_t effect)
{
    PostProcessingLink* post = m_kSlots.post;
    if (!post || !post->IsCreated() || !GraphicOptionOn(kFeaturePostProcessing))
    {
        return;
    }
    static constexpr uint32_t kEffectBits[] = {kFeatureBlooming, kFeatureDepthOfField,
                                               kFeatureVolumeLight};
    if (effect >= 0 && effect <= 2 && GraphicCapabilityOn(kEffectBits[effect]))
    {
        SetGraphicOption(kEffectBits[effect], on);
        switch (effect)
        {
        case 0:
            post->SetBloom(on);
            break;
        case 1:
            post->SetDepthOfField(on);
            break;
        default:
            post->SetLightRays(on);
            break;
        }
    }
    GraphicSettings& settings = GRAPHICSETTINGS();
    DepthMapLink* depth = m_kSlots.depth;
    if ((settings.options & (kFeatureDepthOfField | kFeatureVolumeLight)) != 0)
    {
        NiRenderer* renderer = NiRenderer::GetCurrentRenderer();
        if (depth && !depth->IsCreated() &&
            (!renderer ||
             !depth->Initialize(renderer->GetBackBufferWidth(), renderer->GetBackBufferHeight())))
        {
            // Just the options are cleared, not the capabilities, so a later call may try to
            // create the depth map again. StartDepthMap clears both.
            settings.options &= ~(kFeatureDepthOfField | kFeatureVolumeLight);
        }
        if (depth && depth->IsCreated() && !depth->IsInUse() && !m_bExteriorSuppressed)
        {
            depth->SetInUse(true);
        }
    }
    else if (depth)
    {
        // Reached when neither depth of field nor volume light is left. Switching off one of them
        // while the other is on keeps the map.
        depth->Reset();
    }
    ShadowMappingLink* shadow = m_kSlots.shadow;
    // While shadows are on they own the shadow map, and volume light must not switch it. Without
    // shadows the map follows volume light alone.
    if (!shadow || GraphicOptionOn(kFeatureShadow))
    {
        return;
    }
    if (GraphicOptionOn(kFeatureVolumeLight))
    {
        if (!shadow->IsCreated())
        {
            shadow->Initialize(2048, GraphicOptionOn(kFeatureHighQualityShadow));
        }
        if (shadow->IsCreated())
        {
            shadow->SetActive(true);
        }
    }
    else
    {
        shadow->SetActive(false);
    }
}

// High is level 2 with size 512, low is level 0 with 128. The resources are released and built
// again so that they take the new size, and a repeat of the current level returns before that
// costly work.
void GraphicSystemImpl::SetPostProcessQuality(bool high)
{
    PostProcessingLink* post = m_kSlots.post;
    const int32_t quality = high ? 2 : 0;
    if (!post || !post->IsCreated() || m_iPostProcessQuality == quality)
    {
        return;
    }
    m_iPostProcessQuality = quality;
    post->SetQuality(quality, high ? 512 : 128);
    post->ReleaseResources();
    // Releasing switches every effect off; the options say which come back.
    if (post->Initialize())
    {
        post->SetBloom(GraphicOptionOn(kFeatureBlooming));
        post->SetDepthOfField(GraphicOptionOn(kFeatureDepthOfField));
    }
}

// The level is -1 until one has been set, and the test for above zero turns that into preset 0 as
// well.
int32_t GraphicSystemImpl::GetPostProcessPreset() const
{
    return GraphicOptionOn(kFeaturePostProcessing) && m_iPostProcessQuality > 0
               ? m_iPostProcessQuality
               : 0;
}

bool GraphicSystemImpl::AdjustDecay(bool up)
{
    // SetDecay clamps the sum, so the ends hold: 0.95 raised gives 1.05 and is stored as 1, and
    // 0.05 lowered gives -0.05 and is stored as 0.
    SetDecay(m_fDecayTestValue + (up ? 0.1f : -0.1f));
    return false;
}

void GraphicSystemImpl::SetDecay(float decay)
{
    m_fDecayTestValue = std::clamp(decay, 0.0f, 1.0f);
    for (auto& [id, entry] : m_pkRegistry->Entries())
    {
        // An entry may have a graphic but no game object, and an object may have no DECAY
        // variable. Both are passed over, and no variable is added.
        if (entry.object)
        {
            if (float* decay = entry.object->FindVariableQuiet<float>(DECAY))
            {
                *decay = m_fDecayTestValue;
            }
        }
    }
}

// Decides whether something will cover the whole picture. Wireframe leaves gaps and undrawn ground
// leaves a hole, so both need the clear whatever the exterior says. Otherwise it is needed unless
// an installed exterior covers the background.
bool GraphicSystemImpl::NeedsBackgroundClear() const
{
    if (GetWireframe() || !m_bGroundDrawing)
    {
        return true;
    }
    return !m_kSlots.exterior || !m_kSlots.exterior->CoversBackground();
}
