#pragma once
// One upgrade of the upgrades panel: its cost, its attractiveness and the
// switch that puts it on or off.

#include "core/Strings.h"
#include "gui/Container.h"
#include "gui/WidgetsFwd.h"
#include "tradescreens/trade/GuiUpgrades.h"

#include <cstdint>

class GuiUpgrades::GuiUpgradesEntry final : public gui::Container
{
public:
    GuiUpgradesEntry(int32_t index, int32_t cost, float attractiveness, bool on);

    // The name, the cost as "+" and the amount, and five attractiveness points to a full bar.
    void ShowValues(gui::Text* name, gui::Text* cost, gui::LifeBar* bar, const WString& text);
    // The switch faces, already in the row: shown for the state, enabled when available, a
    // click toggling and then running the handler.
    void Attach(gui::Button* enable, gui::Button* disable, bool available, gui::Handler onToggled);
    void Toggle();

    int32_t GetIndex() const { return m_index; }
    int32_t GetCost() const { return m_cost; }
    float GetAttractiveness() const { return m_attractiveness; }
    bool IsOn() const { return m_on; }
    gui::Text* GetCostText() const { return m_costText; }
    gui::LifeBar* GetBar() const { return m_bar; }
    gui::Button* GetEnableButton() const { return m_enable; }
    gui::Button* GetDisableButton() const { return m_disable; }

private:
    int32_t m_index;
    int32_t m_cost;
    float m_attractiveness;
    bool m_on;
    gui::Text* m_costText = nullptr;
    gui::LifeBar* m_bar = nullptr;
    gui::Button* m_enable = nullptr;
    gui::Button* m_disable = nullptr;
};
