/*
 * Tests the deposit bar, which shows money, date, temperature and adrenaline and holds the speed
 * buttons and the statistics toggle. The bar is loaded from a text layer that single tests cut or
 * extend to see how it copes with missing or overlapping widgets. Money follows bookings in the
 * installed bank, the other texts are written by UpdateData, and the speed buttons set the step of
 * the AI clock. Input is either sent straight to a widget or passed through the bar as mouse
 * events, where the order of the rows decides what lies on top. The singletons behind these values
 * are shared, so the fixture destroys them after each test.
 */
#include "panels/menus/GuiDeposit.h"
#include "PanelFixture.h"
#include "ai/AITime.h"
#include "ai/CDateImpl.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "app/events/EventData.h"
#include "app/events/EventSystem.h"
#include "gui/Manager.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Radiobutton.h"
#include "gui/widgets/Text.h"
#include "panels/statistics/StatisticsLink.h"
#include "screens/ScreenSingleton.h"
#include "screens/widgets/ScreenWidgets.h"
#include "support/InstalledBank.h"

#include <algorithm>
#include <string>

namespace {

// The off and on rows of a speed share one rectangle. Tests edit this string by searching for its
// text, so the wording of the rows matters, and the date row has to stay last because one test
// cuts from there to the end.
constexpr char kDepositLayer[] = "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                                 "Text|deposit|deposit||0|0|0.6|0.03\n"
                                 "Button|deposit|statistic||0.1|0|0.03|0.03\n"
                                 "Button|deposit|statistic_selected||0.1|0|0.03|0.03\n"
                                 "Button|deposit|pause_off||0|0.04|0.03|0.03\n"
                                 "Button|deposit|pause_on||0|0.04|0.03|0.03\n"
                                 "Button|deposit|play_off||0.03|0.04|0.03|0.03\n"
                                 "Button|deposit|play_on||0.03|0.04|0.03|0.03\n"
                                 "Button|deposit|fast_off||0.06|0.04|0.03|0.03\n"
                                 "Button|deposit|fast_on||0.06|0.04|0.03|0.03\n"
                                 "Button|deposit|turbo_off||0.09|0.04|0.03|0.03\n"
                                 "Button|deposit|turbo_on||0.09|0.04|0.03|0.03\n"
                                 "Text|deposit|temperature||0.13|0.04|0.05|0.03\n"
                                 "Text|deposit|adrenalin||0.13|0|0.03|0.03\n"
                                 "Text|deposit|date||0|0.08|0.2|0.02\n";

class RecordingStatistics final : public StatisticsLink
{
public:
    // Counts the calls, so a test can tell one selection of the tab from several.
    int financeTabs = 0;
    void SelectFinancesTab() override { ++financeTabs; }
};

class DepositTest : public paneltest::PanelTest
{
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        // The degree sign and the C are separate literals because a hex escape takes in all hex
        // digits that follow, and C is one. The month text is keyed by its number, so only month 3
        // has a name here.
        WriteTexts("deposit\tmoney\tFunds: <value> Taler\t\t\n"
                   "global\tcelsius\t\xC2\xB0"
                   "C\t\t\n"
                   "global\tmonth3\tMarch\t\t\n"
                   "global\tyear\tyear\t\t\n");
    }
    void TearDown() override
    {
        // Without this, a clock step, date or temperature set by one test would still be there in
        // the next. The bar goes first, before the objects it reads.
        Singleton<GuiDeposit>::Destroy();
        Singleton<CAIWeatherSystemImpl>::Destroy();
        Singleton<CDateImpl>::Destroy();
        Singleton<AITime>::Destroy();
        PanelTest::TearDown();
    }
    GuiDeposit& Deposit(std::string_view layer = kDepositLayer)
    {
        return Loaded(ScreenSingleton<GuiDeposit>(), layer);
    }
    // Entries marked as removed can still be in the list, so they are skipped; only live
    // registrations of the bar's own update count.
    static size_t RegisteredUpdates()
    {
        const auto& callbacks = EVENTSYSTEM().GetCallbacks(evtTimer);
        return static_cast<size_t>(
            std::count_if(callbacks.begin(), callbacks.end(), [](const EventCallbackEntry& entry) {
                return !entry.removed && entry.name == "GuiDeposit::UpdateData";
            }));
    }
    // What the toolkit does on a click of a radio button that does not toggle.
    static void SelectRadio(gui::Radiobutton* button)
    {
        // A button that is already selected sends nothing, as its selection does not change.
        if (!button->IsSelected())
        {
            button->SetSelected(true);
            // SetSelected is followed by the event sent by hand, so that the bar's handler runs as
            // it would after a click.
            button->FireEvent(gui::EventOf(gui::GuiEvent::RadioSelectionChanged));
        }
    }

    // As a member it exists before SetUp and until after TearDown, so the bar never outlives the
    // bank during a test.
    InstalledBank bank;
};

TEST_F(DepositTest, TheMoneyIsAPlainDecimalInsideTheMoneyTextAndFollowsEveryBooking)
{
    GuiDeposit& deposit = Deposit();
    ASSERT_TRUE(deposit.IsLoaded());
    // The bar has to be entered here before the first booking, since the loop only talks to the
    // bank and never tells the bar to refresh.
    PARKSERVICES().deposit = &deposit;
    // Negative, positive and zero: the digits appear without grouping, as in "Funds: -1234567
    // Taler".
    for (const int64_t money : {int64_t{-1234567}, int64_t{1234567}, int64_t{0}})
    {
        bank.SetDeposit(money);
        EXPECT_EQ(platform::Utf16ToUtf8(deposit.GetMoneyText()->GetText()),
                  "Funds: " + std::to_string(money) + " Taler");
    }
}

TEST_F(DepositTest, TheTimedUpdateWritesTemperatureDateAndAdrenaline)
{
    GuiDeposit& deposit = Deposit();
    GLOBALDATE().year = 2012;
    GLOBALDATE().month = 3;
    AIWEATHERSYSTEM().temperature = 22.5f;
    // Called directly, without waiting for a timer event. The result is false on success as well,
    // so it does not tell whether anything was written.
    EXPECT_FALSE(deposit.UpdateData(EventData()));
    // Built from the month text, the year text and the shortened year: March, year and 12.
    EXPECT_EQ(deposit.GetDateText()->GetText(), u"March year 12");
    EXPECT_EQ(deposit.GetTemperatureText()->GetText(), u"23\u00B0C");
    EXPECT_EQ(deposit.GetAdrenalineText()->GetText(), u"0");
    EXPECT_FALSE(deposit.GetTemperatureText()->IsVisible()) << "the bar never shows it";

    // Halves go up, also below zero: 22.5 becomes 23 and -3.5 becomes -3. A value such as -0.4
    // must give 0 without a minus sign.
    const struct
    {
        float celsius;
        const char16_t* text;
    } temperatures[] = {{-3.5f, u"-3"}, {22.5f, u"23"}, {21.49f, u"21"}, {-0.4f, u"0"}};
    for (const auto& row : temperatures)
    {
        EXPECT_EQ(GuiDeposit::TemperatureValue(row.celsius), row.text) << row.celsius;
    }
    // The first two digits are dropped if there are more than two. This is not the remainder by
    // 100: 12345 gives 345 and not 45, while 7 and 99 stay whole.
    const struct
    {
        int32_t year;
        const char16_t* digits;
    } years[] = {{2012, u"12"}, {7, u"7"}, {99, u"99"}, {12345, u"345"}};
    for (const auto& row : years)
    {
        EXPECT_EQ(GuiDeposit::YearDigits(row.year), row.digits) << row.year;
    }
    // The adrenaline level is shown like the front menu's satisfaction.
    EXPECT_EQ(GuiFrontMenu::SatisfactionText(0.999f), u"99");
    // Only a full 1.0 reaches 100, because 99.9 is cut down to 99 and not rounded up.
    EXPECT_EQ(GuiFrontMenu::SatisfactionText(1.0f), u"100");
}

TEST_F(DepositTest, TheUpdateIsRegisteredOnceWhileShownAndNeverWhileHidden)
{
    GuiDeposit& deposit = Deposit();
    for (int round = 0; round < 3; ++round)
    {
        deposit.Show();
        // The second Show must not register the update again, or it would run twice per timer
        // event. The rounds repeat this after a Hide to show that the bar can register anew.
        deposit.Show();
        EXPECT_EQ(RegisteredUpdates(), 1u) << round;
        deposit.Hide();
        EXPECT_EQ(RegisteredUpdates(), 0u) << round;
    }
}

TEST_F(DepositTest, TheSpeedButtonsSetTheAIClockStepAndTurboStartsHidden)
{
    GuiDeposit& deposit = Deposit();
    gui::Radiobutton* play = deposit.GetSpeedButton(1);
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->IsSelected());
    EXPECT_FALSE(deposit.GetSpeedButton(3)->IsVisible());
    // Indexed like the buttons: pause, play, fast and turbo. The last step is 4, so index and step
    // are not the same thing.
    const int32_t steps[] = {0, 1, 2, 4};
    // Play is selected at the start, and SelectRadio does nothing for a selected button. It
    // therefore comes last, when turbo has been chosen and going back is a real change.
    for (size_t i : {0u, 2u, 3u, 1u})
    {
        SelectRadio(deposit.GetSpeedButton(i));
        EXPECT_EQ(AITIME().ticksPerTimerEvent, steps[i]) << i;
        for (size_t other = 0; other < 4; ++other)
        {
            EXPECT_EQ(deposit.GetSpeedButton(other)->IsSelected(), other == i) << i << other;
        }
    }
}

TEST_F(DepositTest, ASpeedWithoutTemplatesIsLeftOutAndTheBarStillWorks)
{
    std::string layer = kDepositLayer;
    const std::string fastOn = "Button|deposit|fast_on||0.06|0.04|0.03|0.03\n";
    // Only the on row is removed. One missing half is enough to drop the speed, and its place
    // stays null so that turbo keeps index 3.
    layer.erase(layer.find(fastOn), fastOn.size());
    GuiDeposit& deposit = Deposit(layer);
    EXPECT_TRUE(deposit.IsLoaded());
    EXPECT_EQ(deposit.GetSpeedButton(2), nullptr);
    EXPECT_NE(deposit.GetSpeedButton(3), nullptr);
    EXPECT_EQ(ConsoleCount("GuiDeposit: speed button fast has no templates"), 1u);
}

TEST_F(DepositTest, TheStatisticsToggleShowsExactlyOneOfItsButtons)
{
    RecordingStatistics statisticsLink;
    // Set to a local object, so it has to be cleared again before this function ends.
    PANELSERVICES().statistics = &statisticsLink;
    screentest::SlotScreen& statistics = InstallSlot("GUISTATISTICS");
    // The statistics screen is marked as initialised before the click that is meant to open it.
    statistics.SetInitialised(true);
    GuiDeposit& deposit = Deposit();
    gui::Button* closed = deposit.GetStatisticsButton();
    gui::Button* open = deposit.GetStatisticsSelectedButton();
    EXPECT_TRUE(closed->IsVisible());
    EXPECT_FALSE(open->IsVisible());

    // One click has three effects: the screen is shown, its finances tab is chosen once, and the
    // two buttons swap.
    Click(closed);
    EXPECT_TRUE(statistics.IsShown());
    EXPECT_EQ(statisticsLink.financeTabs, 1);
    EXPECT_FALSE(closed->IsVisible());
    EXPECT_TRUE(open->IsVisible());

    statistics.ShowImmediately();
    Click(open);
    EXPECT_EQ(statistics.hides, 1);
    EXPECT_TRUE(closed->IsVisible());
    EXPECT_FALSE(open->IsVisible());
    PANELSERVICES().statistics = nullptr;
}

TEST_F(DepositTest, APressOnTheStatisticsCaptionReachesTheButtonBeneath)
{
    // The shipped layer lays the caption "Stats" over the button, after it.
    const std::string layer =
        std::string(kDepositLayer) + "Text|deposit|statistic||0.1|0|0.03|0.03\n";
    GuiDeposit& deposit = Deposit(layer);
    deposit.SetVisible(true);
    gui::Button* closed = deposit.GetStatisticsButton();
    ASSERT_NE(closed, nullptr);
    // The middle of the button is also covered by the caption, which has the same rectangle and a
    // later row. The press must pass through the text and still count as handled.
    EXPECT_TRUE(deposit.OnMouseLeftPress(closed->GetPixelX() + closed->GetPixelWidth() / 2,
                                         closed->GetPixelY() + closed->GetPixelHeight() / 2,
                                         false));
    EXPECT_TRUE(closed->IsPressed());
}

TEST_F(DepositTest, APlayersClickOnASpeedSelectsItAndTurbosCaptionIsHidden)
{
    // As the shipped layer: a backdrop behind the whole bar, pictures on the speed
    // buttons (pictures that find no texture here, which must still keep their
    // buttons' places) and each speed's caption laid over its buttons, after them.
    std::string layer = kDepositLayer;
    // Placed right after the header line, so the backdrop is the first row and the widgets after
    // it lie on top.
    layer.insert(layer.find('\n') + 1, "Picture|deposit|depositback|background.png|0|0|0.2|0.1\n");
    for (const std::string speed : {"pause_", "play_", "fast_", "turbo_"})
    {
        for (const std::string state : {"off|", "on|"})
        {
            // The position is just behind the name's separator, in the empty texture field:
            // "pause_off||0" becomes "pause_off|button.png|0".
            const size_t at = layer.find(speed + state) + speed.size() + state.size();
            layer.insert(at, "button.png");
        }
    }
    layer += "Text|deposit|pause||0|0.04|0.03|0.03\n"
             "Text|deposit|play||0.03|0.04|0.03|0.03\n"
             "Text|deposit|fast||0.06|0.04|0.03|0.03\n"
             "Text|deposit|turbo||0.09|0.04|0.03|0.03\n";
    GuiDeposit& deposit = Deposit(layer);
    ASSERT_TRUE(deposit.IsLoaded());
    deposit.SetVisible(true);
    const gui::Text* turboCaption =
        screens::FindRequired<gui::Text>(deposit, u"turbo", gui::WidgetKind::Text);
    // The caption must be hidden along with its button, or the word would stand alone on the bar.
    ASSERT_NE(turboCaption, nullptr);
    EXPECT_FALSE(turboCaption->IsVisible());
    // Away from play, the bar's first choice, and back, through both neighbours.
    const struct
    {
        size_t button;
        int32_t step;
    } clicks[] = {{2, 2}, {0, 0}, {1, 1}, {2, 2}};
    for (const auto& click : clicks)
    {
        const gui::Radiobutton* button = deposit.GetSpeedButton(click.button);
        const int32_t x = button->GetPixelX() + button->GetPixelWidth() / 2;
        const int32_t y = button->GetPixelY() + button->GetPixelHeight() / 2;
        // A whole click passes through the bar, so its hit test has to find the button under the
        // caption and above the backdrop.
        deposit.OnMouseMove(x, y, false);
        deposit.OnMouseLeftPress(x, y, false);
        deposit.OnMouseLeftRelease(x, y, false);
        // Events raised by the click wait in the manager's queue, so they are delivered before the
        // clock and the buttons are checked.
        gui::Manager::Find()->FlushEvents();
        EXPECT_EQ(AITIME().ticksPerTimerEvent, click.step) << click.button;
        // Turbo is left out, as it is hidden and not among the clicks.
        for (size_t other = 0; other < 3; ++other)
        {
            EXPECT_EQ(deposit.GetSpeedButton(other)->IsSelected(), other == click.button)
                << click.button << " " << other;
        }
    }
}

TEST_F(DepositTest, AMissingTextLeavesTheBarUninitialisedAndTheEconomysCallsHarmless)
{
    std::string layer = kDepositLayer;
    // Erases from the date row to the end of the string, which is that one row.
    layer.erase(layer.find("Text|deposit|date"));
    GuiDeposit& deposit = Deposit(layer);
    EXPECT_FALSE(deposit.IsLoaded());
    // These calls can still come for a bar that failed to load. They must return without touching
    // the texts, and Show must not register the update.
    deposit.UpdateMoney();
    EXPECT_FALSE(deposit.UpdateData(EventData()));
    deposit.Show();
    EXPECT_EQ(RegisteredUpdates(), 0u);
}

} // namespace
