#pragma once
// The host window behind a window handle, for the code that draws into it
// (the Direct3D device makes its OpenGL context on it).

#include "platform/window/WinUser.h"

struct SDL_Window;

namespace platform {
// Null when the handle is not a live window.
SDL_Window* HostSdlWindow(HWND window);
// Starts the host's video (SDL's offscreen driver without a display); false
// when there is none.
bool EnsureHostVideo();
} // namespace platform
