#include "gui/animation/ControllerWait.h"

#include "gui/GuiKinds.h"

namespace gui {

ControllerWait::ControllerWait(Component* target)
    : ControllerSet(target, KindOf(ControllerKind::Wait))
{
}

void ControllerWait::Finish()
{
    // The update fires finished again right after: waiting handlers run twice.
    FireEvent(EventOf(ControllerEvent::Finished));
}

} // namespace gui
