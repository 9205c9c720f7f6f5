#pragma once
// The three colours of a widget that colour tweens move: its colour, its
// additive colour and its background colour.

#include "engine/main/math/NiColorA.h"
#include "gui/Component.h"

namespace gui {

struct ColorSet
{
    NiColorA color{1.0f, 1.0f, 1.0f, 1.0f};
    NiColorA add{0.0f, 0.0f, 0.0f, 0.0f};
    NiColorA back{1.0f, 1.0f, 1.0f, 1.0f};

    static ColorSet Of(const Component& widget)
    {
        return {widget.GetColor(), widget.GetAddColor(), widget.GetBackgroundColor()};
    }
};

inline NiColorA Interpolate(const NiColorA& from, const NiColorA& to, float x)
{
    return NiColorA(from.r + (to.r - from.r) * x, from.g + (to.g - from.g) * x,
                    from.b + (to.b - from.b) * x, from.a + (to.a - from.a) * x);
}

inline ColorSet Interpolate(const ColorSet& from, const ColorSet& to, float x)
{
    return {Interpolate(from.color, to.color, x), Interpolate(from.add, to.add, x),
            Interpolate(from.back, to.back, x)};
}

inline void ApplyColors(Component& widget, const ColorSet& colors)
{
    widget.SetAllColors(colors.color, colors.add, colors.back);
    widget.SetColorAnimated();
}

} // namespace gui
