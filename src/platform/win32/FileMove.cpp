#include "platform/win32/FileMove.h"

#include "platform/win32/FileSystem.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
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

// Forces a file's (or, with O_DIRECTORY, a folder's) data to the disk.
bool SyncToDisk(const std::string& path, int openFlags)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | openFlags);
    if (descriptor < 0)
    {
        return false;
    }
    // Some file systems cannot sync a folder; there is nothing more to wait for on them.
    const bool synced = ::fsync(descriptor) == 0 || (openFlags & O_DIRECTORY && errno == EINVAL);
    ::close(descriptor);
    return synced;
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
    {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The host paths of a move or copy and the source's status; false for a
// missing name or a source that is not there.
bool HostPaths(LPCWSTR existing, LPCWSTR newName, std::string& from, std::string& to,
               struct stat& st)
{
    if (!existing || !newName)
    {
        return false;
    }
    from = platform::ToHostPath(existing);
    to = platform::ToHostPath(newName);
    return ::stat(from.c_str(), &st) == 0;
}
} // namespace

BOOL MoveFileW(LPCWSTR existing, LPCWSTR newName)
{
    return MoveFileExW(existing, newName, 0);
}

BOOL MoveFileExW(LPCWSTR existing, LPCWSTR newName, DWORD flags)
{
    std::string from;
    std::string to;
    struct stat st;
    if (!HostPaths(existing, newName, from, to, st))
    {
        return FALSE;
    }
    const bool writeThrough = (flags & MOVEFILE_WRITE_THROUGH) != 0;
    if (writeThrough && S_ISREG(st.st_mode) && !SyncToDisk(from, 0))
    {
        return FALSE;
    }
    const bool moved = (flags & MOVEFILE_REPLACE_EXISTING)
                           ? std::rename(from.c_str(), to.c_str()) == 0
                           : RenameNoReplace(from, to);
    if (!moved)
    {
        return FALSE;
    }
    return !writeThrough || SyncToDisk(FolderOf(to), O_DIRECTORY) ? TRUE : FALSE;
}

namespace {
// Writes the whole source into the open descriptor; false at the first short
// read or write.
bool CopyContents(FILE* source, int target)
{
    char buffer[65536];
    for (;;)
    {
        const size_t got = std::fread(buffer, 1, sizeof buffer, source);
        size_t done = 0;
        while (done < got)
        {
            const ssize_t written = ::write(target, buffer + done, got - done);
            if (written <= 0)
            {
                if (written < 0 && errno == EINTR)
                {
                    continue;
                }
                return false;
            }
            done += size_t(written);
        }
        if (got < sizeof buffer)
        {
            return std::ferror(source) == 0;
        }
    }
}
} // namespace

BOOL CopyFileW(LPCWSTR existing, LPCWSTR newName, BOOL failIfExists)
{
    std::string from;
    std::string to;
    struct stat st;
    if (!HostPaths(existing, newName, from, to, st) || !S_ISREG(st.st_mode))
    {
        return FALSE;
    }
    FILE* source = std::fopen(from.c_str(), "rb");
    if (!source)
    {
        return FALSE;
    }
    // A unique temporary name, so two copies to one name never share a file.
    std::string temporary = to + ".XXXXXX";
    const int target = ::mkstemp(temporary.data());
    if (target < 0)
    {
        std::fclose(source);
        return FALSE;
    }
    bool complete = CopyContents(source, target);
    std::fclose(source);
    complete = ::fchmod(target, st.st_mode & 0777) == 0 && complete;
    complete = ::close(target) == 0 && complete;
    if (complete)
    {
        complete = failIfExists ? RenameNoReplace(temporary, to)
                                : std::rename(temporary.c_str(), to.c_str()) == 0;
    }
    if (!complete)
    {
        ::unlink(temporary.c_str());
    }
    return complete ? TRUE : FALSE;
}
