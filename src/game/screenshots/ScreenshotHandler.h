#pragma once
// The game's pictures of the screen. A screenshot saves the scene of the next
// drawn frame (without GUI and cursor) into the "Screenshots" folder, plays
// the "photo" sound and flashes a shrinking copy of the picture for a few
// ticks; its file is written by the screenshot writer's thread once the flash
// has ended. A level shot draws one frame at once from an overhead camera
// above the terrain's middle and saves it, scaled, beside the active user's
// level saves under the level's name.
//
// The handler holds the request; the game's draw performs the capture
// (CaptureFrame) and the input actions' per-tick update drives the flash.

#include "core/Singleton.h"
#include "core/Strings.h"
#include "engine/main/object/NiRefPtr.h"

#include <cstdint>

class IDirect3DDevice9;
class NiRenderedTexture;
class NiTextureRenderer;
class NiScreenPolygon;
class NiTexturingProperty;
class ScreenshotWriter;

class ScreenshotHandler
{
public:
    static constexpr int32_t kFlashLength = 8;
    static constexpr uint32_t kFlashTextureSize = 512;
    static constexpr float kFlashDepth = 0.1f;
    // The one-shot sound "photo".
    static constexpr int32_t kPhotoSound = 4;

    ScreenshotHandler();
    ~ScreenshotHandler();
    ScreenshotHandler(const ScreenshotHandler&) = delete;
    ScreenshotHandler& operator=(const ScreenshotHandler&) = delete;

    // Builds the flash polygon once and a new flash texture on every call; true.
    bool Initialize(NiTextureRenderer* renderer);
    // Drops the flash texture, polygon and texturing property; the countdown ends.
    void Release();

    // Requests a screenshot of the next frame; ignored while one runs.
    void TakeScreenshot();
    // Takes a level shot at once; false before the game is initialised or
    // without a "levelshot" camera.
    bool TakeLevelShot();
    // One tick of the countdown and the flash.
    void Update();

    // The draw's capture step, after the scene and before the GUI: saves the
    // requested picture and clears the request. True when the frame ends
    // there (a level shot is not presented).
    bool CaptureFrame(IDirect3DDevice9* device);

    // The flash texture while the flash flag is set; null otherwise.
    NiRenderedTexture* GetFlashTexture() const;
    NiScreenPolygon* GetFlashPolygon() const { return m_spFlashPolygon; }
    int32_t GetCountdown() const { return m_countdown; }
    bool IsPending() const { return m_pending; }
    bool IsFlashing() const { return m_flash; }
    bool IsLevelShot() const { return m_levelShot; }
    const WString& GetName() const { return m_name; }
    const WString& GetFolder() const { return m_folder; }

private:
    void ResizeFlash(int32_t countdown);
    void EndFlash();
    static ScreenshotWriter* Writer();

    int32_t m_countdown = 0;
    NiRefPtr<NiScreenPolygon> m_spFlashPolygon;
    NiRefPtr<NiTexturingProperty> m_spFlashTexturing;
    NiRefPtr<NiRenderedTexture> m_spFlashTexture;
    WString m_name;
    WString m_folder;
    bool m_pending = false;
    bool m_flash = false;
    bool m_levelShot = false;
};

inline ScreenshotHandler& SCREENSHOTHANDLER()
{
    return Singleton<ScreenshotHandler>::Instance();
}
