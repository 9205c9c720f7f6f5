/*
 * Reads a whole file into a byte vector, taking its size from the end position it is opened at.
 */
#include "platform/window/ImageFileBytes.h"

#include "platform/win32/FileSystem.h"

#include <fstream>

bool platform::ReadImageFileBytes(LPCWSTR path, size_t maxBytes, std::vector<uint8_t>& bytes)
{
    std::ifstream file(platform::ToHostPath(path), std::ios::binary | std::ios::ate);
    if (!file)
    {
        return false;
    }
    const std::streamoff size = file.tellg();
    // A failed tellg gives -1, so it is refused here together with empty files.
    if (size <= 0 || static_cast<uintmax_t>(size) > maxBytes)
    {
        return false;
    }
    bytes.resize(static_cast<size_t>(size));
    file.seekg(0);
    return static_cast<bool>(file.read(reinterpret_cast<char*>(bytes.data()), size));
}
