#include "platform/win32/FileMove.h"

#include "platform/win32/FileSystem.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Renames unless the new name exists, as one step: no other writer can slip a
// file in between the test and the rename. File systems without the kernel's
// no-replace rename get a hard link (which fails on an existing name) and the
// removal of the old name.
bool RenameNoReplace(const std::string& from, const std::string& to)
{
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
    {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS)
    {
        return false;
    }
#endif
    if (::link(from.c_str(), to.c_str()) != 0)
    {
        return false;
    }
    ::unlink(from.c_str());
    return true;
}
} // namespace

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
    if (!(flags & MOVEFILE_REPLACE_EXISTING))
    {
        return RenameNoReplace(from, to) ? TRUE : FALSE;
    }
    return std::rename(from.c_str(), to.c_str()) == 0 ? TRUE : FALSE;
}
