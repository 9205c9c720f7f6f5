/*
 * Loads a whole NIF file through the reader's own stream and hands out its root object. ReadHeader
 * has no shortcut: it does a full ReadFile and takes the size and layout from the result.
 */
#include "engine/main/image/NiNifFileReader.h"

#include "engine/system/NiBufferedFile.h"

namespace {
const char* const NifExtensions[] = {".nif", nullptr};
} // namespace

NiNifFileReader::NiNifFileReader() : NiImageFileReader(NifExtensions) {}

NiPixelData* NiNifFileReader::ReadFile(NiBufferedFile& file, NiPixelData*)
{
    NiEngineLockGuard guard(m_kLock);
    m_kStream.ClearRoots();
    if (!m_kStream.LoadFromStream(&file))
    {
        Refuse(m_kStream.GetLastErrorMessage());
        return nullptr;
    }
    // Two roots are refused even if one of them is pixel data, and so is a single root of another
    // type.
    NiPixelData* data = m_kStream.GetRootCount() == 1
                            ? NiDynamicCast<NiPixelData>(m_kStream.GetRootAt(0))
                            : nullptr;
    if (!data)
    {
        Refuse("the file holds no single pixel data");
    }
    return data;
}

bool NiNifFileReader::ReadHeader(NiBufferedFile& file, uint32_t& width, uint32_t& height,
                                 NiPixelLayout& layout, bool& mipmaps)
{
    NiEngineLockGuard guard(m_kLock);
    // ReadFile takes the same lock again, so the lock must let its holder enter twice.
    NiPixelData* data = ReadFile(file, nullptr);
    if (!data)
    {
        return false;
    }
    width = data->GetWidth();
    height = data->GetHeight();
    layout = data->GetPixelFormat();
    mipmaps = data->GetNumMipmapLevels() > 1;
    return true;
}
