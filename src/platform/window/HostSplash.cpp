#include "platform/window/HostSplash.h"

#include "platform/win32/FileSystem.h"
#include "platform/window/HostWindow.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {
// Pictures larger than this on a side are refused before the reader makes
// room for their pixels: a damaged header cannot ask for gigabytes.
constexpr long kLargestSide = 16384;

bool HasSaneSize(const std::string& hostPath)
{
    unsigned char header[26] = {};
    std::ifstream file(hostPath, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(header), sizeof(header)))
    {
        return false;
    }
    const auto field = [&header](int offset, int size) {
        long value = 0;
        for (int i = size - 1; i >= 0; --i)
        {
            value = (value << 8) | header[offset + i];
        }
        // Sizes of 32 bits are signed: a negative height is a top-down picture.
        return size == 4 ? static_cast<long>(static_cast<int32_t>(value)) : value;
    };
    // The old 12-byte header keeps 16-bit sizes; the later ones 32-bit.
    const int size = field(14, 4) == 12 ? 2 : 4;
    const long width = field(18, size);
    const long height = field(18 + size, size);
    return width > 0 && width <= kLargestSide && height != 0 && std::labs(height) <= kLargestSide;
}
} // namespace

namespace platform {
std::unique_ptr<HostSplash> HostSplash::Show(HWND window, std::u16string_view bitmapPath, int width,
                                             int height)
{
    SDL_Window* host = HostSdlWindow(window);
    if (!host || width <= 0 || height <= 0)
    {
        return nullptr;
    }
    const std::string hostPath = ToHostPath(bitmapPath);
    SDL_Surface* picture = HasSaneSize(hostPath) ? SDL_LoadBMP(hostPath.c_str()) : nullptr;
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
