/*
 * Draws the visible parentless windows of the local window list with Dear ImGui and turns what a
 * person does there into calls and messages for those windows. Mouse events are noted in one
 * shared static state as they arrive, and the next frame feeds them to ImGui; keys bypass ImGui
 * and go straight to the focused control. While drawing, a widget that reacts queues an action,
 * and the queue runs once the frame is rendered. The ImGui context is made on the first frame with
 * something to show and belongs to one SDL window, so drawing and shutdown need that window's GL
 * context current.
 */
#include "platform/window/DialogOverlay.h"

#include "platform/window/ControlState.h"
#include "platform/window/DialogUser.h"
#include "platform/window/HostWindow.h"
#include "platform/window/WindowRecord.h"

#include "platform/d3d9/gl/GLApi.h"
#include "platform/win32/Utf.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

namespace {
struct OverlayState
{
    // Unset until someone chooses; until then the presence of a host display decides.
    std::optional<bool> enabled;
    // Set and cleared together with the context: the window the back-ends were initialised for.
    SDL_Window* window = nullptr;
    ImGuiContext* context = nullptr;
    // The pointer as the host reported it; ImGui's SDL back-end reads the
    // host's own mouse state, which the offscreen driver does not keep.
    ImVec2 pointer{-1.0F, -1.0F};
    // The left button is held after a press that landed on a dialog. While true, motion and the
    // release are taken even outside the dialogs.
    bool buttonDown = false;
    // Keeps a press that was already released before the next frame, which would otherwise never
    // reach ImGui.
    bool pressedSinceFrame = false;
    // Belongs to the latest left press on a dialog and stays until the next one, as a list may
    // report its pick some frames after the press.
    bool doubleClick = false;
    // Actions run after the frame, since they may close the dialog being drawn.
    std::vector<std::function<void()>> actions;
    // The GL textures of the windows' pictures, by window key, with the
    // picture version each holds.
    struct UploadedPicture
    {
        // 0 until the first upload creates the texture.
        GLuint texture = 0;
        uint32_t version = 0;
    };
    std::map<uint32_t, UploadedPicture> pictures;
};

OverlayState& Overlay()
{
    static OverlayState state;
    return state;
}

constexpr auto kTitleHeight = static_cast<float>(platform::kCaptionHeight);
// Button types are numbers in the low style bits, not flags, so they are masked with BS_TYPEMASK
// and compared whole.
constexpr DWORD kGroupBoxStyle = 0x0007;

std::string Label(const std::u16string& text)
{
    return platform::Utf16ToUtf8(text);
}

// Makes sure a context exists for this window. On failure no context is kept and false is
// returned, so the caller skips the frame.
bool Ready(SDL_Window* window)
{
    OverlayState& state = Overlay();
    if (state.context && state.window == window)
    {
        return true;
    }
    // The back-ends are tied to one window, so a change of window tears the old context down
    // first, along with its textures and waiting actions.
    if (state.context)
    {
        platform::ShutdownDialogOverlay(state.window);
    }
    IMGUI_CHECKVERSION();
    state.context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Null names keep ImGui from writing its settings and log files to the working directory.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // The default font's default ranges are Latin-1.
    io.Fonts->AddFontDefault();
    if (!ImGui_ImplSDL2_InitForOpenGL(window, SDL_GL_GetCurrentContext()) ||
        !ImGui_ImplOpenGL3_Init("#version 330 core"))
    {
        ImGui::DestroyContext(state.context);
        state.context = nullptr;
        return false;
    }
    state.window = window;
    return true;
}

// Visible windows without a parent, in the order of the local window list, which is also the order
// they are drawn in.
std::vector<HWND> VisibleDialogs()
{
    std::vector<HWND> dialogs;
    for (const HWND window : platform::LocalWindows())
    {
        if (!window->parent && window->visible)
        {
            dialogs.push_back(window);
        }
    }
    return dialogs;
}

// The action outlives the draw call that queued it, so it must capture by value, never by
// reference to locals.
void Later(std::function<void()> action)
{
    Overlay().actions.push_back(std::move(action));
}

void DrawList(HWND control, const ImVec2& size)
{
    const ControlState& state = *control->control;
    const bool combo = control->className == kComboBoxClass;
    const bool open = combo ? ImGui::BeginCombo("##combo", Label(control->text).c_str())
                            : ImGui::BeginListBox("##list", size);
    // ImGui wants the matching End call only after a Begin that returned true. A closed combo box
    // shows its text and stops here.
    if (!open)
    {
        return;
    }
    for (size_t index = 0; index < state.entries.size(); ++index)
    {
        // The index makes the ID, so two entries with the same text remain separate items.
        ImGui::PushID(static_cast<int>(index));
        const bool chosen = static_cast<int>(index) == state.selection;
        if (ImGui::Selectable(Label(state.entries[index].text).c_str(), chosen))
        {
            // Copied at the pick, so the action carries the click that caused it.
            const bool twice = Overlay().doubleClick;
            Later([control, index, twice] {
                platform::UserSelect(control, static_cast<int>(index), twice);
            });
        }
        ImGui::PopID();
    }
    combo ? ImGui::EndCombo() : ImGui::EndListBox();
}

// The control's rectangle is relative to the dialog's client area, while origin is the corner of
// the ImGui window including its title. With the client area at y 200, origin.y is 200 -
// kTitleHeight, and a control with top 20 gets corner.y = 220 on the screen.
void DrawControl(HWND control, const ImVec2& origin)
{
    const RECT& rect = control->rect;
    const ImVec2 size(float(rect.right - rect.left), float(rect.bottom - rect.top));
    ImGui::SetCursorPos(ImVec2(float(rect.left), kTitleHeight + float(rect.top)));
    // The handle is the ID scope, so controls with equal texts, or two lists both named "##list",
    // do not share ImGui state.
    ImGui::PushID(control);
    // Gives the combo box and the horizontal slider their width, as those calls take no size.
    ImGui::PushItemWidth(size.x);
    const ControlState& state = *control->control;
    const std::string text = Label(control->text);
    const std::u16string& kind = control->className;
    const ImVec2 corner(origin.x + float(rect.left), origin.y + kTitleHeight + float(rect.top));
    const ImVec2 far(corner.x + size.x, corner.y + size.y);
    // A fill comes before the class: a filled control shows its colour and neither text nor
    // widget.
    if (state.fill)
    {
        // Red is the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255. The top byte is
        // ignored and the colour is drawn opaque.
        const DWORD fill = *state.fill;
        ImGui::GetWindowDrawList()->AddRectFilled(
            corner, far, IM_COL32(fill & 0xFF, (fill >> 8) & 0xFF, (fill >> 16) & 0xFF, 255));
    }
    else if (kind == kButtonClass && (control->style & BS_TYPEMASK) == kGroupBoxStyle)
    {
        ImGui::GetWindowDrawList()->AddRect(corner, far, IM_COL32(160, 160, 160, 255));
        ImGui::TextUnformatted(text.c_str());
    }
    else if (kind == kButtonClass && (control->style & BS_TYPEMASK) == BS_AUTOCHECKBOX)
    {
        // ImGui flips this local copy only. The control's own state is left to UserClick, and the
        // next frame draws whatever it then holds.
        bool checked = state.check == BST_CHECKED;
        if (ImGui::Checkbox(text.c_str(), &checked))
        {
            Later([control] { platform::UserClick(control); });
        }
    }
    else if (kind == kButtonClass && (control->style & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
    {
        if (ImGui::RadioButton(text.c_str(), state.check == BST_CHECKED))
        {
            Later([control] { platform::UserClick(control); });
        }
    }
    else if (kind == kButtonClass)
    {
        if (ImGui::Button(text.c_str(), size))
        {
            Later([control] { platform::UserClick(control); });
        }
    }
    else if (kind == kEditClass)
    {
        // Keys go to the edit's procedure, so the overlay shows its text only.
        ImGui::GetWindowDrawList()->AddRect(corner, far,
                                            GetFocus() == control ? IM_COL32(90, 140, 255, 255)
                                                                  : IM_COL32(120, 120, 120, 255));
        ImGui::TextUnformatted(text.c_str());
        // The text is no ImGui widget, so the hit test is done by hand, on the press rather than
        // the release.
        if (ImGui::IsMouseClicked(0) && ImGui::IsMouseHoveringRect(corner, far))
        {
            Later([control] {
                // Focus decides where RouteKeys sends the keys; the range 0 to -1 selects the
                // whole text.
                SetFocus(control);
                SendMessageW(control, EM_SETSEL, 0, -1);
            });
        }
    }
    else if (kind == kListBoxClass || kind == kComboBoxClass)
    {
        DrawList(control, size);
    }
    else if (kind == kTrackbarClass)
    {
        const TrackbarState& trackbar = state.trackbar;
        // The slider moves this copy, and the new value travels to UserDrag in the action.
        int position = static_cast<int>(trackbar.position);
        const int low = int(trackbar.rangeMin);
        const int high = int(trackbar.rangeMax);
        const bool moved = (control->style & TBS_VERT)
                               ? ImGui::VSliderInt("##v", size, &position, low, high)
                               : ImGui::SliderInt("##h", &position, low, high);
        if (moved)
        {
            Later([control, position] { platform::UserDrag(control, {LONG(position)}); });
        }
    }
    else
    {
        ImGui::TextUnformatted(text.c_str());
    }
    // Tested after the chain above, so a static with SS_NOTIFY reacts whether it was drawn as text
    // or as a fill.
    if (kind == kStaticClass && (control->style & SS_NOTIFY) && ImGui::IsMouseClicked(0) &&
        ImGui::IsMouseHoveringRect(corner, far))
    {
        Later([control] { platform::UserClick(control); });
    }
    ImGui::PopItemWidth();
    ImGui::PopID();
}

// The window's picture as a GL texture of its own, uploaded when it is new
// or the picture changed since; the texture binding and unpacking the game
// set are kept.
ImTextureID PictureTexture(HWND window)
{
    const PaintedPicture& picture = window->control->picture;
    // A window seen for the first time gets a fresh entry with texture 0 here.
    OverlayState::UploadedPicture& held = Overlay().pictures[window->key];
    GLuint& texture = held.texture;
    // The version alone is not enough: a fresh entry holds version 0, which a picture may have
    // too.
    if (texture != 0 && held.version == picture.version)
    {
        return reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(texture));
    }
    held.version = picture.version;
    GLint bound = 0;
    GLint alignment = 4;
    GLint rowLength = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glGetIntegerv(GL_UNPACK_ROW_LENGTH, &rowLength);
    if (texture == 0)
    {
        glGenTextures(1, &texture);
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    // The texture has one level, and GL's default minifying filter would need mipmaps. Nearest
    // also keeps the pixels sharp.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Rows are read tightly packed; a row length left by the game would shear the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // Each pixel is a 32-bit value laid out as 0xAARRGGBB. Storage is specified anew, so a picture
    // of another size can reuse the texture name.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.Height(), 0, GL_BGRA,
                 GL_UNSIGNED_INT_8_8_8_8_REV, picture.pixels.data());
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
    // The OpenGL back-end expects the texture name itself in the ID, not a pointer to it.
    return reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(texture));
}

// Pictures of windows no longer drawn give their textures back.
void DropPictures(const std::vector<HWND>& drawn)
{
    auto& pictures = Overlay().pictures;
    for (auto entry = pictures.begin(); entry != pictures.end();)
    {
        // An entry stays while a drawn window has its key and still has pixels. With an empty list
        // nothing stays, which is how shutdown frees the lot.
        const bool kept = std::any_of(drawn.begin(), drawn.end(), [&entry](HWND window) {
            return window->key == entry->first && window->control &&
                   !window->control->picture.pixels.empty();
        });
        if (kept)
        {
            ++entry;
            continue;
        }
        glDeleteTextures(1, &entry->second.texture);
        // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
        entry = pictures.erase(entry);
    }
}

void DrawPicture(HWND window, const ImVec2& origin)
{
    const ControlState& state = *window->control;
    const ImVec2 corner(origin.x, origin.y + kTitleHeight);
    const ImVec2 far(corner.x + float(window->rect.right - window->rect.left),
                     corner.y + float(window->rect.bottom - window->rect.top));
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    // The whole client area, not only the window's padded inside.
    draw.PushClipRect(corner, far, false);
    // The fill goes under the picture and shows wherever the picture is smaller than the client
    // area.
    if (state.fill)
    {
        const DWORD fill = *state.fill;
        draw.AddRectFilled(corner, far,
                           IM_COL32(fill & 0xFF, (fill >> 8) & 0xFF, (fill >> 16) & 0xFF, 255));
    }
    // Without pixels no texture is made, which matches the rule DropPictures keeps by.
    if (!state.picture.pixels.empty())
    {
        draw.AddImage(PictureTexture(window), corner,
                      ImVec2(corner.x + float(state.picture.width),
                             corner.y + float(state.picture.Height())));
    }
    draw.PopClipRect();
}

void DrawDialog(HWND dialog)
{
    const RECT& rect = dialog->rect;
    // The dialog's rectangle is its client area; the title bar sits above it.
    ImGui::SetNextWindowPos(ImVec2(float(rect.left), float(rect.top) - kTitleHeight),
                            ImGuiCond_Always);
    ImGui::SetNextWindowSize(
        ImVec2(float(rect.right - rect.left), kTitleHeight + float(rect.bottom - rect.top)),
        ImGuiCond_Always);
    // ImGui sets this to false when the title bar's close button is pressed.
    bool open = true;
    // ImGui hides what follows "##" but counts it in the ID, so two dialogs with one caption stay
    // apart: "Options" with key 7 becomes "Options##7".
    const std::string title = Label(dialog->text) + "##" + std::to_string(dialog->key);
    constexpr ImGuiWindowFlags flags =
        ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
        ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollbar;
    if (ImGui::Begin(title.c_str(), &open, flags))
    {
        const ImVec2 origin = ImGui::GetWindowPos();
        // A window of its own (the static pop-ups) shows what was painted into it.
        if (dialog->control)
        {
            DrawPicture(dialog, origin);
        }
        for (const HWND control : dialog->children)
        {
            if (control->visible && control->control)
            {
                DrawControl(control, origin);
            }
        }
    }
    // Unlike the list calls, End is due even when Begin returned false.
    ImGui::End();
    if (!open)
    {
        Later([dialog] { platform::UserClose(dialog); });
    }
}

// Hit test in window pixels, title bar included. Right and bottom edges are outside: with left 100
// and right 300, x 299 hits and 300 does not.
bool OverDialog(int x, int y)
{
    for (const HWND dialog : VisibleDialogs())
    {
        const RECT& rect = dialog->rect;
        if (x >= rect.left && x < rect.right && y >= rect.top - int(kTitleHeight) &&
            y < rect.bottom)
        {
            return true;
        }
    }
    return false;
}

// True for a direct child of a parentless window; the dialog itself and deeper descendants do not
// count.
bool IsDialogControl(HWND window)
{
    return window && window->parent && !window->parent->parent;
}

// Keys while a control has the focus go to its procedure, as the platform's
// dialogs would deliver them; typed text arrives as WM_CHAR.
bool RouteKeys(const SDL_Event& event)
{
    const HWND focus = GetFocus();
    if (!IsDialogControl(focus))
    {
        return false;
    }
    if (event.type == SDL_TEXTINPUT)
    {
        // One WM_CHAR per UTF-16 unit, so a character beyond the basic plane arrives as two
        // messages.
        for (const char16_t unit : platform::Utf8ToUtf16(event.text.text))
        {
            // The focus is read again for each unit, since handling the previous one may have
            // moved it.
            SendMessageW(GetFocus(), WM_CHAR, unit, 1);
        }
        return true;
    }
    const SDL_Keycode key = event.key.keysym.sym;
    // Other keys map to 0 and send no key message; printable ones arrive through SDL_TEXTINPUT
    // instead.
    const int virtualKey = key == SDLK_RETURN ? VK_RETURN : key == SDLK_BACKSPACE ? VK_BACK : 0;
    if (event.type == SDL_KEYDOWN && virtualKey != 0)
    {
        SendMessageW(focus, WM_KEYDOWN, static_cast<WPARAM>(virtualKey), 1);
        // SDL reports no text for Backspace, so its character message is sent from here.
        if (virtualKey == VK_BACK)
        {
            SendMessageW(GetFocus(), WM_CHAR, u'\b', 1);
        }
    }
    // Key releases and unmapped keys are taken too, so the game does not react to typing meant for
    // a control.
    return true;
}
} // namespace

void platform::SetDialogOverlayEnabled(bool enabled)
{
    Overlay().enabled = enabled;
}

bool platform::DialogOverlayEnabled()
{
    const auto& enabled = Overlay().enabled;
    return enabled ? *enabled : HasHostDisplay();
}

void platform::DrawDialogOverlay(SDL_Window* window)
{
    OverlayState& state = Overlay();
    const std::vector<HWND> dialogs = VisibleDialogs();
    // Ready comes last because it creates the context, which is not wanted while there is nothing
    // to draw.
    if (!DialogOverlayEnabled() || dialogs.empty() || !window || !Ready(window))
    {
        return;
    }
    ImGui::SetCurrentContext(state.context);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    // Must stand between the SDL back-end's NewFrame, which writes its own mouse state, and
    // ImGui::NewFrame, which reads it.
    io.MousePos = state.pointer;
    // After a press and release between two frames, buttonDown is false but the latch is true:
    // this frame sees the button down, the next sees it up, and ImGui counts a click.
    io.MouseDown[0] = state.buttonDown || state.pressedSinceFrame;
    ImGui::NewFrame();
    for (const HWND dialog : dialogs)
    {
        DrawDialog(dialog);
    }
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    // Runs after rendering, as the draw data refers to the textures, and before the actions, which
    // may destroy windows in this list.
    DropPictures(dialogs);
    state.pressedSinceFrame = false;
    // The queue is emptied before anything runs, so an action that leads to another frame does not
    // run the same actions again.
    const auto actions = std::move(state.actions);
    state.actions.clear();
    for (const auto& action : actions)
    {
        action();
    }
}

void platform::ShutdownDialogOverlay(SDL_Window* window)
{
    OverlayState& state = Overlay();
    // A window the overlay was never set up for is ignored, so a repeated call does nothing.
    if (!state.context || state.window != window)
    {
        return;
    }
    ImGui::SetCurrentContext(state.context);
    DropPictures({});
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(state.context);
    state.context = nullptr;
    state.window = nullptr;
    // Actions still waiting are dropped without being run.
    state.actions.clear();
}

bool platform::DialogOverlayTakesEvent(const SDL_Event& event)
{
    OverlayState& state = Overlay();
    if (!DialogOverlayEnabled() || VisibleDialogs().empty())
    {
        return false;
    }
    switch (event.type)
    {
    case SDL_MOUSEMOTION:
        // Noted even off the dialogs, so that ImGui sees the pointer leave a widget.
        state.pointer = ImVec2(float(event.motion.x), float(event.motion.y));
        return OverDialog(event.motion.x, event.motion.y) || state.buttonDown;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        state.pointer = ImVec2(float(event.button.x), float(event.button.y));
        const bool over = OverDialog(event.button.x, event.button.y);
        // Other buttons are kept from the game over a dialog but do nothing there.
        if (event.button.button != SDL_BUTTON_LEFT)
        {
            return over;
        }
        if (event.type == SDL_MOUSEBUTTONUP)
        {
            // Read before the reset: a drag released outside the dialog is still taken, because
            // its press was.
            const bool dragging = state.buttonDown;
            state.buttonDown = false;
            return over || dragging;
        }
        if (!over)
        {
            // A click on the game gives the keys back to the game.
            SetFocus(nullptr);
            return false;
        }
        state.buttonDown = true;
        state.pressedSinceFrame = true;
        state.doubleClick = event.button.clicks >= 2;
        return true;
    }
    case SDL_MOUSEWHEEL:
        // The last noted pointer position decides who owns the wheel.
        return OverDialog(int(state.pointer.x), int(state.pointer.y));
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
        return RouteKeys(event);
    default:
        return false;
    }
}
