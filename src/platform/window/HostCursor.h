#pragma once
// What the cursor functions did, for tests and headless runs: every load
// with its result, every destroyed handle, the current cursor, the display
// counter and the class cursors set per window.

#include "platform/window/CursorFile.h"
#include "platform/window/WinUser.h"

#include <map>
#include <string>
#include <vector>

namespace platform {
struct CursorLoad
{
    std::u16string path;
    // Null when the load failed.
    HCURSOR cursor = nullptr;
};

struct HostCursorRecord
{
    std::vector<CursorLoad> loads;
    std::vector<HCURSOR> destroyed;
    // DestroyCursor calls with a handle that was no live cursor.
    int refusedDestroys = 0;
    HCURSOR current = nullptr;
    int displayCount = 0;
    std::map<HWND, intptr_t> classCursors;
};

const HostCursorRecord& HostCursors();
// Forgets the record; live cursors stay, the counter restarts at 0.
void ResetHostCursors();
// The decoded file behind a live cursor, null for any other handle.
const CursorFile* HostCursorFile(HCURSOR cursor);
} // namespace platform
