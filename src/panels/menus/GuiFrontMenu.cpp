/*
 * Runs the bar with the list toggles, the park rating toggle and three value bars, and lets a
 * panel that opens close the others of its set. Init builds the widgets and then starts the timer
 * that calls UpdateBarValues. A click on a list button goes through OnListButton to ToggleList,
 * where kListButtons gives the screen for the button's index. Panels join through AddPanel, leave
 * through ForgetPanel or RemovePanel, and call CloseOtherPanels once they are shown.
 */
#include "panels/menus/GuiFrontMenu.h"

#include "app/events/EventSystem.h"
#include "app/events/ShownTimer.h"
#include "core/StringConvert.h"
#include "gui/Manager.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Radiobutton.h"
#include "gui/widgets/Text.h"
#include "panels/PanelBars.h"
#include "panels/ToggleScreen.h"
#include "park/ParkServices.h"
#include "park/economy/StatisticLink.h"
#include "screens/GuiGlobals.h"
#include "screens/ScreenServices.h"
#include "screens/ScreenSingleton.h"
#include "screens/widgets/ScreenWidgets.h"

#include <cmath>
#include <limits>

namespace {

constexpr float kUpdateSeconds = 2.5f;

// The list buttons and the screens they toggle, in creation order.
struct ListButton
{
    const char16_t* name;
    const char16_t* selectedName;
    const char* screen;
    // The front menu stays above the list it opened (the quest list is not covered).
    bool raiseMenu;
};
// An entry's index is also its slot in m_listButtons, so both must have the same length: a last
// slot without an entry would stay null and make Init fail.
constexpr ListButton kListButtons[] = {
    {u"facilitylist", u"facilitylist_selected", "GUIFACILITYLIST", true},
    {u"orderlist", u"orderlist_selected", "GUIAVATARSTATUSQUESTLIST", false},
    {u"plantlist", u"plantlist_selected", "GUIPLANTLIST", true},
    {u"stafflist", u"stafflist_selected", "GUISTAFFLIST", true},
    {u"visitorlist", u"visitorlist_selected", "GUIVISITORLIST", true},
};

// The bar over the template picture with the fill picture; null when either is missing.
gui::LifeBar* CreateFrontMenuBar(gui::Container& menu, std::u16string_view frame,
                                 std::u16string_view fill, bool byValue)
{
    auto* fillPicture = screens::FindRequired<gui::Picture>(menu, fill, gui::WidgetKind::Picture);
    if (!fillPicture || !screens::FindRequired<gui::Picture>(menu, frame, gui::WidgetKind::Picture))
    {
        return nullptr;
    }
    return CreateLifeBarAt(&menu, true, byValue, fillPicture, frame);
}

bool IsShownOrShowing(const GuiAppContainer* screen)
{
    return screen && screen->IsShown();
}

} // namespace

GuiFrontMenu& GUIFRONTMENU()
{
    return ScreenSingleton<GuiFrontMenu>();
}

GuiFrontMenu::GuiFrontMenu() : GuiAppContainer(u"frontmenu", -0.5f, 0.0f) {}

GuiFrontMenu::~GuiFrontMenu()
{
    m_panels.clear();
}

bool GuiFrontMenu::Init()
{
    m_listGroup = new gui::RadioGroup();
    bool groupOwned = false;
    for (size_t i = 0; i < std::size(kListButtons); ++i)
    {
        // The builder stands blank buttons in for missing templates; the menu needs its own.
        if (!screens::FindRequired<gui::Button>(*this, kListButtons[i].name,
                                                gui::WidgetKind::Button) ||
            !screens::FindRequired<gui::Button>(*this, kListButtons[i].selectedName,
                                                gui::WidgetKind::Button))
        {
            // Stopping at the first gap leaves the remaining slots null. If the third template is
            // missing, slots 0 and 1 are filled, 2 to 4 are not, and the check of the last slot
            // below makes Init fail.
            break;
        }
        gui::Radiobutton* button = CreateRadiobuttonAt(
            this, kListButtons[i].name, kListButtons[i].selectedName, m_listGroup, true);
        if (!button)
        {
            break;
        }
        button->SetGroupFreedByLastMember();
        groupOwned = true;
        button->AddHandler1Param(gui::EventOf(gui::GuiEvent::RadioSelectionChanged),
                                 [this](gui::Component* clicked) { OnListButton(clicked); });
        m_listButtons[i] = button;
    }
    // No button took the group over, so it is still this method's to delete. Once a button has,
    // the last one frees it, and deleting it here would free it twice.
    if (!groupOwned)
    {
        delete m_listGroup;
        m_listGroup = nullptr;
    }
    if (!m_listButtons.back())
    {
        return false;
    }
    if (!BindStatisticsButton(
            *this, u"parkrating", [this] { ToggleParkRating(); }, m_parkRating,
            m_parkRatingSelected))
    {
        return false;
    }
    m_levelProgressBar =
        CreateFrontMenuBar(*this, u"levelprogress_back", u"levelprogress_full", false);
    // Each bar is built only if the one before it succeeded, so testing m_visitorBar below answers
    // for all three.
    m_levelBar = m_levelProgressBar
                     ? CreateFrontMenuBar(*this, u"level_empty", u"level_full", false)
                     : nullptr;
    m_visitorBar = m_levelBar
                       ? CreateFrontMenuBar(*this, u"visitorbar_empty", u"visitorbar_full", true)
                       : nullptr;
    m_visitorValue =
        screens::FindRequired<gui::Text>(*this, u"visitorvalue", gui::WidgetKind::Text);
    if (!m_visitorBar || !m_visitorValue)
    {
        return false;
    }
    BringToFront(m_visitorValue);
    // The timer starts last because UpdateBarValues uses m_visitorValue without a null check.
    m_barUpdate.Start(
        std::make_unique<MethodEventCallback<GuiFrontMenu>>(this, &GuiFrontMenu::UpdateBarValues),
        ShownTimer::TicksIn(kUpdateSeconds), 0);
    return true;
}

WString GuiFrontMenu::SatisfactionText(float satisfaction)
{
    const double percent = static_cast<double>(satisfaction) * 100.0;
    // NaN must be caught here: std::clamp would pass it through, and converting it to an integer
    // is undefined. Infinity needs no such test, as clamping turns it into 2147483647.
    if (std::isnan(percent))
    {
        return u"0";
    }
    // A double holds both 32-bit limits exactly, so the clamped value fits the cast. The cast cuts
    // the fraction: 0.756 gives 75.
    constexpr double kLowest = std::numeric_limits<int32_t>::min();
    constexpr double kHighest = std::numeric_limits<int32_t>::max();
    return ToWString(static_cast<int32_t>(std::clamp(percent, kLowest, kHighest)));
}

bool GuiFrontMenu::UpdateBarValues(const EventData& /*event*/)
{
    if (!IsLoaded() || !IsShown())
    {
        return false;
    }
    const StatisticLink* statistics = PARKSERVICES().statistics;
    if (!statistics)
    {
        return false;
    }
    // Scales whole numbers to fractions: level 3 becomes 0.6, and on the next line an evaluation
    // of 50 becomes 0.5.
    SetBarValue(m_levelBar, static_cast<float>(statistics->GetParkLevel()) * 0.2f);
    SetBarValue(m_levelProgressBar, static_cast<float>(statistics->GetParkEvaluation()) * 0.01f);
    const float satisfaction = statistics->GetVisitorSatisfaction();
    SetBarValue(m_visitorBar, satisfaction);
    m_visitorValue->SetAlignment(4);
    m_visitorValue->RefreshLayout();
    m_visitorValue->SetText(SatisfactionText(satisfaction), true);
    return false;
}

void GuiFrontMenu::OnListButton(gui::Component* button)
{
    if (!IsLoaded())
    {
        return;
    }
    // The handler gets only the clicked widget, so its index is found by comparing pointers; an
    // unknown widget does nothing.
    for (size_t i = 0; i < m_listButtons.size(); ++i)
    {
        if (m_listButtons[i] == button)
        {
            ToggleList(i);
            return;
        }
    }
}

// The name is that of the unselected template, such as plantlist; a name not in kListButtons
// changes nothing.
void GuiFrontMenu::SwitchListButtonOff(std::u16string_view name)
{
    for (size_t i = 0; i < m_listButtons.size(); ++i)
    {
        if (m_listButtons[i] && std::u16string_view(kListButtons[i].name) == name)
        {
            m_listButtons[i]->SetSelected(false);
        }
    }
}

void GuiFrontMenu::ToggleList(size_t index)
{
    GuiAppContainer* list = SCREENSERVICES().Screen(kListButtons[index].screen);
    if (!list)
    {
        return;
    }
    ToggleScreen(list);
    if (kListButtons[index].raiseMenu)
    {
        gui::Manager::BringToFrontOfRoot(this);
    }
}

void GuiFrontMenu::ToggleParkRating()
{
    if (!IsLoaded())
    {
        return;
    }
    if (const std::optional<bool> open = ToggleStatisticsScreen())
    {
        ShowParkRatingOpen(*open);
    }
}

void GuiFrontMenu::ShowParkRatingOpen(bool open)
{
    if (m_parkRating && m_parkRatingSelected)
    {
        m_parkRating->SetVisible(!open);
        m_parkRatingSelected->SetVisible(open);
    }
}

void GuiFrontMenu::AddPanel(GuiAppContainer* panel)
{
    // Keeping null out lets CloseOtherPanels call Hide on the entries unchecked.
    if (panel)
    {
        m_panels.insert(panel);
    }
}

void GuiFrontMenu::ForgetPanel(GuiAppContainer* panel)
{
    // Exists is tested first so that a panel going away after the menu does not call the accessor.
    if (Singleton<GuiFrontMenu>::Exists())
    {
        GUIFRONTMENU().RemovePanel(panel);
    }
}

void GuiFrontMenu::CloseOtherPanels(GuiAppContainer* panel)
{
    if (!m_panels.contains(panel) || !IsShownOrShowing(panel))
    {
        return;
    }
    // Hide runs on closed panels too, and must not take its panel out of m_panels: erasing the
    // current element would invalidate this loop's iterator.
    for (GuiAppContainer* other : m_panels)
    {
        if (other != panel)
        {
            other->Hide();
        }
    }
}
