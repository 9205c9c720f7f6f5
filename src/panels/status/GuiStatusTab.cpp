/*
 * Runs the derived tab's UpdateValues on a timer between OnShow and OnHide, starting and stopping
 * the timer before the base class does its part.
 */
#include "panels/status/GuiStatusTab.h"

#include "app/events/EventCallback.h"

#include <memory>

GuiStatusTab::GuiStatusTab(std::u16string_view layerName, std::string_view timerName)
    : GuiAppContainer(layerName, -0.5f, 0.0f), m_update(timerName)
{
}

void GuiStatusTab::OnShow()
{
    m_update.Start(
        std::make_unique<MethodEventCallback<GuiStatusTab>>(this, &GuiStatusTab::UpdateValues),
        ShownTimer::TicksIn(0.2f), 1);
    GuiAppContainer::OnShow();
}

void GuiStatusTab::OnHide()
{
    m_update.Stop();
    GuiAppContainer::OnHide();
}
