/*
 * Drives the statistics screen through its guest book, table and chart pages with month records
 * and a guest book object made by each test. Records are loaded before the screen opens, tabs and
 * periods are switched by simulated radio clicks, and the results are read back as the texts and
 * values of the widgets. Finance figures leave out the last record, the running month, while park
 * statistics include it, so the same records give different windows on the two tabs. A small
 * fixture checks a broken layout, and the last one fills the table with more rows than fit, to
 * test scrolling.
 */
#include "StatisticsScreenFixture.h"
#include "gui/ScriptWidgets.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Radiobutton.h"
#include "gui/widgets/ScrollBar.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Slider.h"
#include "panels/menus/GuiDeposit.h"
#include "panels/statistics/GuiGuestBookEntry.h"
#include "panels/statistics/GuiStatisticGraphListEntry.h"
#include "panels/statistics/GuiStatistic_Graph.h"
#include "panels/statistics/GuiStatistic_GuestBook.h"
#include "panels/statistics/GuiStatistic_Table.h"

namespace {

using Table = GuiStatistics::GuiStatistic_Table;
using Graph = GuiStatistics::GuiStatistic_Graph;

// The order is the index order of GetButton, so a new name has to go where its button stands.
// GuiStatistics has page values with some of the same names; those are written with the class name
// in front.
enum Buttons : size_t
{
    kFinances,
    kStatistic,
    kGuestBook,
    kTable,
    kChart
};

class GuiStatisticsTest : public paneltest::StatisticsScreenTest
{
protected:
    void TearDown() override
    {
        book = GameObjectPtr();
        StatisticsScreenTest::TearDown();
    }
    GuiStatistics& Opened()
    {
        GuiStatistics& screen = GUISTATISTICS();
        // As the GUI start-up leaves it: loaded on its first showing.
        screen.LoadLayer(true);
        screen.Show();
        EXPECT_TRUE(screen.IsInitialised());
        return screen;
    }
    // What the toolkit does on a click of a toggling radio button.
    static void RadioClick(gui::Radiobutton* button)
    {
        // The state is toggled before the event is fired, so that a handler reads the new
        // selection. Clicking a selected button therefore unselects it, which some tests use on
        // purpose.
        button->SetSelected(!button->IsSelected());
        button->FireEvent(gui::EventOf(gui::GuiEvent::RadioSelectionChanged));
    }
    void ClickButton(size_t index) { RadioClick(GUISTATISTICS().GetButton(index)); }
    // The guest book with the lists; BLOGSIZE as given.
    void WriteGuestBook(uint32_t size, size_t entries)
    {
        // The size and the number of list elements are separate, so a test can store more elements
        // than the book claims to have. The four lists are parallel: element i belongs to "author"
        // plus i, with level i + 1.
        book = MakeObject(900, u"guestbook", u"special");
        STDvector<String> keys;
        STDvector<WString> authors;
        STDvector<float> satisfactions;
        STDvector<uint32_t> levels;
        for (size_t i = 0; i < entries; ++i)
        {
            keys.push_back(String("key") + ToString(static_cast<uint32_t>(i)).c_str());
            authors.push_back(u"author" + ToWString(i));
            satisfactions.push_back(0.5f);
            levels.push_back(static_cast<uint32_t>(i + 1));
        }
        book->AddVariable<uint32_t>("blogsize", size);
        book->AddVariable<STDvector<String>>("blogtextlabellist", keys);
        book->AddVariable<STDvector<WString>>("blogauthorlist", authors);
        book->AddVariable<STDvector<float>>("blogsatisfactionlist", satisfactions);
        book->AddVariable<STDvector<uint32_t>>("bloglevellist", levels);
    }
    // The names come back in the page's own order, which is what the tests check, as narrow
    // strings that print readably on a failure.
    static std::vector<std::string> Authors()
    {
        std::vector<std::string> authors;
        for (const auto* entry : GUISTATISTICS().GetGuestBookPage()->GetEntries())
        {
            authors.push_back(platform::Utf16ToUtf8(entry->GetAuthor()));
        }
        return authors;
    }
    static std::vector<gui::Component*> Rows(Table& table)
    {
        std::vector<gui::Component*> rows;
        for (gui::Component* child : table.GetList()->GetChildren())
        {
            // The scroll bar can be a child of the list as well, and counting it would add a row
            // that is not there.
            if (dynamic_cast<gui::Container*>(child) && !dynamic_cast<gui::ScrollBar*>(child))
            {
                rows.push_back(child);
            }
        }
        return rows;
    }

    // Kept here so that a test can change the book's variables while the screen is open.
    GameObjectPtr book;
};

TEST_F(GuiStatisticsTest, OpeningShowsTheGuestBookAndTheDepositBarSwitchesToTheFinances)
{
    LoadMonths(Months(3));
    GuiStatistics& screen = Opened();
    EXPECT_EQ(screen.GetPage(), GuiStatistics::kGuestBook);
    EXPECT_TRUE(screen.GetGuestBookPage()->IsShown());
    EXPECT_FALSE(screen.GetTablePage()->IsShown());
    EXPECT_FALSE(screen.GetButton(kTable)->IsVisible()) << "no view choice on the guest book";
    EXPECT_FALSE(screen.GetButton(kChart)->IsVisible());

    screen.SelectFinancesTab();
    EXPECT_EQ(screen.GetPage(), GuiStatistics::kFinances);
    EXPECT_FALSE(screen.GetGuestBookPage()->IsShown());
    EXPECT_TRUE(screen.GetTablePage()->IsShown());
    EXPECT_TRUE(screen.GetTablePage()->IsFinanceMode());
    EXPECT_TRUE(screen.GetButton(kTable)->IsVisible());
    EXPECT_TRUE(screen.GetButton(kTable)->IsSelected()) << "the view selection stays";

    // The click selects the statistic button, and the table page that served the finances leaves
    // finance mode; no second table page is involved.
    ClickButton(kStatistic);
    EXPECT_EQ(screen.GetPage(), GuiStatistics::kParkStatistics);
    EXPECT_FALSE(screen.GetTablePage()->IsFinanceMode());
}

TEST_F(GuiStatisticsTest, UnselectedButtonsKeepThePageAndShowTheChart)
{
    GuiStatistics& screen = Opened();
    screen.SelectFinancesTab();
    // SelectFinancesTab has already selected this button, so the click clears it and leaves no
    // page button selected. The page must then stay as it is.
    ClickButton(kFinances);
    EXPECT_FALSE(screen.GetButton(kFinances)->IsSelected());
    EXPECT_EQ(screen.GetPage(), GuiStatistics::kFinances) << "no page button selected";

    // The table button starts out selected and the click clears it without selecting the chart
    // button. The view still has to settle on one page, and that is the chart.
    ClickButton(kTable);
    EXPECT_FALSE(screen.GetButton(kTable)->IsSelected());
    EXPECT_TRUE(screen.IsChartView()) << "neither view button selected";
    EXPECT_TRUE(screen.GetChartPage()->IsShown());
    EXPECT_FALSE(screen.GetTablePage()->IsShown());
}

TEST_F(GuiStatisticsTest, TheTimerRunsWhileShownAndAPageCloseHidesTheScreen)
{
    GuiStatistics& screen = Opened();
    // Opened has already shown the screen. This second Show lets the last check prove that one
    // close ends the timer registration even then.
    screen.Show();
    EXPECT_TRUE(screen.IsUpdateRegistered());
    // The book is created after the page was filled, so the page stays empty until the timer
    // refreshes it.
    WriteGuestBook(2, 2);
    EXPECT_TRUE(screen.GetGuestBookPage()->GetEntries().empty());
    Tick(251);
    EXPECT_EQ(Authors(), (std::vector<std::string>{"author1", "author0"}))
        << "refreshed once in five seconds";

    // The button is looked up on the page, not on the screen: closing the page has to hide the
    // whole screen and stop its timer.
    Click(screen.GetGuestBookPage()->FindComponent(
        u"exitguestbook", gui::KindOf(gui::WidgetKind::Button), false, false));
    EXPECT_FALSE(screen.IsShown());
    EXPECT_FALSE(screen.GetGuestBookPage()->IsShown());
    EXPECT_FALSE(screen.IsUpdateRegistered());
}

TEST_F(GuiStatisticsTest, FinanceRowsFollowTheAccountTypesAndLeaveOutTheRunningMonth)
{
    // Five records give four finance columns, because the fifth is the running month.
    std::vector<MonthData> months = Months(5);
    for (MonthData& month : months)
    {
        // Outgoings appear with a minus sign and income without one, so 1500 here becomes "-1500"
        // in the row.
        month.outgoByAccount["construction"] = 1500;
        month.incomeByAccount["entrancefee"] = 300;
        // The fraction shows that the value is cut and not rounded: 12345.9 is displayed as
        // "12345".
        month.parkSellValue = 12345.9;
        month.moneyAccount = 777;
    }
    LoadMonths(months);
    GuiStatistics& screen = Opened();
    screen.SelectFinancesTab();
    Table& table = *screen.GetTablePage();
    EXPECT_EQ(Shown(table.GetHeadings()),
              (std::vector<std::string>{"Mo 1/12", "Mo 2/12", "Mo 3/12", "Mo 4/12"}));
    const std::vector<gui::Component*> rows = Rows(table);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(RowTexts(rows[0]),
              (std::vector<std::string>{"Construction", "-1500", "-1500", "-1500", "-1500"}));
    // The list draws over the layout's row backgrounds: the screen draws its last child first.
    const std::vector<gui::Component*>& widgets = table.GetChildren();
    // Both iterators come from one vector, so the smaller one is the earlier child, which is drawn
    // later and ends up on top. If the list were missing, find would return the end and the check
    // would fail.
    const auto list = std::find(widgets.begin(), widgets.end(), table.GetList());
    const auto firstBack = std::find_if(widgets.begin(), widgets.end(), [](const auto* widget) {
        return widget->GetName().starts_with(u"tabback");
    });
    EXPECT_LT(list, firstBack);
    EXPECT_EQ(RowTexts(rows[1])[0], "Entrance fees");
    EXPECT_EQ(Shown(table.GetRatingCells()),
              (std::vector<std::string>{"12345", "12345", "12345", "12345"}));
    EXPECT_EQ(Shown(table.GetDepositCells()).front(), "777");
    EXPECT_EQ(Text(table.GetCaption()), "Profit and loss");

    ClickButton(kStatistic);
    EXPECT_EQ(Shown(table.GetHeadings()).size(), 5u) << "the running month is counted";
    // The rows are collected again because the switch to the park statistics refills the table;
    // the pointers taken above belong to the finance rows.
    EXPECT_EQ(Rows(table).size(), 7u);
    EXPECT_EQ(RowTexts(Rows(table)[0]),
              (std::vector<std::string>{"Visitors", "10", "20", "30", "40", "50"}));
    EXPECT_TRUE(Shown(table.GetSumCells()).empty());
}

TEST_F(GuiStatisticsTest, TheWindowButtonsAndPeriodsRefillTheTable)
{
    // The records start in March 2012, so record 20 is November 2013 and record 26, the last, is
    // May 2014. That gives the first heading below and the three years.
    LoadMonths(Months(27, 3, 2012));
    GuiStatistics& screen = Opened();
    screen.SelectFinancesTab();
    Table& table = *screen.GetTablePage();
    const auto button = [&table](const char16_t* name) {
        return table.FindComponent(name, gui::KindOf(gui::WidgetKind::Button), false, false);
    };
    EXPECT_EQ(Shown(table.GetHeadings()).front(), "Mo 11/13") << "the latest months: n - 7 = 20";
    // The window already stands at its last position, so this click must change nothing. The step
    // back then moves it by one month, to record 19.
    Click(button(u"next"));
    EXPECT_EQ(Shown(table.GetHeadings()).front(), "Mo 11/13") << "the window ends at n - 7";
    Click(button(u"back"));
    EXPECT_EQ(Shown(table.GetHeadings()).front(), "Mo 10/13");

    RadioClick(table.GetPeriodButton(1));
    EXPECT_EQ(Shown(table.GetHeadings()),
              (std::vector<std::string>{"year 2012", "year 2013", "year 2014"}));
    RadioClick(table.GetPeriodButton(2));
    EXPECT_EQ(Shown(table.GetHeadings()), (std::vector<std::string>{"Total"}));
}

TEST_F(GuiStatisticsTest, TheGuestBookListsTheNewestEntriesFirstAndKeepsThemAcrossRefreshes)
{
    // The lists hold five elements but the book's size is three, so author3 and author4 must not
    // appear.
    WriteGuestBook(3, 5);
    GuiStatistics& screen = Opened();
    EXPECT_EQ(Authors(), (std::vector<std::string>{"author2", "author1", "author0"}));
    const auto& entries = screen.GetGuestBookPage()->GetEntries();
    // The newest shown entry is author2 with level 3, and 3 / 5 gives 0.6, so level 5 fills the
    // bar.
    EXPECT_FLOAT_EQ(entries[0]->GetLevelBar()->GetFillRatio(), 0.6f) << "level 3";
    EXPECT_FLOAT_EQ(entries[0]->GetSatisfactionBar()->GetFillRatio(), 0.5f);
    EXPECT_TRUE(entries[0]->GetBackground()->IsVisible());
    EXPECT_FALSE(entries[1]->GetBackground()->IsVisible());
    EXPECT_TRUE(entries[2]->GetBackground()->IsVisible());

    // The pointer is copied before the refresh, because entries refers to the page's own vector
    // and will show the new state afterwards.
    auto* first = entries[0];
    // Only the size shrinks; the lists keep five elements. The newest entry is now author1, shown
    // by the widget that held author2.
    book->GetVariableByName<uint32_t>("blogsize") = 2;
    screen.RefreshPage();
    EXPECT_EQ(Authors(), (std::vector<std::string>{"author1", "author0"}));
    EXPECT_EQ(screen.GetGuestBookPage()->GetEntries()[0], first) << "entries are reused";
    // The third entry must also have left the list's children, or it would still take up room
    // there. The scroll bar counts as a child when there is one.
    EXPECT_EQ(screen.GetGuestBookPage()->GetList()->GetChildren().size(),
              2u + (screen.GetGuestBookPage()->GetList()->GetVerticalScrollBar() ? 1u : 0u));
}

TEST_F(GuiStatisticsTest, AGuestBookLongerThanItsListScrollsByTheWheel)
{
    WriteGuestBook(40, 40);
    GuiStatistics& screen = Opened();
    gui::ScrollableContainer& list = *screen.GetGuestBookPage()->GetList();
    // Fatal, because the bar is used through this pointer below.
    ASSERT_NE(list.GetVerticalScrollBar(), nullptr);
    ASSERT_GT(list.GetContentHeight(), list.GetPixelHeight()) << "forty entries";
    EXPECT_TRUE(list.GetVerticalScrollBar()->IsEnabled());
    const gui::Component& entry = *screen.GetGuestBookPage()->GetEntries().front();
    // The pointer rests on an entry and not on bare list area, so the wheel message has to reach
    // the list through its child.
    MoveMouse(entry.GetPixelX() + entry.GetPixelWidth() / 2,
              entry.GetPixelY() + entry.GetPixelHeight() / 2);
    Post(evtMouseWheel, 0, -120);
    EXPECT_GT(list.GetScrollY(), 0);
}

TEST_F(GuiStatisticsTest, TheChartDrawsTheWindowOfTheSwitchedOnSeries)
{
    std::vector<MonthData> months = Months(20);
    for (size_t i = 0; i < months.size(); ++i)
    {
        // Record i earns 100 * i, so a plotted value tells directly which record it came from.
        months[i].incomeByAccount["construction"] = static_cast<int32_t>(100 * i);
    }
    LoadMonths(months);
    GuiStatistics& screen = Opened();
    ClickButton(kStatistic);
    ClickButton(kChart);
    Graph& chart = *screen.GetChartPage();
    ASSERT_TRUE(chart.IsShown());
    ASSERT_EQ(chart.GetEntries().size(), 7u);
    ASSERT_EQ(chart.GetSeries().size(), 1u) << "visitors only";
    EXPECT_EQ(chart.GetSeries()[0].values.size(), 7u);
    // Visitors grow by 10 a month, so record 19, the running month, has 200. The window of seven
    // covers records 13 to 19.
    EXPECT_EQ(chart.GetSeries()[0].values.back(), 200.0) << "the running month counts";
    const gui::Text* decorations = chart.GetEntries()[6]->GetName();
    // The green part of ff8000 is hex 80, which is 128 of 255.
    EXPECT_FLOAT_EQ(decorations->GetColor().g, 128.0f / 255.0f) << "ff8000 from graphcolors";
    EXPECT_EQ(Text(chart.GetMaxText()), "Max: 200");

    // The enable button is the one visible while a series is on, and clicking it switches the
    // series off. With no series left, the minimum falls back to 0.
    Click(chart.GetEntries()[0]->GetEnableButton());
    EXPECT_TRUE(chart.GetSeries().empty());
    EXPECT_TRUE(chart.GetEntries()[0]->GetDisableButton()->IsVisible());
    EXPECT_EQ(Text(chart.GetMinText()), "Min: 0");

    ClickButton(kFinances);
    ASSERT_FALSE(chart.GetEntries().empty());
    // In the finance view this series starts switched off, so its disable button is the one to
    // click.
    Click(chart.GetEntries()[0]->GetDisableButton());
    ASSERT_EQ(chart.GetSeries().size(), 1u);
    // Without the running month the records 0 to 18 remain, and their last seven are 12 to 18.
    // Record 18, counted from January 2012, is July 2013, which is the last label.
    EXPECT_EQ(chart.GetSeries()[0].values.front(), 1200.0) << "records 12 to 18";
    EXPECT_EQ(chart.GetSeries()[0].values.back(), 1800.0);
    EXPECT_EQ(Shown(chart.GetLabelTexts()).back(), "Mo 7/13");

    RadioClick(chart.GetPeriodButton(2));
    // Steps of two months would cover 14 of the 20 records in seven steps; three months cover 21,
    // so none is left out.
    EXPECT_EQ(chart.GetMonthsPerStep(), 3) << "ceil(20 / 7)";
}

TEST_F(GuiStatisticsTest, ANewParksRunningMonthListsItsAccountsWithoutFigures)
{
    std::vector<MonthData> months = Months(1);
    // The zero amounts matter: an account is listed because the record has an entry for it, even
    // in the running month, which gets no column.
    months[0].incomeByAccount["construction"] = 0;
    months[0].incomeByAccount["entrancefee"] = 0;
    LoadMonths(months);
    GuiStatistics& screen = Opened();
    screen.SelectFinancesTab();
    Table& table = *screen.GetTablePage();
    const std::vector<gui::Component*> rows = Rows(table);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(RowTexts(rows[0]), std::vector<std::string>{"Construction"});
    EXPECT_EQ(RowTexts(rows[1]), std::vector<std::string>{"Entrance fees"});
    EXPECT_EQ(Shown(table.GetDepositCells()), (std::vector<std::string>{"0"}));

    // A screen that slides in from outside the view carries its rows' cells with it.
    table.SetPixelPos(table.GetPixelX() + 40, table.GetPixelY() - 3000, true);
    // The offsets cancel those of the first move, so the table ends where it began. The rows were
    // collected before both moves and are read again without a refill.
    table.SetPixelPos(table.GetPixelX() - 40, table.GetPixelY() + 3000, true);
    EXPECT_EQ(RowTexts(rows[0]), std::vector<std::string>{"Construction"});
}

TEST_F(GuiStatisticsTest, WithoutRecordsTheCompleteChartSpansAMonthAStepAndTheTableIsEmpty)
{
    GuiStatistics& screen = Opened();
    screen.SelectFinancesTab();
    Table& table = *screen.GetTablePage();
    EXPECT_TRUE(Shown(table.GetHeadings()).empty());
    // The deposit still shows one "0" although there is no month column to go with it.
    EXPECT_EQ(Shown(table.GetDepositCells()), (std::vector<std::string>{"0"}));
    RadioClick(table.GetPeriodButton(1));
    EXPECT_TRUE(Shown(table.GetHeadings()).empty()) << "no year without records";

    ClickButton(kChart);
    Graph& chart = *screen.GetChartPage();
    RadioClick(chart.GetPeriodButton(2));
    // Zero records divided over seven steps would give a step of zero months, so one month is the
    // least.
    EXPECT_EQ(chart.GetMonthsPerStep(), 1) << "never an empty step";
    EXPECT_EQ(Text(chart.GetMinText()), "Min: 0");
}

// Separate from the fixture above because its test brings its own layout. It destroys the screen
// itself, before the base fixture is taken down.
class GuiStatisticsLayerTest : public paneltest::StatusPanelTest
{
protected:
    void TearDown() override
    {
        Singleton<GuiStatistics>::Destroy();
        StatusPanelTest::TearDown();
    }
};

TEST_F(GuiStatisticsLayerTest, AMissingRadioTemplateFailsTheScreen)
{
    std::string layer = "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n";
    // The other buttons come in pairs of a plain and a "_selected" template; chart has no partner,
    // and that one gap must fail the whole screen.
    for (const char* name : {"finances", "finances_selected", "statistic", "statistic_selected",
                             "guestbook", "guestbook_selected", "tab", "tab_selected", "chart"})
    {
        layer += std::string("Button|statistic|") + name + "||0|0|0.1|0.1\n";
    }
    GuiStatistics& screen = Loaded(GUISTATISTICS(), layer);
    EXPECT_FALSE(screen.IsInitialised());
    screen.Show();
    // Show on a screen that failed to initialise must do nothing, as its pages were never created.
    EXPECT_FALSE(screen.IsShown());
    EXPECT_EQ(screen.GetTablePage(), nullptr);
}

} // namespace

namespace {
// Every account of the game's economy booked in each month: more rows than the list shows.
class GuiStatisticsListTest : public GuiStatisticsTest
{
protected:
    void SetUp() override
    {
        GuiStatisticsTest::SetUp();
        // Of three months the finance table shows two, so the value cells have column numbers 0
        // and 1.
        std::vector<MonthData> months = Months(3);
        for (MonthData& month : months)
        {
            int32_t amount = 0;
            for (const String& account : GuiStatistics::AccountTypes())
            {
                // The assignment yields the raised amount, so the accounts get 10, 20, 30 and so
                // on in their order. Row n then shows -10 * n, which identifies the row in the
                // checks.
                month.outgoByAccount[account] = amount += 10;
            }
        }
        LoadMonths(months);
        GuiStatistics& screen = Opened();
        screen.SelectFinancesTab();
        list = screen.GetTablePage()->GetList();
        bar = list->GetVerticalScrollBar();
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests may
        // use bar without checking it.
        ASSERT_NE(bar, nullptr);
    }
    // The list shows its last row at its bottom edge.
    int32_t End() const { return list->GetContentHeight() - list->GetPixelHeight(); }
    // The button stays down on return, so that a caller can drag; each call needs a ReleaseLeft
    // later.
    static void PressAt(const gui::Component& widget, int32_t dy = 0)
    {
        MoveMouse(widget.GetPixelX() + widget.GetPixelWidth() / 2,
                  widget.GetPixelY() + widget.GetPixelHeight() / 2 + dy);
        PressLeft();
    }
    // The text of the shown widget of that name in the list, "" when there is none.
    std::string Cell(const char16_t* name) const
    {
        // Cells outside the list's view are not collected, so an empty result means scrolled out
        // of sight as well as absent.
        std::vector<const gui::Component*> found;
        gui::ScriptWidgets::CollectShown(*list, name, found);
        return found.empty() ? "" : Text(found.front());
    }

    // Both pointers are set in SetUp, once the finance table is filled; the widgets belong to the
    // screen.
    gui::ScrollableContainer* list = nullptr;
    gui::ScrollBar* bar = nullptr;
};

TEST_F(GuiStatisticsListTest, RowsHigherThanTheListScrollByWheelArrowAndThumb)
{
    // The names ending in 12 and the amount -120 below rest on there being exactly twelve
    // accounts.
    ASSERT_EQ(GuiStatistics::AccountTypes().size(), 12u);
    EXPECT_TRUE(bar->IsEnabled()) << "twelve rows are higher than the list";
    ASSERT_GT(End(), 0);
    // Each row's cells are named by its place: the last row is the rides' fees.
    EXPECT_EQ(Cell(u"rawlabel_1"), "Construction");
    EXPECT_EQ(Cell(u"tabvalue_0_1"), "-10");
    EXPECT_EQ(Cell(u"rawlabel_12"), "") << "below the list's view";

    MoveMouse(list->GetPixelX() + 20, list->GetPixelY() + 20);
    // A negative value scrolls down. One turn already reaches the end, so the rows overflow the
    // list by no more than one wheel step.
    Post(evtMouseWheel, 0, -120);
    EXPECT_EQ(list->GetScrollY(), End()) << "the wheel turned towards the user";
    EXPECT_EQ(Cell(u"rawlabel_12"), "Ride fees");
    EXPECT_EQ(Cell(u"tabvalue_1_12"), "-120");
    EXPECT_EQ(Cell(u"rawlabel_1"), "") << "above the list's view";
    // The timer refills the table here, and a refill that reset the list would throw the reader
    // back to the top.
    Tick(251);
    EXPECT_EQ(list->GetScrollY(), End()) << "the timed refill keeps the place";
    Post(evtMouseWheel, 0, 120);
    EXPECT_EQ(list->GetScrollY(), 0);

    // The list is back at 0, so the position after one press is the size of the step itself.
    PressAt(*bar->GetBottomButton());
    ReleaseLeft();
    EXPECT_EQ(list->GetScrollY(), list->scrollStep) << "one arrow step";

    gui::Component& thumb = *bar->GetSlider()->GetThumb();
    PressAt(thumb);
    // The drag keeps the thumb's x and goes down to the pixel just above the bottom arrow, where
    // the track ends. The button is released only after the move, since an earlier release would
    // end the drag.
    MoveMouse(thumb.GetPixelX() + thumb.GetPixelWidth() / 2,
              bar->GetBottomButton()->GetPixelY() - 1);
    ReleaseLeft();
    EXPECT_EQ(list->GetScrollY(), End()) << "the thumb dragged to the end of its track";
}
} // namespace
