#pragma once
// A container whose drop-down list closes when the user presses elsewhere.
// Its owner fills in the list, the opening button and the list's areas.

#include "gui/Container.h"

namespace gui {

class ScrollableContainer;

class ComboBox : public Container
{
public:
    ComboBox();

    void CloseList();
    void PressOutside() override;

    ScrollableContainer* list = nullptr;
    Component* button = nullptr;
    Component* listArea = nullptr;
    Component* listBackground = nullptr;
};

} // namespace gui
