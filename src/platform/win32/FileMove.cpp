#include "platform/win32/FileMove.h"

#include "platform/win32/FileSystem.h"

#include <cstdio>
#include <string>
#include <sys/stat.h>

BOOL MoveFileW(LPCWSTR existing, LPCWSTR newName)
{
    return MoveFileExW(existing, newName, 0);
}

BOOL MoveFileExW(LPCWSTR existing, LPCWSTR newName, DWORD flags)
{
    if (!existing || !newName)
    {
        return FALSE;
    }
    const std::string from = platform::ToHostPath(existing);
    const std::string to = platform::ToHostPath(newName);
    struct stat st;
    if (::stat(from.c_str(), &st) != 0)
    {
        return FALSE;
    }
    if (!(flags & MOVEFILE_REPLACE_EXISTING) && ::stat(to.c_str(), &st) == 0)
    {
        return FALSE;
    }
    return std::rename(from.c_str(), to.c_str()) == 0 ? TRUE : FALSE;
}
