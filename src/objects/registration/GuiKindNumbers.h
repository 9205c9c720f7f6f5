#pragma once
// The run-time kind numbers of the GUI toolkit: each component class, GUI
// event, animation controller class and controller notification takes the
// next number of its family when the program starts. Only their distinctness
// matters; they are never stored outside the running program. Component kinds
// start at 1, so that 0 never names a component kind; the other families start
// at 0.

#include <cstdint>

class GuiKindNumbers
{
public:
    GuiKindNumbers();

    // The numbers the program's globals take, in the order they ask.
    static GuiKindNumbers& Instance();

    uint32_t NextComponentKind() { return m_uiComponentKinds++; }
    uint32_t NextEventKind() { return m_uiEventKinds++; }
    uint32_t NextControllerKind() { return m_uiControllerKinds++; }
    uint32_t NextControllerNotificationKind() { return m_uiControllerNotificationKinds++; }

private:
    uint32_t m_uiComponentKinds = 0;
    uint32_t m_uiEventKinds = 0;
    uint32_t m_uiControllerKinds = 0;
    uint32_t m_uiControllerNotificationKinds = 0;
};
