#pragma once
// A tween that changes nothing: it fires finished when its duration has passed.

#include "gui/animation/ControllerSet.h"

namespace gui {

class ControllerWait : public ControllerSet
{
public:
    explicit ControllerWait(Component* target);

protected:
    void Finish() override;
};

} // namespace gui
