/*
 * Turns the finished frame into a named shot: it takes the back buffer, copies a texture over it
 * when one is given, builds the file name and passes both to the writer. The writer is first asked
 * whether its last write is done, which also releases a finished thread; it refuses a capture
 * while it holds one. After a capture for the thread, the write still has to be started on the
 * writer.
 */
#include "graphics/screenshot/ScreenshotCapture.h"

#include "app/FrameServices.h"
#include "core/files/UserFolders.h"
#include "platform/d3d9/HeldSurface.h"
#include "platform/win32/DateTimeFormat.h"

namespace {
constexpr int kWaitCursor = 5;
constexpr int kStandardCursor = 2;

WString DateAndTime(const SYSTEMTIME& now)
{
    // The sizes count the closing zero: eight digits need 9 of the 18 places, "_hhmmss" 8 of the
    // 16. Five past nine and seven seconds gives "_090507".
    char16_t date[18] = {};
    char16_t time[16] = {};
    GetDateFormatW(0, 0, &now, u"yyyyMMdd", date, 18);
    GetTimeFormatW(0, TIME_FORCE24HOURFORMAT, &now, u"_hhmmss", time, 16);
    return WString(date) + time;
}

// A name stays one file name inside its folder.
WString SafeFileName(std::u16string_view name)
{
    WString safe(name);
    for (char16_t& c : safe)
    {
        if (c == u'\\' || c == u'/' || c == u':' || c < 0x20 || c == 0x7F)
        {
            c = u'_';
        }
    }
    return safe;
}
} // namespace

ScreenshotCapture::ScreenshotCapture(IDirect3DDevice9* device, ScreenshotWriter* writer)
    : m_pkDevice(device), m_pkWriter(writer)
{
}

ScreenshotCapture::FileName ScreenshotCapture::MakeFileName(std::u16string_view folder,
                                                            std::u16string_view name,
                                                            const SYSTEMTIME& now)
{
    // Only the name has characters replaced, so "a:b/c" becomes "a_b_c"; the folder is used as
    // given.
    const WString safe = SafeFileName(name);
    if (folder.empty())
    {
        return {GetFolderPath(kFolderScreenshots, true) + (safe.empty() ? u"" : safe + u"_") +
                    DateAndTime(now),
                ScreenshotWriter::Naming::Dated};
    }
    if (safe.empty())
    {
        return {WString(folder) + u"\\" + DateAndTime(now), ScreenshotWriter::Naming::Dated};
    }
    return {WString(folder) + u"\\" + safe, ScreenshotWriter::Naming::Replace};
}

bool ScreenshotCapture::SaveScreenshot(IDirect3DTexture9* source, bool noFile, bool wait,
                                       bool scaled, std::u16string_view folder,
                                       std::u16string_view name)
{
    if ((m_pkWriter && !m_pkWriter->IsWriteDone()) || !m_pkDevice)
    {
        return false;
    }
    IDirect3DSurface9* back = nullptr;
    if (FAILED(m_pkDevice->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &back)))
    {
        return false;
    }
    HeldSurface backBuffer(back);
    back->Release();
    if (source)
    {
        // Done before the noFile test, so the texture reaches the back buffer even when no file is
        // wanted.
        HeldSurface top(source, 0);
        if (!top.Get() || FAILED(m_pkDevice->StretchRect(top.Get(), nullptr, backBuffer.Get(),
                                                         nullptr, D3DTEXF_LINEAR)))
        {
            return false;
        }
    }
    if (noFile || !m_pkWriter)
    {
        // Writing nothing is a success when asked for, a failure when the writer is missing.
        return noFile;
    }
    SYSTEMTIME now;
    GetLocalTime(&now);
    const FileName file = MakeFileName(folder, name, now);
    if (!wait)
    {
        // scaled has no effect here: a capture keeps the back buffer's size.
        return m_pkWriter->Capture(file.path, file.naming, backBuffer.Get());
    }
    CursorLink* cursor = FRAMESERVICES().cursor;
    if (cursor)
    {
        cursor->SetCursor(kWaitCursor, false);
    }
    const bool written = m_pkWriter->SaveSurface(file.path, file.naming, backBuffer.Get(), scaled);
    if (cursor)
    {
        // Reached after a failed write too.
        cursor->SetCursor(kStandardCursor, false);
    }
    return written;
}
