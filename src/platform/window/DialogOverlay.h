#pragma once
// The open modeless dialogs drawn with Dear ImGui over the game's window, in
// the window's GL framebuffer just before it is shown. A person's mouse and
// keys reach the dialogs first: what the overlay takes (a pointer over a
// dialog, keys while a dialog's control has the focus) never becomes a
// message of the game's window. Its actions are those of DialogUser.h.

struct SDL_Window;
union SDL_Event;

namespace platform {
// Drawn by default only when a person watches (a real display); tests turn
// it on for the offscreen driver.
void SetDialogOverlayEnabled(bool enabled);
bool DialogOverlayEnabled();
// Draws the visible dialogs into the current GL context's default
// framebuffer; the GL state the game set is restored afterwards.
void DrawDialogOverlay(SDL_Window* window);
// Releases the overlay's GL objects while the window's context is current.
void ShutdownDialogOverlay(SDL_Window* window);
// Hands a host event to the overlay; true when the game must not see it.
bool DialogOverlayTakesEvent(const SDL_Event& event);
} // namespace platform
