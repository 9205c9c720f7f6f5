/*
 * Holds an ordered list of child widgets and passes input, updates, drawing and settings on to
 * them. The front of m_children is the topmost: input and hit tests walk it from the front,
 * drawing walks it from the back, and Update sorts it by layer. Input results travel back up while
 * a covered flag travels down, so once a widget answers, its later siblings learn of it. Showing a
 * modal container runs a nested message loop, which EndModal or destruction ends. Table placement
 * needs SetNrColls before AddComponentInTable.
 */
#include "gui/Container.h"

#include "app/events/EventSystem.h"
#include "core/ErrorImpl.h"
#include "gui/GuiFactory.h"
#include "gui/GuiKinds.h"
#include "gui/Manager.h"
#include "gui/style/StdValues.h"

#include <algorithm>

namespace gui {
namespace {

constexpr char16_t kContainerSource[] = u"Source\\Container";
// The run level of a modal loop: only the GUI's own callbacks keep running.
constexpr uint16_t kModalRunLevel = 3;

} // namespace

Container::Container(int32_t kind, Container* parent) : Component(kind, parent)
{
    const StdValues& values = GUISTDVALUES();
    m_blinkColor = values.blinkColor;
    m_blinkInterval = values.blinkInterval;
}

Container::Container(Container* parent) : Container(KindOf(WidgetKind::Container), parent) {}

Container::~Container()
{
    // A destructor that runs inside RunModal clears the flag on that function's stack, which tells
    // the loop to leave without touching this object again.
    if (m_modalLoopAlive)
    {
        *m_modalLoopAlive = false;
    }
    DeleteChildren();
}

void Container::SetEnabled(bool enabled)
{
    Component::SetEnabled(enabled);
    for (Component* child : m_children)
    {
        child->SetEnabled(enabled);
    }
}

// Searches depth first: this container, then each child's subtree. Both kind and name must match.
// The result can still be null with create set, when the factory yields nothing for the kind.
Component* Container::FindComponent(std::u16string_view name, int32_t kind, bool create,
                                    bool report)
{
    if (kind == GetKind() && name == GetName())
    {
        return this;
    }
    for (Component* child : m_children)
    {
        // Children are searched with create off, so a blank is made only after the whole subtree
        // has failed, and only in the container the caller asked.
        if (Component* found = child->FindComponent(name, kind, false, true))
        {
            return found;
        }
    }
    if (!create)
    {
        return nullptr;
    }
    if (report)
    {
        // The first miss in this container goes through Debug as well; later ones are written to
        // the console only.
        if (!m_missingReported)
        {
            ERRORLOG()
                .At(kContainerSource, 1030)
                .Debug(u"Gui problem in Container [#]. Could not get [#].\nFurther missing "
                       u"components can be found in the console.log",
                       GetName(), WString(name));
        }
        ERRORLOG()
            .At(kContainerSource, 1033)
            .Console(u"Gui problem in Container [#]. Could not get [#]", GetName(), WString(name));
        m_missingReported = true;
    }
    // A blank widget of the kind stands in, so the caller can go on.
    Component* blank = GuiFactory(kind);
    if (blank)
    {
        AddComponent(blank, true, true);
    }
    return blank;
}

// The container never returns itself here: a point that misses every child gives null. The first
// hit wins, so the frontmost of overlapping children is found.
Component* Container::HitTest(int32_t x, int32_t y)
{
    for (Component* child : m_children)
    {
        if (Component* hit = child->HitTest(x, y))
        {
            return hit;
        }
    }
    return nullptr;
}

void Container::CollectByKind(std::vector<Component*>& list, int32_t kind)
{
    Component::CollectByKind(list, kind);
    for (Component* child : m_children)
    {
        child->CollectByKind(list, kind);
    }
}

void Container::GetContentOffset(int32_t& dx, int32_t& dy)
{
    for (Component* child : m_children)
    {
        child->GetContentOffset(dx, dy);
    }
}

// The children add their shares to dx and dy, so both must start at zero. The container then moves
// by the sum: shares of 3 and -1 in x shift it by 2 pixels.
void Container::ApplyContentOffset(bool refresh)
{
    int32_t dx = 0;
    int32_t dy = 0;
    GetContentOffset(dx, dy);
    SetPixelPos(GetPixelX() + dx, GetPixelY() + dy, refresh);
}

void Container::RefreshLayout()
{
    Component::RefreshLayout();
    for (Component* child : m_children)
    {
        child->RefreshLayout();
    }
}

bool Container::IntersectsRect(int32_t left, int32_t top, int32_t right, int32_t bottom) const
{
    return std::any_of(m_children.begin(), m_children.end(), [&](const Component* child) {
        return child->IntersectsRect(left, top, right, bottom);
    });
}

void Container::UpdateColor()
{
    Component::UpdateColor();
    for (Component* child : m_children)
    {
        if (child->FollowsParentColor())
        {
            child->UpdateColor();
        }
    }
}

void Container::SetTextColors(const NiColorA& color, const NiColorA& shadow)
{
    for (Component* child : m_children)
    {
        child->SetTextColors(color, shadow);
    }
}

void Container::SetHoverTextColor(const NiColorA& color)
{
    for (Component* child : m_children)
    {
        child->SetHoverTextColor(color);
    }
}

void Container::SetPressedTextColor(const NiColorA& color)
{
    for (Component* child : m_children)
    {
        child->SetPressedTextColor(color);
    }
}

void Container::SetFont(std::string_view name, int32_t size)
{
    for (Component* child : m_children)
    {
        child->SetFont(name, size);
    }
}

void Container::SetTextAlignment(std::u16string_view horizontal, std::u16string_view vertical,
                                 std::u16string_view clipping)
{
    for (Component* child : m_children)
    {
        child->SetTextAlignment(horizontal, vertical, clipping);
    }
}

void Container::DeleteControllers()
{
    Component::DeleteControllers();
    for (Component* child : m_children)
    {
        child->DeleteControllers();
    }
}

void Container::EndModal()
{
    m_modalLoopRunning = false;
    for (Component* child : m_children)
    {
        child->EndModal();
    }
}

// Every child gets the call, even after one has answered, so that the later ones can react to
// being covered. The list is walked by index with its size read again each round, because a
// handler may add or remove children and would invalidate an iterator.
template <typename Call> bool Container::PassToChildren(bool result, bool covered, Call call)
{
    for (size_t i = 0; i < m_children.size(); ++i)
    {
        if (call(m_children[i], covered))
        {
            result = true;
            covered = true;
        }
    }
    return result;
}

bool Container::OnMouseMove(int32_t x, int32_t y, bool covered)
{
    if (!IsVisible())
    {
        return false;
    }
    bool result = Component::OnMouseMove(x, y, covered);
    // Children see the caller's covered value only if the container's own part answered the move;
    // otherwise they are told they are covered. A disabled container still passes the move on,
    // always as covered, and drops its own answer.
    bool childrenCovered = result ? covered : true;
    if (!IsEnabled())
    {
        result = false;
        childrenCovered = true;
    }
    return PassToChildren(result, childrenCovered,
                          [x, y](Component* child, bool c) { return child->OnMouseMove(x, y, c); });
}

template <typename Call> bool Container::DispatchButton(bool covered, bool alwaysFalse, Call call)
{
    if (!IsVisible() || !IsEnabled() || !IsClickable())
    {
        return false;
    }
    // The own flag makes the callback run the Component version by qualified name. A plain virtual
    // call on this would arrive back in the same Container operation and recurse without end.
    const bool own = call(static_cast<Component*>(this), covered, true);
    const bool result =
        PassToChildren(own, own ? covered : true,
                       [&call](Component* child, bool c) { return call(child, c, false); });
    // The children have already received the call at this point; alwaysFalse changes only what the
    // caller hears, so a parent does not treat its remaining children as covered on account of
    // this container.
    return alwaysFalse ? false : result;
}

// Each button operation: the container's own component part first, then the children.
#define TOLVENAR_GUI_BUTTON_DISPATCH(Operation, AlwaysFalse)                                       \
    bool Container::Operation(int32_t x, int32_t y, bool covered)                                  \
    {                                                                                              \
        return DispatchButton(                                                                     \
            covered, AlwaysFalse, [this, x, y](Component* widget, bool c, bool own) {              \
                return own ? Component::Operation(x, y, c) : widget->Operation(x, y, c);           \
            });                                                                                    \
    }

// The three release operations pass true for AlwaysFalse: a release reaches the widgets but is not
// reported as answered, so siblings of this container are not covered by it.
TOLVENAR_GUI_BUTTON_DISPATCH(OnMouseLeftPress, false)
TOLVENAR_GUI_BUTTON_DISPATCH(OnMouseLeftRepeat, false)
TOLVENAR_GUI_BUTTON_DISPATCH(OnMouseLeftRelease, true)
TOLVENAR_GUI_BUTTON_DISPATCH(OnMouseLeftDoubleClick, false)
TOLVENAR_GUI_BUTTON_DISPATCH(OnMouseMiddlePress, false)
TOLVENAR_GUI_BUTTON_DISPATCH(OnMouseMiddleRepeat, false)
TOLVENAR_GUI_BUTTON_DISPATCH(OnMouseMiddleRelease, true)
TOLVENAR_GUI_BUTTON_DISPATCH(OnMouseMiddleDoubleClick, false)
TOLVENAR_GUI_BUTTON_DISPATCH(OnMouseRightPress, false)
TOLVENAR_GUI_BUTTON_DISPATCH(OnMouseRightRepeat, false)
TOLVENAR_GUI_BUTTON_DISPATCH(OnMouseRightRelease, true)
TOLVENAR_GUI_BUTTON_DISPATCH(OnMouseRightDoubleClick, false)
#undef TOLVENAR_GUI_BUTTON_DISPATCH

template <typename Call> bool Container::DispatchKey(bool result, bool covered, Call call)
{
    if (!IsVisible() || !IsEnabled() || covered)
    {
        return false;
    }
    // The running result doubles as the covered flag: if the container's own part took the key,
    // the first child is already told it is covered.
    return PassToChildren(result, result, call);
}

bool Container::OnMouseWheel(int32_t delta, bool covered)
{
    return DispatchKey(false, covered,
                       [delta](Component* child, bool c) { return child->OnMouseWheel(delta, c); });
}

bool Container::OnChar(int32_t character, bool covered)
{
    return DispatchKey(false, covered, [character](Component* child, bool c) {
        return child->OnChar(character, c);
    });
}

bool Container::OnKeyPress(int32_t key, bool covered)
{
    // DispatchKey makes the same test, but its arguments are evaluated first. Without this check a
    // hidden, disabled or covered container would still run Component::OnKeyPress.
    if (!IsVisible() || !IsEnabled() || covered)
    {
        return false;
    }
    return DispatchKey(Component::OnKeyPress(key, false), false,
                       [key](Component* child, bool c) { return child->OnKeyPress(key, c); });
}

bool Container::OnKeyRepeat(int32_t key, bool covered)
{
    return DispatchKey(false, covered,
                       [key](Component* child, bool c) { return child->OnKeyRepeat(key, c); });
}

bool Container::OnKeyRelease(int32_t key, bool covered)
{
    // Tested ahead of DispatchKey for the same reason as in OnKeyPress: the component's own
    // release handler runs while the arguments are being evaluated.
    if (!IsVisible() || !IsEnabled() || covered)
    {
        return false;
    }
    return DispatchKey(Component::OnKeyRelease(key, false), false,
                       [key](Component* child, bool c) { return child->OnKeyRelease(key, c); });
}

void Container::DropFocus()
{
    Component::DropFocus();
    for (Component* child : m_children)
    {
        child->DropFocus();
    }
}

// Highest layer first. The sort is stable, so children of one layer keep the order that insertion
// and BringToFront gave them: layers 0, 2, 1, 2 become 2, 2, 1, 0 with the two 2s in their old
// order.
void Container::SortChildrenByLayer()
{
    std::stable_sort(
        m_children.begin(), m_children.end(),
        [](const Component* a, const Component* b) { return a->GetLayer() > b->GetLayer(); });
}

bool Container::IsChild(const Component* child) const
{
    return std::find(m_children.begin(), m_children.end(), child) != m_children.end();
}

void Container::Update()
{
    if (!IsVisible())
    {
        return;
    }
    SortChildrenByLayer();
    // Updates may change m_children, so the loop walks a copy; a child added meanwhile waits for
    // the next Update. While m_removals is unchanged every pointer in the copy is still a child
    // and the search is saved. After a removal, IsChild compares addresses only and never
    // dereferences the pointer.
    const std::vector<Component*> snapshot = m_children;
    const uint64_t removals = m_removals;
    for (Component* child : snapshot)
    {
        // A child removed by an earlier child's update may be gone: check before touching it.
        if (m_removals == removals || IsChild(child))
        {
            child->Update();
        }
    }
    Component::Update();
}

void Container::DrawBackground()
{
    if (m_drawBackground)
    {
        if (Manager* manager = Manager::Find())
        {
            manager->FillRect(m_effectiveBackgroundColor, m_pixelX, m_pixelY, m_pixelWidth,
                              m_pixelHeight);
        }
    }
}

// Drawn from back to front so that the first child in the list ends up on top. Children listed in
// skip are left out.
void Container::DrawChildren(const std::vector<const Component*>& skip)
{
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it)
    {
        if (std::find(skip.begin(), skip.end(), *it) == skip.end())
        {
            (*it)->Draw();
        }
    }
}

void Container::Draw()
{
    if (!IsVisible())
    {
        return;
    }
    DrawBackground();
    DrawChildren();
}

void Container::Shutdown()
{
    DeleteChildren();
    m_initialised = false;
}

// Passes the notice up the parent chain; a container without a parent ends it.
void Container::ContentChanged()
{
    if (m_parent)
    {
        m_parent->ContentChanged();
    }
}

// Measures from the container's own corner to the farthest right and bottom child edges, then adds
// the margin once. With the container at x 100 and one child at x 120 that is 50 wide, the right
// edge is 170 and the width is margin + 70.
void Container::GetContentExtent(int32_t margin, int32_t& width, int32_t& height) const
{
    width = height = margin;
    int32_t right = 0;
    int32_t bottom = 0;
    for (const Component* child : m_children)
    {
        right = std::max(right, child->GetPixelX() + child->GetPixelWidth());
        bottom = std::max(bottom, child->GetPixelY() + child->GetPixelHeight());
    }
    width += right - m_pixelX;
    height += bottom - m_pixelY;
}

// All four flags are derived from one state, so at most one of them is set at a time.
void Container::SetShowState(ShowState state)
{
    m_showing = state == ShowState::Showing;
    m_hiding = state == ShowState::Hiding;
    m_shownAtOnce = state == ShowState::ShownAtOnce;
    m_hiddenAtOnce = state == ShowState::HiddenAtOnce;
}

void Container::Show()
{
    if (IsShown())
    {
        return;
    }
    QueueEvent(EventOf(GuiEvent::ShowBegins));
    SetShowState(ShowState::Showing);
    m_visible = true;
    DropFocus();
    Manager* manager = Manager::Find();
    if (m_addToRootWhenShown)
    {
        // A container without a parent is handed to the manager; one that has a parent stays there
        // and is at most moved to the front of it.
        if (!m_parent)
        {
            if (manager)
            {
                manager->AddComponent(this, true, true);
            }
        }
        else if (BringsToFront())
        {
            m_parent->BringToFront(this);
        }
    }
    if (m_modal && manager)
    {
        manager->PushModal(this);
    }
    Update();
    // RunModal blocks until the modal loop ends. False means this object was deleted meanwhile, so
    // no member may be used after it and the function returns at once.
    if (m_modal && !RunModal())
    {
        return;
    }
    if (manager)
    {
        manager->NotifyShown(this);
    }
}

void Container::ShowImmediately()
{
    SetShowState(ShowState::ShownAtOnce);
    m_visible = true;
    QueueEvent(EventOf(GuiEvent::ShownAtOnce));
    if (Manager* manager = Manager::Find())
    {
        manager->RedispatchMouseMove();
    }
}

// Leaves m_visible set, unlike HideImmediately, so the container can go on updating and drawing
// while it is in the Hiding state.
void Container::Hide()
{
    QueueEvent(EventOf(GuiEvent::HideBegins));
    SetShowState(ShowState::Hiding);
    if (Manager* manager = Manager::Find())
    {
        manager->SetFocusWidget(nullptr);
        manager->SetNextFocus(nullptr);
        manager->PopModal(this);
        manager->NotifyHidden(this);
    }
}

void Container::HideImmediately()
{
    m_visible = false;
    SetShowState(ShowState::HiddenAtOnce);
    QueueEvent(EventOf(GuiEvent::HiddenAtOnce));
    if (Manager* manager = Manager::Find())
    {
        manager->RedispatchMouseMove();
    }
}

bool Container::AddComponent(Component* child, bool detach, bool atFront)
{
    if (!child)
    {
        return false;
    }
    // With detach the child leaves its former parent's list first, so it is not listed twice. If
    // that parent is this container, the child is taken out and put back, which moves it to the
    // requested end.
    if (detach)
    {
        if (Container* old = child->GetParent())
        {
            old->RemoveComponent(child);
        }
        child->SetParent(this, false, false, true, true);
    }
    // Without detach, adding a child that is already listed succeeds and leaves its position
    // alone.
    if (IsChild(child))
    {
        return true;
    }
    m_children.insert(atFront ? m_children.begin() : m_children.end(), child);
    return true;
}

void Container::AdoptChild(Component* child, bool atFront)
{
    child->SetParent(this, true, false, true, true);
    AddComponent(child, false, atFront);
}

bool Container::BringToFront(Component* child)
{
    if (!child)
    {
        return false;
    }
    // Moving a child within the list does not count as a removal, so m_removals stays as it is. A
    // widget that is not yet a child is taken over from its parent instead.
    if (IsChild(child))
    {
        std::erase(m_children, child);
        m_children.insert(m_children.begin(), child);
        return true;
    }
    return AddComponent(child, true, true);
}

void Container::PlaceInFrontOf(Component* child, const Component* other)
{
    if (child == other || !IsChild(child) || !IsChild(other))
    {
        return;
    }
    // The position of other is looked up after the erase, since erasing shifts the elements and
    // invalidates iterators. In the list a, b, c, placing c in front of a gives c, a, b. The next
    // Update still sorts by layer.
    std::erase(m_children, child);
    m_children.insert(std::find(m_children.begin(), m_children.end(), other), child);
}

// Takes the child out of the list without deleting it; a widget that is not a child is ignored.
// The counter must change with the list, as Update relies on it to avoid calling removed children.
void Container::RemoveComponent(Component* child)
{
    const auto found = std::find(m_children.begin(), m_children.end(), child);
    if (found != m_children.end())
    {
        m_children.erase(found);
        ++m_removals;
        ChildRemoved(child);
    }
}

void Container::DeleteChildren()
{
    // The list is emptied before any child is told, so code called from here finds no children in
    // this container.
    std::vector<Component*> children;
    children.swap(m_children);
    ++m_removals;
    // Children lose their parent first, so their destructors leave this list alone.
    for (Component* child : children)
    {
        child->ClearParent();
        ChildRemoved(child);
    }
    // Deletion waits until every child has been detached. Children without auto-delete are only
    // detached and live on.
    for (Component* child : children)
    {
        if (child->GetAutoDelete())
        {
            delete child;
        }
    }
}

void Container::SetNrColls(int32_t count)
{
    if (count < 1)
    {
        ERRORLOG()
            .At(kContainerSource, __LINE__)
            .Console(u"SetNrColls(#) refused for GUI::Container [#]: a table needs a column", count,
                     GetName());
        return;
    }
    // New columns get an equal share while existing widths are kept and not rescaled. From no
    // columns, a count of 4 gives 0.25 each; going from two columns of 0.5 to 4 gives 0.5, 0.5,
    // 0.25, 0.25. A smaller count drops the last widths.
    std::vector<float> widths(static_cast<size_t>(count), 1.0f / static_cast<float>(count));
    std::copy_n(m_columnWidths.begin(), std::min(m_columnWidths.size(), widths.size()),
                widths.begin());
    m_columnWidths = std::move(widths);
}

void Container::ResetTable()
{
    m_cursorColumn = 0;
    m_cursorX = 0.0f;
    m_cursorY = 0.0f;
    m_tableOriginX = 0.0f;
}

void Container::StartTableAt(float x, float y)
{
    m_cursorColumn = 0;
    m_tableOriginX = x;
    m_cursorX = x;
    m_cursorY = y;
}

void Container::SetColumnWidth(int32_t column, float width)
{
    if (column >= 0 && static_cast<size_t>(column) < m_columnWidths.size())
    {
        m_columnWidths[static_cast<size_t>(column)] = width;
    }
}

// m_cursorColumn is the column to fill next, so after this call the current cell is m_cursorColumn
// - 1. With widths 0.5 and 0.3, column spacing 0.1 and origin 0, the cells start at x 0 and 0.6;
// the third call wraps to x 0 and lowers the row by row height plus row spacing.
void Container::NextTableCell()
{
    const int32_t count = static_cast<int32_t>(m_columnWidths.size());
    if (m_cursorColumn >= count)
    {
        m_cursorColumn = 0;
        m_cursorY = m_rowSpacing + m_rowHeight + m_cursorY;
    }
    m_cursorX = m_tableOriginX;
    for (int32_t column = 0; column < m_cursorColumn; ++column)
    {
        m_cursorX += m_columnWidths[static_cast<size_t>(column)] + m_columnSpacing;
    }
    ++m_cursorColumn;
}

void Container::AddComponentInTable(Component* child, bool atFront, bool positionOnly)
{
    if (!child)
    {
        return;
    }
    AddComponent(child, true, atFront);
    // Without columns there is no width to read below, so the child stays added but is given no
    // table position.
    if (m_columnWidths.empty())
    {
        ERRORLOG().At(kContainerSource, 500).Console(u"Did not call SetNrColls for GUI::Container");
        return;
    }
    NextTableCell();
    const int32_t column = m_cursorColumn - 1;
    if (positionOnly)
    {
        child->SetRelativePos(m_cursorX, m_cursorY, true);
    }
    else
    {
        child->SetRelativeRect(m_cursorX, m_cursorY, m_columnWidths[static_cast<size_t>(column)],
                               m_rowHeight, true);
    }
}

float Container::GetTableWidth() const
{
    float width = 0.0f;
    for (const float column : m_columnWidths)
    {
        width += column;
    }
    return width +
           static_cast<float>(static_cast<int32_t>(m_columnWidths.size()) - 1) * m_rowSpacing;
}

bool Container::RunModal()
{
    // A nested Show while the loop is already running must not start a second loop.
    if (m_modalLoopRunning)
    {
        return true;
    }
    Manager* manager = Manager::Find();
    if (!manager || !manager->HasFrameCallback())
    {
        // Without the application's frame nothing could ever end the loop.
        ERRORLOG()
            .At(kContainerSource, __LINE__)
            .Debug(u"Modal window [#] not run: the GUI has no frame callback", GetName());
        return true;
    }
    m_modalLoopRunning = true;
    EventSystem& events = EVENTSYSTEM();
    const uint16_t level = events.GetCallbackLevel();
    events.SetCallbackLevel(kModalRunLevel);
    // A handler may delete this window inside the loop; the flag on the stack outlives it.
    bool alive = true;
    m_modalLoopAlive = &alive;
    // The flag on the stack is tested first, because m_modalLoopRunning belongs to an object that
    // may be gone. A frame runs only when PumpMessage returns false.
    while (alive && m_modalLoopRunning)
    {
        if (!manager->PumpMessage())
        {
            manager->RunFrame();
        }
    }
    // The callback level is restored even if the window was deleted; events and level are locals
    // and remain valid.
    events.SetCallbackLevel(level);
    if (!alive)
    {
        return false;
    }
    // The flag goes out of scope on return. A pointer left behind would make the destructor write
    // to a dead stack slot.
    m_modalLoopAlive = nullptr;
    return true;
}

} // namespace gui
