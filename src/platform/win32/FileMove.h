#pragma once
// Renaming, moving and copying files in the Win32 shape. Paths are mapped to the host as
// the other file functions map them.

#include "platform/win32/WinTypes.h"

constexpr DWORD MOVEFILE_REPLACE_EXISTING = 0x01;
constexpr DWORD MOVEFILE_WRITE_THROUGH = 0x08;

// Moves a file; fails when the new name exists already.
BOOL MoveFileW(LPCWSTR existing, LPCWSTR newName);

// Moves a file; with MOVEFILE_REPLACE_EXISTING an existing file of the new name
// is replaced in one step, so readers see either the old or the new file. With
// MOVEFILE_WRITE_THROUGH the file's contents reach the disk before the move and the
// new name's folder entry after it, so a crash at any moment leaves one of the two
// files whole under the new name.
BOOL MoveFileExW(LPCWSTR existing, LPCWSTR newName, DWORD flags);

// Copies a file. The copy is written under a temporary name beside the new
// name and renamed over it only when complete, so a failed copy leaves an
// existing file of the new name as it was. With failIfExists an existing file
// of the new name is kept and the copy fails.
BOOL CopyFileW(LPCWSTR existing, LPCWSTR newName, BOOL failIfExists);
