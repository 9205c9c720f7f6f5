/*
 * Checks the free-play map screen: its rows, the start values a player can edit, and what Continue
 * and Restart do. Shown fills the level list, loads the screen and opens it with row 0 selected;
 * the tests then press rows or buttons and read the edited values from GetSummaries. Start credits
 * change by timed updates while a spin button is held, so tests call UpdateCredits directly or let
 * the timer tick. A game that starts shows up in the recording play state.
 */
#include "screens/maps/GuiMapSelection.h"
#include "MapSelectionFixture.h"
#include "gui/widgets/Text.h"
#include "screens/widgets/SpinControlStartCredits.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

constexpr uint32_t kOpen = LevelEntry::kAvailable;
constexpr uint32_t kDone = LevelEntry::kAvailable | LevelEntry::kFinished;
// A saved game without the available bit: the level itself is still locked, yet its save can be
// continued.
constexpr uint32_t kSaved = LevelEntry::kResettable;

class GuiMapSelectionTest : public screentest::MapSelectionTest
{
protected:
    // The free-play screen over the three levels "solved", "locked" and "open".
    GuiMapSelection& Shown(uint32_t lockedFlags = 0)
    {
        // The list sets the row order: 0 is solved, 1 is locked, 2 is open. With the default flags
        // of 0, row 1 has neither access nor a save.
        SetLevels(LEVELLISTS().FreeMaps(), "solved.loc\nlocked.loc\nopen.loc\n",
                  {{"solved.loc", kDone}, {"locked.loc", lockedFlags}, {"open.loc", kOpen}});
        GuiMapSelection& screen = Loaded<GuiMapSelection>();
        screen.Show();
        return screen;
    }
    static const WString& CreditsText(GuiMapSelection& screen)
    {
        return Widget(screen, u"creditsvalue", gui::WidgetKind::Text)->GetText();
    }
    static void Press(GuiMapSelection& screen, size_t row)
    {
        // The range-checked access makes a wrong row number fail with an exception instead of
        // reading past the rows.
        screen.OnEntryPressed(screen.GetRows().at(row));
    }
};

TEST_F(GuiMapSelectionTest, RowsShowTheirStateAndAlternateTheirBackground)
{
    GuiMapSelection& screen = Shown();
    const auto& rows = screen.GetRows();
    ASSERT_EQ(rows.size(), 3u);
    const struct
    {
        // Each row shows exactly one of the three icons. The background alternates from the first
        // row on, so rows 0 and 2 are shaded and row 1 is not.
        bool solved, locked, unlocked, shaded;
    } expected[] = {
        {true, false, false, true}, {false, true, false, false}, {false, false, true, true}};
    for (size_t i = 0; i < rows.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->index, static_cast<int32_t>(i));
        EXPECT_EQ(rows[i]->solvedIcon->IsVisible(), expected[i].solved);
        EXPECT_EQ(rows[i]->lockedIcon->IsVisible(), expected[i].locked);
        EXPECT_EQ(rows[i]->unlockedIcon->IsVisible(), expected[i].unlocked);
        EXPECT_EQ(rows[i]->background->IsVisible(), expected[i].shaded);
        EXPECT_EQ(rows[i]->selectedHighlight->IsVisible(), i == 0);
        // The first child is the front: the name and the icons lie before the
        // highlight, which lies before the background that would hide them.
        const std::vector<gui::Component*>& order = rows[i]->GetChildren();
        // Gives the position among the children, or the number of children if the part is not one
        // of them.
        const auto place = [&order](const gui::Component* part) {
            return std::find(order.begin(), order.end(), part) - order.begin();
        };
        for (const gui::Component* front :
             {static_cast<const gui::Component*>(rows[i]->nameText),
              static_cast<const gui::Component*>(rows[i]->lockedIcon),
              static_cast<const gui::Component*>(rows[i]->solvedIcon)})
        {
            EXPECT_LT(place(front), place(rows[i]->selectedHighlight));
        }
        EXPECT_LT(place(rows[i]->selectedHighlight), place(rows[i]->background));
        // A missing background would be placed at the child count, so this proves it is there. The
        // parts checked above have smaller positions and are thus present as well.
        EXPECT_LT(place(rows[i]->background), static_cast<std::ptrdiff_t>(order.size()));
    }
    EXPECT_EQ(screen.GetSelectedIndex(), 0);
    EXPECT_TRUE(screen.GetContinueButton()->IsEnabled());

    // A locked level without a saved game cannot start, not even by a double click.
    Press(screen, 1);
    EXPECT_FALSE(rows[0]->selectedHighlight->IsVisible());
    EXPECT_TRUE(rows[1]->selectedHighlight->IsVisible());
    EXPECT_FALSE(screen.GetContinueButton()->IsEnabled());
    // The double click goes past the disabled continue button, so the screen has to check the
    // level again on this path.
    screen.OnEntryDoubleClick(rows[1]);
    EXPECT_TRUE(play.received.empty());
}

TEST_F(GuiMapSelectionTest, HeldCreditsGrowFasterAfterTenStepsAndReturnWithTheSelection)
{
    GuiMapSelection& screen = Shown();
    gui::SpinControlStartCredits* spin = screen.GetCreditsSpin();
    spin->StartIncrease();
    for (int i = 0; i < 12; ++i)
    {
        screen.UpdateCredits(EventData());
    }
    // The first ten steps add 10000 each and the next two add 100000 each: 100000 + 200000 =
    // 300000.
    EXPECT_EQ(screen.GetSummaries()[0].startCredits, 10 * 10000 + 2 * 100000);
    EXPECT_EQ(CreditsText(screen), u"300000");
    EXPECT_TRUE(screen.GetSummaries()[0].flags & MapInfo::kCreditsChanged);

    // Settings switched on stay, edited start values return to the level's own.
    screen.ToggleSetting(Widget(screen, u"disable_0_1", gui::WidgetKind::Button));
    // The whole mask is compared, so every bit in kUnlockedFacilities has to be set and not just
    // one of them.
    EXPECT_EQ(screen.GetSummaries()[0].flags & MapInfo::kUnlockedFacilities,
              MapInfo::kUnlockedFacilities);
    EXPECT_TRUE(Visible(screen, u"enable_0_1", gui::WidgetKind::Button));
    EXPECT_FALSE(Visible(screen, u"disable_0_1", gui::WidgetKind::Button));
    // Going to another row and back is what resets the edited values. The credits fall from 300000
    // to 0 and their changed flag goes, while the facilities setting remains.
    Press(screen, 2);
    Press(screen, 0);
    EXPECT_EQ(screen.GetSummaries()[0].startCredits, 0);
    EXPECT_EQ(screen.GetSummaries()[0].flags, MapInfo::kUnlockedFacilities);
    EXPECT_EQ(CreditsText(screen), u"0");

    spin->StartDecrease();
    screen.UpdateCredits(EventData());
    EXPECT_EQ(screen.GetSummaries()[0].startCredits, 0) << "never below 0";
    // A step that is stopped at the limit changes nothing, so it must not mark the credits as
    // changed either.
    EXPECT_FALSE(screen.GetSummaries()[0].flags & MapInfo::kCreditsChanged);
}

TEST_F(GuiMapSelectionTest, AClickTakesOneStepWithOrWithoutATimedUpdateDuringIt)
{
    GuiMapSelection& screen = Shown();
    gui::SpinControlStartCredits* spin = screen.GetCreditsSpin();
    // Released before the screen's update came: the release takes the step.
    spin->StartIncrease();
    // No update has run since the press, so without a step on release a quick click would have no
    // effect.
    spin->ReleaseIncrease();
    EXPECT_EQ(screen.GetSummaries()[0].startCredits, 10000);
    EXPECT_EQ(CreditsText(screen), u"10000");
    EXPECT_TRUE(screen.GetSummaries()[0].flags & MapInfo::kCreditsChanged);
    // An update during the press took it already: the release adds none.
    spin->StartDecrease();
    // Takes the one step down from 10000 to 0 while the button is still held.
    screen.UpdateCredits(EventData());
    spin->ReleaseDecrease();
    screen.UpdateCredits(EventData());
    EXPECT_EQ(screen.GetSummaries()[0].startCredits, 0);
}

TEST_F(GuiMapSelectionTest, TheParkLevelStaysWithinOneAndTheMaximum)
{
    GuiMapSelection& screen = Shown();
    screen.DecreaseParkLevel();
    EXPECT_EQ(screen.GetSummaries()[0].parkLevel, 1);
    EXPECT_EQ(screen.GetSummaries()[0].flags, 0u) << "no change, no flag";
    const int32_t maximum = statistics.GetMaxParkLevel();
    // The level starts at 1 and needs maximum - 1 steps to reach the top. These maximum + 2 steps
    // try to go three further and must stop at the maximum.
    for (int32_t i = 0; i < maximum + 2; ++i)
    {
        screen.IncreaseParkLevel();
    }
    EXPECT_EQ(screen.GetSummaries()[0].parkLevel, maximum);
    EXPECT_TRUE(screen.GetSummaries()[0].flags & MapInfo::kParkLevelChanged);
}

TEST_F(GuiMapSelectionTest, ASavedGameShowsItsSettingsReadOnlyAndContinuesWithoutACopy)
{
    GuiMapSelection& screen = Shown(kSaved);
    // The smallest whole park: a save the game accepts.
    const std::string park = "<game.st>qx1</game.st>\n<version.l>18</version.l>\n";
    // The file has to exist before the double click below, which starts the game from it.
    const std::filesystem::path save = WriteSave("locked.loc", park);
    Press(screen, 1);
    EXPECT_TRUE(screen.GetContinueButton()->IsEnabled()) << "a saved game continues even locked";
    // The names cover both buttons of the first two settings. A saved game replaces them with
    // pictures that show the state but cannot be clicked.
    for (const char16_t* name : {u"enable_0_0", u"disable_0_0", u"enable_0_1", u"disable_0_1"})
    {
        EXPECT_FALSE(Visible(screen, name, gui::WidgetKind::Button)) << platform::Utf16ToUtf8(name);
    }
    EXPECT_TRUE(Visible(screen, u"disable_dis_0_0", gui::WidgetKind::Picture));
    EXPECT_FALSE(Visible(screen, u"enable_dis_0_0", gui::WidgetKind::Picture));
    EXPECT_FALSE(Visible(screen, u"increase_credits", gui::WidgetKind::Button));
    EXPECT_FALSE(Widget(screen, u"increase_level", gui::WidgetKind::Button)->IsEnabled());

    screen.OnEntryDoubleClick(screen.GetRows()[1]);
    ASSERT_EQ(play.received.size(), 1u);
    // The two paths may be spelled differently, so both are brought to one form before they are
    // compared.
    EXPECT_EQ(std::filesystem::weakly_canonical(platform::ToHostPath(play.received[0])),
              std::filesystem::weakly_canonical(save));
    // Reading the file back shows whether continuing copied the level over the player's save.
    std::ifstream kept(save);
    std::stringstream content;
    content << kept.rdbuf();
    EXPECT_EQ(content.str(), park) << "the saved game is not replaced";
}

TEST_F(GuiMapSelectionTest, ALevelThatCannotStartShowsTheNoMissionBox)
{
    GuiMapSelection& screen = Shown();
    Press(screen, 2);
    // The answer is set up before Continue because the box opens, and is answered, during that
    // call.
    AnswerNextBox(1);
    screen.Continue();
    EXPECT_EQ(askedText, u"textnomission");
    EXPECT_TRUE(play.received.empty());
    EXPECT_TRUE(screen.IsShown()) << "the screen stays open";

    AnswerNextBox(1);
    screen.Restart();
    EXPECT_EQ(askedText, u"Could not find level!") << "nothing to discard";
    // Restart rebuilds the rows even when it finds nothing to discard, so row pointers taken
    // before it should not be used afterwards.
    EXPECT_EQ(screen.GetRows().size(), 3u) << "rebuilt all the same";
}

TEST_F(GuiMapSelectionTest, InitNeedsTheSelectionTemplateAndTheSettingVectors)
{
    // Each case changes one entry of the working layout. The text to replace must occur in it,
    // because replace throws when find has no match.
    const struct
    {
        const char* name;
        std::string from;
        std::string to;
    } cases[] = {
        {"no containerselected", "Picture|mapselection|containerselected", "Picture|x|other"},
        {"no creditsvalue", "Text|mapselection|creditsvalue", "Text|x|other"},
        {"setting texts without a vector", "Text_Vector|mapselection|setting|",
         "Text|mapselection|setting_0_0|"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string layout = screentest::kMapSelectionLayout;
        layout.replace(layout.find(c.from), c.from.size(), c.to);
        WriteLayout("mapselection", layout);
        // Make leaves loading to the test, which has to see LoadLayer return false.
        GuiMapSelection& screen = Make<GuiMapSelection>();
        EXPECT_FALSE(screen.LoadLayer(false));
        EXPECT_FALSE(screen.IsLoaded());
    }
}

TEST_F(GuiMapSelectionTest, HeldCreditsStepOnTheTimerOnlyWhileShown)
{
    GuiMapSelection& screen = Shown();
    screen.GetCreditsSpin()->StartIncrease();
    Ticks(30);
    const int64_t credits = screen.GetSummaries()[0].startCredits;
    EXPECT_GT(credits, 0) << "the held button steps every 0.25 s";
    screen.Hide();
    // The button is pressed again after hiding, so the spin control is held. The unchanged credits
    // then show that the screen's update is gone, not that the button was idle.
    screen.GetCreditsSpin()->StartIncrease();
    Ticks(30);
    EXPECT_EQ(screen.GetSummaries()[0].startCredits, credits) << "hiding removed the update";
}

} // namespace
