/*
 * Carries out Win32 file and folder calls with POSIX ones. A path passed in by the program goes
 * through ToHostPath, which finds the existing spelling of each level, and paths handed back go
 * through FromHostPath. A folder search lists and filters the names once, then keeps them in a
 * heap object behind the HANDLE until FindClose. Separate helpers compare and join paths purely as
 * text, by splitting them into levels. Relative paths depend on the process's current folder,
 * which _wchdir changes.
 */
#include "platform/win32/FileSystem.h"

#include "platform/win32/FolderNameCache.h"
#include "platform/win32/Utf.h"

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
char AsciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// One cache serves the whole process and is built at the first lookup.
platform::FolderNameCache& FolderNames()
{
    static platform::FolderNameCache names;
    return names;
}

bool Exists(const std::string& path)
{
    struct stat st;
    // lstat does not follow links, so a link whose target is gone still counts as an existing
    // name.
    return ::lstat(path.c_str(), &st) == 0;
}

// A folder that cannot be opened gives an empty list, just like an empty folder. readdir promises
// no order, hence the sort, which goes by byte value.
std::vector<std::string> ListFolder(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
    {
        return names;
    }
    while (dirent* entry = ::readdir(dir))
    {
        std::string name = entry->d_name;
        if (name != "." && name != "..")
        {
            names.push_back(std::move(name));
        }
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

// "*" and "?" match without regard to case, like the Windows file system, where
// "*.*" also matches names without a dot.
bool WildcardMatch(std::string_view pattern, std::string_view name)
{
    if (pattern == "*.*")
    {
        pattern = "*";
    }
    // starP is the last "*" seen and starN the place in name where the text after that star is
    // being tried.
    size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size())
    {
        if (p < pattern.size() &&
            (pattern[p] == '?' || AsciiLower(pattern[p]) == AsciiLower(name[n])))
        {
            ++p;
            ++n;
        }
        else if (p < pattern.size() && pattern[p] == '*')
        {
            starP = p++;
            starN = n;
        }
        else if (starP != std::string_view::npos)
        {
            // On a mismatch the last star takes one more character and matching resumes behind it.
            // For "*ab" and "aab", "b" fails against the second "a", so p returns to 1 and n
            // becomes 1, and "ab" then matches.
            p = starP + 1;
            n = ++starN;
        }
        else
        {
            return false;
        }
    }
    // Stars left over match nothing at all, so "a*" accepts "a".
    while (p < pattern.size() && pattern[p] == '*')
    {
        ++p;
    }
    return p == pattern.size();
}

FILETIME ToFileTime(const struct timespec& t)
{
    // Seconds between 1601-01-01 and 1970-01-01.
    constexpr uint64_t kEpochDelta = 11644473600ULL;
    // FILETIME counts steps of 100 ns: one second past 1970 gives 116444736010000000. A negative
    // tv_sec wraps in the cast and wraps back in the addition, so times between 1601 and 1970 also
    // come out right.
    const uint64_t ticks = (static_cast<uint64_t>(t.tv_sec) + kEpochDelta) * 10000000ULL +
                           static_cast<uint64_t>(t.tv_nsec) / 100;
    return FILETIME{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

DWORD AttributesOf(const std::string& hostPath, const struct stat& st)
{
    DWORD attributes = 0;
    if (S_ISDIR(st.st_mode))
    {
        attributes |= FILE_ATTRIBUTE_DIRECTORY;
    }
    // Tells whether this process may write to the path, rather than reading one permission bit.
    if (::access(hostPath.c_str(), W_OK) != 0)
    {
        attributes |= FILE_ATTRIBUTE_READONLY;
    }
    // FILE_ATTRIBUTE_NORMAL is reported only when no other attribute applies.
    return attributes == 0 ? FILE_ATTRIBUTE_NORMAL : attributes;
}

bool FillFindData(const std::string& hostPath, const std::string& name, WIN32_FIND_DATAW* data)
{
    struct stat st;
    std::u16string wide = platform::Utf8ToUtf16(name);
    // stat follows links, so a link without a target is refused. A name of MAX_PATH units is
    // refused too, because cFileName must keep room for the closing 0 that the cleared structure
    // supplies.
    if (::stat(hostPath.c_str(), &st) != 0 || wide.size() >= MAX_PATH)
    {
        return false;
    }
    *data = WIN32_FIND_DATAW{};
    data->dwFileAttributes = AttributesOf(hostPath, st);
    data->ftCreationTime = ToFileTime(st.st_ctim);
    data->ftLastAccessTime = ToFileTime(st.st_atim);
    data->ftLastWriteTime = ToFileTime(st.st_mtim);
    const uint64_t size = S_ISDIR(st.st_mode) ? 0 : static_cast<uint64_t>(st.st_size);
    // A file of 5 GiB (5368709120 bytes) gives high 1 and low 1073741824.
    data->nFileSizeHigh = static_cast<DWORD>(size >> 32);
    data->nFileSizeLow = static_cast<DWORD>(size);
    std::copy(wide.begin(), wide.end(), data->cFileName);
    return true;
}

// The object behind a find HANDLE. The names are fixed when the search starts, so files created
// later do not appear in it.
struct FindSearch
{
    std::string folder; // host folder with a trailing "/", or empty for the current one
    std::vector<std::string> names;
    size_t next = 0;
};

bool NextEntry(FindSearch& search, WIN32_FIND_DATAW* data)
{
    while (search.next < search.names.size())
    {
        // next advances before the entry is examined, so a file deleted since the listing is
        // passed over instead of ending the search.
        const std::string& name = search.names[search.next++];
        if (FillFindData(search.folder + name, name, data))
        {
            return true;
        }
    }
    return false;
}

bool IsSeparator(char16_t c)
{
    return c == u'\\' || c == u'/';
}

// The levels of a path with "." and empty levels dropped and each ".." taking
// away the level before it; false when a ".." would climb above the first level.
bool CollapsePathLevels(std::u16string_view path, std::vector<std::u16string_view>& levels)
{
    size_t start = 0;
    // The levels are views into path, which must outlive them. A trailing separator gives one more
    // empty level, which is dropped.
    while (start <= path.size())
    {
        size_t end = start;
        while (end < path.size() && !IsSeparator(path[end]))
        {
            ++end;
        }
        const std::u16string_view level = path.substr(start, end - start);
        if (level == u"..")
        {
            // "a\..\b" leaves just "b"; in "a\..\.." the second ".." finds nothing to remove and
            // fails.
            if (levels.empty())
            {
                return false;
            }
            levels.pop_back();
        }
        else if (!level.empty() && level != u".")
        {
            levels.push_back(level);
        }
        start = end + 1;
    }
    return true;
}

// The collapsed levels of a path, a relative one taken from the current folder.
bool AbsoluteLevels(std::u16string_view path, std::vector<std::u16string>& out)
{
    std::u16string full;
    if (!platform::IsAbsolutePath(path))
    {
        char16_t current[4096];
        if (!_wgetcwd(current, 4096))
        {
            return false;
        }
        full = current;
        full += u'\\';
    }
    full += path;
    std::vector<std::u16string_view> levels;
    if (!CollapsePathLevels(full, levels))
    {
        return false;
    }
    // Copies the levels into strings, because the views point into full, which ends with this
    // call.
    out.assign(levels.begin(), levels.end());
    return true;
}

bool EqualIgnoringAsciiCase(std::u16string_view a, std::u16string_view b)
{
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char16_t x, char16_t y) { return lower(x) == lower(y); });
}
} // namespace

namespace platform {
std::string ToHostPath(std::u16string_view path)
{
    std::string host = Utf16ToUtf8(path);
    std::replace(host.begin(), host.end(), '\\', '/');
    // An exact match wins before any lookup by case, so two names that differ only in case stay
    // distinct when spelled exactly.
    if (host.empty() || Exists(host))
    {
        return host;
    }
    // resolved holds the part already matched to real names. If only data/map.txt exists,
    // "Data\MAP.txt" first becomes "data/" and then "data/map.txt". It stays empty at first for a
    // relative path, meaning the current folder.
    std::string resolved = host[0] == '/' ? "/" : "";
    size_t start = host[0] == '/' ? 1 : 0;
    while (start <= host.size())
    {
        size_t end = host.find('/', start);
        if (end == std::string::npos)
        {
            end = host.size();
        }
        std::string part = host.substr(start, end - start);
        if (!part.empty() && !Exists(resolved + part))
        {
            std::string match = FolderNames().Find(resolved, part);
            if (match.empty())
            {
                // Nothing further can exist: keep the rest as written.
                return resolved + host.substr(start);
            }
            part = std::move(match);
        }
        resolved += part;
        if (end < host.size())
        {
            resolved += '/';
        }
        start = end + 1;
    }
    return resolved;
}

std::u16string FromHostPath(std::string_view hostPath)
{
    std::u16string wide = Utf8ToUtf16(hostPath);
    std::replace(wide.begin(), wide.end(), u'/', u'\\');
    return wide;
}

bool IsAbsolutePath(std::u16string_view path)
{
    // Anything with a colon in second place counts, so "c:file" is absolute here as well.
    return !path.empty() && (IsSeparator(path[0]) || (path.size() >= 2 && path[1] == u':'));
}

bool JoinUnderRoot(std::u16string_view root, std::u16string_view relative, std::u16string& out)
{
    std::vector<std::u16string_view> levels;
    if (IsAbsolutePath(relative) || !CollapsePathLevels(relative, levels))
    {
        return false;
    }
    std::u16string joined(root);
    // With root "Saves", "a\.\b\..\c.txt" gives "Saves\a\c.txt". out is assigned only after the
    // last level is joined and stays as it was on refusal.
    for (const auto level : levels)
    {
        if (!joined.empty() && !IsSeparator(joined.back()))
        {
            joined += u'\\';
        }
        joined += level;
    }
    out = std::move(joined);
    return true;
}

bool IsInsideFolder(std::u16string_view folder, std::u16string_view path)
{
    std::vector<std::u16string> folderLevels;
    std::vector<std::u16string> pathLevels;
    // The size test must come before the comparison below, which reads as many levels from path as
    // folder has.
    if (!AbsoluteLevels(folder, folderLevels) || !AbsoluteLevels(path, pathLevels) ||
        pathLevels.size() < folderLevels.size())
    {
        return false;
    }
    // Comparing whole levels keeps "C:\Data2" out of "C:\Data", which a plain prefix test would
    // let in.
    return std::equal(folderLevels.begin(), folderLevels.end(), pathLevels.begin(),
                      [](const std::u16string& a, const std::u16string& b) {
                          return EqualIgnoringAsciiCase(a, b);
                      });
}
} // namespace platform

HANDLE FindFirstFileW(LPCWSTR pattern, WIN32_FIND_DATAW* data)
{
    if (!pattern || !data)
    {
        return INVALID_HANDLE_VALUE;
    }
    std::u16string_view text(pattern);
    size_t split = text.find_last_of(u"\\/");
    // The separator stays with the folder part, so "\*.txt" searches "/" and not the current
    // folder.
    std::u16string_view folderPart =
        split == std::u16string_view::npos ? u"" : text.substr(0, split + 1);
    std::string namePattern =
        platform::Utf16ToUtf8(split == std::u16string_view::npos ? text : text.substr(split + 1));

    auto search = std::make_unique<FindSearch>();
    search->folder = platform::ToHostPath(folderPart);
    if (!search->folder.empty() && search->folder.back() != '/')
    {
        search->folder += '/';
    }
    for (auto& name : ListFolder(search->folder))
    {
        if (WildcardMatch(namePattern, name))
        {
            search->names.push_back(std::move(name));
        }
    }
    // With no usable match the unique_ptr frees the search, and the caller has no handle to close.
    if (!NextEntry(*search, data))
    {
        return INVALID_HANDLE_VALUE;
    }
    // The caller now owns the search and must give it to FindClose exactly once.
    return search.release();
}

BOOL FindNextFileW(HANDLE find, WIN32_FIND_DATAW* data)
{
    if (!find || find == INVALID_HANDLE_VALUE || !data)
    {
        return FALSE;
    }
    // FALSE at the end of the names does not free the search; FindClose is still due.
    return NextEntry(*static_cast<FindSearch*>(find), data) ? TRUE : FALSE;
}

BOOL FindClose(HANDLE find)
{
    if (!find || find == INVALID_HANDLE_VALUE)
    {
        return FALSE;
    }
    // The cast fits only handles that came from FindFirstFileW.
    delete static_cast<FindSearch*>(find);
    return TRUE;
}

DWORD GetFileAttributesW(LPCWSTR path)
{
    if (!path)
    {
        return INVALID_FILE_ATTRIBUTES;
    }
    const std::string host = platform::ToHostPath(path);
    struct stat st;
    if (host.empty() || ::stat(host.c_str(), &st) != 0)
    {
        return INVALID_FILE_ATTRIBUTES;
    }
    return AttributesOf(host, st);
}

BOOL CreateDirectoryW(LPCWSTR path, void*)
{
    // Creates one level: the parent must exist already, and the process's umask may narrow the
    // 0755.
    return path && ::mkdir(platform::ToHostPath(path).c_str(), 0755) == 0 ? TRUE : FALSE;
}

BOOL DeleteFileW(LPCWSTR path)
{
    return path && ::unlink(platform::ToHostPath(path).c_str()) == 0 ? TRUE : FALSE;
}

BOOL RemoveDirectoryW(LPCWSTR path)
{
    // rmdir removes only an empty folder.
    return path && ::rmdir(platform::ToHostPath(path).c_str()) == 0 ? TRUE : FALSE;
}

DWORD GetModuleFileNameW(HANDLE, LPWSTR buffer, DWORD size)
{
    if (!buffer || size == 0)
    {
        return 0;
    }
    char host[4096];
    // readlink writes no closing 0, so the returned length has to bound the text.
    const ssize_t length = ::readlink("/proc/self/exe", host, sizeof(host) - 1);
    if (length <= 0)
    {
        buffer[0] = 0;
        return 0;
    }
    const std::u16string wide = platform::FromHostPath(std::string_view(host, length));
    // A path of 10 characters with size 11 is copied whole and returns 10; with size 10, 9
    // characters are copied and 10 is returned.
    const DWORD copied = std::min<DWORD>(static_cast<DWORD>(wide.size()), size - 1);
    std::copy_n(wide.begin(), copied, buffer);
    buffer[copied] = 0;
    return wide.size() >= size ? size : copied;
}

char16_t* _wgetcwd(char16_t* buffer, int size)
{
    char host[4096];
    if (!buffer || size <= 0 || !::getcwd(host, sizeof(host)))
    {
        return nullptr;
    }
    const std::u16string wide = platform::FromHostPath(host);
    // The closing 0 needs a place as well, so a path of exactly size characters fails and leaves
    // buffer untouched.
    if (wide.size() >= static_cast<size_t>(size))
    {
        return nullptr;
    }
    std::copy(wide.begin(), wide.end(), buffer);
    buffer[wide.size()] = 0;
    return buffer;
}

int _wchdir(LPCWSTR path)
{
    return path && ::chdir(platform::ToHostPath(path).c_str()) == 0 ? 0 : -1;
}

int _wmkdir(LPCWSTR path)
{
    return path && ::mkdir(platform::ToHostPath(path).c_str(), 0755) == 0 ? 0 : -1;
}

FILE* _wfopen(LPCWSTR path, LPCWSTR mode)
{
    if (!path || !mode)
    {
        return nullptr;
    }
    // A last level that does not exist yet keeps its spelling from path, so a mode that creates
    // files uses the name as the program wrote it.
    return std::fopen(platform::ToHostPath(path).c_str(), platform::Utf16ToUtf8(mode).c_str());
}
