/*
 * Gives widget types one common interface in which input, layout, colour and animation steps are
 * virtual, with working or empty defaults, so a subclass replaces just what differs. The On
 * methods take input and call smaller steps such as MouseEnter or Press, which hold the state
 * changes. Most of the small setters store a value and leave its effect to a later RefreshLayout,
 * UpdateColor or input call. Protected state is open to subclasses, while keys, focus links,
 * selection, controllers and handlers stay private behind methods that keep their rules.
 */
#pragma once
// The base of every widget: a rectangle kept both in screen pixels and
// relative to the parent, a name and kind, texts, three colour sets, state
// flags, keyboard neighbours, owned tween controllers and event handlers.
// State changes are queued on the GUI manager as (widget, GUI event) pairs and
// fired there in one batch after each input event.

#include "core/Strings.h"
#include "engine/main/math/NiColorA.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace gui {

class Container;
class Controller;

using Handler = std::function<void()>;
// Declared ahead of the class because the handler type below already names it.
class Component;
using WidgetHandler = std::function<void(Component*)>;

// The widget owns its controllers and frees them. The parent, the neighbours and the linked widget
// are plain pointers that it does not own.
class Component
{
public:
    // The parent may be null, which makes a top-level widget measured against the screen.
    Component(int32_t kind, Container* parent);
    // Controllers and handlers belong to one widget: widgets are not copied.
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    // Virtual, so that a subclass object can be deleted through a Component pointer.
    virtual ~Component();

    virtual const WString& GetText() const;
    virtual const WString& GetTooltip() const { return m_tooltip; }
    virtual void SetTooltip(std::u16string_view text);
    virtual void ShowTooltip(int32_t x, int32_t y);
    // Changes the flag alone: no leave event is queued. A hidden widget fails HitTest and ignores
    // moves, presses and keys.
    virtual void SetVisible(bool visible) { m_visible = visible; }
    virtual void SetEnabled(bool enabled);
    virtual Component* FindComponent(std::u16string_view name, int32_t kind, bool create,
                                     bool report);
    virtual Component* HitTest(int32_t x, int32_t y);
    virtual void CollectByKind(std::vector<Component*>& list, int32_t kind);
    // In the rectangle setters, refresh asks for a RefreshLayout afterwards. Passing false lets a
    // caller change several values and lay out once at the end.
    virtual void SetPixelPos(int32_t x, int32_t y, bool refresh);
    virtual void SetPixelSize(int32_t width, int32_t height, bool refresh);
    virtual void SetPixelRect(int32_t x, int32_t y, int32_t width, int32_t height, bool refresh);
    // Relative values are fractions of the reference rectangle: x 0.5 lies half the parent's width
    // to the right of its left edge.
    virtual void SetRelativePos(float x, float y, bool refresh);
    virtual void SetRelativeX(float x, bool refresh);
    virtual void SetRelativeY(float y, bool refresh);
    virtual void SetRelativeSize(float width, float height, bool refresh);
    virtual void SetRelativeWidth(float width, bool refresh);
    virtual void SetRelativeHeight(float height, bool refresh);
    virtual void SetRelativeRect(float x, float y, float width, float height, bool refresh);
    virtual void CopyRect(const Component* other, bool refresh);
    // A hook for subclasses; the base leaves both values as the caller set them.
    virtual void GetContentOffset(int32_t& /*dx*/, int32_t& /*dy*/) {}
    // OnMouseMove calls this after each drag step, so a subclass can adjust the position the drag
    // has just set.
    virtual void ApplyContentOffset(bool /*refresh*/) {}
    // The fractions lead and the pixels follow; UpdateRelativeRect works the other way round.
    virtual void UpdatePixelRect(bool refresh);
    virtual void UpdatePixelPos(bool refresh);
    virtual void UpdatePixelSize(bool refresh);
    virtual void UpdateRelativeRect(bool refresh);
    virtual void RefreshLayout();
    virtual bool IntersectsRect(int32_t left, int32_t top, int32_t right, int32_t bottom) const;
    virtual void UpdateColor();
    virtual void SetTextColors(const NiColorA& /*color*/, const NiColorA& /*shadow*/) {}
    virtual void SetHoverTextColor(const NiColorA& /*color*/) {}
    virtual void SetPressedTextColor(const NiColorA& /*color*/) {}
    virtual void SetFont(std::string_view /*name*/, int32_t /*size*/) {}
    virtual void SetTextAlignment(std::u16string_view /*horizontal*/,
                                  std::u16string_view /*vertical*/,
                                  std::u16string_view /*clipping*/)
    {
    }
    virtual bool MatchesLinked() const;
    virtual void DeleteControllers();
    virtual void EndModal() {}
    // A covered widget acts as if the mouse were not over it, even when the point lies inside. In
    // all On methods a result of true reports the input as taken.
    virtual bool OnMouseMove(int32_t x, int32_t y, bool covered);
    virtual bool OnMouseLeftPress(int32_t x, int32_t y, bool covered);
    virtual bool OnMouseLeftRepeat(int32_t, int32_t, bool) { return false; }
    virtual bool OnMouseLeftRelease(int32_t x, int32_t y, bool covered);
    virtual bool OnMouseLeftDoubleClick(int32_t x, int32_t y, bool covered);
    virtual bool OnMouseMiddlePress(int32_t, int32_t, bool) { return false; }
    virtual bool OnMouseMiddleRepeat(int32_t, int32_t, bool) { return false; }
    virtual bool OnMouseMiddleRelease(int32_t, int32_t, bool) { return false; }
    virtual bool OnMouseMiddleDoubleClick(int32_t, int32_t, bool) { return false; }
    virtual bool OnMouseRightPress(int32_t x, int32_t y, bool covered);
    virtual bool OnMouseRightRepeat(int32_t, int32_t, bool) { return false; }
    virtual bool OnMouseRightRelease(int32_t x, int32_t y, bool covered);
    virtual bool OnMouseRightDoubleClick(int32_t x, int32_t y, bool covered);
    virtual bool OnMouseWheel(int32_t /*delta*/, bool /*covered*/) { return false; }
    // This step and those after it change the state flags and queue the matching event, so an
    // override that does not call the base version loses both.
    virtual void MouseEnter();
    virtual void MouseEnterDone();
    virtual void MouseLeave();
    virtual void MouseLeaveDone();
    virtual void MouseOver();
    virtual void MousePressedMove();
    virtual void Press();
    // Runs for a press that missed the widget or was covered; the base has nothing to do then.
    virtual void PressOutside() {}
    virtual void Release();
    virtual void DoubleClick();
    virtual void RightDoubleClick();
    virtual void RightPress();
    virtual void RightPressOutside() {}
    virtual void RightRelease();
    virtual bool OnChar(int32_t /*character*/, bool /*covered*/) { return false; }
    virtual bool OnKeyPress(int32_t key, bool covered);
    virtual bool OnKeyRepeat(int32_t /*key*/, bool /*covered*/) { return false; }
    virtual bool OnKeyRelease(int32_t key, bool covered);
    // Called from OnKeyPress once the key has been accepted and noted as held.
    virtual void NavigateOnKeyPress(int32_t key);
    virtual bool NavigateOnKeyRelease(int32_t key);
    virtual void DropFocus();
    virtual void Select();
    virtual void SelectDone();
    virtual void Deselect();
    virtual void DeselectDone();
    virtual void StartDrag();
    // The widget stays where the last move put it.
    virtual void StopDrag() { m_drag.reset(); }
    // Drives the controllers, so an override has to call the base version or the widget's tweens
    // stand still.
    virtual void Update();
    virtual void Draw() {}

    // The text is converted into a string of the widget's own, so the passed view need not outlive
    // the call.
    void SetName(std::u16string_view name) { m_name = WString(name); }
    void SetLayoutName(std::u16string_view name) { m_layoutName = WString(name); }
    void SetTextKey(std::u16string_view text) { m_textKey = WString(text); }
    const WString& GetName() const { return m_name; }
    const WString& GetLayoutName() const { return m_layoutName; }
    const WString& GetTextKey() const { return m_textKey; }
    int32_t GetKind() const { return m_kind; }
    Container* GetParent() const { return m_parent; }
    bool HasTooltip() const { return m_hasTooltip; }

    bool IsVisible() const { return m_visible; }
    bool IsEnabled() const { return m_enabled; }
    bool IsDisabled() const { return !m_enabled; }
    bool IsClickable() const { return m_clickable; }
    void SetClickable(bool on) { m_clickable = on; }
    bool IsMouseOver() const { return m_mouseOver; }
    bool IsPressed() const { return m_pressed; }
    bool IsRightPressed() const { return m_rightPressed; }
    bool IsMouseOverAndPressed() const { return m_mouseOver && m_pressed; }
    bool IsEntering() const { return m_entering; }
    bool IsLeaving() const { return m_leaving; }
    bool IsMarked() const { return m_marked; }
    void SetMarked() { m_marked = true; }
    void ClearMarked() { m_marked = false; }
    bool IsSelected() const { return m_selected; }
    bool IsSelecting() const { return m_selecting; }
    bool IsDeselecting() const { return m_deselecting; }
    bool IsDragging() const { return m_drag.has_value(); }
    bool IsModalFront() const;
    bool IsFocused() const;
    bool IsFocusedAndEnterHeld() const;
    bool GetAutoDelete() const { return m_autoDelete; }
    void SetAutoDelete(bool on) { m_autoDelete = on; }
    void SetConsumesMouse(bool on) { m_consumesMouse = on; }
    void SetMovable(bool on) { m_movable = on; }
    bool IsMovable() const { return m_movable; }
    void SetBringToFront(bool on) { m_bringToFront = on; }
    bool BringsToFront() const { return m_bringToFront; }
    void SetTakesFirstFocus(bool on) { m_takesFirstFocus = on; }
    void SetAlwaysFocusActive(bool on) { m_alwaysFocusActive = on; }
    void SetFollowsParentColor(bool on) { m_followsParentColor = on; }
    bool FollowsParentColor() const { return m_followsParentColor; }
    void SetDrawBackground(bool on) { m_drawBackground = on; }
    void SetBackgroundFollowsParent(bool on) { m_backgroundFollowsParent = on; }
    // Switching the flag recalculates nothing. From the next RefreshLayout on, the chosen form
    // leads: the fractions if it is on, the pixels if it is off.
    void SetPositionRelative(bool on) { m_positionRelative = on; }
    void SetSizeRelative(bool on) { m_sizeRelative = on; }
    // The linked widget must stay alive while it is set, because MatchesLinked and
    // MatchesLinkedText read from it. Null removes the link.
    void SetLinkedWidget(const Component* widget) { m_linkedWidget = widget; }
    int32_t GetLayer() const { return m_layer; }
    void SetLayer(int32_t layer) { m_layer = layer; }

    int32_t GetPixelX() const { return m_pixelX; }
    int32_t GetPixelY() const { return m_pixelY; }
    int32_t GetPixelWidth() const { return m_pixelWidth; }
    int32_t GetPixelHeight() const { return m_pixelHeight; }
    float GetRelativeX() const { return m_relativeX; }
    float GetRelativeY() const { return m_relativeY; }
    float GetRelativeWidth() const { return m_relativeWidth; }
    float GetRelativeHeight() const { return m_relativeHeight; }

    // The plain getters return what was set on this widget; the effective ones return the result
    // of the last UpdateColor, with the parent's share included.
    const NiColorA& GetColor() const { return m_color; }
    const NiColorA& GetEffectiveColor() const { return m_effectiveColor; }
    const NiColorA& GetAddColor() const { return m_addColor; }
    const NiColorA& GetEffectiveAddColor() const { return m_effectiveAddColor; }
    const NiColorA& GetBackgroundColor() const { return m_backgroundColor; }
    const NiColorA& GetEffectiveBackgroundColor() const { return m_effectiveBackgroundColor; }
    void SetColor(float r, float g, float b, float a, bool update);
    void SetAllColors(const NiColorA& color, const NiColorA& addColor,
                      const NiColorA& backgroundColor);
    // Goes through SetAllColors, so the effective colours are refreshed at once.
    void SetBackgroundColor(const NiColorA& color) { SetAllColors(m_color, m_addColor, color); }

    // Set by controllers in the updates they apply in (see Update).
    bool IsColorAnimated() const { return m_colorAnimated; }
    // The mark lasts until the next Update clears it.
    void SetColorAnimated() { m_colorAnimated = true; }
    bool IsGeometryAnimated() const { return m_geometryAnimated; }
    void SetGeometryAnimated() { m_geometryAnimated = true; }

    void SetLeftNeighbour(Component* widget);
    void SetRightNeighbour(Component* widget);
    void SetUpNeighbour(Component* widget);
    void SetDownNeighbour(Component* widget);
    // A key that is not accepted is ignored altogether. An accepted key without a neighbour still
    // queues its press and release events.
    void AddAcceptedKey(int32_t key) { m_acceptedKeys.push_back(static_cast<uint16_t>(key)); }
    bool IsAcceptedKey(int32_t key) const;

    // The widget owns the controller from now on.
    void AddController(Controller* controller);
    // This is the live list: adding a controller while walking it can invalidate iterators.
    const std::vector<Controller*>& GetControllers() const { return m_controllers; }

    // False, and nothing kept, without a handler.
    bool AddHandler(int32_t eventId, Handler handler);
    // Like AddHandler, but the handler receives the widget that fired, so one function can serve
    // several widgets.
    bool AddHandler1Param(int32_t eventId, WidgetHandler handler);
    void FireEvent(int32_t eventId);
    void RemoveHandlersByFirstKey();
    size_t CountHandlers() const { return m_handlers.size() + m_widgetHandlers.size(); }
    // Nothing runs at once: the event waits in the manager, and without a manager it is dropped.
    void QueueEvent(int32_t eventId);

    void SetParent(Container* parent, bool detachFromOld, bool addToNew, bool keepPixelRect,
                   bool updateColor);
    // Leaves the parent field alone; for containers that drop a child from their list.
    void ClearParent() { m_parent = nullptr; }
    // Measures against this widget's own rectangle, whereas GetRelativeX and its kin are measured
    // against the parent.
    void PixelToRelative(int32_t x, int32_t y, float& rx, float& ry) const;
    float PixelXToRelative(int32_t x) const;
    void PixelSizeToRelative(float& rw, float& rh, int32_t width, int32_t height) const;
    void CenterOnScreen();
    void ActivateToFront();
    bool GetGridIndex(int32_t& copiesX, int32_t& copiesY) const;
    void SetGrid(int32_t copiesX, int32_t copiesY, int32_t column, int32_t row);
    // For use after the pixel fields have changed; the size has its own method below, as each can
    // lead separately.
    void RecalculateRelativePos();
    void RecalculateRelativeSize();

    // Ready-made controller packages for the standard looks of widgets.
    static void AttachDefaultControllers(Component* widget);
    static void AttachFixedButtonControllers(Component* widget);
    static void AttachScaledButtonControllers(Component* widget, float overScale,
                                              float pressedScale);
    static void AttachListRowControllers(Component* row);
    static void AttachShowHideControllers(Container* container, float alpha, int32_t showTicks,
                                          int32_t hideTicks);
    static void AttachModalDimControllers(Container* container);
    static void AttachModalUndimControllers(Container* container, float alpha);
    static void AttachHoverAlphaControllers(Container* container, float alpha);

protected:
    // Held as floats so that dividing by the size gives a fraction and not a whole number.
    struct Reference
    {
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
    };
    // The parent's pixel rectangle, or the manager's screen without a parent.
    Reference GetReference() const;
    void SetPixelMembers(int32_t x, int32_t y, int32_t width, int32_t height);
    bool HasNavigationKey(int32_t key) const;
    // The shift that would bring the widget's own rectangle onto the screen, where it is
    // larger than the one already in dx, dy.
    void GetOwnScreenCorrection(int32_t& dx, int32_t& dy) const;
    // The next Deselect then queues no deselect event.
    void MarkDeselecting() { m_deselecting = true; }
    // Whether a linked widget is set and its text equals the given one.
    bool MatchesLinkedText(std::u16string_view text) const;

private:
    // Entries are kept in a plain list, so one event can have several handlers and they run in the
    // order of adding.
    struct HandlerEntry
    {
        int32_t eventId;
        Handler handler;
    };
    struct WidgetHandlerEntry
    {
        int32_t eventId;
        WidgetHandler handler;
    };
    // Widget position minus mouse position at the start of the drag, so it is usually negative or
    // 0.
    struct DragOffset
    {
        int32_t x;
        int32_t y;
    };
    // A side may have keys but no widget; FindNeighbour then passes over it.
    struct Neighbour
    {
        Component* widget = nullptr;
        std::vector<uint16_t> keys;
    };
    // The neighbour whose key list holds the key, in the order left, right, up, down.
    Component* FindNeighbour(int32_t key) const;
    // Also makes the key an accepted one; otherwise OnKeyPress would reject it before any
    // navigation.
    void SetNeighbour(size_t side, Component* widget, int32_t key);
    // Enabled, visible and clickable: the state in which presses and releases count.
    bool TakesClicks() const;
    // A press inside (and not covered) runs the press step and is consumed; any other
    // press runs the outside step.
    bool HandlePress(int32_t x, int32_t y, bool covered, void (Component::*press)(),
                     void (Component::*outside)());
    // Takes the step as a member pointer, so left and right double clicks share one test.
    bool HandleDoubleClick(int32_t x, int32_t y, bool covered, void (Component::*click)());

    // Fixed by the constructor; FindComponent and CollectByKind compare it.
    int32_t m_kind;
    WString m_name;
    WString m_layoutName;
    WString m_textKey;
    WString m_tooltip;
    // Kept in step with the text by SetTooltip; ShowTooltip asks this flag.
    bool m_hasTooltip = false;

protected:
    // May be null. The destructor calls the parent if it is still set, so a container that goes
    // first has to clear it.
    Container* m_parent = nullptr;
    bool m_autoDelete = true;
    bool m_visible = true;
    bool m_enabled = true;
    bool m_clickable = true;
    // Screen coordinates, not offsets within the parent.
    int32_t m_pixelX = 0;
    int32_t m_pixelY = 0;
    int32_t m_pixelWidth = 0;
    int32_t m_pixelHeight = 0;
    float m_relativeX = 0.0f;
    float m_relativeY = 0.0f;
    // Together with the position 0, 0 this fills the whole parent until a layout says otherwise.
    float m_relativeWidth = 1.0f;
    float m_relativeHeight = 1.0f;
    bool m_positionRelative = true;
    bool m_sizeRelative = true;
    bool m_consumesMouse = true;
    NiColorA m_color{1.0f, 1.0f, 1.0f, 1.0f};
    // Starts at the neutral values, so a widget shows its own colour unchanged until the first
    // UpdateColor.
    NiColorA m_effectiveColor{1.0f, 1.0f, 1.0f, 1.0f};
    NiColorA m_addColor{0.0f, 0.0f, 0.0f, 0.0f};
    NiColorA m_effectiveAddColor{0.0f, 0.0f, 0.0f, 0.0f};
    bool m_followsParentColor = true;
    NiColorA m_backgroundColor{1.0f, 1.0f, 1.0f, 1.0f};
    NiColorA m_effectiveBackgroundColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool m_drawBackground = false;
    bool m_backgroundFollowsParent = true;
    // Stays true for as long as the mouse is over the widget, while the next two flags mark the
    // transitions that the Done steps end.
    bool m_mouseOver = false;
    bool m_entering = false;
    bool m_leaving = false;
    // Set by a press on the widget and cleared by the release wherever the mouse is, so it can be
    // true while m_mouseOver is false.
    bool m_pressed = false;
    bool m_rightPressed = false;

private:
    std::vector<uint16_t> m_acceptedKeys;
    // Accepted keys whose press was seen and whose release is still awaited. It blocks repeated
    // presses and releases without a press.
    std::vector<uint16_t> m_heldKeys;
    // Lets the widget claim the focus by one of its navigation keys while no widget has it.
    bool m_takesFirstFocus = false;
    // Left, right, up and down: the widget the focus moves to and the keys that move it.
    std::array<Neighbour, 4> m_neighbours;
    // Makes IsFocused answer true whatever the manager says; the real focus is not changed.
    bool m_alwaysFocusActive = false;
    // The transition flags last from Select or Deselect until the matching Done step, whereas
    // m_selected changes at once.
    bool m_selecting = false;
    bool m_deselecting = false;
    bool m_selected = false;
    bool m_bringToFront = true;
    // While dragged: the widget's position relative to the mouse.
    std::optional<DragOffset> m_drag;
    bool m_movable = true;
    bool m_colorAnimated = false;
    bool m_geometryAnimated = false;
    // Raw pointers that the widget owns; DeleteControllers frees them.
    std::vector<Controller*> m_controllers;
    bool m_marked = false;
    std::vector<HandlerEntry> m_handlers;
    std::vector<WidgetHandlerEntry> m_widgetHandlers;
    const Component* m_linkedWidget = nullptr;
    // -1 means that the widget is not part of a grid, and GetGridIndex then returns false.
    int32_t m_gridCopiesX = -1;
    int32_t m_gridCopiesY = -1;
    int32_t m_gridColumn = -1;
    int32_t m_gridRow = -1;
    int32_t m_layer = 0;
};

} // namespace gui
