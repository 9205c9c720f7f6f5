/*
 * Keeps the state of a press: direction bits, a pending bit and a count of steps. A start method
 * sets them, Step uses up the pending bit, and a release steps only if that bit is still set, so a
 * quick click counts and a held press gets no extra step.
 */
#include "screens/widgets/SpinControl.h"

#include "gui/GuiKinds.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Text.h"

namespace gui {

SpinControl::SpinControl(Container* screen, Text* valueText, Component* companion)
    : Container(KindOf(WidgetKind::Container), screen), m_valueText(valueText),
      m_companion(companion)
{
}

void SpinControl::StartIncrease()
{
    m_direction = Increasing | Pending;
    m_stepCount = 0;
}

void SpinControl::StartDecrease()
{
    m_direction = Decreasing | Pending;
    m_stepCount = 0;
}

void SpinControl::ReleaseIncrease()
{
    Release();
}

void SpinControl::ReleaseDecrease()
{
    Release();
}

void SpinControl::Release()
{
    if (m_direction & Pending)
    {
        // Must come before the direction is cleared, since overrides of Step read it to know which
        // way to go.
        Step();
    }
    m_direction = 0;
    m_stepCount = 0;
}

bool SpinControl::Step()
{
    ClearDirection(Pending);
    return false;
}

int32_t SpinControl::GrowingStep(int32_t small, int32_t large)
{
    // Counts 0 to 9 give the small step, so the eleventh call of a press gets the large one; the
    // count then stays at 10.
    if (m_stepCount > 9)
    {
        return large;
    }
    ++m_stepCount;
    return small;
}

void SpinControl::SetValueText(std::u16string_view text)
{
    if (m_valueText)
    {
        m_valueText->SetText(text, true);
    }
}

void SpinControl::SetVisible(bool visible)
{
    Container::SetVisible(visible);
    for (Component* part :
         {static_cast<Component*>(m_valueText), m_companion, static_cast<Component*>(m_increase),
          static_cast<Component*>(m_decrease)})
    {
        if (part)
        {
            part->SetVisible(visible);
        }
    }
}

void SpinControl::SetEnabled(bool enabled)
{
    if (m_increase && m_decrease)
    {
        m_increase->SetVisible(enabled);
        m_decrease->SetVisible(enabled);
    }
}

void SpinControl::SetObject(uint32_t objectId)
{
    // Another object drops a press in progress, so its steps do not carry over; the same id leaves
    // the press running.
    if (objectId != m_objectId)
    {
        m_objectId = objectId;
        m_direction = 0;
        m_stepCount = 0;
    }
}

void SpinControl::SetButtons(Button* increase, Button* decrease)
{
    m_increase = increase;
    m_decrease = decrease;
}

} // namespace gui
