#pragma once
// Groups of toggleable radio buttons built from pairs of layout templates
// (unselected and selected look), each with its click handler; a group is
// freed by its last member.

#include "gui/Component.h"
#include "gui/WidgetsFwd.h"

#include <initializer_list>
#include <string_view>
#include <vector>

struct StatisticRadioTemplate
{
    std::u16string_view normal;
    std::u16string_view selected;
    gui::Handler onClick;
};

// The buttons in the order of the templates; false, with the buttons made so far kept, when a
// template of a pair is missing from the screen.
bool CreateStatisticRadioGroup(gui::Container& screen,
                               std::initializer_list<StatisticRadioTemplate> templates,
                               std::vector<gui::Radiobutton*>& buttons);
// The monthly, annual and complete period buttons, monthly selected.
bool CreateStatisticPeriodGroup(gui::Container& screen, gui::Handler onMonthly,
                                gui::Handler onAnnual, gui::Handler onComplete,
                                std::vector<gui::Radiobutton*>& buttons);
