#pragma once
// The host window behind a window handle, for the code that draws into it
// (the Direct3D device makes its OpenGL context on it).

#include "platform/window/WinUser.h"

struct SDL_Window;
union SDL_Event;

namespace platform {
// Null when the handle is not a live window.
SDL_Window* HostSdlWindow(HWND window);
// Starts the host's video (SDL's offscreen driver without a display); false
// when there is none.
bool EnsureHostVideo();
// Whether a person sees the host's windows: video runs on a real display,
// not on SDL's offscreen or dummy driver (or not at all).
bool HasHostDisplay();

// Sees every host event the message pump takes, before it becomes a window
// message: the input devices read raw mouse movement, buttons and keys here.
using HostEventObserver = void (*)(const SDL_Event& event);
// Adding the same observer twice keeps one.
void AddHostEventObserver(HostEventObserver observer);
} // namespace platform
