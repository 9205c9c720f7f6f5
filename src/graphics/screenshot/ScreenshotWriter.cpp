/*
 * Brings surface pixels into memory, encodes them and puts the file in place under its final name.
 * Two paths share that last step: SaveSurface runs it on the caller's thread, while Capture stores
 * the pixels and name in members for a suspended thread. A held thread handle marks those members
 * as taken; StartWrite lets the thread run, and IsWriteDone or FinishThread closes the handle,
 * which frees the writer for the next capture. Around a device reset the capture texture must be
 * released and made again.
 */
#include "graphics/screenshot/ScreenshotWriter.h"

#include "app/FrameServices.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/records/DataImpl.h"
#include "objects/Config.h"
#include "platform/d3d9/HeldSurface.h"
#include "platform/d3dx9/images/ImageFileEncoder.h"
#include "platform/win32/FileMove.h"
#include "platform/win32/FileSystem.h"
#include "platform/win32/Threads.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

namespace {
constexpr std::string_view kScreenshotWriterSource = "ScreenshotWriter.cpp";
// Inclusive limit for each side of the scaled shot.
constexpr uint32_t kLargestShotSide = 4096;
constexpr int kLastDatedSuffix = 99;

WString DatedCandidate(const WString& name, int number, const WString& extension)
{
    // Number 1 is the plain name: "shot.png", then "shot_2.png", "shot_3.png" and so on.
    return number == 1 ? name + extension
                       : name + u"_" + NarrowToWide(std::to_string(number)) + extension;
}

bool CreateFolderOf(const WString& path)
{
    const size_t separator = path.find_last_of(u"\\/");
    if (separator == WString::npos || separator == 0)
    {
        // No folder part, or only the root: nothing to create.
        return true;
    }
    std::error_code error;
    std::filesystem::create_directories(platform::ToHostPath(path.substr(0, separator)), error);
    // A folder that already exists sets no error, so it counts as success.
    return !error;
}

bool WriteBytes(const WString& path, const std::vector<uint8_t>& bytes)
{
    FILE* file = _wfopen(path.c_str(), u"wb");
    if (!file)
    {
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose stands first so that the file is closed even after a short write. Its result matters
    // too, since buffered bytes may only reach the disk here.
    return std::fclose(file) == 0 && written;
}
} // namespace

ScreenshotWriter::Settings
ScreenshotWriter::Settings::FromValues(const std::vector<uint32_t>& resolutions,
                                       std::string_view textureFormat)
{
    Settings settings;
    // Both sides are taken or neither: 800 and 5000 leaves the default 256 x 256. Values after the
    // second are ignored.
    if (resolutions.size() >= 2 && resolutions[0] >= 1 && resolutions[0] <= kLargestShotSide &&
        resolutions[1] >= 1 && resolutions[1] <= kLargestShotSide)
    {
        settings.shotWidth = resolutions[0];
        settings.shotHeight = resolutions[1];
    }
    const String text = ToLowerAscii(textureFormat);
    static const std::pair<const char*, D3DXIMAGE_FILEFORMAT> kFormats[] = {
        {"bmp", D3DXIFF_BMP}, {"tga", D3DXIFF_TGA}, {"jpg", D3DXIFF_JPG}, {"dds", D3DXIFF_DDS}};
    for (const auto& [name, format] : kFormats)
    {
        // "JPG" arrives here as "jpg" and sets both format and extension. "png" is not in the
        // table, because the defaults already stand for it.
        if (text == name)
        {
            settings.format = format;
            settings.extension = u"." + NarrowToWide(name);
        }
    }
    return settings;
}

ScreenshotWriter::Settings ScreenshotWriter::Settings::Read()
{
    if (!DATA().SelectFolderRecord(u".", u"screenshot"))
    {
        return Settings();
    }
    std::vector<uint32_t> resolutions;
    // Without the reader the list stays empty, and FromValues then keeps the default size.
    if (FRAMESERVICES().readDataList)
    {
        FRAMESERVICES().readDataList(u".", u"screenshot", "resolutions", resolutions);
    }
    Config config(u"screenshot", u".");
    String format = "png";
    if (config.HasVariable<String>("textureformat"))
    {
        bool found = false;
        format = config.Get<String>("textureformat", found, format);
    }
    return FromValues(resolutions, format);
}

ScreenshotWriter::ScreenshotWriter(IDirect3DDevice9* device, UINT backBufferWidth,
                                   UINT backBufferHeight, const Settings& settings)
    : m_pkDevice(device), m_kSettings(settings)
{
    // A failure here is only logged. Capture then refuses every shot until the texture can be
    // made, but SaveSurface still works, as it does not use that texture.
    CreateDeviceObjects(backBufferWidth, backBufferHeight);
}

ScreenshotWriter::~ScreenshotWriter()
{
    // The thread reads this object's members, so it must have ended before they go.
    FinishThread();
    ReleaseDeviceObjects();
}

bool ScreenshotWriter::OnDeviceLost(bool lost, UINT backBufferWidth, UINT backBufferHeight)
{
    if (lost)
    {
        FinishThread();
        // Direct3D 9 refuses to reset a device while default-pool resources such as this texture
        // are alive.
        ReleaseDeviceObjects();
    }
    else
    {
        // Makes a texture only when none is held, so a new back-buffer size takes effect only if
        // the lost call came first.
        CreateDeviceObjects(backBufferWidth, backBufferHeight);
    }
    return true;
}

bool ScreenshotWriter::Capture(const WString& name, Naming naming, IDirect3DSurface9* backBuffer)
{
    // A thread that has ended still counts until IsWriteDone has released its handle.
    if (m_hThread)
    {
        ERRORLOG()
            .At(kScreenshotWriterSource, __LINE__)
            .Console("Screenshot # refused: the last one is still being written", name);
        return false;
    }
    if (!backBuffer || !m_pkCapture)
    {
        return false;
    }
    HeldSurface target(m_pkCapture, 0);
    ArgbImage image;
    if (!target.Get() ||
        FAILED(
            m_pkDevice->StretchRect(backBuffer, nullptr, target.Get(), nullptr, D3DTEXF_LINEAR)) ||
        !ReadBack(target.Get(), image))
    {
        LogFailure(name + u": the back buffer cannot be copied");
        return false;
    }
    m_kImage = std::move(image);
    m_kFileName = name;
    m_eNaming = naming;
    // An old message left here would be logged again when the new thread is finished.
    m_kThreadFailure.clear();
    // The members above must be set before this call, since the thread reads them without a lock.
    // Created suspended, it writes nothing until StartWrite or FinishThread resumes it.
    m_hThread = CreateThread(nullptr, 0, &WriteThread, this, CREATE_SUSPENDED, nullptr);
    if (!m_hThread)
    {
        LogFailure(name + u": no writer thread");
        return false;
    }
    return true;
}

bool ScreenshotWriter::StartWrite()
{
    // ResumeThread returns the earlier suspend count, so a second call on a running thread gives 0
    // and still answers true.
    return m_hThread && ResumeThread(m_hThread) != THREAD_CALL_FAILED;
}

bool ScreenshotWriter::IsWriteDone()
{
    if (!m_hThread)
    {
        return true;
    }
    // A zero timeout only polls. A thread that was never resumed cannot end, so without StartWrite
    // this keeps answering false.
    if (WaitForSingleObject(m_hThread, 0) != WAIT_OBJECT_0)
    {
        return false;
    }
    FinishThread();
    return true;
}

// Uses a local image and none of the captured members, so it does not disturb a write held for the
// thread.
bool ScreenshotWriter::SaveSurface(const WString& name, Naming naming, IDirect3DSurface9* surface,
                                   bool scaled)
{
    if (!surface || !m_pkDevice)
    {
        return false;
    }
    ArgbImage image;
    bool read = false;
    if (scaled)
    {
        IDirect3DTexture9* shot = nullptr;
        D3DSURFACE_DESC desc{};
        // StretchRect needs a render target to scale into, hence the usage and the default pool.
        // The texture lives for this one shot.
        if (SUCCEEDED(surface->GetDesc(&desc)) &&
            SUCCEEDED(D3DXCreateTexture(m_pkDevice, m_kSettings.shotWidth, m_kSettings.shotHeight,
                                        1, D3DUSAGE_RENDERTARGET, D3DFMT_X8R8G8B8, D3DPOOL_DEFAULT,
                                        &shot)))
        {
            HeldSurface level(shot, 0);
            // The whole surface is stretched to the shot size without keeping its proportions:
            // 1920 x 1080 becomes 256 x 256 with the defaults.
            const RECT whole{0, 0, LONG(desc.Width), LONG(desc.Height)};
            read = level.Get() &&
                   SUCCEEDED(m_pkDevice->StretchRect(surface, &whole, level.Get(), nullptr,
                                                     D3DTEXF_LINEAR)) &&
                   ReadBack(level.Get(), image);
            shot->Release();
        }
    }
    else
    {
        read = ReadBack(surface, image);
    }
    // Preset for a failed read, where WriteImage is not called; otherwise WriteImage replaces it
    // with its own reason when it fails.
    WString failure = name + u": the surface cannot be read";
    if (!read || !WriteImage(image, m_kSettings, name, naming, failure))
    {
        LogFailure(failure);
        return false;
    }
    return true;
}

// Runs on either thread, so it is static and works only on its arguments. Encoding comes first, so
// an image that cannot be encoded leaves neither folder nor file behind.
bool ScreenshotWriter::WriteImage(const ArgbImage& image, const Settings& settings,
                                  const WString& name, Naming naming, WString& failure)
{
    std::vector<uint8_t> bytes;
    if (FAILED(ImageFileEncoder::Encode(image, settings.format, false, bytes)))
    {
        failure = name + u": the image cannot be encoded";
        return false;
    }
    if (!CreateFolderOf(name))
    {
        failure = name + u": the folder cannot be created";
        return false;
    }
    // The extension is part of the temporary name, as in "shot.png.tmp". Being in the target's
    // folder, it can be renamed without a copy between volumes.
    const WString temporary = name + settings.extension + u".tmp";
    if (!WriteBytes(temporary, bytes))
    {
        DeleteFileW(temporary.c_str());
        failure = name + u": the file cannot be written";
        return false;
    }
    if (naming == Naming::Replace)
    {
        if (MoveFileExW(temporary.c_str(), (name + settings.extension).c_str(),
                        MOVEFILE_REPLACE_EXISTING))
        {
            return true;
        }
    }
    else
    {
        for (int number = 1; number <= kLastDatedSuffix; ++number)
        {
            // MoveFileW fails when the target exists, so testing a name and taking it are one
            // step. Any other failure also moves on to the next number.
            if (MoveFileW(temporary.c_str(),
                          DatedCandidate(name, number, settings.extension).c_str()))
            {
                return true;
            }
        }
    }
    DeleteFileW(temporary.c_str());
    failure = name + u": no free file name";
    return false;
}

DWORD ScreenshotWriter::WriteThread(void* parameter)
{
    // The exit code is not read in this class; a failure reaches the main thread through
    // m_kThreadFailure, which is read after the thread has ended.
    auto* writer = static_cast<ScreenshotWriter*>(parameter);
    return WriteImage(writer->m_kImage, writer->m_kSettings, writer->m_kFileName, writer->m_eNaming,
                      writer->m_kThreadFailure)
               ? 1
               : 0;
}

void ScreenshotWriter::CreateDeviceObjects(UINT width, UINT height)
{
    if (m_pkDevice && !m_pkCapture &&
        FAILED(D3DXCreateTexture(m_pkDevice, width, height, 1, D3DUSAGE_RENDERTARGET,
                                 D3DFMT_X8R8G8B8, D3DPOOL_DEFAULT, &m_pkCapture)))
    {
        m_pkCapture = nullptr;
        ERRORLOG()
            .At(kScreenshotWriterSource, __LINE__)
            .Error("Screenshot capture texture of # x # cannot be created", width, height);
    }
}

void ScreenshotWriter::ReleaseDeviceObjects()
{
    if (m_pkCapture)
    {
        m_pkCapture->Release();
        m_pkCapture = nullptr;
    }
}

void ScreenshotWriter::FinishThread()
{
    if (!m_hThread)
    {
        return;
    }
    // Waiting without limit for a suspended thread would never return. On a thread already running
    // or ended the call has no effect.
    ResumeThread(m_hThread);
    WaitForSingleObject(m_hThread, INFINITE);
    CloseHandle(m_hThread);
    m_hThread = nullptr;
    if (!m_kThreadFailure.empty())
    {
        LogFailure(m_kThreadFailure);
    }
    // Frees the pixels now instead of holding them until the next capture.
    m_kImage = ArgbImage();
}

// The writer thread does not log; it leaves its text for FinishThread to pass on here.
void ScreenshotWriter::LogFailure(const WString& failure) const
{
    ERRORLOG().At(kScreenshotWriterSource, __LINE__).Error("Screenshot not written: #", failure);
}

bool ScreenshotWriter::ReadBack(IDirect3DSurface9* surface, ArgbImage& image) const
{
    D3DSURFACE_DESC desc{};
    if (FAILED(surface->GetDesc(&desc)))
    {
        return false;
    }
    // Surfaces outside the default pool are read directly.
    if (desc.Pool != D3DPOOL_DEFAULT)
    {
        return SUCCEEDED(image.Read(surface));
    }
    IDirect3DSurface9* copy = nullptr;
    // GetRenderTargetData copies only into a system-memory surface of the same size and format, so
    // both are taken from the source.
    if (FAILED(m_pkDevice->CreateOffscreenPlainSurface(desc.Width, desc.Height, desc.Format,
                                                       D3DPOOL_SYSTEMMEM, &copy, nullptr)))
    {
        return false;
    }
    const bool read =
        SUCCEEDED(m_pkDevice->GetRenderTargetData(surface, copy)) && SUCCEEDED(image.Read(copy));
    copy->Release();
    return read;
}
