/*
 * Connects mouse events of the window and its special children to raising, dragging and hiding.
 * The handlers capture the window by pointer, so they must not run after it is gone.
 */
#include "gui/widgets/Window.h"

#include "gui/ForgetChild.h"
#include "gui/GuiKinds.h"

namespace gui {

Window::Window(Container* parent) : Window(parent, KindOf(WidgetKind::Window)) {}

Window::Window(Container* parent, int32_t kind) : Container(kind, parent)
{
    AddHandler(EventOf(GuiEvent::Press), [this] { ActivateToFront(); });
}

// Shared by both handle setters; a null widget leaves the slot and its present handle untouched.
// One press both starts the drag and raises the window.
void Window::AttachHandle(Component*& slot, Component* widget, bool atFront)
{
    if (!widget)
    {
        return;
    }
    slot = widget;
    AdoptChild(widget, atFront);
    widget->AddHandler(EventOf(GuiEvent::Press), [this] { StartDrag(); });
    widget->AddHandler(EventOf(GuiEvent::Release), [this] { StopDrag(); });
    widget->AddHandler(EventOf(GuiEvent::Press), [this] { ActivateToFront(); });
}

void Window::SetDragHandle(Component* widget)
{
    AttachHandle(m_dragHandle, widget, false);
}

void Window::SetSecondDragHandle(Component* widget)
{
    AttachHandle(m_secondDragHandle, widget, true);
}

void Window::SetCloseButton(Component* button)
{
    if (!button)
    {
        return;
    }
    AdoptChild(button, true);
    m_closeButton = button;
    button->AddHandler(EventOf(GuiEvent::ButtonClicked), [this] { Hide(); });
    button->AddHandler(EventOf(GuiEvent::Press), [this] { ActivateToFront(); });
}

void Window::Show()
{
    // Centring comes before the base class shows the window, and it discards a position the user
    // dragged it to earlier.
    if (centreOnShow)
    {
        CenterOnScreen();
    }
    Container::Show();
}

void Window::ChildRemoved(const Component* child)
{
    // The slots are plain pointers to children, so a new slot of this kind has to be added here
    // too, or it could dangle.
    ForgetChild(child, m_dragHandle, m_secondDragHandle, m_closeButton);
}

} // namespace gui
