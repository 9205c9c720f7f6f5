/*
 * Collects matching files from a folder tree, depth first. FindShaderFiles checks the arguments
 * once and starts the walk at depth 0; WalkShaderFolder lists one folder and calls itself for
 * subfolders; AddShaderFile decides on each file. They share the caller's list, which is appended
 * to and never cleared.
 */
#include "engine/shaders/FindShaderFiles.h"

#include "platform/win32/DebugOutput.h"
#include "platform/win32/FileSystem.h"
#include "platform/win32/Utf.h"

#include <strings.h>

namespace {
// Folder links can form cycles; no shader tree is this deep.
constexpr uint32_t kShaderWalkMaxDepth = 32;

uint32_t WalkShaderFolder(const std::string& directory, const char* extension, bool recurse,
                          uint32_t depth, std::vector<std::string>& list)
{
    std::string folder = directory;
    // Calling back() needs a non-empty string: the entry point rejects an empty directory, and
    // recursive calls pass a path ending in a folder name.
    if (folder.back() != '\\' && folder.back() != '/')
    {
        folder += '\\';
    }
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW(platform::Utf8ToUtf16(folder + "*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE)
    {
        // A folder that cannot be listed adds nothing, and the caller's walk goes on.
        return 0;
    }
    uint32_t count = 0;
    do
    {
        const std::string name = platform::Utf16ToUtf8(entry.cFileName);
        const std::string path = folder + name;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        {
            // The two dot entries name this folder and its parent, so following them would walk
            // the same files again.
            if (name != "." && name != ".." && recurse && depth < kShaderWalkMaxDepth)
            {
                OutputDebugStringA(("    Recurse directory " + path + "\n").c_str());
                count += WalkShaderFolder(path, extension, recurse, depth + 1, list);
            }
        }
        else if (AddShaderFile(path.c_str(), extension, list))
        {
            ++count;
        }
    } while (FindNextFileW(find, &entry));
    FindClose(find);
    return count;
}
} // namespace

uint32_t FindShaderFiles(const char* directory, const char* extension, bool recurse,
                         std::vector<std::string>& list)
{
    if (!directory || !*directory || !extension || !*extension)
    {
        return 0;
    }
    return WalkShaderFolder(directory, extension, recurse, 0, list);
}

bool AddShaderFile(const char* path, const char* extension, std::vector<std::string>& list)
{
    if (!path || !*path || !extension)
    {
        return false;
    }
    const std::string text(path);
    const size_t separator = text.find_last_of("\\/");
    const size_t dot = text.rfind('.');
    // A dot before the last separator belongs to a folder name. In a.fx\readme the dot is at 1 and
    // the separator at 4, so the file has no extension and is refused.
    if (dot == std::string::npos || (separator != std::string::npos && dot < separator) ||
        strcasecmp(text.c_str() + dot, extension) != 0)
    {
        return false;
    }
    list.push_back(text);
    return true;
}
