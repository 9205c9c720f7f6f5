/*
 * Runs the statistics frame, where five radio buttons decide which of three separately loaded
 * pages is on screen. Init builds the buttons and the pages; OnTabChanged turns the button states
 * into m_page and m_chartView, shows the matching page and calls RefreshPage. RefreshPage fills
 * only what those two fields select, and the timer started in OnShow calls it again until OnHide
 * stops it. MonthRecords and AccountTypes are static and read the park's data without needing the
 * screen.
 */
#include "panels/statistics/GuiStatistics.h"

#include "app/events/EventCallback.h"
#include "gui/Manager.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Radiobutton.h"
#include "objects/DataRef.h"
#include "panels/menus/GuiFrontMenu.h"
#include "panels/statistics/GuiStatistic_Graph.h"
#include "panels/statistics/GuiStatistic_GuestBook.h"
#include "panels/statistics/GuiStatistic_Table.h"
#include "panels/statistics/StatisticRadioGroup.h"
#include "park/ParkServices.h"
#include "park/economy/StatisticLink.h"
#include "park/ui/GuiDepositLink.h"
#include "screens/ScreenSingleton.h"

namespace {

constexpr int kStatisticsBusyCursor = 5;
constexpr int kStatisticsNormalCursor = 2;
constexpr float kStatisticsRefreshSeconds = 5.0f;

// The values index m_buttons, so their order must match the order in which Init joins the three
// tabs and the two view buttons.
enum StatisticsButton : size_t
{
    kFinancesButton,
    kStatisticButton,
    kGuestBookButton,
    kTableButton,
    kChartButton,
    kStatisticsButtonCount
};

} // namespace

GuiStatistics& GUISTATISTICS()
{
    return ScreenSingleton<GuiStatistics>();
}

GuiStatistics::GuiStatistics() : GuiAppContainer(u"statistic") {}

GuiStatistics::~GuiStatistics() = default;

// The records are copied into a new vector on each call, so a month added to the service later
// does not change a result already returned.
std::vector<MonthData> GuiStatistics::MonthRecords()
{
    std::vector<MonthData> records;
    const StatisticLink* statistics = PARKSERVICES().statistics;
    if (!statistics)
    {
        return records;
    }
    records.reserve(statistics->GetMonthCount());
    for (uint32_t i = 0; i < statistics->GetMonthCount(); ++i)
    {
        records.push_back(statistics->GetMonthData(i));
    }
    return records;
}

StringList GuiStatistics::AccountTypes()
{
    DataRef record(u"ecosim", u".");
    // Checked first so that a missing list gives an empty result; this is why found is not read
    // after the Get below.
    if (!record.HasVariable<STDvector<String>>("accounttypelist"))
    {
        return {};
    }
    bool found = false;
    const auto list = record.Get<STDvector<String>>("accounttypelist", found, {});
    return StringList(list.begin(), list.end());
}

template <typename Page> std::unique_ptr<Page> GuiStatistics::LoadPage()
{
    auto page = std::make_unique<Page>();
    // The page gets the gui manager as its parent although the unique_ptr owns it, so automatic
    // deletion is switched off first to leave a single owner.
    page->SetAutoDelete(false);
    page->SetParent(gui::Manager::Find(), true, true, true, true);
    // On failure the unique_ptr destroys the page on return, and the null result makes Init fail.
    if (!page->LoadLayer(false))
    {
        return nullptr;
    }
    return page;
}

bool GuiStatistics::Init()
{
    std::vector<gui::Radiobutton*> tabs;
    std::vector<gui::Radiobutton*> views;
    const gui::Handler onClick = [this] { OnTabChanged(); };
    // The second group is created only if the first succeeded, and a failure of either ends Init
    // before m_buttons is filled. Past this point m_buttons holds 3 + 2 = 5 entries, which the
    // direct indexing in this class relies on.
    if (!CreateStatisticRadioGroup(*this,
                                   {{u"finances", u"finances_selected", onClick},
                                    {u"statistic", u"statistic_selected", onClick},
                                    {u"guestbook", u"guestbook_selected", onClick}},
                                   tabs) ||
        !CreateStatisticRadioGroup(
            *this, {{u"tab", u"tab_selected", onClick}, {u"chart", u"chart_selected", onClick}},
            views))
    {
        return false;
    }
    m_buttons = tabs;
    m_buttons.insert(m_buttons.end(), views.begin(), views.end());
    // Only the view is preselected here; the page tab is selected in OnShow.
    m_buttons[kTableButton]->SetSelected(true);
    m_table = LoadPage<GuiStatistic_Table>();
    if (!m_table)
    {
        return false;
    }
    m_guestBook = LoadPage<GuiStatistic_GuestBook>();
    if (!m_guestBook)
    {
        return false;
    }
    m_chart = LoadPage<GuiStatistic_Graph>();
    return m_chart != nullptr;
}

bool GuiStatistics::IsSelected(size_t button) const
{
    return button < m_buttons.size() && m_buttons[button]->IsSelected();
}

void GuiStatistics::OnShow()
{
    if (!IsInitialised())
    {
        return;
    }
    gui::Manager::SelectCursor(kStatisticsBusyCursor, false);
    m_update.Start(
        std::make_unique<MethodEventCallback<GuiStatistics>>(this, &GuiStatistics::UpdateCallback),
        ShownTimer::TicksIn(kStatisticsRefreshSeconds), 1);
    GuiAppContainer::OnShow();
    m_buttons[kGuestBookButton]->SetSelected(true);
    OnTabChanged();
    gui::Manager::SelectCursor(kStatisticsNormalCursor, false);
}

void GuiStatistics::OnHide()
{
    if (!IsInitialised())
    {
        return;
    }
    // The pages hang from the gui manager and not from this frame, so each has to be hidden by its
    // own call.
    m_table->Hide();
    m_chart->Hide();
    m_guestBook->Hide();
    // The opening buttons show their closed look whoever hid the screen.
    if (Singleton<GuiFrontMenu>::Exists())
    {
        GUIFRONTMENU().ShowParkRatingOpen(false);
    }
    if (GuiDepositLink* deposit = PARKSERVICES().deposit)
    {
        deposit->ShowStatisticsClosed();
    }
    m_update.Stop();
    GuiAppContainer::OnHide();
}

void GuiStatistics::OnTabChanged()
{
    if (!IsInitialised())
    {
        return;
    }
    gui::Manager::SelectCursor(kStatisticsBusyCursor, false);
    // The first selected tab in this order wins. With none selected m_page keeps its value, which
    // is kNoPage before the first choice.
    if (IsSelected(kFinancesButton))
    {
        m_page = kFinances;
    }
    else if (IsSelected(kStatisticButton))
    {
        m_page = kParkStatistics;
    }
    else if (IsSelected(kGuestBookButton))
    {
        m_page = kGuestBook;
    }
    const bool tablePage = m_page == kFinances || m_page == kParkStatistics;
    m_buttons[kTableButton]->SetVisible(m_page != kGuestBook);
    m_buttons[kChartButton]->SetVisible(m_page != kGuestBook);
    // With neither view button selected the chart shows.
    m_chartView = IsSelected(kChartButton) || !IsSelected(kTableButton);
    if (m_page == kGuestBook)
    {
        m_guestBook->Show();
    }
    else
    {
        m_guestBook->Hide();
    }
    if (!m_chartView && tablePage)
    {
        m_table->Show();
        // The table picks its row list by this mode, so it has to be set before RefreshPage below
        // fills the rows.
        m_table->SetFinanceMode(m_page == kFinances);
    }
    else
    {
        m_table->Hide();
    }
    if (m_chartView && tablePage)
    {
        m_chart->Show();
        m_chart->SetFinance(m_page == kFinances);
        m_chart->SetDataKind(m_page);
        m_chart->BuildSeriesList();
    }
    else
    {
        m_chart->Hide();
    }
    RefreshPage();
    gui::Manager::SelectCursor(kStatisticsNormalCursor, false);
    // The frame is raised last, after the pages, which have their own place under the gui manager,
    // have been shown or hidden.
    gui::Manager::BringToFrontOfRoot(this);
}

void GuiStatistics::SelectFinancesTab()
{
    if (!IsInitialised())
    {
        return;
    }
    m_buttons[kFinancesButton]->SetSelected(true);
    m_buttons[kStatisticButton]->SetSelected(false);
    m_buttons[kGuestBookButton]->SetSelected(false);
    OnTabChanged();
}

// Both OnTabChanged and the timer come here, so it works from m_page and m_chartView and does not
// read the buttons. With kNoPage it does nothing.
void GuiStatistics::RefreshPage()
{
    switch (m_page)
    {
    case kFinances:
    case kParkStatistics:
        if (m_table && !m_chartView)
        {
            m_page == kFinances ? m_table->FillFinances() : m_table->FillStatistics();
        }
        if (m_chart && m_chartView && m_chart->IsInitialised())
        {
            m_chart->BuildSeries();
            m_chart->DrawChart();
        }
        break;
    case kGuestBook:
        if (m_guestBook)
        {
            m_guestBook->Refresh();
        }
        break;
    default:
        break;
    }
}

bool GuiStatistics::UpdateCallback(const EventData& /*event*/)
{
    if (IsInitialised())
    {
        RefreshPage();
    }
    return false;
}

void OnExitStatistics(GuiAppContainer& page)
{
    page.Hide();
    GUISTATISTICS().Hide();
}
