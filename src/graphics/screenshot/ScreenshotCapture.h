#pragma once
// The graphic system's screenshot step after a frame: names the file, takes
// the device's back buffer and hands both to the screenshot writer, to be
// written at once (the pointer shows the wait cursor meanwhile) or on the
// writer's thread.
//
// Names: without a folder, the screenshot folder, then the name and "_" when
// a name is given, then the date "yyyyMMdd" and the time "_hhmmss" (24-hour);
// such dated names never replace a file. With a folder, folder\name, which
// replaces a file of that name, or folder\date_time without a name. In the
// name, path separators, ":" and control characters become "_".

#include "core/Strings.h"
#include "graphics/screenshot/ScreenshotWriter.h"

#include <string_view>

struct SYSTEMTIME;

class ScreenshotCapture
{
public:
    struct FileName
    {
        WString path; // without the extension
        ScreenshotWriter::Naming naming = ScreenshotWriter::Naming::Dated;
    };

    // Either may be null: without a device nothing is taken, without a writer nothing written.
    ScreenshotCapture(IDirect3DDevice9* device, ScreenshotWriter* writer);

    // Nothing while the writer is busy or without a device. A source texture
    // is first copied into the back buffer. With noFile nothing is written.
    // wait writes at once (scaled to the shot size when asked); otherwise the
    // writer takes the shot for its thread. True when the shot was written or
    // handed to the writer.
    bool SaveScreenshot(IDirect3DTexture9* source, bool noFile, bool wait, bool scaled,
                        std::u16string_view folder, std::u16string_view name);

    // The graphic-system link's form: written at once at full size.
    bool SaveScreenshot(std::u16string_view folder, std::u16string_view name)
    {
        return SaveScreenshot(nullptr, false, true, false, folder, name);
    }

    static FileName MakeFileName(std::u16string_view folder, std::u16string_view name,
                                 const SYSTEMTIME& now);

private:
    IDirect3DDevice9* m_pkDevice;
    ScreenshotWriter* m_pkWriter;
};
