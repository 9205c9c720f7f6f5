#pragma once
// A container that comes to the front when pressed, can be dragged by handle
// widgets, closed by a button and centred on the screen each time it shows.
// The dialogs derive from it.

#include "gui/Container.h"

namespace gui {

class Window : public Container
{
public:
    explicit Window(Container* parent = nullptr);
    Window(Container* parent, int32_t kind);

    void SetDragHandle(Component* widget);
    void SetSecondDragHandle(Component* widget);
    void SetCloseButton(Component* button);
    void Show() override;

    Component* GetDragHandle() const { return m_dragHandle; }
    Component* GetCloseButton() const { return m_closeButton; }
    bool centreOnShow = false;

protected:
    void ChildRemoved(const Component* child) override;

private:
    void AttachHandle(Component*& slot, Component* widget, bool atFront);

    Component* m_dragHandle = nullptr;
    Component* m_secondDragHandle = nullptr;
    Component* m_closeButton = nullptr;
};

} // namespace gui
