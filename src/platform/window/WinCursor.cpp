/*
 * Keeps loaded cursors in one process-wide registry and mirrors the current one to SDL when there
 * is a display. A handle is the address of a registry entry, so it is looked up there before
 * anything is read through it. Loading adds an entry, SetCursor builds the SDL cursor on first
 * use, and DestroyCursor releases both. The record beside the entries keeps what was called.
 */
#include "platform/window/WinCursor.h"

#include "platform/window/HostCursor.h"
#include "platform/window/HostWindow.h"
#include "platform/window/ImageFileBytes.h"

#include "platform/win32/FileSystem.h"

#include <SDL.h>

#include <cstring>
#include <map>
#include <memory>

namespace {
// Cursor files are small; anything larger is refused before it is read.
constexpr size_t kMaxCursorFileBytes = size_t{4} << 20;

struct HostCursorObject
{
    platform::CursorFile file;
    // Owned, but freed by DestroyCursor rather than by a destructor; stays null until SetCursor
    // first needs it.
    SDL_Cursor* hostCursor = nullptr;
};

struct CursorState
{
    std::map<HCURSOR, std::unique_ptr<HostCursorObject>> live;
    platform::HostCursorRecord record;
};

CursorState& CursorRegistry()
{
    static CursorState state;
    return state;
}

HostCursorObject* FindCursor(HCURSOR cursor)
{
    auto& live = CursorRegistry().live;
    const auto found = live.find(cursor);
    return found == live.end() ? nullptr : found->second.get();
}

// A display to show cursors on; headless runs only record.
bool HasCursorDisplay()
{
    return platform::HasHostDisplay();
}

SDL_Cursor* MakeHostCursor(const platform::CursorImage& image)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width),
                                                          static_cast<int>(image.height), 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
    {
        return nullptr;
    }
    // Rows are copied one by one because the surface's pitch may be wider than the image: at 33
    // pixels a row is 132 bytes, while the next row starts at pitch.
    for (uint32_t y = 0; y < image.height; ++y)
    {
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + size_t{y} * surface->pitch,
                    image.pixels.data() + size_t{y} * image.width, size_t{image.width} * 4);
    }
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, static_cast<int>(image.hotSpotX),
                                               static_cast<int>(image.hotSpotY));
    SDL_FreeSurface(surface);
    return cursor;
}

} // namespace

HCURSOR platform::LoadCursorFile(LPCWSTR name)
{
    CursorState& state = CursorRegistry();
    // The attempt is recorded before the file is read, so a failed load stays in the list with its
    // path.
    platform::CursorLoad& load = state.record.loads.emplace_back();
    load.path = name;
    std::vector<uint8_t> bytes;
    auto object = std::make_unique<HostCursorObject>();
    std::string error;
    if (!platform::ReadImageFileBytes(name, kMaxCursorFileBytes, bytes) ||
        !object->file.Read(bytes.data(), bytes.size(), error))
    {
        return nullptr;
    }
    HCURSOR handle = object.get();
    state.live.emplace(handle, std::move(object));
    load.cursor = handle;
    return handle;
}

HCURSOR SetCursor(HCURSOR cursor)
{
    platform::HostCursorRecord& record = CursorRegistry().record;
    const HCURSOR previous = record.current;
    HostCursorObject* object = FindCursor(cursor);
    // A handle that is not live counts as none, and the default cursor is then shown.
    record.current = object ? cursor : nullptr;
    if (HasCursorDisplay())
    {
        if (object && !object->hostCursor)
        {
            object->hostCursor = MakeHostCursor(object->file.GetFrames().front());
        }
        SDL_SetCursor(object && object->hostCursor ? object->hostCursor : SDL_GetDefaultCursor());
    }
    return previous;
}

BOOL DestroyCursor(HCURSOR cursor)
{
    CursorState& state = CursorRegistry();
    const auto found = state.live.find(cursor);
    if (found == state.live.end())
    {
        ++state.record.refusedDestroys;
        return FALSE;
    }
    if (found->second->hostCursor)
    {
        // SDL is moved off the cursor before it is freed.
        if (SDL_GetCursor() == found->second->hostCursor)
        {
            SDL_SetCursor(SDL_GetDefaultCursor());
        }
        SDL_FreeCursor(found->second->hostCursor);
    }
    state.live.erase(found);
    state.record.destroyed.push_back(cursor);
    if (state.record.current == cursor)
    {
        state.record.current = nullptr;
    }
    return TRUE;
}

int ShowCursor(BOOL show)
{
    int& count = CursorRegistry().record.displayCount;
    // From 0, FALSE gives -1 and hides the cursor; a second FALSE gives -2, so two TRUE calls are
    // needed to show it again.
    count += show ? 1 : -1;
    if (HasCursorDisplay())
    {
        SDL_ShowCursor(count >= 0 ? SDL_ENABLE : SDL_DISABLE);
    }
    return count;
}

uintptr_t platform::SetClassCursor(HWND window, intptr_t value)
{
    if (!IsWindow(window))
    {
        return 0;
    }
    // A window seen for the first time gets a zero slot, so its first call returns 0, the same as
    // for a dead window.
    intptr_t& slot = CursorRegistry().record.classCursors[window];
    const auto previous = static_cast<uintptr_t>(slot);
    slot = value;
    return previous;
}

const platform::HostCursorRecord& platform::HostCursors()
{
    return CursorRegistry().record;
}

void platform::ResetHostCursors()
{
    // Loaded cursors stay live and their handles remain usable; just the record starts afresh.
    CursorRegistry().record = HostCursorRecord{};
    SetCursor(nullptr);
}

const platform::CursorFile* platform::HostCursorFile(HCURSOR cursor)
{
    const HostCursorObject* object = FindCursor(cursor);
    return object ? &object->file : nullptr;
}
