#include "gui/widgets/Checkbox.h"

#include "gui/GuiKinds.h"

namespace gui {

Checkbox::Checkbox(Container* parent) : ButtonBase(parent, 8, KindOf(WidgetKind::Checkbox)) {}

void Checkbox::SetEnabled(bool enabled)
{
    ButtonBase::SetEnabled(enabled);
    if (enabled)
    {
        if (m_state == CheckedDisabled)
        {
            m_state = kFirstChecked;
        }
        else if (m_state == UncheckedDisabled)
        {
            m_state = 0;
        }
    }
    else if (m_state >= 0 && m_state < UncheckedDisabled)
    {
        m_state = m_state < kFirstChecked ? UncheckedDisabled : CheckedDisabled;
    }
}

int32_t Checkbox::SetState(int32_t state)
{
    const int32_t previous = m_state;
    if (state == UncheckedDisabled || state == CheckedDisabled)
    {
        SetEnabled(false);
    }
    else
    {
        SetEnabled(true);
        m_state = state;
    }
    return previous;
}

} // namespace gui
