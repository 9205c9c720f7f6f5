/*
 * Checks how the command panel picks its target and which of its command items slide into view.
 * The target comes from the focused object if there is one, otherwise from a search ahead of the
 * avatar, and the fakes for focus, actors and orders supply the answers and record the queries.
 * The panel is a singleton: it is loaded anew for each test and destroyed afterwards, so no target
 * or item position carries over.
 */
#include "panels/command/GuiCommand.h"
#include "CommandPanelFixture.h"
#include "objects/DataRef.h"
#include "panels/command/GuiCommandItem.h"

using commandtest::CommandPanelTest;

namespace {

class GuiCommandTest : public CommandPanelTest
{
protected:
    void SetUp() override
    {
        CommandPanelTest::SetUp();
        // Written before LoadLayer, which reads it. Of these buttons only take, operate and talk
        // become command items; the numbered ones do not count among them.
        WriteLayout("command", "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                               "Picture|command|commandback||0|0|1|1\n"
                               "Button|command|button1||0|0|0.2|1\n"
                               "Button|command|button2||0.2|0|0.2|1\n"
                               "Button|command|button3||0.4|0|0.2|1\n"
                               "Button|command|button4||0.6|0|0.2|1\n"
                               "Button|command|button5||0.8|0|0.2|1\n"
                               "Button|command|take||0|0|0.1|0.1\n"
                               "Button|command|operate||0|0|0.1|0.1\n"
                               "Button|command|talk||0|0|0.1|0.1\n");
        // A fatal failure here keeps the test body from running on a panel that did not load.
        ASSERT_TRUE(GUICOMMAND().LoadLayer(false));
        ASSERT_TRUE(GUICOMMAND().IsInitialised());
    }
    void TearDown() override
    {
        // The panel goes before the base fixture takes down what it was built on.
        Singleton<GuiCommand>::Destroy();
        CommandPanelTest::TearDown();
    }
};

TEST_F(GuiCommandTest, AnIndoorFocusWithInteractorTargetsTheInteractor)
{
    const GameObjectPtr seat = MakeObject(1, {"indoor"});
    const GameObjectPtr visitor = MakeObject(2, {"actor"});
    fakes.focus.focused = {1};
    GUICOMMAND().ResolveTarget();
    EXPECT_EQ(GUICOMMAND().GetTargetId(), 1u) << "without interactor the object stays";
    // Interactors are looked up by the id of the object in use: seat 1 leads to visitor 2.
    fakes.actors.interactors[1] = visitor;
    GUICOMMAND().ResolveTarget();
    EXPECT_EQ(GUICOMMAND().GetTargetId(), 2u);
}

TEST_F(GuiCommandTest, TheAvatarsOwnCollisionTypeFirstThenStandardAndTheProbeEndsAtZero)
{
    fakes.users.avatar = MakeObject(1, {"actor"});
    const GameObjectPtr bench = MakeObject(2, {});
    // Only the standard type has a hit. The avatar's own type is empty, so the first search finds
    // nothing and the second returns the bench.
    orders.ahead["standard"] = bench;
    GUICOMMAND().ResolveTarget();
    EXPECT_EQ(GUICOMMAND().GetTargetId(), 2u);
    // The two spaces in the first entry enclose the empty collision type.
    EXPECT_EQ(fakes.log.Starting("FindObjectAhead"),
              (std::vector<std::string>{"FindObjectAhead  3", "FindObjectAhead standard 3"}));
    // Two entries for two searches: the range is set to 1000 once, before both, and put back to 0
    // at the end.
    EXPECT_EQ(orders.queryRanges, (std::vector<int32_t>{1000, 0}));

    // Now the empty type has a hit as well, so the search for standard must not run. The log is
    // cleared to count this call alone.
    orders.ahead[""] = bench;
    fakes.log.lines.clear();
    GUICOMMAND().ResolveTarget();
    EXPECT_EQ(fakes.log.Starting("FindObjectAhead").size(), 1u) << "a hit ends the search";
}

TEST_F(GuiCommandTest, ItemsSlideToTheirPlaceWhileTheyApply)
{
    fakes.users.avatar = MakeObject(1, {"actor"});
    MakeObject(2, {});
    orders.inReach.insert(2);
    fakes.focus.focused = {2};
    GUICOMMAND().Show();
    for (GuiCommandItem* item : GUICOMMAND().GetItems())
    {
        // Each Update moves an item only part of the way, so enough of them are run for the slide
        // to reach its end.
        for (int i = 0; i < 200; ++i)
        {
            item->Update();
        }
    }
    const auto& items = GUICOMMAND().GetItems();
    ASSERT_EQ(items.size(), 3u);
    // Object 2 was made with no tags and is in reach, which is enough for operate and talk but not
    // for take.
    EXPECT_FLOAT_EQ(items[0]->GetRelativeY(), GuiCommandItem::kHiddenY) << "take needs a plant";
    EXPECT_FLOAT_EQ(items[1]->GetRelativeY(), GuiCommandItem::kShownY) << "operate";
    EXPECT_FLOAT_EQ(items[2]->GetRelativeY(), GuiCommandItem::kShownY) << "talk";
}

} // namespace
