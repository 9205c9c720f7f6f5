/*
 * Lists folders through the Win32 find functions and tests or creates single paths. CollectFiles
 * and FolderHasFileOfType both hand a callback to ForEachEntry, let MatchFileExtension decide on
 * each file and call themselves for subfolders. The callback's result steers the walk: collecting
 * always goes on, searching stops at the first hit. A folder that cannot be listed simply counts
 * as having no entries.
 */
#include "core/files/DirectoryWalk.h"

#include "core/StringConvert.h"
#include "core/files/PathHelpers.h"
#include "platform/win32/FileSystem.h"

namespace {
// Calls visit(path, isFolder, name) for each entry of folder until it returns false.
template <typename Visit> void ForEachEntry(const WString& base, Visit visit)
{
    WIN32_FIND_DATAW data;
    // base must already end in a separator, since both the pattern and the entry paths are made by
    // plain appending.
    const WString pattern = base + u"*";
    HANDLE find = FindFirstFileW(pattern.c_str(), &data);
    if (find == INVALID_HANDLE_VALUE)
    {
        return;
    }
    do
    {
        const std::u16string_view name(data.cFileName);
        const WString path = base + WString(name);
        // Unreadable attributes have every bit set and count as a folder.
        const bool isFolder = (GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_DIRECTORY) != 0;
        if (!visit(path, isFolder, name))
        {
            break;
        }
    } while (FindNextFileW(find, &data));
    // Reached after an early stop as well, so the handle is closed on both ways out of the loop.
    FindClose(find);
}

WString WithSeparator(std::u16string_view folder)
{
    WString base(folder);
    // back() needs a non-empty folder; both callers return early on an empty one.
    if (base.back() != u'\\' && base.back() != u'/')
    {
        base += u'\\';
    }
    return base;
}

bool IsDotEntry(std::u16string_view name)
{
    // The listing includes the folder itself and its parent under these names, and following them
    // would make the recursion go round in circles.
    return name == u"." || name == u"..";
}
} // namespace

int CollectFiles(std::u16string_view folder, std::u16string_view extension, bool recursive,
                 WStringList& list, bool lower)
{
    if (folder.empty() || extension.empty())
    {
        return 0;
    }
    int count = 0;
    ForEachEntry(WithSeparator(folder), [&](const WString& path, bool isFolder, auto name) {
        if (!isFolder)
        {
            count += MatchFileExtension(path, extension, list, lower) ? 1 : 0;
        }
        else if (recursive && !IsDotEntry(name))
        {
            // Passes true for lower whatever the caller chose, so only files directly in the
            // starting folder can keep their case.
            count += CollectFiles(path + u"\\", extension, recursive, list, true);
        }
        return true;
    });
    return count;
}

bool FolderHasFileOfType(std::u16string_view folder, std::u16string_view extension, bool recursive,
                         bool lower)
{
    if (folder.empty() || extension.empty())
    {
        return false;
    }
    bool found = false;
    ForEachEntry(WithSeparator(folder), [&](const WString& path, bool isFolder, auto name) {
        WStringList ignored;
        if (!isFolder)
        {
            found = MatchFileExtension(path, extension, ignored, lower);
        }
        else if (recursive && !IsDotEntry(name))
        {
            found = FolderHasFileOfType(path + u"\\", extension, recursive, true);
        }
        // Stopping at once matters beyond speed: found is assigned anew for each entry, so a later
        // file of another type would overwrite a hit with false.
        return !found;
    });
    return found;
}

bool MatchFileExtension(std::u16string_view path, std::u16string_view extension, WStringList& list,
                        bool lower)
{
    if (path.empty())
    {
        return false;
    }
    WString own;
    GetFileExtension(own, path);
    if (own != ToLowerAscii(extension))
    {
        return false;
    }
    list.push_back(lower ? ToLowerAscii(path) : WString(path));
    return true;
}

bool GetFileSize32(std::u16string_view path, uint32_t& size)
{
    size = 0;
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW(WString(path).c_str(), &data);
    if (find == INVALID_HANDLE_VALUE)
    {
        return false;
    }
    // The first match already carries the size, so the search ends here, before either return
    // below.
    FindClose(find);
    // The high half counts whole units of 4 GB: a 5 GB file has 1 here and 1 GB in the low half,
    // which alone would mislead. size stays 0 then.
    if (data.nFileSizeHigh != 0)
    {
        return false;
    }
    size = data.nFileSizeLow;
    return true;
}

bool EnsureFolderExists(std::u16string_view folder)
{
    char16_t current[512];
    if (folder.empty() || !_wgetcwd(current, 512))
    {
        return false;
    }
    const WString target(folder);
    // Entering the folder is the existence test, so a success must be undone: relative paths of
    // the whole process depend on the current directory.
    if (_wchdir(target.c_str()) == 0)
    {
        return _wchdir(current) == 0;
    }
    // Creates one level only: for "a\b" it fails when "a" does not exist.
    return _wmkdir(target.c_str()) == 0;
}
