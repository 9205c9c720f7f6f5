/*
 * Runs two kinds of picture request through one set of flags: a screenshot with a flash that
 * shrinks tick by tick, and a level shot drawn at once from an overhead camera. TakeScreenshot
 * only records the request and starts the countdown; the next CaptureFrame saves the frame, clears
 * m_pending and copies the back buffer into the flash texture, and Update starts the file write
 * when the flash is over. TakeLevelShot changes the scene's camera, detail factors, icons and
 * grid, draws one frame itself and puts the old values back.
 */
#include "game/screenshots/ScreenshotHandler.h"

#include "ai/AITime.h"
#include "ai/terrain/TerrainImpl.h"
#include "app/Application.h"
#include "app/events/EventSystem.h"
#include "core/ErrorImpl.h"
#include "core/files/PathHelpers.h"
#include "engine/main/geometry/screen/NiScreenPolygon.h"
#include "engine/main/math/MathHelpers.h"
#include "engine/main/math/NiMath.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/properties/NiZBufferProperty.h"
#include "engine/main/texture/NiRenderedTexture.h"
#include "engine/renderer/dx9/textures/NiDX9TextureData.h"
#include "game/links/GameServices.h"
#include "game/screenshots/LevelShotLink.h"
#include "graphics/GraphicsServices.h"
#include "graphics/gui/GuiGraphicSystem.h"
#include "graphics/screenshot/ScreenshotCapture.h"
#include "graphics/screenshot/ScreenshotWriterLink.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/online/UserManagerLink.h"
#include "park/ui/AudioSystemLink.h"
#include "park/ui/CameraControllerLink.h"
#include "platform/d3d9/HeldSurface.h"

#include <cmath>

namespace {
constexpr char16_t kScreenshotSource[] = u"Source\\ScreenshotHandler";
constexpr uint32_t kIconsFeature = 0x1;
constexpr uint32_t kNoObjectUpdateFeature = 0x100;
constexpr float kLevelShotFarFactor = 100.0f;
constexpr float kLevelShotHideFactor = 80.2f;

// The flash polygon's corners for a half width e: a square standing on the
// screen's top edge, centred across.
void PlaceCorners(NiPoint3* corners, float left, float right, float top, float bottom)
{
    // The order top left, top right, bottom right, bottom left is also that of the texture
    // coordinates in Initialize, so the two must change together.
    corners[0] = NiPoint3(left, top, ScreenshotHandler::kFlashDepth);
    corners[1] = NiPoint3(right, top, ScreenshotHandler::kFlashDepth);
    corners[2] = NiPoint3(right, bottom, ScreenshotHandler::kFlashDepth);
    corners[3] = NiPoint3(left, bottom, ScreenshotHandler::kFlashDepth);
}

// The flash hangs on the GUI's camera, which is drawn after CaptureFrame has run, so it does not
// get into a saved picture. Callers test the result for null.
NiCamera* OverlayCamera()
{
    return GUIGRAPHICSYSTEM().GetScreenCamera();
}
} // namespace

ScreenshotHandler::ScreenshotHandler() = default;

ScreenshotHandler::~ScreenshotHandler()
{
    Release();
}

// A second call keeps the polygon and its properties and replaces just the texture. Without a
// texture, screenshots are still saved: GetFlashTexture gives null and Update skips the flash.
bool ScreenshotHandler::Initialize(NiTextureRenderer* renderer)
{
    if (!m_spFlashPolygon)
    {
        NiPoint3 corners[4];
        PlaceCorners(corners, 0.25f, 0.75f, 0.25f, 0.75f);
        const NiTexCoordPair coordinates[4] = {
            {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
        m_spFlashPolygon = new NiScreenPolygon(4, corners, coordinates, nullptr);
        m_spFlashTexturing = new NiTexturingProperty();
        m_spFlashTexturing->SetApplyMode(0);
        m_spFlashPolygon->AttachProperty(m_spFlashTexturing);
        NiRefPtr<NiZBufferProperty> depth = new NiZBufferProperty();
        // With depth test and depth writing off, the polygon covers whatever the frame holds and
        // leaves the depth buffer as it was.
        depth->SetZBufferTest(false);
        depth->SetZBufferWrite(false);
        depth->SetTestFunction(static_cast<NiZBufferProperty::TestFunction>(3));
        m_spFlashPolygon->AttachProperty(depth);
    }
    m_spFlashTexture = NiRenderedTexture::Create(kFlashTextureSize, kFlashTextureSize, renderer);
    return true;
}

void ScreenshotHandler::Release()
{
    // The destructor comes through here too, when the GUI system may already be gone, so its
    // singleton is tested before the camera is asked for.
    if (m_spFlashPolygon && Singleton<GuiGraphicSystem>::Exists())
    {
        if (NiCamera* camera = OverlayCamera())
        {
            camera->RemoveScreenPolygon(m_spFlashPolygon);
        }
    }
    m_spFlashTexture = nullptr;
    m_spFlashPolygon = nullptr;
    m_spFlashTexturing = nullptr;
    m_countdown = 0;
}

ScreenshotWriter* ScreenshotHandler::Writer()
{
    const ScreenshotWriterLink* link = InstalledGraphicSlots().screenshots;
    return link ? link->GetWriter() : nullptr;
}

// Doubles as the test for a running flash: Update and CaptureFrame skip the flash work on null,
// which a level shot brings about by clearing m_flash.
NiRenderedTexture* ScreenshotHandler::GetFlashTexture() const
{
    return m_flash ? m_spFlashTexture.Get() : nullptr;
}

void ScreenshotHandler::TakeScreenshot()
{
    ScreenshotWriter* writer = Writer();
    // A new request would overwrite the name and the flash of the one still running. With no
    // writer installed, only the countdown can refuse it.
    if (m_countdown != 0 || (writer && !writer->IsWriteDone()))
    {
        return;
    }
    m_pending = true;
    m_flash = true;
    m_levelShot = false;
    const Application* application = GetApplication();
    m_name = application ? application->GetTitle() : WString();
    m_folder.clear();
    m_countdown = kFlashLength;
    if (AudioSystemLink* audio = PARKSERVICES().audio)
    {
        audio->PlayOneShotSound(kPhotoSound, false, false, 1.0f);
    }
}

// One flash takes eight ticks: the first counts 8 down to 7, the second shows the polygon and
// sizes it for 6, the next five size it for 5 down to 1, and the eighth reaches 0 and calls
// EndFlash.
void ScreenshotHandler::Update()
{
    if (!m_spFlashPolygon || !GetFlashTexture())
    {
        m_countdown = 0;
        // No flash will end, so a captured picture is written now rather than never.
        ScreenshotWriter* writer = m_pending ? nullptr : Writer();
        if (writer)
        {
            writer->StartWrite();
        }
        return;
    }
    // The first tick shows nothing, which leaves room for a frame to be drawn and captured into
    // the texture before the polygon uses it.
    if (m_countdown >= kFlashLength)
    {
        --m_countdown;
        return;
    }
    if (m_countdown == kFlashLength - 1)
    {
        m_spFlashTexturing->SetMap(NiTexturingProperty::BASE_INDEX,
                                   std::make_unique<NiTexturingProperty::Map>(
                                       m_spFlashTexture, 0, NiTexturingProperty::CLAMP_S_CLAMP_T));
        if (NiCamera* camera = m_levelShot ? nullptr : OverlayCamera())
        {
            camera->AddScreenPolygon(m_spFlashPolygon);
        }
    }
    --m_countdown;
    if (m_countdown <= 0)
    {
        m_countdown = 0;
        EndFlash();
        return;
    }
    ResizeFlash(m_countdown);
}

// The name and folder are needed only until CaptureFrame, so they can go here; a request that no
// frame has served by now is dropped with them.
void ScreenshotHandler::EndFlash()
{
    m_pending = false;
    m_flash = false;
    m_levelShot = false;
    m_name.clear();
    m_folder.clear();
    if (m_spFlashPolygon)
    {
        if (NiCamera* camera = OverlayCamera())
        {
            camera->RemoveScreenPolygon(m_spFlashPolygon);
        }
    }
    if (ScreenshotWriter* writer = Writer())
    {
        writer->StartWrite();
    }
}

void ScreenshotHandler::ResizeFlash(int32_t countdown)
{
    // The power makes the flash shrink fast at first and slower later. Countdown 4 gives (4/8)^1.5
    // = 0.354, so e = 0.177 and the square spans 0.323 to 0.677 across and 0 to 0.354 down;
    // countdown 1 gives a square of no size.
    const float s = countdown == 1 ? 0.0f : std::pow(float(countdown) / float(kFlashLength), 1.5f);
    const float e = s * 0.5f;
    PlaceCorners(m_spFlashPolygon->GetVertices(), 0.5f - e, 0.5f + e, 0.0f, 2.0f * e);
}

bool ScreenshotHandler::CaptureFrame(IDirect3DDevice9* device)
{
    if (!m_pending)
    {
        return false;
    }
    // Cleared before the save, so a picture that fails is not tried again on the next frame.
    m_pending = false;
    ScreenshotCapture capture(device, Writer());
    const bool levelShot = m_levelShot;
    const bool taken =
        capture.SaveScreenshot(nullptr, false, levelShot, levelShot, m_folder, m_name);
    NiRenderedTexture* flash = GetFlashTexture();
    const auto* data =
        flash ? static_cast<const NiDX9TextureData*>(flash->GetRendererData()) : nullptr;
    IDirect3DBaseTexture9* target = data ? data->GetD3DTexture() : nullptr;
    if (taken && device && target)
    {
        IDirect3DSurface9* back = nullptr;
        if (SUCCEEDED(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &back)))
        {
            HeldSurface backBuffer(back);
            // GetBackBuffer added a reference of its own; backBuffer goes on holding the surface
            // after this one is given back.
            back->Release();
            HeldSurface flashSurface(static_cast<IDirect3DTexture9*>(target), 0);
            if (flashSurface.Get())
            {
                device->StretchRect(backBuffer.Get(), nullptr, flashSurface.Get(), nullptr,
                                    D3DTEXF_LINEAR);
            }
        }
    }
    return levelShot;
}

// The early returns all come before the scene is changed; after them the function runs straight
// through to the restoring steps. True means the scene was set up and restored: without a save
// folder for the active user no frame is drawn, yet the result is the same.
bool ScreenshotHandler::TakeLevelShot()
{
    Application* application = GetApplication();
    LevelShotLink* scene = GAMESERVICES().levelShot;
    if (!application || !application->IsGameInitialised() || !scene)
    {
        return false;
    }
    GameObjectManager& objects = GAMEOBJECTMANAGER();
    GameObjectPtr camera = objects.RegisterObject(u"camera", u"levelshot", 0);
    if (!camera || !camera->GetFlag(CAMERA))
    {
        ERRORLOG()
            .At(kScreenshotSource, 188)
            .Console("game pObj (#,#) is no valid camera object",
                     camera ? camera->recordName : WString(u"levelshot"),
                     camera ? camera->folderName : WString(u"camera"));
        // The refused object leaves nothing behind in the park.
        if (camera)
        {
            objects.RemoveObject(camera->id);
        }
        return false;
    }
    const float half = TERRAIN().GetWorldSize() * 0.5f;
    // From this height the top of the view just reaches the terrain's edge: a world size of 400
    // and a frustum top of 0.5 put the camera at (200, 200, 400), and 400 * 0.5 is the half extent
    // of 200 again.
    camera->GetVariable<NiPoint3>(TRANSLATION) =
        NiPoint3(half, half, half / scene->GetFrustumTop());
    NiPoint3& rotation = camera->GetVariable<NiPoint3>(ROTATION);
    rotation.z = -NI_PI / 2.0f;
    rotation = NiPoint3(WrapAngleTwoPi(rotation.x), WrapAngleTwoPi(rotation.y),
                        WrapAngleTwoPi(rotation.z));
    camera->GetVariable<NiPoint3>(HEADING).y =
        camera->GetVariable<float>(DEFAULTPITCH) * NI_PI / 180.0f;
    NiPoint3& offset = camera->GetVariable<NiPoint3>(OFFSET);
    offset.x = 0.0f;
    offset.z = 0.0f;

    // The old master, detail factors, features and grid are each read before the call that changes
    // them, since these are the values put back at the end.
    const uint32_t master = scene->GetMasterCamera();
    scene->CreateCamera(camera);
    scene->SetMasterCamera(camera->id);
    const float farFactor = scene->GetFarLodFactor();
    const float hideFactor = scene->GetHideDistanceFactor();
    scene->SetLodFactors(kLevelShotFarFactor, kLevelShotHideFactor);
    scene->UpdateCameraFromObject(camera);
    const bool icons = (scene->GetAvailableFeatures() & kIconsFeature) != 0;
    const uint32_t enabled = scene->GetEnabledFeatures();
    if (icons)
    {
        scene->SetEnabledFeatures(enabled & ~kIconsFeature);
    }
    const int32_t grid = scene->GetGridType();
    scene->SetGridType(0);
    if (!(scene->GetAvailableFeatures() & kNoObjectUpdateFeature))
    {
        scene->UpdateObjects(float(AITIME().GetCount()) * EVENTSYSTEM().GetTimerInterval());
    }
    WString folder;
    if (PARKSERVICES().users->GetActiveUserSaveFolder(folder))
    {
        WString location;
        WString level = u"unknown";
        if (application->GetTestLocation(location) && !location.empty())
        {
            GetFileBaseName(level, location, true);
        }
        m_pending = true;
        // With no flash, the first Update after the capture takes its early branch and starts the
        // write there.
        m_flash = false;
        m_levelShot = true;
        m_name = level;
        m_folder = folder;
        application->Update();
        application->Draw();
    }
    if (icons)
    {
        // Only the icons bit goes back to its old value; other bits changed during the frame stay.
        // With 0x5 enabled before, the frame runs with 0x4 and 0x1 returns here.
        scene->SetEnabledFeatures((scene->GetEnabledFeatures() & ~kIconsFeature) |
                                  (enabled & kIconsFeature));
    }
    scene->SetCameraFlying(PARKSERVICES().cameraController->IsFlying());
    scene->SetGridType(grid);
    scene->RemoveCamera(camera->id);
    // The old master must be set before UpdateMasterCamera, which looks up the object of the
    // current master id.
    scene->SetMasterCamera(master);
    scene->UpdateMasterCamera();
    objects.RemoveObject(camera->id);
    scene->SetLodFactors(farFactor, hideFactor);
    application->Update();
    scene->ReloadGroup(u"levelshots");
    return true;
}
