#pragma once
// Files and folders in the Win32 shape the program's code uses. Paths are
// UTF-16 with "\" or "/" between levels; they are mapped to the host's UTF-8
// paths with "/" and, where the exact path does not exist, each level is looked
// up without regard to the case of A to Z.

#include "platform/win32/WinTypes.h"

#include <cstdio>
#include <string>
#include <string_view>

struct WIN32_FIND_DATAW
{
    DWORD dwFileAttributes = 0;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh = 0;
    DWORD nFileSizeLow = 0;
    WCHAR cFileName[MAX_PATH] = {};
};

// Wildcards "*" and "?" are allowed in the last level of the pattern. Entries
// come in name order; "." and ".." are not reported.
HANDLE FindFirstFileW(LPCWSTR pattern, WIN32_FIND_DATAW* data);
BOOL FindNextFileW(HANDLE find, WIN32_FIND_DATAW* data);
BOOL FindClose(HANDLE find);

DWORD GetFileAttributesW(LPCWSTR path);
BOOL CreateDirectoryW(LPCWSTR path, void* securityAttributes);
BOOL DeleteFileW(LPCWSTR path);
BOOL RemoveDirectoryW(LPCWSTR path);

// The running executable's path, "\" between levels. Returns the number of
// characters written; when the buffer is too small the path is cut to size - 1
// characters and size is returned.
DWORD GetModuleFileNameW(HANDLE module, LPWSTR buffer, DWORD size);

// The runtime library's wide folder and file functions.
char16_t* _wgetcwd(char16_t* buffer, int size);
int _wchdir(LPCWSTR path);
int _wmkdir(LPCWSTR path);
FILE* _wfopen(LPCWSTR path, LPCWSTR mode);

namespace platform {
// The host path a program path names: "\" becomes "/" and missing levels are
// resolved case-insensitively against what exists.
std::string ToHostPath(std::u16string_view path);

// The program's form of a host path: UTF-16 with "\" between levels.
std::u16string FromHostPath(std::string_view hostPath);

// Whether the path begins with "\" or "/", or with a drive.
bool IsAbsolutePath(std::u16string_view path);

// Joins a relative path taken from outside data to a root folder. Refuses
// (returns false) an absolute path, a drive, or any ".." that would climb
// above the root; "." and empty levels are dropped. The result uses "\".
bool JoinUnderRoot(std::u16string_view root, std::u16string_view relative, std::u16string& out);

// Whether path names folder or something inside it. "." and ".." levels are
// resolved first (a path whose ".." climbs above its start is inside nothing),
// a relative path is taken from the current folder, and levels are compared
// without regard to the case of A to Z.
bool IsInsideFolder(std::u16string_view folder, std::u16string_view path);
} // namespace platform
