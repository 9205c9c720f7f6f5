#pragma once
// Writes screenshots. Capture copies the back buffer into the capture texture,
// reads its pixels back on the calling (main) thread and hands them to a
// writer thread created suspended; the game resumes it with StartWrite once
// its on-screen flash is over, and asks IsWriteDone before the next shot.
// SaveSurface writes at once, at full size or scaled to the shot size.
//
// Every file is encoded into a temporary file in the target's folder, which
// is renamed to its name only when complete, so a failed write leaves no file
// and an old file of that name as it was. A replacing name takes the place of
// an existing file in one step; a dated name never replaces one, but takes
// the first free of name, name_2 ... name_99 and is dropped when all exist.
// The writer thread touches no device: it only encodes and writes the pixels.

#include "core/Strings.h"
#include "platform/d3dx9/images/ArgbImage.h"
#include "platform/d3dx9/images/D3DX9Tex.h"
#include "platform/win32/WinTypes.h"

#include <cstdint>
#include <string_view>
#include <vector>

class ScreenshotWriter
{
public:
    struct Settings
    {
        D3DXIMAGE_FILEFORMAT format = D3DXIFF_PNG;
        WString extension = u".png";
        uint32_t shotWidth = 256;
        uint32_t shotHeight = 256;

        // "resolutions": the first two values are the scaled shot size when
        // both lie in 1 to 4096. "textureformat" (any case): bmp, tga, jpg,
        // dds or png; anything else writes PNG files named ".png".
        static Settings FromValues(const std::vector<uint32_t>& resolutions,
                                   std::string_view textureFormat);
        // The record "screenshot" of the data folder "."; the defaults without it.
        static Settings Read();
    };

    enum class Naming
    {
        Replace, // the file replaces one of the same name
        Dated,   // the file never replaces one: _2 to _99 are tried
    };

    // The capture texture has the back buffer's size.
    ScreenshotWriter(IDirect3DDevice9* device, UINT backBufferWidth, UINT backBufferHeight,
                     const Settings& settings);
    // Finishes a held write first, resuming it when it still waits.
    ~ScreenshotWriter();
    ScreenshotWriter(const ScreenshotWriter&) = delete;
    ScreenshotWriter& operator=(const ScreenshotWriter&) = delete;

    // Before a reset (lost): finishes a held write, then releases the device
    // objects; after it: makes them again at the new back-buffer size.
    bool OnDeviceLost(bool lost, UINT backBufferWidth, UINT backBufferHeight);

    // name is the path without the extension. Refused while a write is held
    // (IsWriteDone has not yet answered true) and when the copy or read-back fails.
    bool Capture(const WString& name, Naming naming, IDirect3DSurface9* backBuffer);
    // Resumes the captured write.
    bool StartWrite();
    // True without a held write; false until the writer thread has ended; then
    // it releases the thread (logging a failed write) and answers true.
    bool IsWriteDone();

    // Writes the surface at once; true when the file was written.
    bool SaveSurface(const WString& name, Naming naming, IDirect3DSurface9* surface, bool scaled);

    const Settings& GetSettings() const { return m_kSettings; }
    IDirect3DTexture9* GetCaptureTexture() const { return m_pkCapture; }

private:
    // Encodes and writes the image; on failure the reason is left in failure.
    static bool WriteImage(const ArgbImage& image, const Settings& settings, const WString& name,
                           Naming naming, WString& failure);
    static DWORD WriteThread(void* writer);

    void CreateDeviceObjects(UINT width, UINT height);
    void ReleaseDeviceObjects();
    // Resumes the thread when it waits, waits for its end and releases it.
    void FinishThread();
    void LogFailure(const WString& failure) const;
    // The pixels of a render-target surface, through a system-memory copy.
    bool ReadBack(IDirect3DSurface9* surface, ArgbImage& image) const;

    IDirect3DDevice9* m_pkDevice;
    Settings m_kSettings;
    IDirect3DTexture9* m_pkCapture = nullptr;
    HANDLE m_hThread = nullptr;
    bool m_bStarted = false;
    // Read by the writer thread; the main thread changes them only while no thread is held.
    WString m_kFileName;
    Naming m_eNaming = Naming::Dated;
    ArgbImage m_kImage;
    // Written by the writer thread before it ends.
    WString m_kThreadFailure;
};
