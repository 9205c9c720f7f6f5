#pragma once
// The root of the widget tree and the GUI's connection to the program: it
// registers the input and timer callbacks with the event system, offers each
// input event to the modal windows and then to the tree, keeps the keyboard
// focus, queues GUI events and fires them in one batch after each input
// event, updates the tree once per timer tick and draws it. It also keeps the
// registry of named buttons, the button highlight, the hooks that report
// clicks and shown or hidden screens, and the fill picture for background boxes.

#include "core/Strings.h"
#include "gui/Container.h"
#include "gui/RectPool.h"
#include "park/ui/GuiManager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

struct EventData;

class GuiTexture;

namespace gui {

class Button;
class Console;
class Controller;
class LoadBar;
class LoadSave;
class MessageBoxW;
class Picture;
class Text;

class Manager : public Container, public ::GuiManager
{
public:
    Manager();
    ~Manager() override;

    // The live manager, the root of the widget tree, or null. The composition
    // root makes it when the GUI starts; the widgets reach their root here.
    static Manager* Find() { return s_live; }
    // Puts a widget of the root in front of the others; nothing while no manager lives.
    static void BringToFrontOfRoot(Component* widget);
    // Selects a cursor of the cursor system; reports once when there is none.
    static void SelectCursor(int32_t id, bool force);

    bool Initialize(std::string_view fontName, uintptr_t window, int32_t width, int32_t height);
    void Shutdown() override;
    void Draw() override;

    int32_t GetScreenWidth() const { return m_screenWidth; }
    int32_t GetScreenHeight() const { return m_screenHeight; }
    bool IsGuiActive() const { return m_guiActive; }
    void SetGuiActive(bool on) { m_guiActive = on; }
    bool IsMouseOverGui() const { return m_mouseOverGui; }
    bool IsLeftHeld() const { return m_leftHeld; }
    bool IsDebug() const { return m_debug; }
    void SetDebug(bool on) { m_debug = on; }
    bool IsFullscreen() const { return m_fullscreen; }
    void SetFullscreen(bool on) { m_fullscreen = on; }
    // With nobody to answer (a run without a display), the modal dialogs are
    // logged instead of shown and answered at once: a box as without a
    // button, a dialog as cancelled. The frame then never waits for a click.
    bool IsUnattended() const { return m_unattended; }
    void SetUnattended(bool on) { m_unattended = on; }
    bool GetFolderFlag() const { return m_folderFlag; }
    void SetFolderFlag(bool on) { m_folderFlag = on; }
    const String& GetFontName() const { return m_fontName; }
    int32_t GetFontSize() const { return m_fontSize; }
    RectPool& GetRectPool() { return m_rectPool; }

    // The application's message pump (true when it handled a message) and frame.
    void SetApplicationCallbacks(std::function<bool()> messagePump, std::function<void()> frame);
    bool HasFrameCallback() const { return static_cast<bool>(m_frame); }
    bool PumpMessage();
    void RunFrame();

    // The event callbacks registered by Initialize; true when the GUI took the event.
    bool UpdateGui(const EventData& event);
    bool MouseMove(const EventData& event);
    bool MouseDoubleClick(const EventData& event);
    bool MouseWheel(const EventData& event);
    bool MouseReleaseL(const EventData& event);
    bool KeyPressChar(const EventData& event);
    bool KeyPress(const EventData& event);
    bool KeyRepeat(const EventData& event);
    bool KeyRelease(const EventData& event);
    void RedispatchMouseMove();

    void QueueEvent(Component* widget, int32_t eventId);
    void FlushEvents();
    size_t GetQueuedEventCount() const { return m_queue.size(); }
    // Drops every reference the manager keeps to a widget that is going away.
    void ForgetWidget(Component* widget);

    Component* GetFocusWidget() const { return m_focus; }
    void SetFocusWidget(Component* widget) { m_focus = widget; }
    Component* GetNextFocus() const { return m_nextFocus; }
    void SetNextFocus(Component* widget) { m_nextFocus = widget; }
    Component* GetPendingFocus() const { return m_pendingFocus; }
    void SetPendingFocus(Component* widget) { m_pendingFocus = widget; }

    void PushModal(Container* container);
    // Takes a hidden window out of the modal list and ends its loop.
    void PopModal(Container* container);
    bool HasModal() const { return !m_modals.empty(); }
    const Component* GetModalFront() const { return m_modals.empty() ? nullptr : m_modals[0]; }
    const std::vector<Container*>& GetModals() const { return m_modals; }
    // The layouts loaded, or held ready by a screen that loads its own when first shown.
    void NoteLayout(std::u16string_view layout) { m_layouts.emplace(layout); }
    const std::set<WString>& GetLayouts() const { return m_layouts; }
    void SetModalsVisible(bool visible);
    // The manager owns the backdrop from now on.
    void SetModalBackdrop(Container* backdrop);
    Container* GetModalBackdrop() const { return m_backdrop; }

    void NotifyShown(const Container* container);
    void NotifyHidden(const Container* container);
    void OnButtonClicked(const Component* button);
    void SetButtonClickedHook(ClickedHook hook) override { m_clickedHook = std::move(hook); }
    void SetShownHook(LayoutHook hook) override { m_shownHook = std::move(hook); }
    void SetHiddenHook(LayoutHook hook) override { m_hiddenHook = std::move(hook); }

    void SetUpFillPicture();
    void FillRect(const NiColorA& color, int32_t x, int32_t y, int32_t width, int32_t height);
    GuiTexture* GetFillTexture() const { return m_fillTexture; }

    // Dialog services. Each shows its window modally and returns its answer code.
    int32_t ShowMessageBox(const WString& caption, const WString& text, int32_t button1,
                           int32_t button2, int32_t button3) override;
    int32_t ShowMessageBox(std::u16string_view caption, std::u16string_view text, int32_t button1,
                           int32_t button2, int32_t button3, std::u16string_view label1,
                           std::u16string_view label2, std::u16string_view label3,
                           std::u16string_view section) override;
    static int32_t ShowNativeMessageBox(int32_t button1, int32_t button2, int32_t button3,
                                        std::u16string_view caption, std::u16string_view text);
    int32_t ShowLoadSave(std::u16string_view extension, std::u16string_view caption, WString& name,
                         WString& folder, bool loadAllowed, bool saveAllowed,
                         std::u16string_view defaultName);
    int32_t ShowTextEditDialog(WString& text, std::u16string_view caption,
                               std::u16string_view message, int32_t button1, int32_t button2,
                               int32_t button3, std::u16string_view label1,
                               std::u16string_view label2, std::u16string_view label3,
                               std::u16string_view section) override;
    LoadBar* GetLoadBar();
    void SetUpConsole();
    // The console the manager set up; null before it was.
    static Console* GetConsole();
    void SetUpReplayNotice();
    void OpenTestLayout(std::u16string_view fileName, Container* parent,
                        std::u16string_view folder);
    const std::vector<MessageBoxW*>& GetMessageBoxes() const { return m_messageBoxes; }
    LoadSave* GetLoadSave() const { return m_loadSave; }
    Text* GetReplayNotice() const { return m_replayNotice.get(); }

    void RegisterNamedWidget(Component* widget);
    void UnregisterNamedWidget(const Component* widget);
    Component* FindNamedWidget(std::string_view name, std::string_view layout) const;
    void SetHighlight(gui::Button* button);
    void HighlightNamedButton(std::string_view layer, std::string_view name) override;
    bool SetNamedButtonEnabled(std::string_view layer, std::string_view name,
                               bool enabled) override;
    gui::Button* GetHighlightedButton() const { return m_highlightedButton; }
    // Ticks the highlight controllers that belong to the widget's update.
    void TickHighlight(const Component* widget);

private:
    struct QueuedEvent
    {
        Component* widget;
        int32_t eventId;
    };
    struct NamedWidget
    {
        String name;
        String layout;
        Component* widget;
    };

    void RegisterCallbacks();
    // Offers an event to the modal windows, newest first, then to the children.
    template <typename Call> bool Dispatch(bool covered, Call call);
    // What a dispatch does with the focus before the queued events are fired.
    enum class FocusAfter
    {
        Keep,
        Step,
        StepAndClearPending
    };
    // Dispatches at the mouse position, then the focus work and the queue.
    template <typename Call> bool DispatchAtMouse(Call call, FocusAfter focus);
    void FocusStep();
    // Runs the step on the widgets above every layer but the tooltip: the console, then
    // the replay notice while a replay runs.
    void StepOverlays(void (Component::*step)());
    bool LeftPress();
    bool LeftRelease();
    void DeleteHighlight();

    static inline Manager* s_live = nullptr;

    RectPool m_rectPool;
    bool m_guiActive = true;
    bool m_debug = false;
    bool m_fullscreen = false;
    bool m_unattended = false;
    bool m_folderFlag = false;
    std::function<bool()> m_messagePump;
    std::function<void()> m_frame;
    String m_fontName = "Verdana";
    int32_t m_fontSize = 14;
    uintptr_t m_window = 0;
    int32_t m_screenWidth = 1;
    int32_t m_screenHeight = 1;
    std::unique_ptr<Controller> m_highlightColor;
    std::unique_ptr<Controller> m_highlightGeometry;
    gui::Button* m_highlightedButton = nullptr;
    ClickedHook m_clickedHook;
    LayoutHook m_shownHook;
    LayoutHook m_hiddenHook;
    bool m_mouseOverGui = false;
    bool m_cursorRequested = false;
    bool m_leftPressTaken = false;
    bool m_leftHeld = false;
    bool m_middleHeld = false;
    bool m_rightHeld = false;
    std::vector<QueuedEvent> m_queue;
    // The batch being fired; entries of widgets deleted meanwhile are cleared.
    std::vector<QueuedEvent> m_firing;
    Component* m_focus = nullptr;
    Component* m_nextFocus = nullptr;
    Component* m_pendingFocus = nullptr;
    std::vector<Container*> m_modals;
    std::set<WString> m_layouts;
    Container* m_backdrop = nullptr;
    Picture* m_fillPicture = nullptr;
    GuiTexture* m_fillTexture = nullptr;
    std::vector<NamedWidget> m_namedWidgets;
    std::vector<MessageBoxW*> m_messageBoxes;
    LoadSave* m_loadSave = nullptr;
    LoadBar* m_loadBar = nullptr;
    std::unique_ptr<Text> m_replayNotice;
};

} // namespace gui
