// Icons and bitmaps loaded from files, and the class icon shown on the window.
#include "platform/win32/FileSystem.h"
#include "platform/window/HostWindow.h"
#include "platform/window/IconFile.h"
#include "platform/window/ImageFileBytes.h"
#include "platform/window/WinCursor.h"
#include "platform/window/WinUser.h"

#include <SDL.h>

#include <iterator>
#include <memory>
#include <mutex>
#include <set>

namespace {
// Icon files are small; anything larger is not read.
constexpr size_t kMaxImageFileBytes = 16 << 20;

// One lock covers the set of images; LoadImageW, DestroyIcon and FindImage take it around their
// access.
std::mutex& LoadedImagesLock()
{
    static std::mutex lock;
    return lock;
}

// The images handed out, so that a handle is checked before it is used.
std::set<platform::IconImage*>& LoadedImages()
{
    static std::set<platform::IconImage*> images;
    return images;
}

// Searches by address alone, so a destroyed or foreign handle gives null without being read.
platform::IconImage* FindImage(const void* handle)
{
    std::lock_guard<std::mutex> guard(LoadedImagesLock());
    const auto found =
        LoadedImages().find(static_cast<platform::IconImage*>(const_cast<void*>(handle)));
    return found == LoadedImages().end() ? nullptr : *found;
}

// A single icon for the whole process, whichever window it is set through.
HICON& ClassIcon()
{
    static HICON icon = nullptr;
    return icon;
}
} // namespace

HANDLE LoadImageW(HINSTANCE, LPCWSTR name, UINT type, int, int, UINT flags)
{
    if (!name || !(flags & LR_LOADFROMFILE))
    {
        return nullptr;
    }
    // Cursors live in a registry of their own and are released with DestroyCursor, not
    // DestroyIcon.
    if (type == IMAGE_CURSOR)
    {
        return platform::LoadCursorFile(name);
    }
    if (type != IMAGE_ICON && type != IMAGE_BITMAP)
    {
        return nullptr;
    }
    std::vector<uint8_t> bytes;
    if (!platform::ReadImageFileBytes(name, kMaxImageFileBytes, bytes))
    {
        return nullptr;
    }
    auto image = std::make_unique<platform::IconImage>();
    const bool decoded = type == IMAGE_ICON
                             ? platform::DecodeIconFile(bytes.data(), bytes.size(), *image)
                             : platform::DecodeBitmapFile(bytes.data(), bytes.size(), *image);
    if (!decoded)
    {
        return nullptr;
    }
    // The image is entered in the set while the unique_ptr still owns it, so it is freed if the
    // insertion throws. After the release it lives until DestroyIcon.
    std::lock_guard<std::mutex> guard(LoadedImagesLock());
    LoadedImages().insert(image.get());
    return image.release();
}

BOOL DestroyIcon(HICON icon)
{
    std::lock_guard<std::mutex> guard(LoadedImagesLock());
    auto* image = static_cast<platform::IconImage*>(icon);
    // Taking the handle out of the set decides whether it may be deleted: a second call finds
    // nothing and returns FALSE. Bitmaps are in the same set.
    if (!LoadedImages().erase(image))
    {
        return FALSE;
    }
    if (ClassIcon() == icon)
    {
        ClassIcon() = nullptr;
    }
    delete image;
    return TRUE;
}

uintptr_t SetClassLongW(HWND window, int index, intptr_t value)
{
    if (index == GCL_HCURSOR)
    {
        return platform::SetClassCursor(window, value);
    }
    if (index != GCL_HICON)
    {
        return 0;
    }
    const HICON previous = ClassIcon();
    auto* icon = reinterpret_cast<HICON>(value);
    platform::IconImage* image = FindImage(icon);
    // An unknown handle clears the class icon and leaves the window's picture as it was.
    ClassIcon() = image ? icon : nullptr;
    if (SDL_Window* host = platform::HostSdlWindow(window); host && image)
    {
        // The surface borrows the image's pixels, 4 bytes each, so a row of 32 pixels has a pitch
        // of 128. SDL keeps its own copy of the icon, which lets the surface go at once.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(image->pixels.data(), image->width, image->height,
                                               32, image->width * 4, SDL_PIXELFORMAT_BGRA32);
        if (surface)
        {
            SDL_SetWindowIcon(host, surface);
            SDL_FreeSurface(surface);
        }
    }
    return reinterpret_cast<uintptr_t>(previous);
}
