#pragma once
// Finding files of one type under a folder, measuring a file and making sure a
// folder exists. Extensions are given with their dot (".ini") and compared in
// lower case.

#include "core/Strings.h"

#include <cstdint>
#include <string_view>

// Appends every file of the extension below folder and returns how many. Files
// of subfolders (when recursive) are always appended lower-cased; files of the
// folder itself only when lower is true.
int CollectFiles(std::u16string_view folder, std::u16string_view extension, bool recursive,
                 WStringList& list, bool lower);

// Whether the same walk meets at least one file of the extension.
bool FolderHasFileOfType(std::u16string_view folder, std::u16string_view extension, bool recursive,
                         bool lower);

// Appends path (lower-cased when lower is true) when its extension is extension.
bool MatchFileExtension(std::u16string_view path, std::u16string_view extension, WStringList& list,
                        bool lower);

// The size of the first entry matching path (wildcards allowed); false when
// there is none or it is 4 GB or larger.
bool GetFileSize32(std::u16string_view path, uint32_t& size);

// Creates the folder's last level when it cannot be entered; true when the
// folder exists afterwards. The current directory is left as it was.
bool EnsureFolderExists(std::u16string_view folder);
