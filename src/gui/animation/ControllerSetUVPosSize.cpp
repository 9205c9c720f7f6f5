/*
 * Resolves the stored values and their modes into two plain rectangles when the tween begins, then
 * blends between those two on each Apply.
 */
#include "gui/animation/ControllerSetUVPosSize.h"

#include "gui/GuiKinds.h"

namespace gui {
namespace {

float Resolve(int32_t mode, float stored, float current, float size, bool position)
{
    switch (mode)
    {
    case ControllerSetUVPosSize::Current:
        return current;
    case ControllerSetUVPosSize::Offset:
        return current + stored;
    case ControllerSetUVPosSize::Factor:
        return current * stored;
    case ControllerSetUVPosSize::SizeFraction:
        // A position moves by a share of the widget's own size: x 0.2 with width 0.4 and a stored
        // 0.5 gives 0.4. For width and height the stored value is used as it is.
        return position ? current + stored * size : stored;
    default:
        return stored;
    }
}

} // namespace

ControllerSetUVPosSize::ControllerSetUVPosSize(Component* target)
    : ControllerSet(target, KindOf(ControllerKind::SetUVPosSize))
{
}

void ControllerSetUVPosSize::SetTargetRect(const Component* widget)
{
    if (widget)
    {
        target = GetRelativeRect(*widget);
    }
}

void ControllerSetUVPosSize::Begin()
{
    const Component* widget = GetTarget();
    if (!widget)
    {
        return;
    }
    const RelativeRect current = GetRelativeRect(*widget);
    for (size_t i = 0; i < current.size(); ++i)
    {
        const bool position = i < 2;
        // Entries 0 and 1, x and y, are paired with 2 and 3, width and height; a size is paired
        // with itself.
        const float size = current[i + (position ? 2 : 0)];
        m_from[i] = Resolve(startMode[i], start[i], current[i], size, position);
        m_to[i] = Resolve(targetMode[i], target[i], current[i], size, position);
    }
}

void ControllerSetUVPosSize::Apply(float x)
{
    if (Component* widget = GetTarget())
    {
        ApplyRelativeRect(*widget, Interpolate(m_from, m_to, x));
    }
}

} // namespace gui
