/*
 * These tests drive the input actions as a player would: a test sets up the fakes for picking,
 * build mode, selection and GUI, queues key and mouse events with Post, and lets Frame carry them
 * out. The outcome is read from the journal that the fakes share, or from the state left in a
 * fake. Setup has to come before the Frame that handles the press, since the handlers read the
 * fakes at that point. The journal keeps growing within a test, so tests that run several clicks
 * clear it where an older line could satisfy a later check.
 */
#include "game/input/TestImpl.h"

#include "game/input/InputActionFixture.h"
#include "support/TempFolder.h"

#include <fstream>
#include <iterator>

namespace {

using TestImplTest = InputActionTest;

bool Contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The two switches add their bindings independently. From the base of 28, the client role adds one
// (29) and the developer flag adds 66 (94), and both together give 28 + 66 + 1 = 95. A new binding
// changes the count in each row whose conditions it meets, so those numbers have to be updated
// together with the registration code.
TEST_F(TestImplTest, TheDeveloperFlagAndTheClientRoleChooseTheBindings)
{
    struct Case
    {
        bool developer;
        uint32_t role;
        size_t bindings;
        bool performanceCheck;
        bool undo;
    };
    const Case cases[] = {
        {false, Game::kRoleStandAlone, 28, false, false},
        {false, Game::kRoleClient, 29, true, false},
        {true, Game::kRoleStandAlone, 94, false, true},
        {true, Game::kRoleClient, 95, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "developer " << c.developer << " role " << c.role);
        // A new game object for each row keeps the flag and role of one row out of the next. Both
        // are set before InitializeAfterGUI, because the bindings checked here are the ones that
        // call registers.
        EditorGame player;
        if (c.developer)
        {
            player.AddSpecialFlags(kFlagDeveloperGame);
        }
        player.SetNetworkRole(c.role);
        TestImpl input;
        ASSERT_TRUE(input.InitializeAfterGUI());
        const std::vector<std::string> names = LiveBindings();
        EXPECT_EQ(names.size(), c.bindings);
        EXPECT_EQ(Contains(names, "TestImpl::DoPerformanceCheck"), c.performanceCheck);
        EXPECT_EQ(Contains(names, "TestImpl::Undo"), c.undo);
        EXPECT_EQ(Contains(names, "TestImpl::ToggleBatchMethode"), c.developer);
        input.Release();
        EXPECT_TRUE(LiveBindings().empty());
        // A second release only repeats removals that find nothing.
        input.Release();
        EXPECT_TRUE(LiveBindings().empty());
    }
}

TEST_F(TestImplTest, ReleaseBeforeRegistrationLeavesOtherCallbacksAlone)
{
    // The foreign callback deliberately uses a name from the TestImpl family. Release runs without
    // a preceding registration and must leave this one entry in place, so it may not remove
    // callbacks merely because a name looks like its own.
    EVENTSYSTEM().AddCallback(
        "TestImpl::Escape",
        std::make_unique<FunctionCallback1Param>([](const EventData&) { return false; }),
        evtKeyRelease, 27, 0, 0, 0);
    actions.Release();
    EXPECT_EQ(LiveBindings().size(), 1u);
}

TEST_F(TestImplTest, WithoutTheDeveloperFlagDeveloperKeysDoNothing)
{
    Register(false);
    graphics.scale = 5.0f;
    // Control goes down before the second key and comes up after it, so the key arrives as a
    // combination. The scale must still read 5 after the frame, which shows that no handler
    // reacted.
    Post(evtKeyPress, kKeyControl);
    Post(evtKeyPress, 69); // Control+E: IncGlobalScale
    Post(evtKeyRelease, 69);
    Post(evtKeyRelease, kKeyControl);
    Frame();
    EXPECT_FLOAT_EQ(graphics.scale, 5.0f);
}

TEST_F(TestImplTest, ControlLeftPressReachesTheAvatarActionBeforeTheMultiSelection)
{
    Register(false);
    game.editorOpen = true;
    const GameObjectPtr actor = AddObject(5, {"actor"});
    AddObject(9, {});
    focus.focused = {5};
    picking.picked = 9;
    selection.bestAction = 12;
    for (const bool served : {true, false})
    {
        SCOPED_TRACE(served ? "served" : "not served");
        // Emptying the multi-selection gives both passes the same start, with object 9 not
        // selected. One toggle then leaves it selected, so the final check tells directly whether
        // the press got past the avatar action.
        MultiselectionClear();
        selection.serves = served;
        Post(evtKeyPress, kKeyControl);
        Post(evtKeyPress, kKeyMouseLeft);
        Post(evtKeyRelease, kKeyMouseLeft);
        Post(evtKeyRelease, kKeyControl);
        Frame();
        EXPECT_TRUE(journal.Has("can serve 12"));
        // A served action consumes the press; otherwise MultiSelect toggles the pick.
        EXPECT_EQ(IsMultiselected(9), !served);
    }
}

// A click on object 20 selects its linked partner 21 if the kinds of both match a redirect rule,
// and otherwise 20 itself. Kinds can exclude a rule: a jambless rail leads to a building, but not
// when it is also a gate. The gate that is also a pillar still reaches a jambless rail through the
// pillar rule, which is why the same picked object appears twice with different partners.
TEST_F(TestImplTest, AClickSelectsTheObjectThePickRedirectsTo)
{
    struct Case
    {
        const char* name;
        std::vector<const char*> picked;
        std::vector<const char*> partner;
        bool redirected;
    };
    const Case cases[] = {
        {"jambless rail to building", {"jamblessrail"}, {"building"}, true},
        {"pillar to jambless rail", {"pillar"}, {"jamblessrail"}, true},
        {"rail end to jambless rail", {"railend"}, {"jamblessrail"}, true},
        {"jamb of a catwalk to catwalk", {"jamb", "catwalk"}, {"catwalk"}, true},
        {"gate skips the building row", {"jamblessrail", "gate", "pillar"}, {"building"}, false},
        {"gate pillar takes the rail", {"jamblessrail", "gate", "pillar"}, {"jamblessrail"}, true},
        {"a building's jamb stays", {"jamb", "catwalk", "building"}, {"catwalk"}, false},
        {"no partner of the kind", {"pillar"}, {"building"}, false},
        {"plain object", {}, {"building"}, false},
    };
    Register(false);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Ids 20 and 21 are used again in each row, so the earlier pair has to go first. The
        // journal is cleared as well, because Has would otherwise accept a "select" line written
        // by a previous row.
        GAMEOBJECTMANAGER().RemoveAllObjects();
        journal.lines.clear();
        const GameObjectPtr picked = AddObject(20, c.picked);
        const GameObjectPtr partner = AddObject(21, c.partner);
        Link(picked, partner);
        picking.picked = 20;
        Post(evtKeyPress, kKeyMouseLeft);
        Post(evtKeyRelease, kKeyMouseLeft);
        Frame();
        EXPECT_TRUE(journal.Has(c.redirected ? "select 21" : "select 20"));
    }
}

// The press is used up by showing the GUI. Although object 3 lies under the cursor, the journal
// stays empty, so the same press neither picks nor selects.
TEST_F(TestImplTest, APressWithTheGuiHiddenOnlyShowsIt)
{
    Register(false);
    gui.shown = false;
    picking.picked = 3;
    Post(evtKeyPress, kKeyMouseLeft);
    Frame();
    EXPECT_TRUE(gui.shown);
    EXPECT_EQ(journal.lines, std::vector<std::string>{});
}

TEST_F(TestImplTest, APressEndsAMoveOrPlacesThePendingObjectWithoutPicking)
{
    Register(false);
    build.state = BuildToolsLink::kMoving;
    Post(evtKeyPress, kKeyMouseLeft);
    Post(evtKeyRelease, kKeyMouseLeft);
    Frame();
    // Ending the move has to be the first thing recorded, and the pick must be absent altogether.
    // The second half of the test builds on this: it uses the same build fake, which must no
    // longer be moving when the pending object is placed.
    EXPECT_EQ(journal.lines[0], "build state 0");
    EXPECT_EQ(journal.Count("pick 0,0"), 0u);

    journal.lines.clear();
    build.pending = 44;
    Post(evtKeyPress, kKeyMouseLeft);
    Post(evtKeyRelease, kKeyMouseLeft);
    Frame();
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"place pending press", "place pending release"}));
}

// No object is picked, but there is a ground point, so the click counts as one on empty ground.
// The old selection is dropped, and the cell is named by the x and y of that point, 120 and 340.
TEST_F(TestImplTest, OnTheTestLocationAClickOnEmptyGroundShowsTheCell)
{
    Register(false);
    game.RequestState("jyq3test", true);
    game.ChangeState();
    picking.hasGround = true;
    picking.ground = NiPoint3(120.0f, 340.0f, 0.0f);
    Post(evtKeyPress, kKeyMouseLeft);
    Frame();
    EXPECT_TRUE(journal.Has("deselect"));
    EXPECT_TRUE(journal.Has("focus cell 120,340"));
    EXPECT_TRUE(journal.Has("select cell 120,340"));
}

// The ground lies at 125 and the journal shows 2.5, so the reference height is the ground's z
// divided by 50.
TEST_F(TestImplTest, TerraformToolsTakeTheReferenceHeightOnThePress)
{
    Register(false);
    build.tool = u"groundtool";
    picking.hasGround = true;
    picking.ground = NiPoint3(0.0f, 0.0f, 125.0f);
    Post(evtKeyPress, kKeyMouseLeft);
    Frame();
    EXPECT_TRUE(journal.Has("reference height 2.500000"));
    EXPECT_TRUE(journal.Has("terraform press"));
}

TEST_F(TestImplTest, ThePressLogsItsPickInTheEventLog)
{
    TempFolder folder;
    const std::string path = (folder.Path() / "events.txt").string();
    ASSERT_TRUE(EVENTSYSTEM().OpenEventLog(NarrowToWide(path)));
    Register(false);
    picking.picked = 0;
    MoveCursor(120, 45);
    Post(evtKeyPress, kKeyMouseLeft);
    Frame();
    // The file is read back after Reset. Keep that order, since text that a stream still holds in
    // its buffer need not have reached the file yet.
    EVENTSYSTEM().Reset();
    std::ifstream file(path);
    // The default-made second iterator marks the end of the stream, so the string takes in the
    // whole file.
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    EXPECT_NE(text.find("action:OnMouseLPress: pickid=0,mousepos=(120,45)"), std::string::npos)
        << text;
}

// Tick 1 stores the start at 200. With offset 10 and threshold 30 the sum is 10, 20 and 30 on
// ticks 2, 3 and 4, so the turn starts on tick 4, when the threshold is reached and not first
// exceeded. Offset 40 passes 30 at once on tick 2, and offset 2 reaches 4 on tick 3. Offsets 1 and
// 0 are too small to be added, so even a threshold of 1 is never met.
TEST_F(TestImplTest, AHeldOffsetAddsUpUntilTheDragTurnsTheObject)
{
    struct Case
    {
        int32_t offset;
        uint32_t threshold;
        int turningTick; // 0: never within the ticks run
    };
    // The first tick stores the start; a held offset of more than 1 px then
    // adds itself on each tick until the distance reaches the threshold.
    const Case cases[] = {{10, 30, 4}, {40, 30, 2}, {2, 4, 3}, {1, 3, 0}, {0, 1, 0}};
    Register(false);
    build.selected = u"bench";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.offset);
        build.distanceThreshold = c.threshold;
        // A drag turns an object from the idle state, so state and cursor are put back before the
        // press of each row.
        build.state = BuildToolsLink::kIdle;
        MoveCursor(200, 200);
        Post(evtKeyPress, kKeyMouseLeft);
        Frame(); // the press and the first sample
        MoveCursor(200 + c.offset, 200);
        int turnedAt = 0;
        // Counting begins at 2 because the frame after the press was tick 1. The loop stops at the
        // first turning tick, and turnedAt stays 0 if eight ticks pass without one.
        for (int tick = 2; tick <= 8 && turnedAt == 0; ++tick)
        {
            Frame();
            if (build.state == BuildToolsLink::kTurning)
            {
                turnedAt = tick;
            }
        }
        EXPECT_EQ(turnedAt, c.turningTick);
        Post(evtKeyRelease, kKeyMouseLeft);
        Frame();
        EXPECT_EQ(build.state, BuildToolsLink::kIdle);
    }
}

TEST_F(TestImplTest, OnlyAGateIsTurnedByDraggingAFence)
{
    Register(false);
    build.selected = u"fence";
    build.tool = u"fencetool";
    build.distanceThreshold = 5;
    for (const bool gate : {false, true})
    {
        SCOPED_TRACE(gate ? "gate" : "post");
        GAMEOBJECTMANAGER().RemoveAllObjects();
        build.buildObject = AddObject(70, {})->id;
        // Only this variable differs between the two passes. The cursor moves 20 px against a
        // threshold of 5, so the distance is sufficient both times and a post stays put solely
        // because it is no gate.
        GAMEOBJECTMANAGER().FindObject(70)->AddVariable<bool>("gate", gate);
        build.state = BuildToolsLink::kIdle;
        MoveCursor(10, 10);
        Post(evtKeyPress, kKeyMouseLeft);
        Frame();
        MoveCursor(30, 10);
        Frame();
        Frame();
        EXPECT_EQ(build.state == BuildToolsLink::kTurning, gate);
        Post(evtKeyRelease, kKeyMouseLeft);
        Frame();
    }
}

// The first move merely stores the cursor position, hence the empty journal. After that the larger
// of the two offsets counts, at 0.04 per pixel: from (100,100) to (110,95) it is 10 px, giving
// 0.4, and on to (108,120) it is 25 px, giving 1.0. The second result also shows that offsets are
// measured from the previous position, not from the first.
TEST_F(TestImplTest, TurningStartsOnTheSecondCursorMove)
{
    Register(false);
    build.state = BuildToolsLink::kTurning;
    MoveCursor(100, 100);
    Frame();
    EXPECT_EQ(journal.lines, std::vector<std::string>{});
    MoveCursor(110, 95); // the larger offset is the horizontal one
    Frame();
    EXPECT_TRUE(journal.Has("rotate 0.400000"));
    MoveCursor(108, 120);
    Frame();
    EXPECT_TRUE(journal.Has("rotate 1.000000"));
    EXPECT_EQ(picking.cursors.back(), PickingLink::kCursorRotate);
}

// While idle, a selected or pending object gives the grip cursor, but the way tool keeps the
// standard one even with a selection. The handler is called directly, without registration or
// Frame, so one call can be matched to exactly one cursor.
TEST_F(TestImplTest, TheCursorFollowsTheBuildState)
{
    struct Case
    {
        int32_t state;
        const char16_t* tool;
        const char16_t* selected;
        uint32_t pending;
        int32_t cursor;
    };
    const Case cases[] = {
        {BuildToolsLink::kIdle, u"waytool", u"path", 0, PickingLink::kCursorStandard},
        {BuildToolsLink::kIdle, u"", u"bench", 0, PickingLink::kCursorGrip},
        {BuildToolsLink::kIdle, u"", u"", 12, PickingLink::kCursorGrip},
        {BuildToolsLink::kIdle, u"", u"", 0, PickingLink::kCursorStandard},
        {BuildToolsLink::kTurning, u"", u"bench", 0, PickingLink::kCursorRotate},
        {BuildToolsLink::kDragging, u"railtool", u"rail", 0, PickingLink::kCursorLevel},
        {BuildToolsLink::kMoving, u"", u"", 0, PickingLink::kCursorStandard},
    };
    const EventData tick{evtTimer, 0, 0, 0, 0, 0.0f};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " cursor " << c.cursor);
        build.state = c.state;
        build.tool = c.tool;
        build.selected = c.selected;
        build.pending = c.pending;
        picking.cursors.clear();
        actions.UpdateMouseCursor(tick);
        EXPECT_EQ(picking.cursors, std::vector<int32_t>{c.cursor});
    }
    // Over a widget or with a rotating camera the cursor stays.
    picking.cursors.clear();
    gui.overWidget = true;
    actions.UpdateMouseCursor(tick);
    // The widget flag is taken back before the camera starts rotating, so the second call is held
    // back by the rotation alone.
    gui.overWidget = false;
    picking.rotating = true;
    actions.UpdateMouseCursor(tick);
    EXPECT_TRUE(picking.cursors.empty());
}

TEST_F(TestImplTest, DeleteRemovesTheFocusedObjectsThroughBuildMode)
{
    Register(false);
    Post(evtKeyPress, 46);
    Frame();
    // Comparing the whole journal fixes the order too: the focused objects go first, then the
    // collected ones, and nothing else is recorded.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"remove focused", "remove collected"}));
}

} // namespace
