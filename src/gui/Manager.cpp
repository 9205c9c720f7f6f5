/*
 * Connects the event system to the widget tree: timer, mouse and key events come in through
 * registered callbacks and are walked over the console, the modal windows and the root's children,
 * in that order. Widgets learn through a covered flag whether something before them has taken the
 * event. Events that widgets queue are fired after the walk by FlushEvents. The manager also draws
 * the GUI in layers, keeps the stack of modals with its backdrop, and holds plain pointers to
 * widgets that ForgetWidget must clear before a widget is gone.
 */
#include "gui/Manager.h"

#include "app/FrameServices.h"
#include "app/events/EventCallback.h"
#include "app/events/EventData.h"
#include "app/events/EventSystem.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "graphics/gui/GuiGraphics.h"
#include "graphics/gui/GuiRenderer.h"
#include "graphics/textures/TextureManager.h"
#include "gui/CursorIds.h"
#include "gui/GuiKinds.h"
#include "gui/animation/ControllerSirenColor.h"
#include "gui/animation/ControllerSirenPosSize.h"
#include "gui/dialogs/Console.h"
#include "gui/dialogs/LoadSave.h"
#include "gui/dialogs/MessageBoxW.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/LoadBar.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Text.h"
#include "gui/widgets/ToolTip.h"

#include <algorithm>
#include <utility>

namespace gui {
namespace {

constexpr char16_t kManagerSource[] = u"Source\\Manager";
constexpr int32_t kHighlightTicks = 15;
constexpr uint16_t kGuiLevel = 3;

// Every callback the manager registers, by event type and name.
constexpr std::pair<int32_t, const char*> kCallbackNames[] = {
    {evtTimer, "Manager::UpdateGui"},
    {evtMouseMove, "Manager::MouseMove"},
    {evtDoubleClick, "Manager::MouseDoubleClickL"},
    {evtDoubleClick, "Manager::MouseDoubleClickM"},
    {evtDoubleClick, "Manager::MouseDoubleClickR"},
    {evtMouseWheel, "Manager::MouseWheel"},
    {evtKeyRelease, "Manager::MouseReleaseL"},
    {evtChar, "Manager::KeyPressChar"},
    {evtKeyPress, "Manager::KeyPress"},
    {evtKeyRepeat, "Manager::KeyRepeat"},
    {evtKeyRelease, "Manager::KeyRelease"},
};

// The handlers of one key phase (press, repeat or release): the middle and right mouse
// buttons have their own, every other key goes to the key handler.
struct KeyPhase
{
    // The mouse handlers take a position, while the key handler takes the key; all three return
    // whether the widget took the event.
    bool (Component::*middle)(int32_t x, int32_t y, bool covered);
    bool (Component::*right)(int32_t x, int32_t y, bool covered);
    bool (Component::*other)(int32_t key, bool covered);
};

constexpr KeyPhase kPress{&Component::OnMouseMiddlePress, &Component::OnMouseRightPress,
                          &Component::OnKeyPress};
constexpr KeyPhase kRepeat{&Component::OnMouseMiddleRepeat, &Component::OnMouseRightRepeat,
                           &Component::OnKeyRepeat};
constexpr KeyPhase kRelease{&Component::OnMouseMiddleRelease, &Component::OnMouseRightRelease,
                            &Component::OnKeyRelease};

// The call that hands the key of this phase to a widget.
auto KeyCall(int32_t key, KeyPhase phase)
{
    // Key and phase are captured by value, because the returned call is used after KeyCall has
    // ended. With kRelease and the right button, for example, it ends in OnMouseRightRelease.
    return [key, phase](Component* widget, int32_t x, int32_t y, bool covered) {
        if (key == kKeyMouseMiddle)
        {
            return (widget->*phase.middle)(x, y, covered);
        }
        if (key == kKeyMouseRight)
        {
            return (widget->*phase.right)(x, y, covered);
        }
        return (widget->*phase.other)(key, covered);
    };
}

} // namespace

// Makes this the manager that the static functions reach; a later one would take its place.
Manager::Manager() : Container(nullptr)
{
    s_live = this;
}

Manager::~Manager()
{
    // The event system may outlive the manager: it must not call a dead one.
    if (Singleton<EventSystem>::Exists())
    {
        // The names and types must match those in RegisterCallbacks. A callback added there under
        // a new name needs an entry in kCallbackNames, or the event system keeps a pointer to a
        // dead manager.
        for (const auto& [type, name] : kCallbackNames)
        {
            EVENTSYSTEM().RemoveCallback(type, name);
        }
    }
    Shutdown();
    m_namedWidgets.clear();
    m_modals.clear();
    m_queue.clear();
    // Cleared after Shutdown, so a call of BringToFrontOfRoot during the teardown still finds the
    // manager.
    s_live = nullptr;
}

void Manager::BringToFrontOfRoot(Component* widget)
{
    if (s_live)
    {
        s_live->BringToFront(widget);
    }
}

void Manager::SelectCursor(int32_t id, bool force)
{
    if (CursorLink* cursor = FRAMESERVICES().cursor)
    {
        cursor->SetCursor(id, force);
        return;
    }
    // Logged once per program run; the cursor may be requested on every mouse move, which would
    // flood the log.
    static bool reported = false;
    if (!reported)
    {
        reported = true;
        ERRORLOG().At(kManagerSource, __LINE__).Debug(u"cursor system not available");
    }
}

bool Manager::Initialize(std::string_view fontName, uintptr_t window, int32_t width, int32_t height)
{
    m_window = window;
    m_screenWidth = width;
    m_screenHeight = height;
    m_fontName = String(fontName);
    m_fontSize = 14;
    // The pixel size comes from the caller, and the relative rectangle then spans the whole of it,
    // so root widgets are laid out against the full screen.
    SetPixelRect(0, 0, width, height, false);
    SetRelativeRect(0.0f, 0.0f, 1.0f, 1.0f, false);
    m_namedWidgets.clear();
    RegisterCallbacks();
    SetUpFillPicture();
    SetInitialised(true);
    SetUpConsole();
    SetUpReplayNotice();
    return true;
}

void Manager::RegisterCallbacks()
{
    struct Registration
    {
        const char* name;
        bool (Manager::*method)(const EventData&);
        int32_t type;
        int32_t key;
        int32_t modifier;
        uint16_t interval;
        uint16_t level;
    };
    // KeyPress appears three times, without a modifier, with Shift and with Control, so that
    // typing with these held still reaches the GUI. The left button's release has a callback of
    // its own at level 0, apart from the general KeyRelease at kGuiLevel.
    static const Registration registrations[] = {
        {"Manager::UpdateGui", &Manager::UpdateGui, evtTimer, 0, 0, 1, kGuiLevel},
        {"Manager::MouseMove", &Manager::MouseMove, evtMouseMove, 0, 0, 0, kGuiLevel},
        {"Manager::MouseDoubleClickL", &Manager::MouseDoubleClick, evtDoubleClick, kKeyMouseLeft, 0,
         0, kGuiLevel},
        {"Manager::MouseDoubleClickM", &Manager::MouseDoubleClick, evtDoubleClick, kKeyMouseMiddle,
         0, 0, kGuiLevel},
        {"Manager::MouseDoubleClickR", &Manager::MouseDoubleClick, evtDoubleClick, kKeyMouseRight,
         0, 0, kGuiLevel},
        {"Manager::MouseWheel", &Manager::MouseWheel, evtMouseWheel, 0, 0, 0, kGuiLevel},
        {"Manager::MouseReleaseL", &Manager::MouseReleaseL, evtKeyRelease, kKeyMouseLeft, 0, 0, 0},
        {"Manager::KeyPressChar", &Manager::KeyPressChar, evtChar, 0, 0, 0, kGuiLevel},
        {"Manager::KeyPress", &Manager::KeyPress, evtKeyPress, 0, 0, 0, kGuiLevel},
        {"Manager::KeyRepeat", &Manager::KeyRepeat, evtKeyRepeat, 0, 0, 0, kGuiLevel},
        {"Manager::KeyRelease", &Manager::KeyRelease, evtKeyRelease, 0, 0, 0, kGuiLevel},
        {"Manager::KeyPress", &Manager::KeyPress, evtKeyPress, 0, kKeyShift, 0, kGuiLevel},
        {"Manager::KeyRelease", &Manager::KeyRelease, evtKeyRelease, 0, kKeyShift, 0, kGuiLevel},
        {"Manager::KeyPress", &Manager::KeyPress, evtKeyPress, 0, kKeyControl, 0, kGuiLevel},
    };
    EventSystem& events = EVENTSYSTEM();
    for (const Registration& r : registrations)
    {
        // The event system owns the callback object, which in turn points back to this manager
        // without owning it.
        events.AddCallback(r.name, std::make_unique<MethodEventCallback<Manager>>(this, r.method),
                           r.type, r.key, r.modifier, r.interval, r.level);
    }
}

// Clears every member it releases, so the destructor may call it again after an explicit shutdown.
void Manager::Shutdown()
{
    m_messagePump = nullptr;
    m_frame = nullptr;
    // The highlight's controllers hold plain pointers to a button and its picture, so they go
    // before the widgets do.
    DeleteHighlight();
    m_clickedHook = nullptr;
    m_shownHook = nullptr;
    m_hiddenHook = nullptr;
    if (m_fillTexture)
    {
        if (TextureManager* textures = GUIGRAPHICS().textures)
        {
            textures->ReleaseTexture(m_fillTexture);
        }
        m_fillTexture = nullptr;
    }
    // The member is already null while the destructor runs, so nothing reached from there can use
    // or delete the dying picture again.
    delete std::exchange(m_fillPicture, nullptr);
    delete std::exchange(m_backdrop, nullptr);
    m_replayNotice.reset();
    Container::Shutdown();
}

void Manager::SetApplicationCallbacks(std::function<bool()> messagePump,
                                      std::function<void()> frame)
{
    m_messagePump = std::move(messagePump);
    m_frame = std::move(frame);
}

bool Manager::PumpMessage()
{
    // Without a pump the answer is false, the same as when the pump itself returns false.
    return m_messagePump && m_messagePump();
}

void Manager::RunFrame()
{
    if (m_frame)
    {
        m_frame();
    }
}

// Offers one event to the console, the modals and the children, and returns whether any of them
// took it. Everyone is called even after a widget has taken the event, with covered set, so that
// widgets can still drop a hover or pressed state.
template <typename Call> bool Manager::Dispatch(bool covered, Call call)
{
    // The console is offered every event first.
    Console* console = GetConsole();
    bool result = console && call(console, covered);
    covered = covered || result;
    // Handlers may open or close modal windows while the walk goes on.
    for (size_t i = 0; i < m_modals.size();)
    {
        const size_t count = m_modals.size();
        // The front of m_modals is the topmost dialog and the only one that can get the event
        // uncovered.
        if (call(m_modals[i], i == 0 ? covered : true))
        {
            result = true;
        }
        // A change in the list's size means that a handler opened or closed a modal. If the dialog
        // at 0 opens another, the list grows from 1 to 2 and i becomes 1; if it closes itself, i
        // also becomes 1. Index 0 is never visited twice, so a newly opened dialog does not
        // receive the event that opened it.
        i = m_modals.size() == count ? i + 1 : std::max<size_t>(i, 1);
    }
    // An open modal covers all the children, even when no modal took the event.
    covered = covered || result || !m_modals.empty();
    // A modal may also be a child of the manager; it is made invisible for the walk over the
    // children, as it has had its turn above.
    SetModalsVisible(false);
    const std::vector<Component*>& children = GetChildren();
    // Walks by index and reads the size anew each time, because a handler may add or remove
    // children, which would invalidate iterators.
    for (size_t i = 0; i < children.size(); ++i)
    {
        if (call(children[i], covered))
        {
            result = true;
            covered = true;
        }
    }
    SetModalsVisible(true);
    return result;
}

void Manager::SetModalsVisible(bool visible)
{
    for (Container* modal : m_modals)
    {
        modal->SetVisible(visible);
    }
}

// Focus requests wait in m_nextFocus until the walk is over, so the focus does not move while a
// key is still being handed round. Without a request the present focus stays.
void Manager::FocusStep()
{
    if (m_nextFocus)
    {
        m_focus = std::exchange(m_nextFocus, nullptr);
    }
}

bool Manager::UpdateGui(const EventData&)
{
    if (!m_guiActive)
    {
        return false;
    }
    Container::Update();
    // The modal backdrop is drawn beside the tree, not in it: without its own update its
    // show would never move it in nor light it, and nothing behind a dialog would darken.
    if (m_backdrop && m_backdrop->IsVisible())
    {
        m_backdrop->Update();
    }
    StepOverlays(&Component::Update);
    if (ToolTip* tooltip = ToolTip::Find())
    {
        tooltip->Tick();
    }
    // Reports an open modal as the result, not whether something was updated.
    return HasModal();
}

// Runs Update or Draw on the widgets that lie above the tree, so both visit them in the same order
// and under the same conditions. The replay notice takes part only while events are being
// replayed.
void Manager::StepOverlays(void (Component::*step)())
{
    if (Console* console = GetConsole())
    {
        (console->*step)();
    }
    if (m_replayNotice && EVENTSYSTEM().IsReplaying())
    {
        (m_replayNotice.get()->*step)();
    }
}

// Reads the mouse position once, so every widget of the walk sees the same point. The order
// afterwards matters: the focus settles first and the queued events fire last, so their handlers
// find the new focus in place.
template <typename Call> bool Manager::DispatchAtMouse(Call call, FocusAfter focus)
{
    const int32_t x = EVENTSYSTEM().GetMouseX();
    const int32_t y = EVENTSYSTEM().GetMouseY();
    const bool result = Dispatch(false, [&call, x, y](Component* widget, bool covered) {
        return call(widget, x, y, covered);
    });
    if (focus != FocusAfter::Keep)
    {
        FocusStep();
    }
    if (focus == FocusAfter::StepAndClearPending)
    {
        m_pendingFocus = nullptr;
    }
    FlushEvents();
    return result;
}

bool Manager::MouseMove(const EventData&)
{
    if (!m_guiActive)
    {
        return false;
    }
    // Uses the result of the previous move. The standard cursor is set before the walk, so a
    // widget under the mouse can still choose another during it. When the mouse has left the GUI,
    // the standard cursor is set one last time and then left alone.
    if (m_mouseOverGui)
    {
        SelectCursor(kCursorStandard, true);
        m_cursorRequested = true;
    }
    else if (m_cursorRequested)
    {
        m_cursorRequested = false;
        SelectCursor(kCursorStandard, true);
    }
    const int32_t x = EVENTSYSTEM().GetMouseX();
    const int32_t y = EVENTSYSTEM().GetMouseY();
    ToolTip& tooltip = GUITOOLTIP();
    // The tooltip is told of the move before the walk and settles its state after it, once the
    // widgets have had the chance to respond.
    tooltip.BeginMove(x, y);
    m_mouseOverGui = Dispatch(false, [x, y](Component* widget, bool covered) {
        return widget->OnMouseMove(x, y, covered);
    });
    tooltip.UpdateState();
    FlushEvents();
    // Moves are claimed only while a left press that began on the GUI is held; merely hovering
    // over a widget does not claim them.
    return m_leftPressTaken;
}

// MouseMove takes the position from the event system and ignores its argument, so an empty event
// will do.
void Manager::RedispatchMouseMove()
{
    MouseMove(EventData());
}

bool Manager::LeftPress()
{
    m_leftHeld = true;
    // Cleared before the walk, so a handler that runs during it does not see the result of an
    // earlier press.
    m_leftPressTaken = false;
    m_leftPressTaken =
        DispatchAtMouse([](Component* widget, int32_t x, int32_t y,
                           bool covered) { return widget->OnMouseLeftPress(x, y, covered); },
                        FocusAfter::Keep);
    return m_leftPressTaken;
}

// The flags are cleared before the walk, so handlers and the mouse move that follows already see
// the button up. The return value is the state saved beforehand: whether the GUI had taken the
// press. Events queued by the release are flushed by that mouse move.
bool Manager::LeftRelease()
{
    const bool taken = m_leftPressTaken;
    m_leftHeld = false;
    m_leftPressTaken = false;
    const int32_t x = EVENTSYSTEM().GetMouseX();
    const int32_t y = EVENTSYSTEM().GetMouseY();
    Dispatch(false, [x, y](Component* widget, bool covered) {
        return widget->OnMouseLeftRelease(x, y, covered);
    });
    // Hover states follow the release.
    RedispatchMouseMove();
    return taken;
}

bool Manager::MouseReleaseL(const EventData&)
{
    return m_guiActive && LeftRelease();
}

bool Manager::MouseDoubleClick(const EventData& event)
{
    if (!m_guiActive)
    {
        return false;
    }
    const int32_t key = event.key;
    return DispatchAtMouse(
        [key](Component* widget, int32_t x, int32_t y, bool covered) {
            if (key == kKeyMouseMiddle)
            {
                return widget->OnMouseMiddleDoubleClick(x, y, covered);
            }
            if (key == kKeyMouseRight)
            {
                return widget->OnMouseRightDoubleClick(x, y, covered);
            }
            return widget->OnMouseLeftDoubleClick(x, y, covered);
        },
        FocusAfter::Keep);
}

bool Manager::MouseWheel(const EventData& event)
{
    if (!m_guiActive)
    {
        return false;
    }
    const int32_t delta = event.value;
    const bool result =
        DispatchAtMouse([delta](Component* widget, int32_t, int32_t,
                                bool covered) { return widget->OnMouseWheel(delta, covered); },
                        FocusAfter::Keep);
    // The wheel also counts as taken when no widget used it but the mouse is over the GUI or a
    // press is held there.
    return result || m_mouseOverGui || m_leftPressTaken;
}

bool Manager::KeyPressChar(const EventData& event)
{
    if (!m_guiActive)
    {
        return false;
    }
    // A character event that carries the left button is swallowed without reaching any widget.
    if (event.key == kKeyMouseLeft)
    {
        return true;
    }
    const int32_t character = event.value;
    return DispatchAtMouse([character](Component* widget, int32_t, int32_t,
                                       bool covered) { return widget->OnChar(character, covered); },
                           FocusAfter::Step);
}

// The left button goes through LeftPress, which remembers whether the GUI took it. The other
// buttons record that they are held and keep the focus, while a real key lets a waiting focus
// request take effect.
bool Manager::KeyPress(const EventData& event)
{
    if (!m_guiActive)
    {
        return false;
    }
    const int32_t key = event.key;
    if (key == kKeyMouseLeft)
    {
        return LeftPress();
    }
    if (key == kKeyMouseMiddle || key == kKeyMouseRight)
    {
        (key == kKeyMouseMiddle ? m_middleHeld : m_rightHeld) = true;
    }
    return DispatchAtMouse(KeyCall(key, kPress), key == kKeyMouseMiddle || key == kKeyMouseRight
                                                     ? FocusAfter::Keep
                                                     : FocusAfter::Step);
}

bool Manager::KeyRepeat(const EventData& event)
{
    if (!m_guiActive)
    {
        return false;
    }
    const int32_t key = event.key;
    if (key == kKeyMouseLeft)
    {
        // Repeats of the left button are not handed to widgets; they are claimed for as long as
        // the press belongs to the GUI.
        return m_leftPressTaken;
    }
    return DispatchAtMouse(KeyCall(key, kRepeat), FocusAfter::Keep);
}

bool Manager::KeyRelease(const EventData& event)
{
    if (!m_guiActive)
    {
        return false;
    }
    const int32_t key = event.key;
    if (key == kKeyMouseLeft)
    {
        // Once LeftRelease has run through MouseReleaseL, m_leftPressTaken is false and the same
        // release is not dispatched a second time here.
        return m_leftPressTaken && LeftRelease();
    }
    if (key == kKeyMouseMiddle || key == kKeyMouseRight)
    {
        (key == kKeyMouseMiddle ? m_middleHeld : m_rightHeld) = false;
        DispatchAtMouse(KeyCall(key, kRelease), FocusAfter::Keep);
        // The widgets are told of the release, but it is reported as not taken whatever they
        // answered.
        return false;
    }
    return DispatchAtMouse(KeyCall(key, kRelease), FocusAfter::StepAndClearPending);
}

// Only stores the event, so a widget can call this in the middle of a walk without running
// handlers that change the tree.
void Manager::QueueEvent(Component* widget, int32_t eventId)
{
    m_queue.push_back({widget, eventId});
}

void Manager::FlushEvents()
{
    // A handler may flush again (a modal loop runs frames): keep the outer batch.
    std::vector<QueuedEvent> outer;
    outer.swap(m_firing);
    // Takes the whole queue as this batch and leaves m_queue empty. Events that handlers queue
    // from here on are not part of the batch and wait for the next flush.
    m_firing.swap(m_queue);
    for (size_t i = 0; i < m_firing.size(); ++i)
    {
        // The entry is null when ForgetWidget struck out its widget after the batch was taken.
        if (Component* widget = m_firing[i].widget)
        {
            widget->FireEvent(m_firing[i].eventId);
        }
    }
    m_firing.swap(outer);
}

// Removes every plain pointer the manager holds to a widget that is going away. A new member that
// points to a widget needs a line here as well.
void Manager::ForgetWidget(Component* widget)
{
    if (widget == this)
    {
        return;
    }
    for (Component** field : {&m_focus, &m_nextFocus, &m_pendingFocus})
    {
        if (*field == widget)
        {
            *field = nullptr;
        }
    }
    std::erase_if(m_queue, [widget](const QueuedEvent& e) { return e.widget == widget; });
    // These entries are nulled and not erased, because FlushEvents may be walking the batch by
    // index and would skip one if they moved up.
    for (QueuedEvent& event : m_firing)
    {
        if (event.widget == widget)
        {
            event.widget = nullptr;
        }
    }
    std::erase_if(m_namedWidgets, [widget](const NamedWidget& e) { return e.widget == widget; });
    // The highlight depends on two widgets, the button and the picture inside it, and ends when
    // either of them goes.
    if (widget == m_highlightedButton ||
        (m_highlightGeometry && m_highlightGeometry->GetTarget() == widget))
    {
        SetHighlight(nullptr);
    }
    if (widget == m_backdrop)
    {
        m_backdrop = nullptr;
    }
    if (widget == m_fillPicture)
    {
        m_fillPicture = nullptr;
    }
    std::erase(m_messageBoxes, widget);
    if (widget == m_loadSave)
    {
        m_loadSave = nullptr;
    }
    if (widget == m_loadBar)
    {
        m_loadBar = nullptr;
    }
    const auto modal = std::find(m_modals.begin(), m_modals.end(), widget);
    if (modal != m_modals.end())
    {
        // Leaves the stack as in PopModal but without EndModal, since the container is on its way
        // out.
        m_modals.erase(modal);
        if (m_modals.empty() && m_backdrop)
        {
            m_backdrop->Hide();
        }
    }
    if (ToolTip* tooltip = ToolTip::Find())
    {
        tooltip->ForgetWidget(widget);
    }
}

void Manager::PushModal(Container* container)
{
    if (!container)
    {
        return;
    }
    // A dialog asked while something loads ends the loading screen: it would
    // otherwise stay over the screen behind the dialog until the dialog closes.
    if (m_loadBar && m_loadBar->IsShown())
    {
        m_loadBar->Hide();
    }
    if (m_backdrop)
    {
        // Draw paints the backdrop itself, just below the topmost modal; as a child of the root it
        // would also be painted with the tree.
        m_backdrop->SetAddToRootWhenShown(false);
        m_backdrop->Show();
    }
    // The newest modal goes to the front, which Dispatch and Draw treat as the topmost.
    m_modals.insert(m_modals.begin(), container);
}

// A container that is not in the stack is ignored, so EndModal is not called for one that was
// never pushed or has already been popped.
void Manager::PopModal(Container* container)
{
    const auto found = std::find(m_modals.begin(), m_modals.end(), container);
    if (found == m_modals.end())
    {
        return;
    }
    // Erased before EndModal, so code reached from there finds the stack without this container.
    // The backdrop hides with the last modal and stays under the next one otherwise.
    m_modals.erase(found);
    if (m_modals.empty() && m_backdrop)
    {
        m_backdrop->Hide();
    }
    container->EndModal();
}

// Takes ownership and deletes the previous backdrop; passing the current one again changes
// nothing, since deleting it would leave a dangling pointer. Null removes the backdrop.
void Manager::SetModalBackdrop(Container* backdrop)
{
    if (m_backdrop != backdrop)
    {
        delete m_backdrop;
        m_backdrop = backdrop;
    }
}

void Manager::NotifyShown(const Container* container)
{
    if (m_shownHook)
    {
        m_shownHook(WideToNarrow(container->GetLayoutName()));
    }
}

void Manager::NotifyHidden(const Container* container)
{
    if (m_hiddenHook)
    {
        m_hiddenHook(WideToNarrow(container->GetLayoutName()));
    }
}

// The hook receives the button's name first and its layout name second.
void Manager::OnButtonClicked(const Component* button)
{
    if (m_clickedHook && button)
    {
        m_clickedHook(WideToNarrow(button->GetName()), WideToNarrow(button->GetLayoutName()));
    }
}

// Can be called again: the old texture reference and picture are given up before new ones are
// made. Without a texture manager the picture exists but has no texture.
void Manager::SetUpFillPicture()
{
    TextureManager* textures = GUIGRAPHICS().textures;
    if (m_fillTexture && textures)
    {
        textures->ReleaseTexture(m_fillTexture);
    }
    m_fillTexture = nullptr;
    delete std::exchange(m_fillPicture, nullptr);
    m_fillPicture = new Picture();
    if (textures)
    {
        // A plain white texture, which leaves the visible colour to the one FillRect sets.
        m_fillTexture = textures->CreateSolidColorTexture(4, 4, NiColorA(1.0f, 1.0f, 1.0f, 1.0f));
    }
    m_fillPicture->SetTexture(m_fillTexture, 1.0f, 1.0f);
}

// Moves and recolours the one shared picture and draws it at once. No rectangle is remembered, so
// the caller repeats the call for every frame that should show it.
void Manager::FillRect(const NiColorA& color, int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (!m_fillPicture)
    {
        return;
    }
    m_fillPicture->SetPixelRect(x, y, width, height, true);
    m_fillPicture->SetAllColors(color, m_fillPicture->GetAddColor(),
                                m_fillPicture->GetBackgroundColor());
    m_fillPicture->Draw();
}

void Manager::Draw()
{
    GuiRenderer* renderer = GUIGRAPHICS().renderer;
    if (!m_guiActive || !renderer)
    {
        return;
    }
    renderer->BeginRender();
    // Keeps a modal that is also a child of the manager from being painted with the tree, as it
    // gets its own turn below.
    SetModalsVisible(false);
    DrawChildren();
    SetModalsVisible(true);
    // Goes from the oldest modal to the newest. With C in front of B and A, the order is A, B,
    // backdrop, C, so the backdrop lies over everything but the topmost dialog.
    for (auto it = m_modals.rbegin(); it != m_modals.rend(); ++it)
    {
        if (m_backdrop && *it == m_modals.front())
        {
            m_backdrop->Draw();
        }
        (*it)->Draw();
    }
    StepOverlays(&Component::Draw);
    if (ToolTip* tooltip = ToolTip::Find())
    {
        tooltip->Draw();
    }
    renderer->EndRender();
}

// The names are converted and stored now, so renaming the widget later does not change how it is
// found.
void Manager::RegisterNamedWidget(Component* widget)
{
    if (widget)
    {
        m_namedWidgets.push_back(
            {WideToNarrow(widget->GetName()), WideToNarrow(widget->GetLayoutName()), widget});
    }
}

// Removes the first entry of the widget, whereas ForgetWidget removes all of them.
void Manager::UnregisterNamedWidget(const Component* widget)
{
    const auto found = std::find_if(m_namedWidgets.begin(), m_namedWidgets.end(),
                                    [widget](const NamedWidget& e) { return e.widget == widget; });
    if (found != m_namedWidgets.end())
    {
        m_namedWidgets.erase(found);
    }
}

// Both names must match exactly; among equal pairs the one registered first is returned.
Component* Manager::FindNamedWidget(std::string_view name, std::string_view layout) const
{
    for (const NamedWidget& entry : m_namedWidgets)
    {
        if (entry.name == name && entry.layout == layout)
        {
            return entry.widget;
        }
    }
    return nullptr;
}

// Takes the layer first, while FindNamedWidget takes the name first. When nothing matches or the
// widget is not a button, the cast gives null and any present highlight is removed.
void Manager::HighlightNamedButton(std::string_view layer, std::string_view name)
{
    SetHighlight(dynamic_cast<gui::Button*>(FindNamedWidget(name, layer)));
}

bool Manager::SetNamedButtonEnabled(std::string_view layer, std::string_view name, bool enabled)
{
    auto* button = dynamic_cast<gui::Button*>(FindNamedWidget(name, layer));
    if (!button)
    {
        return false;
    }
    button->SetEnabled(enabled);
    return true;
}

void Manager::DeleteHighlight()
{
    m_highlightColor.reset();
    m_highlightGeometry.reset();
    m_highlightedButton = nullptr;
}

// Replaces the present highlight with two controllers, one for the button's colours and one for
// the geometry of its state picture 0. Null, or a button without that picture, leaves no highlight
// at all.
void Manager::SetHighlight(gui::Button* button)
{
    DeleteHighlight();
    Component* picture = button ? button->GetStatePicture(0) : nullptr;
    if (!picture)
    {
        return;
    }
    m_highlightedButton = button;
    // Pulses while the button is enabled and not pressed: a green-white glow, then its plain look.
    auto color = std::make_unique<ControllerSirenColor>(nullptr);
    color->SetTarget(button);
    color->duration = kHighlightTicks;
    // The conditions capture the plain button pointer, so the controllers must not outlive the
    // button; ForgetWidget sees to that.
    color->requireTrue.push_back([button] { return button->IsEnabled(); });
    color->requireFalse.push_back([button] { return button->IsPressed(); });
    color->colorsA.add = NiColorA(0.5f, 1.0f, 0.5f, 1.0f);
    auto geometry = std::make_unique<ControllerSirenPosSize>();
    geometry->SetTarget(picture);
    geometry->duration = kHighlightTicks;
    geometry->requireFalse.push_back([button] { return button->IsPressed(); });
    // Called after the target has been set, so the pulse has a picture to work on.
    geometry->SetPulseTargets();
    m_highlightColor = std::move(color);
    m_highlightGeometry = std::move(geometry);
}

// Advances a controller only when its own target is passed in: the button moves the colour and the
// picture moves the geometry. Any other widget changes nothing, so the pulse keeps the pace at
// which its two targets are passed.
void Manager::TickHighlight(const Component* widget)
{
    if (!m_highlightedButton)
    {
        return;
    }
    if (widget == m_highlightedButton && m_highlightColor)
    {
        m_highlightColor->Update();
    }
    if (m_highlightGeometry && widget == m_highlightGeometry->GetTarget())
    {
        m_highlightGeometry->Update();
    }
}

} // namespace gui
