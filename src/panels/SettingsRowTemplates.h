#pragma once
// What the settings panels (goods, upgrades, staff skills) share: a
// one-column scrolling list whose rows are built from hidden templates of the
// layer (the background of odd rows, the "enable" and "disable" switch faces,
// a value bar), each widget of a row placed where its template lies relative
// to the list.

#include "gui/WidgetsFwd.h"

#include <cstdint>
#include <string_view>

class SettingsRowTemplates
{
public:
    // Finds and hides "containerback", "enable", "disable" and the bar made of the two
    // pictures; false when one is missing.
    bool Find(gui::Container& screen, std::u16string_view barFill, std::u16string_view barFrame);
    // One column from the list's left edge to its scroll bar, rows as high as "containerback".
    void LayOut(gui::ScrollableContainer& list) const;
    // Adds the row to the list's table, an odd row over a copy of the row background.
    void AddRow(gui::ScrollableContainer& list, gui::Container& row, bool odd) const;
    // Shows the widget in the row at the place and pixel size of its template.
    void Place(gui::Container& row, gui::Component& widget, const gui::Component& source,
               const gui::Container& list) const;

    gui::Picture* GetRowBack() const { return m_rowBack; }
    gui::Button* GetEnable() const { return m_enable; }
    gui::Button* GetDisable() const { return m_disable; }
    gui::LifeBar* GetBar() const { return m_bar; }

private:
    gui::Picture* m_rowBack = nullptr;
    gui::Button* m_enable = nullptr;
    gui::Button* m_disable = nullptr;
    gui::LifeBar* m_bar = nullptr;
};

// The switch faces of one row: "enable" shows while on, "disable" while off.
void ShowSwitch(gui::Button& enable, gui::Button& disable, bool on);

// The first focused object's id; 0 when nothing is focused.
uint32_t SettingsPanelFocusedId();
// The statistics' park level; 0 without statistics.
float SettingsPanelParkLevel();
// A shown settings panel keeps the pie menu in front of it.
void BringPieMenuToFront();
