#pragma once
// Whole-file reads of the small image files the window functions load
// (icons, bitmaps, cursors): a file larger than the limit is refused before
// it is read into memory.

#include "platform/win32/WinTypes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {
// False for a missing, empty or unreadable file and for one over maxBytes.
bool ReadImageFileBytes(LPCWSTR path, size_t maxBytes, std::vector<uint8_t>& bytes);
} // namespace platform
