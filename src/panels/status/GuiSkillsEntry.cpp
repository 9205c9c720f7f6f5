/*
 * Holds one skill's switch as two buttons of which one shows at a time; a click changes m_active
 * here only, and the panel reads it when it rebuilds or writes.
 */
#include "panels/status/GuiSkillsEntry.h"

#include "gui/GuiKinds.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/LifeBar.h"

GuiSkillsEntry::GuiSkillsEntry(int32_t index, int32_t salary, float progress)
    : m_index(index), m_salary(salary), m_progress(progress)
{
}

void GuiSkillsEntry::Attach(gui::LifeBar* bar, gui::Button* enable, gui::Button* disable)
{
    m_bar = bar;
    m_enable = enable;
    m_disable = disable;
    m_enable->AddHandler(gui::EventOf(gui::GuiEvent::ButtonClicked), [this] { OnEnableClicked(); });
    m_disable->AddHandler(gui::EventOf(gui::GuiEvent::ButtonClicked),
                          [this] { OnDisableClicked(); });
    // Clamps to 0..1: 1.4 fills as 1, and NaN fails the first test and gives 0.
    const float fill = m_progress > 0.0f ? (m_progress < 1.0f ? m_progress : 1.0f) : 0.0f;
    m_bar->SetValue(fill, true);
    m_bar->UpdateBars();
    m_enable->SetEnabled(IsLearned());
    m_disable->SetEnabled(IsLearned());
}

void GuiSkillsEntry::SetActive(bool active)
{
    m_active = active;
    // The enable button stands for the on state: it shows while active, and clicking it switches
    // off.
    m_disable->SetVisible(!active);
    m_enable->SetVisible(active);
    BringToFront(active ? m_enable : m_disable);
}

void GuiSkillsEntry::OnEnableClicked()
{
    if (m_active)
    {
        SetActive(false);
    }
}

void GuiSkillsEntry::OnDisableClicked()
{
    if (!m_active && IsLearned())
    {
        SetActive(true);
    }
}
