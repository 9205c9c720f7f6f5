#pragma once
// Fixed sets of colour and rectangle tweens that make list rows, item buttons
// and picture buttons react to the mouse, selection, keyboard focus and the
// disabled state. The widget owns the controllers; each function ends by
// running them once so that the first look applies at once.

#include "gui/WidgetsFwd.h"

#include <cstdint>

// The parts of an item button that grow and shrink with it; any may be none.
struct ItemButtonParts
{
    gui::Component* picture = nullptr;
    gui::Component* selectionHighlight = nullptr;
    gui::Component* appliedFrame = nullptr;
};

// Four background fades of a list row by its selected state and the mouse.
void AttachRowHighlight(gui::Component* row);

// The item-button look: no mouse effect for its first 5 ticks, then hover and press
// scales, the disabled colour, and parts held at their rectangles while selected.
void AttachItemButtonControllers(gui::Component* button, const ItemButtonParts& parts,
                                 const gui::Component* holder, float hoverScale, float pressScale,
                                 int32_t resizeTicks, int32_t showingTicks);

// A picture button that brightens and grows its parts on hover or focus, and
// darkens and scales them by pressScale while pressed.
void AttachPictureHoverEffect(gui::Component* button, gui::Component* first, gui::Component* second,
                              float pressScale);
