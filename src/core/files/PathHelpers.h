#pragma once
// Splitting, comparing and fingerprinting Windows-shaped paths. "\" and "/"
// both separate levels; what these helpers return about data files is
// lower-cased (A to Z only) because data names are compared that way.

#include "core/Strings.h"

#include <string_view>

// The parts of a path: drive ("C:"), directory with its trailing separator,
// base name, extension with its leading dot.
struct PathParts
{
    WString drive;
    WString directory;
    WString baseName;
    WString extension;
};

PathParts SplitPathParts(std::u16string_view path);

// The running executable's full path.
WString GetModulePath();
// The running executable's folder, without the final separator.
WString GetModuleFolder();

void GetFileExtension(WString& out, std::u16string_view path);
void GetFileBaseName(WString& out, std::u16string_view path, bool lower);
void GetFileFolder(WString& out, std::u16string_view path);
void SplitPath(WString& name, std::u16string_view path, WString& folder);
void SplitPathNarrow(WString& name, std::string_view path, WString& folder);

// out = the file's folder without the base folder's length of leading
// characters; "." when that folder is not longer than the base. Always true.
bool GetRelativeFolder(std::u16string_view baseFolder, std::u16string_view path, WString& out);

// Cuts baseFolder off the front of path (both lower-cased, "/" made "\") and
// drops the backslashes that then lead it. False when path does not begin with
// baseFolder; path stays lower-cased and with "\" even then.
bool MakePathRelative(std::u16string_view baseFolder, WString& path);

// SHA-1 report texts of a file's bytes or a text's bytes; false, out unchanged,
// when the file cannot be read or the text is empty.
bool HashFile(String& out, std::u16string_view path);
bool HashFileNarrowPath(String& out, std::string_view path);
bool HashText(std::string_view text, String& out);
