// The game's per-frame update and draw: the camera, the graphic system's
// frame preparation, the environment layers and the graphic objects; then
// the clear, the main scene, the GUI overlay, the GUI and the cursor, and the
// presentation, with the mirror and shadow passes before the main view and
// the depth pass before the main scene, and the post-processing and the
// selection outline after it.
#include "game/Game.h"

#include "ai/terrain/TerrainImpl.h"
#include "app/FrameServices.h"
#include "app/events/EventData.h"
#include "app/events/EventSystem.h"
#include "core/profile/Profiler.h"
#include "engine/main/math/NiColor.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "game/input/developer/FrameRateView.h"
#include "game/links/GameServices.h"
#include "game/screenshots/ScreenshotHandler.h"
#include "graphicobjects/data/InstalledGraphicData.h"
#include "graphics/GraphicsServices.h"
#include "graphics/effects/PostProcessingLink.h"
#include "graphics/focus/FocusSystemLink.h"
#include "graphics/focus/HighlightVisualisation.h"
#include "graphics/gui/GuiGraphicSystem.h"
#include "graphics/scene/PlantSystemLink.h"
#include "graphics/shadow/DepthMap.h"
#include "graphics/shadow/ShadowMapping.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "graphics/water/MirrorWater.h"
#include "park/ParkServices.h"
#include "park/ui/AudioSystemLink.h"
#include "park/ui/CameraSystemLink.h"
#include "park/ui/ParkCamera.h"

namespace {
// Clear masks of NiRenderer::ClearBuffer.
constexpr uint32_t kClearDepth = 4;
constexpr uint32_t kClearAll = 5;
// The built-in opaque white texture the water mirrors when there is no reflection.
constexpr uint32_t kPlainReflection = 2;

// The water the main scene draws: a plane ten times as wide as the terrain
// around its middle, at the mirror's water level, one texture tile per cell,
// mirroring the reflection pass's picture, or plain white without one.
GraphicSystemImpl::FrameData WaterPlane(const MirrorWater& mirror)
{
    const TerrainImpl& terrain = TERRAIN();
    GraphicSystemImpl::FrameData plane;
    const float size = terrain.GetWorldSize();
    plane.centreX = size * 0.5f;
    plane.centreY = size * 0.5f;
    plane.height = mirror.GetWaterHeight();
    plane.width = size * 10.0f;
    plane.depth = plane.width;
    plane.repeat = terrain.GetCellSize() > 0.0f ? plane.width / terrain.GetCellSize() : 1.0f;
    plane.reflectionTexture =
        mirror.IsActive() && mirror.GetTexture()
            ? static_cast<NiTexture*>(mirror.GetTexture())
            : DefaultGraphicTexture(kPlainReflection, u"Source\\GameFrame", __LINE__).Get();
    return plane;
}
} // namespace

void Game::Update()
{
    UpdateGraphic(EventData());
}

bool Game::UpdateGraphic(const EventData& /*event*/)
{
    GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
    if (!graphics || !graphics->IsInitialized())
    {
        return false;
    }
    CameraSystemLink* cameras = PARKSERVICES().cameras;
    if (!cameras)
    {
        return false;
    }
    cameras->Update();
    NiCamera* camera = cameras->GetCurrentCamera();
    if (!camera)
    {
        return false;
    }
    graphics->PrepareFrame();

    const float time = graphics->GetGameTime();
    const float depthBelowWater = TERRAIN().GetWaterLevel() - camera->GetWorldLocation().z;
    const GraphicServiceSlots& slots = graphics->GetServiceSlots();
    if (slots.focus)
    {
        slots.focus->Update(*camera, time);
    }
    if (slots.plants)
    {
        slots.plants->Update(*camera, time);
    }
    if (AudioSystemLink* audio = PARKSERVICES().audio)
    {
        audio->SetCameraDepthBelowWater(depthBelowWater);
    }
    graphics->SetUnderwaterDepth(depthBelowWater);
    // The reflection and the shadow map are drawn before the main view.
    if (MirrorWater& mirror = MIRRORWATER(); mirror.IsActive())
    {
        mirror.Render(depthBelowWater);
    }
    SHADOWMAPPING().Render();
    graphics->SetRenderMode(GraphicSystemImpl::RenderMain);
    graphics->Update(camera, time, nullptr);
    return false;
}

void Game::DrawScreenPasses(NiDX9Renderer& renderer, NiCamera& camera)
{
    // Only a chain that exists draws: otherwise the frame is not interrupted for it.
    PostProcessingLink* post = InstalledGraphicSlots().post;
    if (post && !post->IsCreated())
    {
        post = nullptr;
    }
    HighlightVisualisation& outline = HIGHLIGHTVISUALISATION();
    const bool outlined = outline.IsNeeded() && !SCREENSHOTHANDLER().IsPending();
    if (!post && !outlined)
    {
        return;
    }
    // The passes draw into targets of their own, outside the main frame.
    renderer.EndFrame();
    if (post)
    {
        post->Render(camera);
    }
    if (outlined)
    {
        outline.RenderMask();
        outline.Composite();
    }
    renderer.BeginFrame();
    renderer.SetCameraData(camera.GetWorldLocation(), camera.GetWorldDirection(),
                           camera.GetWorldUpVector(), camera.GetWorldRightVector(),
                           camera.GetViewFrustum(), camera.GetViewPort());
}

void Game::Draw()
{
    GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
    NiDX9Renderer* renderer = GetRenderer();
    if (!renderer)
    {
        return;
    }
    const bool running = graphics && graphics->IsInitialized();
    NiCamera* camera = running ? CurrentCamera() : nullptr;
    uint32_t clearMask = kClearAll;
    if (camera && !graphics->NeedsBackgroundClear())
    {
        const NiFloatRect& port = camera->GetViewPort();
        clearMask = port.m_fTop - port.m_fBottom < 1.0f ? kClearAll : kClearDepth;
    }
    const float grey = graphics && graphics->GetWireframe() ? 0.2f : 0.0f;
    renderer->SetBackgroundColor(NiColor(grey, grey, grey));
    if (!renderer->BeginFrame())
    {
        return;
    }
    renderer->ClearBuffer(nullptr, clearMask);
    if (camera)
    {
        GraphicSystemImpl::FrameData water = WaterPlane(MIRRORWATER());
        // The depth pass draws into its own target between frames.
        if (DepthMap& depth = DEPTHMAP(); depth.IsInUse())
        {
            renderer->EndFrame();
            depth.Render(camera, &water);
            renderer->BeginFrame();
        }
        graphics->Render(nullptr, camera, &water);
        DrawScreenPasses(*renderer, *camera);
    }
    // The picture holds the scene only; a level shot's frame ends with it.
    if (SCREENSHOTHANDLER().CaptureFrame(renderer->GetD3DDevice()))
    {
        renderer->EndFrame();
        Profiler::FrameTick();
        return;
    }
    const GameServices& services = GAMESERVICES();
    if (camera && services.placePieMenu)
    {
        services.placePieMenu(*camera);
    }
    // The frame-rate digits are brought up to date before the overlay shows them.
    FRAMERATEVIEW().CountFrame(ReadFrameClock());
    GuiGraphicSystem& overlay = GUIGRAPHICSYSTEM();
    if (overlay.IsInitialized())
    {
        overlay.Draw();
    }
    if (services.drawGui)
    {
        services.drawGui();
    }
    renderer->EndFrame();
    const EventSystem& events = EVENTSYSTEM();
    if (CursorLink* cursor = FRAMESERVICES().cursor)
    {
        cursor->DrawRenderCursor(events.GetMouseX(), events.GetMouseY());
    }
    if (IsBurnOn())
    {
        BurnFrameTime(GetBurnTime());
    }
    renderer->DisplayFrame();
    if (running)
    {
        graphics->CountFrame(ReadFrameClock());
    }
    Profiler::FrameTick();
}
