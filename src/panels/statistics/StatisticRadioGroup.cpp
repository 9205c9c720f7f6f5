/*
 * Turns pairs of layout buttons into one radio group and returns the buttons in template order.
 * CreateStatisticPeriodGroup only supplies three fixed pairs to CreateStatisticRadioGroup and
 * selects the first button.
 */
#include "panels/statistics/StatisticRadioGroup.h"

#include "gui/widgets/Button.h"
#include "gui/widgets/Radiobutton.h"
#include "screens/GuiGlobals.h"
#include "screens/widgets/ScreenWidgets.h"

bool CreateStatisticRadioGroup(gui::Container& screen,
                               std::initializer_list<StatisticRadioTemplate> templates,
                               std::vector<gui::Radiobutton*>& buttons)
{
    auto* group = new gui::RadioGroup();
    buttons.clear();
    for (const StatisticRadioTemplate& pair : templates)
    {
        // The builder would stand blank buttons in for missing templates.
        if (!screens::FindRequired<gui::Button>(screen, pair.normal, gui::WidgetKind::Button) ||
            !screens::FindRequired<gui::Button>(screen, pair.selected, gui::WidgetKind::Button))
        {
            break;
        }
        gui::Radiobutton* button =
            CreateRadiobuttonAt(&screen, pair.normal, pair.selected, group, true);
        if (!button)
        {
            break;
        }
        // From the first button on the group belongs to its members, so it must not be deleted
        // here, even when a later pair fails.
        button->SetGroupFreedByLastMember();
        button->AddHandler(gui::EventOf(gui::GuiEvent::RadioSelectionChanged), pair.onClick);
        buttons.push_back(button);
    }
    // Without a button there is no member to free the group.
    if (buttons.empty())
    {
        delete group;
    }
    // If the second of three pairs is missing, one button remains and 1 == 3 gives false. An empty
    // list of templates gives true with no buttons.
    return buttons.size() == templates.size();
}

bool CreateStatisticPeriodGroup(gui::Container& screen, gui::Handler onMonthly,
                                gui::Handler onAnnual, gui::Handler onComplete,
                                std::vector<gui::Radiobutton*>& buttons)
{
    if (!CreateStatisticRadioGroup(screen,
                                   {{u"monthly_off", u"monthly_on", std::move(onMonthly)},
                                    {u"annual_off", u"annual_on", std::move(onAnnual)},
                                    {u"complete_off", u"complete_on", std::move(onComplete)}},
                                   buttons))
    {
        return false;
    }
    // Success means that all three buttons exist, so front is valid and is the monthly one.
    buttons.front()->SetSelected(true);
    return true;
}
