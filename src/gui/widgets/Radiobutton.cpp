/*
 * Keeps a button's state, its tooltip and its group in step. The group is a plain vector shared by
 * its members: the constructor adds the button, the destructor removes it, and SetSelected clears
 * the others through it. A click is decided in Release, which changes the state and then queues
 * the event that the constructor's handler passes to the manager.
 */
#include "gui/widgets/Radiobutton.h"

#include "gui/CursorIds.h"
#include "gui/GuiKinds.h"
#include "gui/Manager.h"

#include <algorithm>

namespace gui {
Radiobutton::Radiobutton(Container* parent, RadioGroup* group, bool toggle)
    : ButtonBase(parent, 4, KindOf(WidgetKind::Radiobutton)), toggleAllowed(toggle), m_group(group)
{
    if (m_group)
    {
        m_group->push_back(this);
    }
    AddHandler1Param(EventOf(GuiEvent::RadioSelectionChanged), [](Component* button) {
        if (Manager* manager = Manager::Find())
        {
            manager->OnButtonClicked(button);
        }
    });
}

Radiobutton::~Radiobutton()
{
    if (m_group)
    {
        const auto found = std::find(m_group->begin(), m_group->end(), this);
        if (found != m_group->end())
        {
            m_group->erase(found);
        }
        // The flag is read from the member being destroyed, so it has to be set on whichever
        // member may go last. After ReleaseGroup the pointer is null and this block is skipped.
        if (m_freesGroup && m_group->empty())
        {
            delete m_group;
        }
    }
}

void Radiobutton::SetSelected(bool selected)
{
    if (IsEnabled())
    {
        m_state = selected ? Selected : Unselected;
    }
    else
    {
        m_state = selected ? SelectedDisabled : UnselectedDisabled;
    }
    // Only selecting touches the other members; unselecting can leave the group with none
    // selected.
    if (selected && m_group)
    {
        UnselectOtherButtons(m_group, this);
    }
}

void Radiobutton::UnselectOtherButtons(RadioGroup* group, const Radiobutton* keep)
{
    for (Radiobutton* member : *group)
    {
        if (member != keep)
        {
            // A disabled member loses its selection but stays disabled: SelectedDisabled becomes
            // UnselectedDisabled.
            const bool disabled =
                member->m_state == UnselectedDisabled || member->m_state == SelectedDisabled;
            member->m_state = disabled ? UnselectedDisabled : Unselected;
        }
    }
}

void Radiobutton::ReleaseGroup(RadioGroup* group)
{
    if (!group)
    {
        return;
    }
    for (Radiobutton* member : *group)
    {
        member->m_group = nullptr;
    }
    // Swapping with a temporary also frees the vector's storage; the vector object stays with its
    // owner.
    RadioGroup().swap(*group);
}

void Radiobutton::TakeStateTooltip()
{
    if (IsValidState())
    {
        SetTooltip(m_stateTooltips[static_cast<size_t>(m_state)]);
    }
}

void Radiobutton::SetStateTooltip(std::u16string_view text, int32_t index)
{
    if (index < 0 || index > 4)
    {
        return;
    }
    if (index == 4)
    {
        m_stateTooltips.fill(WString(text));
    }
    else
    {
        m_stateTooltips[static_cast<size_t>(index)] = WString(text);
    }
    // Applied at once, so a new text for the current state replaces the one in use.
    TakeStateTooltip();
}

void Radiobutton::ShowTooltip(int32_t x, int32_t y)
{
    TakeStateTooltip();
    Component::ShowTooltip(x, y);
}

void Radiobutton::SetEnabled(bool enabled)
{
    Component::SetEnabled(enabled);
    // Read before m_state is overwritten, so the selection survives: SelectedDisabled becomes
    // Selected on enabling.
    const bool selected = IsSelected();
    if (enabled)
    {
        m_state = selected ? Selected : Unselected;
    }
    else
    {
        m_state = selected ? SelectedDisabled : UnselectedDisabled;
    }
}

void Radiobutton::Press()
{
    Component::Press();
    if (m_state == UnselectedDisabled || m_state == SelectedDisabled)
    {
        SetEnabled(false);
    }
    else
    {
        Manager::SelectCursor(kCursorPressed, false);
    }
}

void Radiobutton::Release()
{
    if (IsEnabled() && IsMouseOver())
    {
        Manager::SelectCursor(kCursorOver, false);
        // Without toggleAllowed a click on the selected button changes nothing, so a click cannot
        // empty the group.
        if (IsPressed() && (toggleAllowed || !IsSelected()))
        {
            // The state changes before the event is queued, so its handlers see the new selection.
            SetSelected(!IsSelected());
            QueueEvent(EventOf(GuiEvent::RadioSelectionChanged));
        }
    }
    Component::Release();
}

} // namespace gui
