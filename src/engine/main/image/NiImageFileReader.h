#pragma once
// Turns one image file format into pixel data. The image handler owns its
// readers and picks one by the file's extension.

#include "engine/main/image/NiPixelData.h"
#include "engine/system/NiEngineLock.h"

#include <cstdint>
#include <memory>
#include <string>

class NiBufferedFile;

class NiImageFileReader
{
public:
    // names: the extensions the reader takes, with their dots, ending in
    // null.
    explicit NiImageFileReader(const char* const* names) : m_ppcExtensions(names) {}
    virtual ~NiImageFileReader() = default;
    NiImageFileReader(const NiImageFileReader&) = delete;
    NiImageFileReader& operator=(const NiImageFileReader&) = delete;

    // Whether the extension, with its dot, is one of the reader's, compared
    // ignoring case.
    bool CanRead(const char* extension) const;
    // A new pixel data, the existing one refilled when its size and layout
    // match the file's, or null when the file is refused.
    virtual NiPixelData* ReadFile(NiBufferedFile& file, NiPixelData* existing) = 0;
    virtual bool ReadHeader(NiBufferedFile& file, uint32_t& width, uint32_t& height,
                            NiPixelLayout& layout, bool& mipmaps) = 0;

    static constexpr uint32_t FileBufferSize = 32768;

    // The one way image files are opened: for reading, with the handlers'
    // buffer size. Null when the file cannot be opened.
    static std::unique_ptr<NiBufferedFile> OpenFile(const char* fileName);

    // Why the last refused read on this thread refused its file; readers run
    // on several threads, so the reason is kept per thread.
    static void ClearRefusal();
    // The reason, or a general one when the reader gave none; clears it.
    static std::string TakeRefusal();

    // Records why the file is refused, for the reader or a library it calls;
    // always false. The first reason of a read is kept.
    static bool Refuse(const std::string& reason);

protected:
    // What a file's header gives: its level-0 size and layout, and whether it
    // holds more levels.
    struct FileHeader
    {
        uint32_t width = 0;
        uint32_t height = 0;
        NiPixelLayout layout;
        bool mipmaps = false;
    };
    // ReadHeader into one record; false when the file is refused.
    bool ReadFileHeader(NiBufferedFile& file, FileHeader& header)
    {
        return ReadHeader(file, header.width, header.height, header.layout, header.mipmaps);
    }

    // The existing pixel data when it has this level-0 size and layout (and,
    // when levels is not 0, that many levels); otherwise a new one.
    static NiPixelData* ReuseOrCreate(NiPixelData* existing, uint32_t width, uint32_t height,
                                      const NiPixelLayout& layout, uint32_t levels = 1,
                                      bool matchLevels = false);
    // Releases a pixel data made for a read that then failed; the caller's
    // existing one is left alone. Always null.
    static NiPixelData* Discard(NiPixelData* data, NiPixelData* existing);
    // Reads exactly the bytes asked for; false on a short read, which is
    // recorded as "the data ends too early".
    static bool ReadExact(NiBufferedFile& file, void* buffer, uint32_t bytes);

    NiEngineLock m_kLock;

private:
    const char* const* m_ppcExtensions;
};
