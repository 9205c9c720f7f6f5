#pragma once
// Win32 virtual memory: committed, readable and writable pages straight from
// the system, outside the runtime library's heap.

#include "platform/win32/WinTypes.h"

#include <cstddef>

constexpr DWORD MEM_COMMIT = 0x00001000;
constexpr DWORD MEM_RESERVE = 0x00002000;
constexpr DWORD MEM_RELEASE = 0x00008000;
constexpr DWORD MEM_LARGE_PAGES = 0x20000000;
constexpr DWORD PAGE_READWRITE = 0x04;

// Reserves and commits size bytes of zeroed memory at an address of the
// system's choice (address must be null). MEM_LARGE_PAGES asks for huge pages
// where the system offers them (fewer page faults on first touch of a large
// region, fewer address translations while it is used) and starts the region
// on a 2 MB boundary, as only aligned huge pages can back it; without them the
// region works all the same. Returns null on
// failure, on a size of 0, or for other types or protections than
// MEM_COMMIT | MEM_RESERVE (optionally with MEM_LARGE_PAGES) and PAGE_READWRITE.
void* VirtualAlloc(void* address, size_t size, DWORD allocationType, DWORD protect);

// Releases a whole region returned by VirtualAlloc: size must be 0 and the
// type MEM_RELEASE.
BOOL VirtualFree(void* address, size_t size, DWORD freeType);
