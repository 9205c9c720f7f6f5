#pragma once
// One row of the staff skills panel: the skill's name, its progress bar and
// the switch that puts a learned skill to work or takes it off.

#include "core/Strings.h"
#include "gui/Container.h"
#include "gui/WidgetsFwd.h"

#include <cstdint>

class GuiSkillsEntry : public gui::Container
{
public:
    GuiSkillsEntry(int32_t index, int32_t salary, float progress);

    // The row's bar and switch, already in the entry: filled, wired and enabled when learned.
    void Attach(gui::LifeBar* bar, gui::Button* enable, gui::Button* disable);
    void SetActive(bool active);
    void OnEnableClicked();
    void OnDisableClicked();

    int32_t GetIndex() const { return m_index; }
    int32_t GetSalary() const { return m_salary; }
    float GetProgress() const { return m_progress; }
    bool IsActive() const { return m_active; }
    bool IsLearned() const { return m_progress >= 1.0f; }
    gui::LifeBar* GetBar() const { return m_bar; }
    gui::Button* GetEnableButton() const { return m_enable; }
    gui::Button* GetDisableButton() const { return m_disable; }

private:
    int32_t m_index;
    int32_t m_salary;
    float m_progress;
    bool m_active = false;
    gui::LifeBar* m_bar = nullptr;
    gui::Button* m_enable = nullptr;
    gui::Button* m_disable = nullptr;
};
