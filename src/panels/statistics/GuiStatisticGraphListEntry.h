#pragma once
// One series of the chart's list: its name in the series colour and the two
// switch buttons, "enable" shown while the series is drawn and "disable"
// while it is not.

#include "panels/statistics/GuiStatistic_Graph.h"

class GuiStatistics::GuiStatistic_Graph::ListEntry_t : public gui::Container
{
public:
    ListEntry_t(GuiStatistic_Graph& owner, int32_t index);

    // The entry's switch copies, already in the entry.
    void Attach(gui::Text* name, gui::Button* enable, gui::Button* disable);
    void OnHideSeries();
    void OnShowSeries();

    int32_t GetIndex() const { return m_index; }
    gui::Text* GetName() const { return m_name; }
    gui::Button* GetEnableButton() const { return m_enable; }
    gui::Button* GetDisableButton() const { return m_disable; }

private:
    void Switch(bool shown);

    GuiStatistic_Graph& m_owner;
    int32_t m_index;
    gui::Text* m_name = nullptr;
    gui::Button* m_enable = nullptr;
    gui::Button* m_disable = nullptr;
};
