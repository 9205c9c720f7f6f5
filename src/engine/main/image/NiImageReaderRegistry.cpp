/*
 * Owns the readers and runs the search behind ReadHeader and ReadImage. Both pass TryReaders a
 * small function that makes the actual call and says whether the reader accepted the file.
 * TryReaders walks the list from the head, skips readers of other extensions and reports a failure
 * only after the walk ends. CanRead looks at the extension and opens the file but parses nothing,
 * so a file it accepts may still be refused by ReadImage.
 */
#include "engine/main/image/NiImageReaderRegistry.h"

#include "engine/system/NiBufferedFile.h"
#include "engine/system/NiErrorReport.h"
#include "engine/system/NiFilePath.h"

#include <string>

NiImageReaderRegistry::~NiImageReaderRegistry()
{
    while (!m_kReaders.IsEmpty())
    {
        delete m_kReaders.RemoveHead();
    }
}

void NiImageReaderRegistry::AddReader(NiImageFileReader* reader)
{
    if (reader)
    {
        m_kReaders.AddHead(reader);
    }
}

NiImageFileReader* NiImageReaderRegistry::FirstReaderOf(const char* fileName) const
{
    const std::string extension = NiFilePath(fileName).GetExtension();
    for (auto pos = m_kReaders.GetHeadPos(); pos;)
    {
        NiImageFileReader* reader = m_kReaders.GetNext(pos);
        if (reader->CanRead(extension.c_str()))
        {
            return reader;
        }
    }
    return nullptr;
}

bool NiImageReaderRegistry::CanRead(const char* fileName) const
{
    return fileName && FirstReaderOf(fileName) && NiImageFileReader::OpenFile(fileName);
}

template <typename Read>
bool NiImageReaderRegistry::TryReaders(const char* fileName, Read read) const
{
    // A texture whose name was refused has none: that was reported already.
    if (!fileName)
    {
        return false;
    }
    const std::string extension = NiFilePath(fileName).GetExtension();
    std::string reason = "no image reader takes this file type";
    for (auto pos = m_kReaders.GetHeadPos(); pos;)
    {
        NiImageFileReader* reader = m_kReaders.GetNext(pos);
        if (!reader->CanRead(extension.c_str()))
        {
            continue;
        }
        // Opened afresh for each reader, because a reader that refused the file may have moved its
        // position.
        auto file = NiImageFileReader::OpenFile(fileName);
        if (!file)
        {
            reason = "the file cannot be opened";
            // The other readers would open the same name, so trying them is pointless.
            break;
        }
        // Without this, a reason left by an earlier reader would be kept in place of this reader's
        // own.
        NiImageFileReader::ClearRefusal();
        if (read(*reader, *file))
        {
            return true;
        }
        reason = NiImageFileReader::TakeRefusal();
    }
    NiErrorReport::Report(fileName, reason.c_str());
    return false;
}

bool NiImageReaderRegistry::ReadHeader(const char* fileName, NiPixelLayout& layout, bool& mipmaps,
                                       uint32_t& width, uint32_t& height) const
{
    return TryReaders(fileName, [&](NiImageFileReader& reader, NiBufferedFile& file) {
        return reader.ReadHeader(file, width, height, layout, mipmaps);
    });
}

NiPixelData* NiImageReaderRegistry::ReadImage(const char* fileName, NiPixelData* existing) const
{
    // Stays null unless a reader accepts the file, so the result of TryReaders is not needed.
    NiPixelData* data = nullptr;
    TryReaders(fileName, [&](NiImageFileReader& reader, NiBufferedFile& file) {
        data = reader.ReadFile(file, existing);
        return data != nullptr;
    });
    return data;
}
