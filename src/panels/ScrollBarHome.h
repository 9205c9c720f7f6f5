#pragma once
// Where a list's vertical scroll bar was laid out: a list that shows again
// puts its bar back there.

#include "gui/WidgetsFwd.h"

class ScrollBarHome
{
public:
    // Takes the bar's place; nothing for a list without a bar.
    void Keep(const gui::ScrollableContainer& list);
    // Puts the bar back; nothing for a missing list or one without a bar.
    void Restore(const gui::ScrollableContainer* list) const;

private:
    float m_x = 0.0f;
    float m_y = 0.0f;
};
