/*
 * Shared helpers for the file readers: extension matching, opening, exact reads, reuse of pixel
 * data and the record of why a file was refused. A failing step calls Refuse and returns false or
 * null up the chain, and whoever started the read collects the text with TakeRefusal. ClearRefusal
 * has to come before each read, because Refuse never overwrites a reason that is already there.
 */
#include "engine/main/image/NiImageFileReader.h"

#include "engine/system/NiBufferedFile.h"

#include <strings.h>

namespace {
thread_local std::string t_refusalReason;
} // namespace

std::unique_ptr<NiBufferedFile> NiImageFileReader::OpenFile(const char* fileName)
{
    auto file = NiBufferedFile::GetFile(fileName, NiBufferedFile::READ_ONLY, FileBufferSize);
    if (!file || !file->IsGood())
    {
        return nullptr;
    }
    return file;
}

void NiImageFileReader::ClearRefusal()
{
    t_refusalReason.clear();
}

std::string NiImageFileReader::TakeRefusal()
{
    // Copied before the clear below, which would otherwise empty the text being returned.
    std::string reason =
        t_refusalReason.empty() ? "the image data cannot be read" : t_refusalReason;
    t_refusalReason.clear();
    return reason;
}

bool NiImageFileReader::Refuse(const std::string& reason)
{
    // The innermost step fails first and knows the most, so a broader reason given later by its
    // caller is dropped.
    if (t_refusalReason.empty())
    {
        t_refusalReason = reason;
    }
    return false;
}

bool NiImageFileReader::CanRead(const char* extension) const
{
    if (!extension)
    {
        return false;
    }
    for (const char* const* name = m_ppcExtensions; *name; ++name)
    {
        if (strcasecmp(extension, *name) == 0)
        {
            return true;
        }
    }
    return false;
}

// The level count is compared only when matchLevels is set. By default an existing 64x64 image
// with 7 levels is returned as it is for a request of 1 level.
NiPixelData* NiImageFileReader::ReuseOrCreate(NiPixelData* existing, uint32_t width,
                                              uint32_t height, const NiPixelLayout& layout,
                                              uint32_t levels, bool matchLevels)
{
    if (existing && existing->GetWidth() == width && existing->GetHeight() == height &&
        existing->GetPixelFormat() == layout &&
        (!matchLevels || existing->GetNumMipmapLevels() == levels))
    {
        return existing;
    }
    auto* data = new NiPixelData(width, height, layout, levels);
    if (data->GetNumMipmapLevels() == 0)
    {
        // Too large (or empty) to hold: the caller refuses the file.
        NiPixelDataPtr discard(data);
        Refuse("the image size is zero or too large");
        return nullptr;
    }
    return data;
}

bool NiImageFileReader::ReadExact(NiBufferedFile& file, void* buffer, uint32_t bytes)
{
    // Asking for 0 bytes succeeds without touching the file, even one that is no longer good.
    if (bytes == 0 || (file.IsGood() && file.Read(buffer, bytes) == bytes))
    {
        return true;
    }
    return Refuse("the data ends too early");
}

NiPixelData* NiImageFileReader::Discard(NiPixelData* data, NiPixelData* existing)
{
    // A count of 0 means nobody holds the new object yet. The temporary smart pointer takes the
    // count to 1 and back to 0, which deletes it.
    if (data && data != existing && data->GetRefCount() == 0)
    {
        NiPixelDataPtr release(data);
    }
    return nullptr;
}
