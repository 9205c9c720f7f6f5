#pragma once
// A widget's rectangle relative to its parent, as tweens read and write it.

#include "gui/Component.h"

#include <array>

namespace gui {

// x, y, width and height.
using RelativeRect = std::array<float, 4>;

inline RelativeRect GetRelativeRect(const Component& widget)
{
    return {widget.GetRelativeX(), widget.GetRelativeY(), widget.GetRelativeWidth(),
            widget.GetRelativeHeight()};
}

inline RelativeRect Interpolate(const RelativeRect& from, const RelativeRect& to, float x)
{
    RelativeRect result{};
    for (size_t i = 0; i < result.size(); ++i)
    {
        result[i] = from[i] + (to[i] - from[i]) * x;
    }
    return result;
}

inline void ApplyRelativeRect(Component& widget, const RelativeRect& rect)
{
    widget.SetRelativeRect(rect[0], rect[1], rect[2], rect[3], true);
    widget.SetGeometryAnimated();
}

// (x, y, w, h) scaled by s about its centre.
inline RelativeRect ScaleAboutCentre(const RelativeRect& rect, float s)
{
    const float w = rect[2];
    const float h = rect[3];
    return {rect[0] + (w - w * s) / 2.0f, rect[1] + (h - h * s) / 2.0f, w * s, h * s};
}

} // namespace gui
