/*
 * Checks how a tool's name selects the mode that handles its press, its grip and its drag.
 * ToolModeOf returns the mode for a name, and the mode acts on the build tools passed to it, here
 * a fake that keeps the build state and writes to a journal. Each case makes its own journal and
 * fake, so no state passes from one to the next.
 */
#include "game/input/tools/ToolModes.h"

#include "engine/main/math/NiPoint3.h"
#include "game/input/InputActionFakes.h"
#include "game/input/tools/ToolMode.h"
#include "game/states/StateJournal.h"

#include <gtest/gtest.h>

namespace {

// The rows fall into four groups: placing tools drag into a turn, terraform tools act on the press
// and never drag, way tools do neither, and track tools drag into the build drag without holding
// the object at the grip. The names "" and "RailTool" both get the placing behaviour. A ground
// height of 100 gives the reference height 100 / 50 = 2.
TEST(ToolModesTest, EachToolFamilyPressesHoldsAndDragsItsOwnWay)
{
    struct Case
    {
        const char16_t* tool;
        bool terraformPress;
        bool atGrip;
        bool mayDrag;
        int32_t afterDrag; // the state a drag from idle leaves; checked where a drag may start
    };
    const Case cases[] = {
        {u"", false, true, true, BuildToolsLink::kTurning},
        {u"decorationtool", false, true, true, BuildToolsLink::kTurning},
        {u"terraformtool", true, true, false, 0},
        {u"groundtool", true, true, false, 0},
        {u"bulldozertool", true, true, false, 0},
        {u"waytool", false, true, false, 0},
        {u"bridgetool", false, true, false, 0},
        {u"catwalktool", false, true, false, 0},
        {u"railtool", false, false, true, BuildToolsLink::kDragging},
        {u"bridgewaytool", false, false, true, BuildToolsLink::kDragging},
        {u"RailTool", false, true, true, BuildToolsLink::kTurning}, // names match exactly
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(JournalText(c.tool));
        StateJournal journal;
        FakeBuildTools build(journal);
        const ToolMode& mode = ToolModeOf(c.tool);
        const NiPoint3 ground(0.0f, 0.0f, 100.0f);
        mode.Press(build, &ground);
        EXPECT_EQ(journal.Has("terraform press"), c.terraformPress);
        EXPECT_EQ(journal.Has("reference height 2.000000"), c.terraformPress);
        EXPECT_EQ(mode.HoldsObjectAtGrip(), c.atGrip);
        EXPECT_EQ(mode.MayDrag(build), c.mayDrag);
        // Tools that may not drag have 0 in afterDrag merely as a filler, so the state is not
        // compared for them.
        if (c.mayDrag)
        {
            mode.StartDrag(build);
            EXPECT_EQ(build.state, c.afterDrag);
        }
    }
}

TEST(ToolModesTest, ATerraformPressWithoutGroundKeepsTheReferenceHeight)
{
    StateJournal journal;
    FakeBuildTools build(journal);
    ToolModeOf(u"terraformtool").Press(build, nullptr);
    // The exact comparison shows that a null ground still lets the press through but writes no
    // reference height.
    EXPECT_EQ(journal.lines, std::vector<std::string>{"terraform press"});
}

TEST(ToolModesTest, ATrackDragStartsOnlyWhereBuildModeLetsIt)
{
    struct Case
    {
        bool canStart;
        int32_t before;
        int32_t after;
    };
    // A turn in progress becomes the build drag; a refused drag changes nothing.
    const Case cases[] = {
        {true, BuildToolsLink::kTurning, BuildToolsLink::kDragging},
        {false, BuildToolsLink::kIdle, BuildToolsLink::kIdle},
    };
    for (const Case& c : cases)
    {
        StateJournal journal;
        FakeBuildTools build(journal);
        build.canStartDrag = c.canStart;
        build.state = c.before;
        ToolModeOf(u"railtool").StartDrag(build);
        EXPECT_EQ(build.state, c.after);
    }
}

// Starting from idle the same mode would go to turning, as in the table of the first test. A move
// in progress must survive the drag unchanged.
TEST(ToolModesTest, APlacingDragTurnsOnlyAnIdleObject)
{
    StateJournal journal;
    FakeBuildTools build(journal);
    build.state = BuildToolsLink::kMoving;
    ToolModeOf(u"").StartDrag(build);
    EXPECT_EQ(build.state, BuildToolsLink::kMoving);
}

} // namespace
