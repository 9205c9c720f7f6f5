#pragma once
// The panel that shows the player the mouse gesture a waypoint asks for.

#include "engine/main/math/NiPoint3.h"

class GuiMouseGesturesLink
{
public:
    virtual ~GuiMouseGesturesLink() = default;

    // The signs of x and y give the gesture's direction.
    virtual void ShowGesture(const NiPoint3& gesture) = 0;
    virtual void ClearArrows() = 0;
    // Whether the panel is shown or on its way to be.
    virtual bool IsShownOrShowing() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};
