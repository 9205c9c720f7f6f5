#include "platform/window/HostSplash.h"

#include "platform/win32/FileSystem.h"
#include "platform/window/HostWindow.h"

#include <SDL.h>

namespace platform {
std::unique_ptr<HostSplash> HostSplash::Show(HWND window, std::u16string_view bitmapPath, int width,
                                             int height)
{
    SDL_Window* host = HostSdlWindow(window);
    if (!host || width <= 0 || height <= 0)
    {
        return nullptr;
    }
    SDL_Surface* picture = SDL_LoadBMP(ToHostPath(bitmapPath).c_str());
    if (!picture)
    {
        return nullptr;
    }
    // Software drawing into the window's own surface: no GL context is made
    // that could stand in the way of the device's.
    SDL_Renderer* renderer = SDL_CreateRenderer(host, -1, SDL_RENDERER_SOFTWARE);
    SDL_Texture* texture = renderer ? SDL_CreateTextureFromSurface(renderer, picture) : nullptr;
    SDL_FreeSurface(picture);
    if (!texture)
    {
        if (renderer)
        {
            SDL_DestroyRenderer(renderer);
        }
        return nullptr;
    }
    const SDL_Rect area{0, 0, width, height};
    SDL_RenderCopy(renderer, texture, nullptr, &area);
    SDL_DestroyTexture(texture);
    SDL_RenderPresent(renderer);
    return std::unique_ptr<HostSplash>(new HostSplash(renderer));
}

HostSplash::~HostSplash()
{
    SDL_DestroyRenderer(m_renderer);
}

long HostSplash::PixelAt(int x, int y) const
{
    const SDL_Rect pixel{x, y, 1, 1};
    Uint32 value = 0;
    if (SDL_RenderReadPixels(m_renderer, &pixel, SDL_PIXELFORMAT_RGB888, &value, 4) != 0)
    {
        return -1;
    }
    return static_cast<long>(value & 0xFFFFFF);
}
} // namespace platform
