/*
 * Cuts paths into parts purely as text, without checking that they exist, and builds names,
 * folders and relative paths from the pieces. SplitPathParts is the base for the extension, base
 * name and folder helpers, and GetRelativeFolder builds on the folder one. The hash helpers all
 * end in DigestOf, which turns a fed hasher into report text. Nothing is kept between calls.
 */
#include "core/files/PathHelpers.h"

#include "core/SHA1Hasher.h"
#include "core/StringConvert.h"
#include "platform/win32/FileSystem.h"

#include <algorithm>

namespace {
bool IsSeparator(char16_t c)
{
    return c == u'\\' || c == u'/';
}

bool DigestOf(SHA1Hasher& hasher, String& out)
{
    hasher.Final();
    // One character longer than the report and zeroed, so the text is terminated when it is
    // assigned to out.
    char text[SHA1Hasher::kReportLength + 1] = {};
    hasher.FormatDigest(text);
    out = text;
    return true;
}
} // namespace

// "C:\data\a.b.txt" gives "C:", "\data\", "a.b" and ".txt". A name such as ".cfg" has an empty
// base name and is all extension.
PathParts SplitPathParts(std::u16string_view path)
{
    PathParts parts;
    if (path.size() >= 2 && path[1] == u':')
    {
        parts.drive = path.substr(0, 2);
        path.remove_prefix(2);
    }
    const auto lastSeparator = std::find_if(path.rbegin(), path.rend(), IsSeparator);
    // The distance from the reverse end is the index just after the last separator, or 0 without
    // one, when the whole rest is the name.
    const size_t nameStart = static_cast<size_t>(path.rend() - lastSeparator);
    parts.directory = path.substr(0, nameStart);
    const std::u16string_view name = path.substr(nameStart);
    // Searched in the name alone, so a dot in a folder name never starts an extension. Without a
    // dot, npos makes the base name the whole name.
    const size_t dot = name.rfind(u'.');
    parts.baseName = name.substr(0, dot);
    if (dot != std::u16string_view::npos)
    {
        parts.extension = name.substr(dot);
    }
    return parts;
}

WString GetModulePath()
{
    char16_t buffer[1024] = {};
    GetModuleFileNameW(nullptr, buffer, 1024);
    return WString(buffer);
}

WString GetModuleFolder()
{
    const WString path = GetModulePath();
    const size_t last = path.rfind(u'\\');
    // A path without a backslash gives an empty folder; npos passed to substr would return the
    // whole path.
    return path.substr(0, last == WString::npos ? 0 : last);
}

void GetFileExtension(WString& out, std::u16string_view path)
{
    out = ToLowerAscii(SplitPathParts(path).extension);
}

void GetFileBaseName(WString& out, std::u16string_view path, bool lower)
{
    out = SplitPathParts(path).baseName;
    if (lower)
    {
        out = ToLowerAscii(out);
    }
}

void GetFileFolder(WString& out, std::u16string_view path)
{
    PathParts parts = SplitPathParts(path);
    out = ToLowerAscii(parts.drive + parts.directory);
    // "C:\Data\a.txt" gives "c:\data", and "C:\a.txt" gives "c:". A bare file name has an empty
    // folder, hence the test before back().
    if (!out.empty() && IsSeparator(out.back()))
    {
        out.pop_back();
    }
}

void SplitPath(WString& name, std::u16string_view path, WString& folder)
{
    // The name is written before path is read again, so path must not be a view of the text in
    // name.
    GetFileBaseName(name, path, true);
    GetFileFolder(folder, path);
}

void SplitPathNarrow(WString& name, std::string_view path, WString& folder)
{
    SplitPath(name, NarrowToWide(path), folder);
}

// Only lengths are compared, so the caller must pass a base that path really starts with. Base
// "c:\data" and "C:\Data\Maps\a.txt" give "\maps", with the separator kept.
bool GetRelativeFolder(std::u16string_view baseFolder, std::u16string_view path, WString& out)
{
    WString folder;
    GetFileFolder(folder, path);
    if (!folder.empty() && folder.size() > baseFolder.size())
    {
        out = folder.substr(baseFolder.size());
    }
    else
    {
        out = u".";
    }
    return true;
}

bool MakePathRelative(std::u16string_view baseFolder, WString& path)
{
    // With either one empty, path is left exactly as it came, not even lower-cased.
    if (baseFolder.empty() || path.empty())
    {
        return true;
    }
    WString base = ToLowerAscii(baseFolder);
    path = ToLowerAscii(path);
    std::replace(base.begin(), base.end(), u'/', u'\\');
    std::replace(path.begin(), path.end(), u'/', u'\\');
    if (base.size() > path.size() || path.compare(0, base.size(), base) != 0)
    {
        return false;
    }
    // Base "c:\data" turns "C:/Data/Maps/a.txt" into "maps\a.txt". When nothing but backslashes
    // follows the base, path becomes empty.
    const size_t rest = path.find_first_not_of(u'\\', base.size());
    path.erase(0, rest == WString::npos ? path.size() : rest);
    return true;
}

bool HashFile(String& out, std::u16string_view path)
{
    SHA1Hasher hasher;
    // The copy supplies the terminating zero that a view need not have.
    return hasher.HashFile(WString(path).c_str()) && DigestOf(hasher, out);
}

bool HashFileNarrowPath(String& out, std::string_view path)
{
    return HashFile(out, NarrowToWide(path));
}

bool HashText(std::string_view text, String& out)
{
    if (text.empty())
    {
        return false;
    }
    SHA1Hasher hasher;
    hasher.Update(text.data(), text.size());
    return DigestOf(hasher, out);
}
