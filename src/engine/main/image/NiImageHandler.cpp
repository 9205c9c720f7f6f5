/*
 * Keeps the process-wide current handler and the platform sub-folder, and gives the base behaviour
 * for reading and converting. Reads go straight to the reader registry. Conversion here accepts
 * only a layout equal to the source's, so it amounts to a copy, made into the caller's existing
 * pixel data where that fits. The sub-folder is shared by all handlers and is touched only under
 * its mutex.
 */
#include "engine/main/image/NiImageHandler.h"

#include "engine/main/image/NiNifFileReader.h"
#include "engine/system/NiFilePath.h"

#include <cstring>
#include <mutex>
#include <utility>

namespace {
// A plain pointer holding one reference: a static smart pointer would release
// the handler at exit after the locks its readers need are gone. Shutdown
// releases it.
NiImageHandler* g_pkCurrentHandler = nullptr;

std::mutex g_kSubfolderMutex;
std::unique_ptr<char[]> g_pcPlatformSubfolder;

std::unique_ptr<char[]> CopyString(const std::string& text)
{
    auto copy = std::make_unique<char[]>(text.size() + 1);
    std::memcpy(copy.get(), text.c_str(), text.size() + 1);
    return copy;
}
} // namespace

NiImageHandler::NiImageHandler()
{
    // Readers are added at the head of the list, so the ones a derived constructor adds afterwards
    // are tried before this one.
    m_kReaders.AddReader(new NiNifFileReader);
}

NiImageHandler::~NiImageHandler()
{
    // The sub-folder belongs to the handlers as a whole: it goes with any of them.
    std::lock_guard<std::mutex> guard(g_kSubfolderMutex);
    g_pcPlatformSubfolder.reset();
}

NiImageHandler* NiImageHandler::GetImageHandler()
{
    return g_pkCurrentHandler;
}

// Takes a reference to the new handler and drops the one held on the old, which may delete it.
// Passing null just releases the current handler, as at shutdown.
void NiImageHandler::SetImageHandler(NiImageHandler* handler)
{
    if (handler == g_pkCurrentHandler)
    {
        return;
    }
    if (handler)
    {
        handler->IncRefCount();
    }
    // The new handler is in place before the old one is released, so code run by the old one's
    // destructor already sees the new one.
    NiImageHandler* old = std::exchange(g_pkCurrentHandler, handler);
    if (old)
    {
        old->DecRefCount();
    }
}

// The name is lost when any handler is destroyed, so set it after replacing a handler, not before.
void NiImageHandler::SetPlatformSubfolder(const char* name)
{
    std::lock_guard<std::mutex> guard(g_kSubfolderMutex);
    g_pcPlatformSubfolder = name ? CopyString(name) : nullptr;
}

std::unique_ptr<char[]> NiImageHandler::MakePlatformFileName(const char* name)
{
    if (!name)
    {
        return nullptr;
    }
    std::lock_guard<std::mutex> guard(g_kSubfolderMutex);
    if (!g_pcPlatformSubfolder)
    {
        return CopyString(name);
    }
    NiFilePath path(name);
    path.SetSubDirectory(g_pcPlatformSubfolder.get());
    std::string full = path.GetFullPath();
    // The joined name keeps to the 260-byte buffer of a path.
    if (full.size() > 259)
    {
        full.resize(259);
    }
    return CopyString(full);
}

std::string NiImageHandler::GetExtension(const char* fileName)
{
    return NiFilePath(fileName).GetExtension();
}

bool NiImageHandler::ReadImageHeader(const char* fileName, NiPixelLayout& layout, bool& mipmaps,
                                     uint32_t& width, uint32_t& height)
{
    return m_kReaders.ReadHeader(fileName, layout, mipmaps, width, height);
}

NiPixelDataPtr NiImageHandler::ReadImage(const char* fileName, NiPixelData* existing)
{
    return m_kReaders.ReadImage(fileName, existing);
}

bool NiImageHandler::CanConvertImage(const NiPixelLayout& source, const NiPixelLayout& destination)
{
    return source == destination;
}

void NiImageHandler::CopyLevelsAndPalette(NiPixelData& destination, const NiPixelData& source,
                                          uint32_t firstLevel, uint32_t levelCount)
{
    // Levels are numbered alike in both images. A level that is empty in the destination, or
    // larger there than in the source, is skipped, so the copy never reads past the source's
    // level.
    for (uint32_t level = firstLevel; level < firstLevel + levelCount; ++level)
    {
        const uint32_t size = destination.GetSizeInBytes(level);
        if (size && size <= source.GetSizeInBytes(level))
        {
            std::memcpy(destination.GetPixels(level), source.GetPixels(level), size);
        }
    }
    // The destination gets its own copy of the colours and never shares the source's palette
    // object. A palette it already has is overwritten in place, so other holders of that palette
    // see the new colours too.
    if (NiPalette* palette = source.GetPalette())
    {
        if (NiPalette* own = destination.GetPalette(); own && own != palette)
        {
            *own = *palette;
        }
        else if (!own)
        {
            destination.SetPalette(new NiPalette(*palette));
        }
    }
    destination.MarkAsChanged();
}

NiPixelDataPtr NiImageHandler::ConvertImage(NiPixelData* source, const NiPixelLayout& layout,
                                            NiPixelData* existing, bool)
{
    if (!source || source->GetPixelFormat() != layout)
    {
        return nullptr;
    }
    if (existing)
    {
        // Source and target are the same object and the layout already matches, so there is
        // nothing to copy.
        if (existing == source)
        {
            return source;
        }
        // The source must have at least as many levels as the target, or some target levels would
        // keep old pixels. With 5 levels in the source and 3 in the target, the first 3 are
        // copied.
        if (existing->GetPixelFormat() == layout && existing->GetWidth() == source->GetWidth() &&
            existing->GetHeight() == source->GetHeight() &&
            source->GetNumMipmapLevels() >= existing->GetNumMipmapLevels())
        {
            CopyLevelsAndPalette(*existing, *source, 0, existing->GetNumMipmapLevels());
            return existing;
        }
    }
    return new NiPixelData(*source);
}
