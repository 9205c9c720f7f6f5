#pragma once
// A tween of a widget's relative rectangle. Each of x, y, width and height has
// a start and a target value and a mode that says how the value in use is
// made from the widget's current one when the tween begins.

#include "gui/RelativeRect.h"
#include "gui/animation/ControllerSet.h"

#include <array>

namespace gui {

class ControllerSetUVPosSize : public ControllerSet
{
public:
    enum Mode : int32_t
    {
        Current = 0,
        Absolute = 1,
        Offset = 2,
        Factor = 3,
        SizeFraction = 4,
    };

    explicit ControllerSetUVPosSize(Component* target);

    bool Check() const override { return CheckGeometry(); }
    void SetTargetRect(const Component* widget);
    void SetTargetModesAbsolute() { targetMode.fill(Absolute); }

    std::array<int32_t, 4> startMode{Current, Current, Current, Current};
    RelativeRect start{};
    std::array<int32_t, 4> targetMode{Absolute, Absolute, Absolute, Absolute};
    RelativeRect target{};

protected:
    void Begin() override;
    void Apply(float x) override;

private:
    // The values of this run; the stored ones stay as set, so a rerun starts afresh.
    RelativeRect m_from{};
    RelativeRect m_to{};
};

} // namespace gui
