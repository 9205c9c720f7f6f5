#pragma once
// A still picture filling a window before the window has a Direct3D device:
// a bitmap file, scaled to the given size, drawn through a renderer made on
// the window only for the picture. Releasing the splash destroys that
// renderer, so the device can make its own context on the window afterwards.

#include "platform/window/WinUser.h"

#include <memory>
#include <string_view>

struct SDL_Renderer;

namespace platform {
class HostSplash
{
public:
    // Null when the file is not a readable bitmap or the window cannot be
    // drawn to.
    static std::unique_ptr<HostSplash> Show(HWND window, std::u16string_view bitmapPath, int width,
                                            int height);
    ~HostSplash();
    HostSplash(const HostSplash&) = delete;
    HostSplash& operator=(const HostSplash&) = delete;

    // The colour of one drawn pixel as 0xRRGGBB, for checks; -1 when it
    // cannot be read.
    long PixelAt(int x, int y) const;

private:
    explicit HostSplash(SDL_Renderer* renderer) : m_renderer(renderer) {}

    SDL_Renderer* m_renderer;
};
} // namespace platform
