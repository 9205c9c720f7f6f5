#pragma once
// The widget that holds children. The child list is also the z-order: the
// first child is the front, hit first and drawn last. A container passes
// geometry, colour and input down the tree, lays children out in a simple
// column table and runs the show and hide states, modal display included.

#include "gui/Component.h"

#include <cstdint>
#include <vector>

namespace gui {

class Container : public Component
{
public:
    Container(int32_t kind, Container* parent);
    explicit Container(Container* parent = nullptr);
    ~Container() override;

    void SetEnabled(bool enabled) override;
    Component* FindComponent(std::u16string_view name, int32_t kind, bool create,
                             bool report) override;
    Component* HitTest(int32_t x, int32_t y) override;
    void CollectByKind(std::vector<Component*>& list, int32_t kind) override;
    void GetContentOffset(int32_t& dx, int32_t& dy) override;
    void ApplyContentOffset(bool refresh) override;
    void RefreshLayout() override;
    bool IntersectsRect(int32_t left, int32_t top, int32_t right, int32_t bottom) const override;
    void UpdateColor() override;
    void SetTextColors(const NiColorA& color, const NiColorA& shadow) override;
    void SetHoverTextColor(const NiColorA& color) override;
    void SetPressedTextColor(const NiColorA& color) override;
    void SetFont(std::string_view name, int32_t size) override;
    void SetTextAlignment(std::u16string_view horizontal, std::u16string_view vertical,
                          std::u16string_view clipping) override;
    void DeleteControllers() override;
    void EndModal() override;
    bool OnMouseMove(int32_t x, int32_t y, bool covered) override;
    bool OnMouseLeftPress(int32_t x, int32_t y, bool covered) override;
    bool OnMouseLeftRepeat(int32_t x, int32_t y, bool covered) override;
    bool OnMouseLeftRelease(int32_t x, int32_t y, bool covered) override;
    bool OnMouseLeftDoubleClick(int32_t x, int32_t y, bool covered) override;
    bool OnMouseMiddlePress(int32_t x, int32_t y, bool covered) override;
    bool OnMouseMiddleRepeat(int32_t x, int32_t y, bool covered) override;
    bool OnMouseMiddleRelease(int32_t x, int32_t y, bool covered) override;
    bool OnMouseMiddleDoubleClick(int32_t x, int32_t y, bool covered) override;
    bool OnMouseRightPress(int32_t x, int32_t y, bool covered) override;
    bool OnMouseRightRepeat(int32_t x, int32_t y, bool covered) override;
    bool OnMouseRightRelease(int32_t x, int32_t y, bool covered) override;
    bool OnMouseRightDoubleClick(int32_t x, int32_t y, bool covered) override;
    bool OnMouseWheel(int32_t delta, bool covered) override;
    bool OnChar(int32_t character, bool covered) override;
    bool OnKeyPress(int32_t key, bool covered) override;
    bool OnKeyRepeat(int32_t key, bool covered) override;
    bool OnKeyRelease(int32_t key, bool covered) override;
    void DropFocus() override;
    void Update() override;
    void Draw() override;

    virtual bool Reload() { return false; }
    virtual void Shutdown();
    virtual void ContentChanged();
    virtual void GetContentExtent(int32_t margin, int32_t& width, int32_t& height) const;
    virtual void Show();
    virtual void ShowImmediately();
    virtual void Hide();
    virtual void HideImmediately();

    // Null without a child; the child's node when it is already in the list.
    bool AddComponent(Component* child, bool detach, bool atFront);
    bool BringToFront(Component* child);
    // Moves a child just in front of another child, or leaves it where it is when
    // either is not a child.
    void PlaceInFrontOf(Component* child, const Component* other);
    // Takes the child out of the list; its parent field is the child's business.
    void RemoveComponent(Component* child);
    void DeleteChildren();
    const std::vector<Component*>& GetChildren() const { return m_children; }

    // Refuses a count below 1 with a console entry.
    void SetNrColls(int32_t count);
    // Starts the table afresh at its top-left cell.
    void ResetTable();
    // Starts the table afresh with its first cell at (x, y).
    void StartTableAt(float x, float y);
    // The top of the row the last cell went into.
    float GetTableCursorY() const { return m_cursorY; }
    void AddComponentInTable(Component* child, bool atFront, bool positionOnly);
    void NextTableCell();
    float GetTableWidth() const;
    const std::vector<float>& GetColumnWidths() const { return m_columnWidths; }
    void SetColumnWidth(int32_t column, float width);
    void SetTableOrigin(float x) { m_tableOriginX = x; }
    void SetColumnSpacing(float spacing) { m_columnSpacing = spacing; }
    void SetRowHeight(float height) { m_rowHeight = height; }
    void SetRowSpacing(float spacing) { m_rowSpacing = spacing; }

    // False when the window was deleted while its loop ran.
    bool RunModal();
    bool IsModalLoopRunning() const { return m_modalLoopRunning; }

    bool IsShowing() const { return m_showing; }
    bool IsHiding() const { return m_hiding; }
    bool IsShownAtOnce() const { return m_shownAtOnce; }
    bool IsHiddenAtOnce() const { return m_hiddenAtOnce; }
    bool IsShown() const { return m_showing || m_shownAtOnce; }
    bool IsInitialised() const { return m_initialised; }
    void SetInitialised(bool on) { m_initialised = on; }
    bool IsModal() const { return m_modal; }
    void SetModal(bool on) { m_modal = on; }
    void SetAddToRootWhenShown(bool on) { m_addToRootWhenShown = on; }

    const NiColorA& GetBlinkColor() const { return m_blinkColor; }
    uint32_t GetBlinkInterval() const { return m_blinkInterval; }

protected:
    // Each show or hide state clears the other three.
    enum class ShowState
    {
        Showing,
        Hiding,
        ShownAtOnce,
        HiddenAtOnce
    };
    void SetShowState(ShowState state);
    // A child left the list (removed or deleted); subclasses drop their own pointers to it.
    virtual void ChildRemoved(const Component* /*child*/) {}
    // Draws the children from the back to the front, skipping those the caller draws itself.
    void DrawChildren(const std::vector<const Component*>& skip = {});
    void DrawBackground();
    // Takes the widget from its old parent and lists it here, at the front (drawn last) or the
    // back.
    void AdoptChild(Component* child, bool atFront);
    bool IsChild(const Component* child) const;

private:
    template <typename Call> bool PassToChildren(bool result, bool covered, Call call);
    template <typename Call> bool DispatchButton(bool covered, bool alwaysFalse, Call call);
    template <typename Call> bool DispatchKey(bool result, bool covered, Call call);
    void SortChildrenByLayer();

    NiColorA m_blinkColor;
    uint32_t m_blinkInterval = 0;
    std::vector<Component*> m_children;
    // Counts removals, so that an update walk can tell whether its snapshot went stale.
    uint64_t m_removals = 0;
    bool m_initialised = false;
    bool m_showing = false;
    bool m_hiding = false;
    bool m_shownAtOnce = false;
    bool m_hiddenAtOnce = true;
    bool m_modal = false;
    bool m_addToRootWhenShown = true;
    bool m_modalLoopRunning = false;
    bool* m_modalLoopAlive = nullptr;
    float m_tableOriginX = 0.0f;
    std::vector<float> m_columnWidths;
    float m_columnSpacing = 0.0f;
    float m_rowHeight = 0.1f;
    float m_rowSpacing = 0.0f;
    float m_cursorX = 0.0f;
    float m_cursorY = 0.0f;
    int32_t m_cursorColumn = 0;
    bool m_missingReported = false;
};

} // namespace gui
