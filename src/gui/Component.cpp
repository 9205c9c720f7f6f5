/*
 * Turns mouse and key input into widget state and queued GUI events, and keeps the pixel and
 * relative rectangles and the inherited colours in step. An input method checks flags and
 * position, then calls a step such as Press, which sets its flag and queues an event with the
 * manager; FireEvent later runs the handlers of that event. A layout setter writes one form of the
 * rectangle and derives the other from GetReference, after which RefreshLayout lets the form
 * chosen by the two relative flags lead. Colours flow downwards: UpdateColor reads the parent's
 * effective colours, so a parent has to be updated before its children.
 */
#include "gui/Component.h"

#include "app/events/EventData.h"
#include "app/events/EventSystem.h"
#include "gui/Container.h"
#include "gui/CursorIds.h"
#include "gui/GuiKinds.h"
#include "gui/IGuiApplication.h"
#include "gui/KeyCodes.h"
#include "gui/Manager.h"
#include "gui/animation/Controller.h"
#include "gui/widgets/ToolTip.h"

#include <algorithm>
#include <cmath>

namespace gui {
namespace {

// Keys are stored and compared as 16-bit values, so a larger code is matched by its low 16 bits:
// 65549 finds a stored 13.
bool HoldsKey(const std::vector<uint16_t>& keys, int32_t key)
{
    return std::find(keys.begin(), keys.end(), static_cast<uint16_t>(key)) != keys.end();
}

float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

// Pixel values from relative ones are computed in single precision and truncated. A layout
// file may give any number: an undefined value is pixel 0, and a huge one stops far beyond any
// screen, where a position and a size still add up within an int.
int32_t ToPixel(float extent, float fraction, float origin)
{
    // The added half makes the truncation below round to the nearest pixel for results that are
    // not negative: 800 * 0.333 + 10 gives 276.4, with the half 276.9, and so pixel 276.
    const float pixel = extent * fraction + origin + 0.5f;
    // This test has to come before the clamp: std::clamp hands a NaN back unchanged, and
    // converting a NaN to an integer is undefined behaviour.
    if (std::isnan(pixel))
    {
        return 0;
    }
    // Two such values add up to 2,000,000,000, which is still below the int32_t limit of
    // 2,147,483,647.
    constexpr float kFarthest = 1e9f;
    return static_cast<int32_t>(std::clamp(pixel, -kFarthest, kFarthest));
}

// The correction that brings [low, low + size) onto [0, screen).
int32_t Correction(int32_t low, int32_t size, int32_t screen)
{
    // The far edge is tested first. With a screen of 800, a widget of 100 at 750 gets 800 - 100 -
    // 750 = -50, and one at -20 gets +20. A widget that already fits gets 0.
    if (low + size > screen)
    {
        return screen - size - low;
    }
    return low < 0 ? -low : 0;
}

} // namespace

// A child starts out covering its parent's whole rectangle, which agrees with the default relative
// values 0, 0, 1, 1. A widget without a parent covers the screen if an application is installed;
// otherwise its pixel size stays 0.
Component::Component(int32_t kind, Container* parent) : m_kind(kind)
{
    if (parent)
    {
        // The widget is still under construction here, so a virtual call made on it from inside
        // AddComponent reaches the versions of this class and not those of a subclass.
        parent->AddComponent(this, false, false);
        m_parent = parent;
        SetPixelMembers(parent->GetPixelX(), parent->GetPixelY(), parent->GetPixelWidth(),
                        parent->GetPixelHeight());
    }
    else if (const IGuiApplication* hooks = IGuiApplication::Installed())
    {
        m_pixelWidth = hooks->GetScreenWidth();
        m_pixelHeight = hooks->GetScreenHeight();
    }
}

Component::~Component()
{
    // A parent that is still set gets a call here, so it must be alive. A container that has
    // already called ClearParent on the child is not called back.
    if (m_parent)
    {
        m_parent->RemoveComponent(this);
    }
    // The manager must not keep a focus, queued event, modal entry or highlight of a dead widget.
    if (Manager* manager = Manager::Find())
    {
        manager->ForgetWidget(this);
    }
    // Inside a destructor this call runs this class's own version, even if a subclass overrides
    // it. The subclass part of the widget is already gone when the controllers are deleted.
    DeleteControllers();
}

// The base has no text of its own. The string is static so that the returned reference stays valid
// after the call.
const WString& Component::GetText() const
{
    static const WString empty;
    return empty;
}

void Component::SetTooltip(std::u16string_view text)
{
    m_tooltip = WString(text);
    m_hasTooltip = !text.empty();
}

void Component::ShowTooltip(int32_t x, int32_t y)
{
    if (m_hasTooltip)
    {
        GUITOOLTIP().Show(m_tooltip, this, x, y);
    }
}

// Disabling wipes the hover, press and selection states directly, without queuing MouseLeave,
// Release or Deselect, so handlers that wait for those events hear nothing. Enabling again does
// not bring the old states back.
void Component::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    if (!enabled)
    {
        m_mouseOver = m_entering = m_leaving = false;
        m_pressed = m_rightPressed = false;
        m_selecting = m_deselecting = m_selected = false;
    }
}

// A match needs both the kind and the name. The two flags are ignored here, as a plain widget has
// no children to search.
Component* Component::FindComponent(std::u16string_view name, int32_t kind, bool, bool)
{
    return kind == m_kind && name == m_name ? this : nullptr;
}

// Both edges count as inside: a widget at x 10 with width 20 is hit from 10 to 30. The enabled
// flag is not asked, which is what lets OnMouseMove show the tooltip of a disabled widget.
Component* Component::HitTest(int32_t x, int32_t y)
{
    if (m_visible && x >= m_pixelX && x <= m_pixelX + m_pixelWidth && y >= m_pixelY &&
        y <= m_pixelY + m_pixelHeight)
    {
        return this;
    }
    return nullptr;
}

void Component::CollectByKind(std::vector<Component*>& list, int32_t kind)
{
    if (kind == m_kind)
    {
        list.push_back(this);
    }
}

Component::Reference Component::GetReference() const
{
    if (m_parent)
    {
        return {static_cast<float>(m_parent->GetPixelX()),
                static_cast<float>(m_parent->GetPixelY()),
                static_cast<float>(m_parent->GetPixelWidth()),
                static_cast<float>(m_parent->GetPixelHeight())};
    }
    // Without a manager the screen counts as 1 by 1, so a relative value equals its pixel value
    // and the divisions by the reference size stay defined.
    const Manager* manager = Manager::Find();
    return {0.0f, 0.0f, static_cast<float>(manager ? manager->GetScreenWidth() : 1),
            static_cast<float>(manager ? manager->GetScreenHeight() : 1)};
}

// Writes the pixel fields alone. The relative ones do not follow until one of the Recalculate
// methods runs.
void Component::SetPixelMembers(int32_t x, int32_t y, int32_t width, int32_t height)
{
    m_pixelX = x;
    m_pixelY = y;
    m_pixelWidth = width;
    m_pixelHeight = height;
}

void Component::RecalculateRelativePos()
{
    const Reference ref = GetReference();
    if (ref.width == 0.0f || ref.height == 0.0f)
    {
        // A zero screen resets the position; a zero parent leaves it as it was.
        if (!m_parent)
        {
            m_relativeX = m_relativeY = 0.0f;
        }
        return;
    }
    // The inverse of UpdatePixelPos. With a parent at x 100 and 400 wide, pixel 200 becomes (200 -
    // 100) / 400 = 0.25, and the way back gives 400 * 0.25 + 100 = 200.
    m_relativeX = (static_cast<float>(m_pixelX) - ref.x) / ref.width;
    m_relativeY = (static_cast<float>(m_pixelY) - ref.y) / ref.height;
}

void Component::RecalculateRelativeSize()
{
    const Reference ref = GetReference();
    // The same zero rule as for the position: the fractions survive while a parent is collapsed to
    // nothing, so the widget regains its share when the parent grows again.
    if (ref.width == 0.0f || ref.height == 0.0f)
    {
        if (!m_parent)
        {
            m_relativeWidth = m_relativeHeight = 0.0f;
        }
        return;
    }
    m_relativeWidth = static_cast<float>(m_pixelWidth) / ref.width;
    m_relativeHeight = static_cast<float>(m_pixelHeight) / ref.height;
}

void Component::SetPixelPos(int32_t x, int32_t y, bool refresh)
{
    m_pixelX = x;
    m_pixelY = y;
    // The fractions must be derived before the refresh. For a relative position RefreshLayout
    // recomputes the pixels from them, and old fractions would undo the move.
    RecalculateRelativePos();
    if (refresh)
    {
        RefreshLayout();
    }
}

void Component::SetPixelSize(int32_t width, int32_t height, bool refresh)
{
    // A negative size is stored as 0, so the far edge does not fall before the near one.
    m_pixelWidth = std::max(width, 0);
    m_pixelHeight = std::max(height, 0);
    RecalculateRelativeSize();
    if (refresh)
    {
        RefreshLayout();
    }
}

void Component::SetPixelRect(int32_t x, int32_t y, int32_t width, int32_t height, bool refresh)
{
    // Both parts are set without a refresh, so the layout is worked out once, from the finished
    // rectangle, and not from a new position with an old size.
    SetPixelPos(x, y, false);
    SetPixelSize(width, height, false);
    if (refresh)
    {
        RefreshLayout();
    }
}

void Component::SetRelativePos(float x, float y, bool refresh)
{
    m_relativeX = x;
    m_relativeY = y;
    UpdatePixelPos(refresh);
}

void Component::SetRelativeX(float x, bool refresh)
{
    // Passing through the virtual SetRelativePos means that a subclass overriding that method also
    // catches changes to a single coordinate.
    SetRelativePos(x, m_relativeY, refresh);
}

void Component::SetRelativeY(float y, bool refresh)
{
    SetRelativePos(m_relativeX, y, refresh);
}

void Component::SetRelativeSize(float width, float height, bool refresh)
{
    m_relativeWidth = std::max(width, 0.0f);
    m_relativeHeight = std::max(height, 0.0f);
    UpdatePixelSize(refresh);
}

void Component::SetRelativeWidth(float width, bool refresh)
{
    SetRelativeSize(width, m_relativeHeight, refresh);
}

void Component::SetRelativeHeight(float height, bool refresh)
{
    SetRelativeSize(m_relativeWidth, height, refresh);
}

void Component::SetRelativeRect(float x, float y, float width, float height, bool refresh)
{
    SetRelativePos(x, y, false);
    SetRelativeSize(width, height, false);
    if (refresh)
    {
        RefreshLayout();
    }
}

// Copies screen pixels, not fractions. The fractions are derived anew against this widget's own
// parent, so the two widgets coincide on screen even if their parents differ. A null source
// changes nothing.
void Component::CopyRect(const Component* other, bool refresh)
{
    if (!other)
    {
        return;
    }
    SetPixelPos(other->m_pixelX, other->m_pixelY, false);
    SetPixelSize(other->m_pixelWidth, other->m_pixelHeight, false);
    if (refresh)
    {
        RefreshLayout();
    }
}

void Component::UpdatePixelRect(bool refresh)
{
    UpdatePixelPos(false);
    UpdatePixelSize(refresh);
}

// The fractions lead here whatever the position flag says; that flag is tested in RefreshLayout
// alone.
void Component::UpdatePixelPos(bool refresh)
{
    const Reference ref = GetReference();
    m_pixelX = ToPixel(ref.width, m_relativeX, ref.x);
    m_pixelY = ToPixel(ref.height, m_relativeY, ref.y);
    if (refresh)
    {
        RefreshLayout();
    }
}

void Component::UpdatePixelSize(bool refresh)
{
    const Reference ref = GetReference();
    // A size has no origin, hence the 0. Half of a parent 801 wide is 400.5, which rounds to 401.
    m_pixelWidth = ToPixel(ref.width, m_relativeWidth, 0.0f);
    m_pixelHeight = ToPixel(ref.height, m_relativeHeight, 0.0f);
    if (refresh)
    {
        RefreshLayout();
    }
}

// The reverse of UpdatePixelRect: the pixels stay and the fractions follow. SetParent uses it to
// hold a widget in its place on the screen under a new parent.
void Component::UpdateRelativeRect(bool refresh)
{
    RecalculateRelativePos();
    RecalculateRelativeSize();
    if (refresh)
    {
        RefreshLayout();
    }
}

// Position and size each have their own flag, so a widget can move with its parent and still keep
// a fixed pixel size. The update calls pass false because true would call this method again
// without end.
void Component::RefreshLayout()
{
    if (m_positionRelative)
    {
        UpdatePixelPos(false);
    }
    else
    {
        RecalculateRelativePos();
    }
    if (m_sizeRelative)
    {
        UpdatePixelSize(false);
    }
    else
    {
        RecalculateRelativeSize();
    }
}

// The comparisons are strict, so rectangles that merely touch do not intersect: a widget from 0 to
// 100 does not meet one whose left is 100.
bool Component::IntersectsRect(int32_t left, int32_t top, int32_t right, int32_t bottom) const
{
    return m_pixelX < right && m_pixelY < bottom && left < m_pixelX + m_pixelWidth &&
           top < m_pixelY + m_pixelHeight;
}

// Colours multiply and additive colours add up: 0.5 under a parent of 0.8 gives 0.4, while
// additive 0.25 under 0.25 gives 0.5. The results are not clamped. Children are not visited here,
// so they keep their old effective colours until their own UpdateColor runs.
void Component::UpdateColor()
{
    // The neutral values are named variables because the references below may bind to them and
    // need them alive to the end of the method.
    const NiColorA one(1.0f, 1.0f, 1.0f, 1.0f);
    const NiColorA zero(0.0f, 0.0f, 0.0f, 0.0f);
    const NiColorA& color = m_parent ? m_parent->GetEffectiveColor() : one;
    const NiColorA& add = m_parent ? m_parent->GetEffectiveAddColor() : zero;
    m_effectiveColor = NiColorA(m_color.r * color.r, m_color.g * color.g, m_color.b * color.b,
                                m_color.a * color.a);
    m_effectiveAddColor = NiColorA(m_addColor.r + add.r, m_addColor.g + add.g, m_addColor.b + add.b,
                                   m_addColor.a + add.a);
    m_effectiveBackgroundColor = m_backgroundColor;
    if (m_parent && m_backgroundFollowsParent)
    {
        const NiColorA& back = m_parent->GetEffectiveBackgroundColor();
        m_effectiveBackgroundColor =
            NiColorA(m_backgroundColor.r * back.r, m_backgroundColor.g * back.g,
                     m_backgroundColor.b * back.b, m_backgroundColor.a * back.a);
    }
}

// Compares names, so the linked widget counts as a match when it carries this widget's own name.
// Without a linked widget the answer is false.
bool Component::MatchesLinked() const
{
    return m_linkedWidget && m_linkedWidget->GetName() == m_name;
}

bool Component::MatchesLinkedText(std::u16string_view text) const
{
    return m_linkedWidget && m_linkedWidget->GetText() == text;
}

void Component::DeleteControllers()
{
    // A controller's destructor may look at the list, so empty it first.
    std::vector<Controller*> controllers;
    controllers.swap(m_controllers);
    // Each pointer occurs once in the list, because AddController refuses duplicates; otherwise
    // this loop would delete a controller twice.
    for (Controller* controller : controllers)
    {
        delete controller;
    }
}

// The cases are tried in a fixed order and the first that fits ends the call: hidden, disabled,
// covered or held elsewhere, dragged, inside, outside. True tells the caller that the widget took
// the move.
bool Component::OnMouseMove(int32_t x, int32_t y, bool covered)
{
    if (!m_visible)
    {
        return false;
    }
    if (!m_enabled)
    {
        if (HitTest(x, y))
        {
            ShowTooltip(x, y);
        }
        return false;
    }
    const Manager* manager = Manager::Find();
    const bool leftHeld = manager && manager->IsLeftHeld();
    // A left button held without m_pressed means the press began somewhere else, so sweeping over
    // this widget must not make it hover. A widget that was pressed itself goes on receiving its
    // pressed moves, even while covered.
    if ((!m_pressed && leftHeld) || covered)
    {
        if (m_mouseOver)
        {
            MouseLeave();
        }
        if (m_pressed)
        {
            MousePressedMove();
        }
        return false;
    }
    if (m_drag)
    {
        // The stored offset is widget minus mouse, so adding it to the mouse position keeps the
        // grabbed point under the cursor. An offset of -30 with the mouse at 150 puts the widget
        // at 120.
        SetPixelPos(x + m_drag->x, y + m_drag->y, true);
        Manager::SelectCursor(kCursorPressed, false);
        ApplyContentOffset(true);
        return true;
    }
    if (HitTest(x, y))
    {
        if (!m_mouseOver)
        {
            MouseEnter();
        }
        MouseOver();
        if (m_pressed)
        {
            MousePressedMove();
        }
        ShowTooltip(x, y);
        // Hover state and events are recorded either way; the flag decides just whether the caller
        // sees the move as taken.
        return m_consumesMouse;
    }
    if (m_mouseOver)
    {
        MouseLeave();
    }
    // A pressed widget keeps tracking the mouse after it has left the rectangle, until the release
    // clears m_pressed.
    if (m_pressed)
    {
        MousePressedMove();
        return m_consumesMouse;
    }
    return false;
}

bool Component::OnMouseLeftPress(int32_t x, int32_t y, bool covered)
{
    // The steps are passed as pointers to virtual members, so a subclass's override of Press or
    // PressOutside is the one that runs.
    return HandlePress(x, y, covered, &Component::Press, &Component::PressOutside);
}

// The position is ignored: a press that began inside is released wherever the mouse is now. The
// result is false, so the release is not reported as taken and other widgets can end their own
// press.
bool Component::OnMouseLeftRelease(int32_t, int32_t, bool)
{
    if (TakesClicks())
    {
        if (m_drag)
        {
            StopDrag();
        }
        if (m_pressed)
        {
            Release();
        }
    }
    return false;
}

bool Component::OnMouseLeftDoubleClick(int32_t x, int32_t y, bool covered)
{
    return HandleDoubleClick(x, y, covered, &Component::DoubleClick);
}

bool Component::OnMouseRightPress(int32_t x, int32_t y, bool covered)
{
    return HandlePress(x, y, covered, &Component::RightPress, &Component::RightPressOutside);
}

bool Component::OnMouseRightRelease(int32_t, int32_t, bool)
{
    if (TakesClicks() && m_rightPressed)
    {
        RightRelease();
    }
    return false;
}

bool Component::OnMouseRightDoubleClick(int32_t x, int32_t y, bool covered)
{
    return HandleDoubleClick(x, y, covered, &Component::RightDoubleClick);
}

bool Component::TakesClicks() const
{
    return m_enabled && m_visible && m_clickable;
}

bool Component::HandlePress(int32_t x, int32_t y, bool covered, void (Component::*press)(),
                            void (Component::*outside)())
{
    if (!TakesClicks())
    {
        return false;
    }
    if (!covered && HitTest(x, y))
    {
        (this->*press)();
        return true;
    }
    (this->*outside)();
    return false;
}

bool Component::HandleDoubleClick(int32_t x, int32_t y, bool covered, void (Component::*click)())
{
    // Unlike HandlePress, this does not ask for the clickable flag, and a miss runs no outside
    // step.
    if (m_enabled && m_visible && !covered && HitTest(x, y))
    {
        (this->*click)();
        return true;
    }
    return false;
}

// The entering state lasts until MouseEnterDone or MouseLeave ends it. These steps keep entering
// and leaving from being set together, so a change of direction halfway simply swaps them.
void Component::MouseEnter()
{
    m_mouseOver = m_entering = true;
    m_leaving = false;
    QueueEvent(EventOf(GuiEvent::MouseEnter));
}

void Component::MouseEnterDone()
{
    m_entering = false;
    QueueEvent(EventOf(GuiEvent::MouseEnterDone));
}

void Component::MouseLeave()
{
    m_mouseOver = m_entering = false;
    m_leaving = true;
    QueueEvent(EventOf(GuiEvent::MouseLeave));
}

void Component::MouseLeaveDone()
{
    m_leaving = m_mouseOver = m_entering = false;
    QueueEvent(EventOf(GuiEvent::MouseLeaveDone));
}

void Component::MouseOver()
{
    QueueEvent(EventOf(GuiEvent::MouseOver));
}

void Component::MousePressedMove()
{
    QueueEvent(EventOf(GuiEvent::MousePressedMove));
}

void Component::Press()
{
    m_pressed = true;
    QueueEvent(EventOf(GuiEvent::Press));
}

void Component::Release()
{
    m_pressed = false;
    QueueEvent(EventOf(GuiEvent::Release));
}

void Component::DoubleClick()
{
    QueueEvent(EventOf(GuiEvent::DoubleClick));
}

void Component::RightDoubleClick()
{
    QueueEvent(EventOf(GuiEvent::RightDoubleClick));
}

void Component::RightPress()
{
    m_rightPressed = true;
    QueueEvent(EventOf(GuiEvent::RightPress));
}

void Component::RightRelease()
{
    m_rightPressed = false;
    QueueEvent(EventOf(GuiEvent::RightRelease));
}

bool Component::IsAcceptedKey(int32_t key) const
{
    return HoldsKey(m_acceptedKeys, key);
}

// A key already in the held list is ignored, so one long press queues one KeyPress. The result is
// false in all cases, so the press is not reported as taken, even when it marks a neighbour.
bool Component::OnKeyPress(int32_t key, bool covered)
{
    if (!m_enabled || !m_visible || covered || !IsAcceptedKey(key) || HoldsKey(m_heldKeys, key))
    {
        return false;
    }
    m_heldKeys.push_back(static_cast<uint16_t>(key));
    NavigateOnKeyPress(key);
    QueueEvent(EventOf(GuiEvent::KeyPress));
    return false;
}

// A release counts only if this widget saw the press. If a key was already down when the widget
// became enabled or visible, letting go of it does nothing here.
bool Component::OnKeyRelease(int32_t key, bool covered)
{
    if (!m_enabled || !m_visible || covered || !IsAcceptedKey(key) || !HoldsKey(m_heldKeys, key))
    {
        return false;
    }
    std::erase(m_heldKeys, static_cast<uint16_t>(key));
    // Navigation runs before the KeyRelease event is queued, and its result says whether the key
    // asked for a change of focus.
    const bool result = NavigateOnKeyRelease(key);
    QueueEvent(EventOf(GuiEvent::KeyRelease));
    return result;
}

Component* Component::FindNeighbour(int32_t key) const
{
    for (const Neighbour& neighbour : m_neighbours)
    {
        if (neighbour.widget && HoldsKey(neighbour.keys, key))
        {
            return neighbour.widget;
        }
    }
    return nullptr;
}

// Asks about the key alone, whereas FindNeighbour also needs a widget on that side. A side set
// with a null widget therefore still counts here.
bool Component::HasNavigationKey(int32_t key) const
{
    return std::ranges::any_of(
        m_neighbours, [key](const Neighbour& neighbour) { return HoldsKey(neighbour.keys, key); });
}

// Moving the focus takes two stages: the press marks the neighbour as pending, which IsFocused
// already reports as focused, and the release passes it to SetNextFocus.
void Component::NavigateOnKeyPress(int32_t key)
{
    Manager* manager = Manager::Find();
    if (!manager || manager->GetFocusWidget() != this)
    {
        return;
    }
    if (Component* neighbour = FindNeighbour(key))
    {
        manager->SetPendingFocus(neighbour);
    }
}

bool Component::NavigateOnKeyRelease(int32_t key)
{
    Manager* manager = Manager::Find();
    if (!manager)
    {
        return false;
    }
    // While nothing has the focus, a navigation key brings it to this widget itself and not to the
    // neighbour on that side.
    if (m_takesFirstFocus && !manager->GetFocusWidget())
    {
        if (HasNavigationKey(key))
        {
            manager->SetNextFocus(this);
            return true;
        }
        return false;
    }
    if (manager->GetFocusWidget() != this)
    {
        return false;
    }
    if (Component* neighbour = FindNeighbour(key))
    {
        manager->SetNextFocus(neighbour);
        return true;
    }
    return false;
}

void Component::DropFocus()
{
    Manager* manager = Manager::Find();
    if (manager && manager->GetFocusWidget() == this)
    {
        manager->SetFocusWidget(nullptr);
    }
}

// Selecting again queues no second event, but it still cancels a running deselection.
void Component::Select()
{
    if (!m_selected)
    {
        QueueEvent(EventOf(GuiEvent::Select));
        m_selecting = true;
    }
    m_deselecting = false;
    m_selected = true;
}

void Component::SelectDone()
{
    m_selecting = false;
    QueueEvent(EventOf(GuiEvent::SelectDone));
}

// The guard is the deselecting state, not the selected one. A widget that was not selected still
// queues the event, and a second call before DeselectDone does not.
void Component::Deselect()
{
    if (!m_deselecting)
    {
        QueueEvent(EventOf(GuiEvent::Deselect));
        m_deselecting = true;
    }
    m_selecting = false;
    m_selected = false;
}

void Component::DeselectDone()
{
    m_deselecting = false;
    QueueEvent(EventOf(GuiEvent::DeselectDone));
}

void Component::StartDrag()
{
    if (!m_movable)
    {
        return;
    }
    // A widget at 100 grabbed with the mouse at 130 stores -30, the amount OnMouseMove adds to
    // later mouse positions.
    m_drag = DragOffset{m_pixelX - EVENTSYSTEM().GetMouseX(), m_pixelY - EVENTSYSTEM().GetMouseY()};
    ActivateToFront();
}

void Component::Update()
{
    // The two flags are cleared before the controllers run, so after the call they tell which
    // kinds of change were applied in this update. Clearing them later would wipe what the
    // controllers have just reported.
    m_colorAnimated = false;
    m_geometryAnimated = false;
    if (Manager* manager = Manager::Find())
    {
        manager->TickHighlight(this);
    }
    // A controller may add controllers to its widget; walk by index.
    for (size_t i = 0; i < m_controllers.size(); ++i)
    {
        // The size is read on each pass, so a controller added during the walk gets its first
        // update in the same call.
        m_controllers[i]->Update();
    }
}

bool Component::IsModalFront() const
{
    const Manager* manager = Manager::Find();
    return manager && manager->GetModalFront() == this;
}

// A pending neighbour counts as focused too, so for a moment two widgets can answer true: the one
// losing the focus and the one about to get it.
bool Component::IsFocused() const
{
    const Manager* manager = Manager::Find();
    return m_alwaysFocusActive ||
           (manager && (manager->GetFocusWidget() == this || manager->GetPendingFocus() == this));
}

bool Component::IsFocusedAndEnterHeld() const
{
    return IsFocused() && EVENTSYSTEM().IsKeyHeld(kKeyReturn);
}

// Components are limited to 0 to 1. Without the update the effective colour stays as it was until
// UpdateColor is called.
void Component::SetColor(float r, float g, float b, float a, bool update)
{
    m_color = NiColorA(Clamp01(r), Clamp01(g), Clamp01(b), Clamp01(a));
    if (update)
    {
        UpdateColor();
    }
}

// Takes the values as given, without the limits SetColor applies, and refreshes the effective
// colours once after all three are set.
void Component::SetAllColors(const NiColorA& color, const NiColorA& addColor,
                             const NiColorA& backgroundColor)
{
    m_color = color;
    m_addColor = addColor;
    m_backgroundColor = backgroundColor;
    UpdateColor();
}

// The side must be 0 to 3, as it indexes the array unchecked. A later call replaces the widget but
// adds the key once more, which does no harm because the lists are only searched.
void Component::SetNeighbour(size_t side, Component* widget, int32_t key)
{
    m_neighbours[side].widget = widget;
    AddAcceptedKey(key);
    m_neighbours[side].keys.push_back(static_cast<uint16_t>(key));
}

void Component::SetLeftNeighbour(Component* widget)
{
    SetNeighbour(0, widget, kKeyLeft);
}

void Component::SetRightNeighbour(Component* widget)
{
    SetNeighbour(1, widget, kKeyRight);
}

void Component::SetUpNeighbour(Component* widget)
{
    SetNeighbour(2, widget, kKeyUp);
}

void Component::SetDownNeighbour(Component* widget)
{
    SetNeighbour(3, widget, kKeyDown);
}

// Null and already listed controllers are ignored. A second entry would be updated twice in each
// pass.
void Component::AddController(Controller* controller)
{
    if (controller &&
        std::find(m_controllers.begin(), m_controllers.end(), controller) == m_controllers.end())
    {
        m_controllers.push_back(controller);
    }
}

bool Component::AddHandler(int32_t eventId, Handler handler)
{
    // An empty std::function would throw when FireEvent calls it, so it is refused here.
    if (!handler)
    {
        return false;
    }
    m_handlers.push_back({eventId, std::move(handler)});
    return true;
}

bool Component::AddHandler1Param(int32_t eventId, WidgetHandler handler)
{
    if (!handler)
    {
        return false;
    }
    m_widgetHandlers.push_back({eventId, std::move(handler)});
    return true;
}

// Handlers without a parameter run first, then those taking the widget, each group in the order of
// adding. As the lists are copied, a handler removed by an earlier one still runs this time.
void Component::FireEvent(int32_t eventId)
{
    // Collected first, so handlers may add or remove handlers while they run.
    std::vector<Handler> handlers;
    for (const HandlerEntry& entry : m_handlers)
    {
        if (entry.eventId == eventId)
        {
            handlers.push_back(entry.handler);
        }
    }
    std::vector<WidgetHandler> widgetHandlers;
    for (const WidgetHandlerEntry& entry : m_widgetHandlers)
    {
        if (entry.eventId == eventId)
        {
            widgetHandlers.push_back(entry.handler);
        }
    }
    for (const Handler& handler : handlers)
    {
        handler();
    }
    for (const WidgetHandler& handler : widgetHandlers)
    {
        handler(this);
    }
}

void Component::RemoveHandlersByFirstKey()
{
    while (!m_handlers.empty())
    {
        // The id is copied because erasing destroys the entry it comes from. Each pass removes at
        // least that entry, so the loop ends. Widget handlers go only if a plain handler shares
        // their id: plain 5, 5, 7 with widget 5, 9 leaves the widget handler of 9.
        const int32_t key = m_handlers.front().eventId;
        std::erase_if(m_handlers, [key](const HandlerEntry& e) { return e.eventId == key; });
        std::erase_if(m_widgetHandlers,
                      [key](const WidgetHandlerEntry& e) { return e.eventId == key; });
    }
}

void Component::QueueEvent(int32_t eventId)
{
    if (Manager* manager = Manager::Find())
    {
        manager->QueueEvent(this, eventId);
    }
}

// The old parent is left while m_parent still points to it, and the new one is set before the
// widget is added there. With keepPixelRect, a widget at pixel 300 under a parent at 200 and 400
// wide gets the fraction 0.25; without it the fractions stay and the pixels wait for a layout
// refresh.
void Component::SetParent(Container* parent, bool detachFromOld, bool addToNew, bool keepPixelRect,
                          bool updateColor)
{
    if (m_parent && detachFromOld)
    {
        m_parent->RemoveComponent(this);
    }
    m_parent = parent;
    if (addToNew && parent)
    {
        parent->AddComponent(this, false, true);
    }
    if (keepPixelRect)
    {
        UpdateRelativeRect(true);
    }
    if (updateColor)
    {
        UpdateColor();
    }
}

// Measures against this widget's own rectangle, not its parent's: in a widget at 100 and 200 wide,
// x 150 gives 0.25. If either side is 0 the outputs are left untouched, so the caller should set
// them first.
void Component::PixelToRelative(int32_t x, int32_t y, float& rx, float& ry) const
{
    if (m_pixelWidth != 0 && m_pixelHeight != 0)
    {
        rx = static_cast<float>(x - m_pixelX) / static_cast<float>(m_pixelWidth);
        ry = static_cast<float>(y - m_pixelY) / static_cast<float>(m_pixelHeight);
    }
}

// Points outside are not limited: left of the widget the result is negative, beyond its right edge
// it is above 1.
float Component::PixelXToRelative(int32_t x) const
{
    return m_pixelWidth == 0 ? 0.0f
                             : static_cast<float>(x - m_pixelX) / static_cast<float>(m_pixelWidth);
}

void Component::PixelSizeToRelative(float& rw, float& rh, int32_t width, int32_t height) const
{
    if (m_pixelWidth != 0 && m_pixelHeight != 0)
    {
        rw = static_cast<float>(width) / static_cast<float>(m_pixelWidth);
        rh = static_cast<float>(height) / static_cast<float>(m_pixelHeight);
    }
}

void Component::CenterOnScreen()
{
    const Manager* manager = Manager::Find();
    const float width = static_cast<float>(manager ? manager->GetScreenWidth() : 1);
    const float height = static_cast<float>(manager ? manager->GetScreenHeight() : 1);
    // On a screen 1920 wide, a widget of 300 lands at 960 - 150 = 810. The target is the middle of
    // the screen even for a widget inside a parent.
    SetPixelPos(static_cast<int32_t>(width * 0.5f) - m_pixelWidth / 2,
                static_cast<int32_t>(height * 0.5f) - m_pixelHeight / 2, true);
}

void Component::ActivateToFront()
{
    if (!m_bringToFront || !m_visible || !m_enabled)
    {
        return;
    }
    Manager* manager = Manager::Find();
    // While a modal widget is in front, no other widget may be raised by this method.
    if (manager && manager->HasModal() && manager->GetModalFront() != this)
    {
        return;
    }
    // A child is raised among its siblings; the parent itself is not raised. Widgets without a
    // parent are ordered by the manager.
    if (m_parent)
    {
        m_parent->BringToFront(this);
    }
    else if (manager)
    {
        manager->BringToFront(this);
    }
}

// Negative counts, the initial state, mean that no grid was set; the outputs are then left as they
// were.
bool Component::GetGridIndex(int32_t& copiesX, int32_t& copiesY) const
{
    if (m_gridCopiesX < 0 || m_gridCopiesY < 0)
    {
        return false;
    }
    copiesX = m_gridCopiesX;
    copiesY = m_gridCopiesY;
    return true;
}

void Component::SetGrid(int32_t copiesX, int32_t copiesY, int32_t column, int32_t row)
{
    m_gridCopiesX = copiesX;
    m_gridCopiesY = copiesY;
    m_gridColumn = column;
    m_gridRow = row;
}

void Component::GetOwnScreenCorrection(int32_t& dx, int32_t& dy) const
{
    const Manager* manager = Manager::Find();
    if (!m_visible || !manager)
    {
        return;
    }
    const int32_t cx = Correction(m_pixelX, m_pixelWidth, manager->GetScreenWidth());
    const int32_t cy = Correction(m_pixelY, m_pixelHeight, manager->GetScreenHeight());
    // The outputs are also inputs: on each axis the larger shift wins. With dx at -30, an own
    // correction of -50 replaces it and one of 20 does not. A caller starts with 0 and can pass
    // the same pair through several widgets.
    if (std::abs(cx) > std::abs(dx))
    {
        dx = cx;
    }
    if (std::abs(cy) > std::abs(dy))
    {
        dy = cy;
    }
}

} // namespace gui
