/*
 * Runs the campaign menu on a list of three missions whose state is set by flags, and checks which
 * row is selected and what Continue, Restart and the option buttons do. The flags go into the
 * mission list first and the menu picks them up when it is shown. Games that are started arrive in
 * a recorder, and message boxes are answered from replies queued beforehand, so a test can compare
 * the started path or the last text asked.
 */
#include "panels/menus/GuiCampaignMenu.h"
#include "screens/MapSelectionFixture.h"

#include <fstream>
#include <sstream>

namespace {

// A finished and a started mission are both available too; the second bit alone tells them apart
// from one that is merely open.
constexpr uint32_t kMissionOpen = LevelEntry::kAvailable;
constexpr uint32_t kMissionDone = LevelEntry::kAvailable | LevelEntry::kFinished;
constexpr uint32_t kMissionStarted = LevelEntry::kAvailable | LevelEntry::kResettable;

class GuiCampaignMenuTest : public screentest::MapSelectionTest
{
protected:
    // The list is rewritten on each call but the screen is loaded only on the first. A second call
    // thus changes the data under the same menu, which keeps its selection and shows the new state
    // after the next Show.
    GuiCampaignMenu& Menu(const std::vector<std::pair<const char*, uint32_t>>& flags)
    {
        SetLevels(LEVELLISTS().Missions(), "mission_1\nmission_2\nmission_3\n", flags);
        if (!menu)
        {
            menu = &Loaded<GuiCampaignMenu>();
        }
        return *menu;
    }
    // Points to the loaded screen and does not own it. Each test has its own fixture object, so it
    // starts out null.
    GuiCampaignMenu* menu = nullptr;
};

TEST_F(GuiCampaignMenuTest, OpeningSelectsTheFirstUnsolvedMissionOrKeepsTheSelection)
{
    GuiCampaignMenu& screen = Menu(
        {{"mission_1", kMissionDone}, {"mission_2", kMissionDone}, {"mission_3", kMissionDone}});
    screen.Show();
    EXPECT_EQ(screen.GetSelectedIndex(), -1) << "all solved on the first opening: no row";
    for (const auto* row : screen.GetRows())
    {
        EXPECT_FALSE(row->selectedHighlight->IsVisible());
    }

    // Mission 2 is the one left to play, so the selection moves from -1 to index 1, the second
    // row.
    Menu({{"mission_2", kMissionOpen}});
    screen.Show();
    EXPECT_EQ(screen.GetSelectedIndex(), 1);
    EXPECT_TRUE(screen.GetRows()[1]->selectedHighlight->IsVisible());
    EXPECT_EQ(screen.GetSummaries()[0].fileName, u"mission_1");
    EXPECT_EQ(screen.GetSummaries()[0].extension, u".loc") << "a name without extension";

    // With nothing left to play the result depends on what came before: index 1 stays here, while
    // the first opening above gave -1.
    Menu({{"mission_2", kMissionDone}});
    screen.Show();
    EXPECT_EQ(screen.GetSelectedIndex(), 1) << "all solved: the previous selection stays";
    EXPECT_FALSE(Visible(screen, u"increase_credits", gui::WidgetKind::Button))
        << "no start credits in the campaign";
    EXPECT_FALSE(Widget(screen, u"increase_level", gui::WidgetKind::Button)->IsEnabled());
}

TEST_F(GuiCampaignMenuTest, AStartedMissionContinuesThePlayersSaveInsteadOfACopy)
{
    GuiCampaignMenu& screen = Menu({{"mission_1", kMissionStarted}});
    // The smallest whole park: a save the game accepts.
    const std::string park = "<game.st>qx1</game.st>\n<version.l>18</version.l>\n";
    // The save is in place before the menu opens, so that the started mission has something to
    // continue.
    const std::filesystem::path save = WriteSave("mission_1", park);
    screen.Show();
    ASSERT_EQ(screen.GetSelectedIndex(), 0);
    screen.Continue();
    ASSERT_EQ(play.received.size(), 1u);
    // Both paths are brought to one canonical form, since the same file can be spelled in
    // different ways.
    EXPECT_EQ(std::filesystem::weakly_canonical(platform::ToHostPath(play.received[0])),
              std::filesystem::weakly_canonical(save));
    // Reading the file back shows that continuing left the player's save as it was.
    std::stringstream content;
    content << std::ifstream(save).rdbuf();
    EXPECT_EQ(content.str(), park);
}

TEST_F(GuiCampaignMenuTest, AMissionThatCannotStartOrRestartIsReported)
{
    GuiCampaignMenu& screen = Menu({{"mission_1", kMissionOpen}});
    screen.Show();
    // Replies are queued before the call that opens the box.
    AnswerNextBox(1);
    screen.Continue();
    EXPECT_EQ(askedText, u"textnomission") << "no mission file";
    EXPECT_TRUE(play.received.empty());

    // Declining the question changes nothing; a mission never started has nothing to remove.
    AnswerNextBox(3);
    screen.Restart();
    EXPECT_EQ(askedText, u"textrestartlevel");
    // Two replies, because an accepted restart opens two boxes: the question and then the report.
    // The text kept is that of the later one.
    AnswerNextBox(1);
    AnswerNextBox(1);
    screen.Restart();
    EXPECT_EQ(askedText, u"Could not find mission!");
}

TEST_F(GuiCampaignMenuTest, OptionsLastOnlyUntilTheListIsRebuilt)
{
    GuiCampaignMenu& screen = Menu({{"mission_1", kMissionOpen}});
    screen.Show();
    // The button belongs to the first option of row 0, and the flag appears in that mission's
    // summary.
    screen.ToggleSetting(Widget(screen, u"disable_0_0", gui::WidgetKind::Button));
    EXPECT_EQ(screen.GetSummaries()[0].flags, MapInfo::kUnlimitedCreditLine);
    screen.ToggleSetting(Widget(screen, u"continue", gui::WidgetKind::Button));
    EXPECT_EQ(screen.GetSummaries()[0].flags, MapInfo::kUnlimitedCreditLine)
        << "another button changes nothing";
    // Opening again rebuilds the summaries, which sets the flags back to 0.
    screen.Hide();
    screen.Show();
    EXPECT_EQ(screen.GetSummaries()[0].flags, 0u);
}

} // namespace
