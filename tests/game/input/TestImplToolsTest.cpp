/*
 * The developer tools are tested here by calling their handlers directly on the actions object
 * with an empty event, without registering keys or running frames. Fakes and game objects supply
 * the input, and the results are read from the captured console lines and the number of objects
 * left in the manager. Console texts are compared literally, so a change of wording in a report
 * has to be made here as well.
 */
#include "game/input/TestImpl.h"

#include "game/input/InputActionFixture.h"

#include <cmath>
#include <numbers>

namespace {

class TestImplToolsTest : public InputActionTest
{
protected:
    // Searching backwards from position 0 can match only at the very start of a line, so a prefix
    // that turns up further inside a line is not counted.
    size_t ConsoleCount(const std::string& prefix) const
    {
        return static_cast<size_t>(
            std::count_if(log.console.begin(), log.console.end(),
                          [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
    }
    // An object hung on a parent's graphic node.
    GameObjectPtr AddAttachment(uint32_t id, uint32_t parent)
    {
        // The node name makes the object an attachment, and parentid is its own link to the
        // parent. A parent id of 0 stands for an attachment that knows no parent.
        GameObjectPtr object = AddObject(id, {});
        object->AddVariable<String>("parentnodename", "hand");
        object->AddVariable<uint32_t>("parentid", parent);
        return object;
    }
};

// Either direction of the link is enough to keep an attachment. Object 2 has parent id 0 but is in
// the child list of object 1, while object 3 is in no list but names object 1 itself. Object 4 has
// no parent node name and is passed over. The check returns true whether or not it removes
// something, so the result has to be read from the console and the object count.
TEST_F(TestImplToolsTest, TheAttachmentCheckRemovesOnlyAttachmentsNoParentLists)
{
    const GameObjectPtr parent = AddObject(1, {});
    parent->AddVariable<STDvector<uint32_t>>("childidlist", {2});
    AddAttachment(2, 0); // listed by its parent: kept
    AddAttachment(3, 1); // knows its parent: kept
    AddObject(4, {});    // no attachment at all
    EXPECT_TRUE(actions.CheckForInvalidAttachments());
    EXPECT_EQ(ConsoleCount("TestImpl::CheckForInvalidAttachments"), 0u);
    EXPECT_EQ(GAMEOBJECTMANAGER().GetObjectCount(), 4u);

    // Object 5 has neither link. The count rises to 5 with it and must fall back to 4 after the
    // check.
    AddAttachment(5, 0);
    EXPECT_TRUE(actions.CheckForInvalidAttachments());
    EXPECT_FALSE(GAMEOBJECTMANAGER().FindObject(5));
    EXPECT_EQ(GAMEOBJECTMANAGER().GetObjectCount(), 4u);
    EXPECT_TRUE(log.HasConsole("TestImpl::CheckForInvalidAttachments - Name: piece Folder: test"));
    EXPECT_TRUE(log.HasConsole("TestImpl::CheckForInvalidAttachments - InstanceId: 5"));
    EXPECT_TRUE(log.HasConsole("TestImpl::CheckForInvalidAttachments - ParentId: 0 "));
    EXPECT_TRUE(log.HasConsole(
        "TestImpl::CheckForInvalidAttachments - number of attachments without parent: 1"));
}

TEST_F(TestImplToolsTest, TheStatisticsReportAddsUpTheTextureMemory)
{
    graphics.targetMemory = 9610752;
    actions.PrintStatistics(EventData());
    // The total is 1000 + 24 + 9610752 = 9611776. The failure message tests for an empty console
    // first, because back() on an empty vector is undefined.
    EXPECT_TRUE(log.HasConsole("\nGraphic Objects  : 1000 bytes\n"
                               "GUI Textures     : 24 bytes\n"
                               "RenderFX Textures: 9610752 bytes\n"
                               "Overall          : 9611776 bytes\n"))
        << (log.console.empty() ? "" : log.console.back());
}

// An empty list still prints its heading with 0 entries, and the lists have to come in this order,
// since the whole console is compared.
TEST_F(TestImplToolsTest, TheAudioReportListsEachListWithItsLength)
{
    music.list = {u"title.ogg"};
    actions.PrintAudioListInfo(EventData());
    const std::vector<std::string> expected = {
        "Printing EnvironmentSoundList (2 entries):",
        "wind",
        "birds",
        "Printing MusicList (1 entries):",
        "title.ogg",
        "Printing UnderWaterEnvironmentSoundList (0 entries):",
    };
    EXPECT_EQ(log.console, expected);
}

TEST_F(TestImplToolsTest, TheStressTestNeedsAGroundPoint)
{
    picking.hasGround = false;
    actions.StressTest(EventData());
    EXPECT_EQ(GAMEOBJECTMANAGER().GetObjectCount(), 0u);
    EXPECT_TRUE(journal.lines.empty());
}

// The search prints one line for each value it tries, so the line counts give the size of its
// nested loops. Radii run from 300 to 1475 in steps of 25, which makes 48; with 11 angles that
// gives 528 lines, and with 21 step sizes 11088. The match comes early, at radius 500, yet the
// full counts are expected, so the search must not stop at a hit.
TEST_F(TestImplToolsTest, TheSmoothPathSearchWalksEveryRadiusAndReportsAMatch)
{
    // The second waypoint turns to the matching heading only at one combination.
    world.recompute = [](GameObject& waypoint) {
        const float radius = waypoint.GetVariable<float>(WAYPOINTCIRCLERADIUS);
        const int32_t angle = waypoint.GetVariable<GameInt>(WAYPOINTCIRCLEANGLE);
        const int32_t step = waypoint.GetVariable<GameInt>(WAYPOINTCIRCLEPATHSECTIONLENGTH);
        const float ratio = waypoint.GetVariable<float>(WAYPOINTCIRCLEPATHTURNRATIO);
        // The radius can be compared exactly because whole numbers of this size are exact in a
        // float. The turn ratio needs a tolerance, as 0.1 has no exact binary form.
        const bool match =
            radius == 500.0f && angle == 90 && step == 20 && std::fabs(ratio - 0.1f) < 0.001f;
        // The matching heading is the angle plus a quarter turn, here 90 + 90 = 180 degrees in
        // radians. Other combinations leave the heading at 0.
        waypoint.GetVariable<NiPoint3>(ROTATION).z =
            match ? DegreesToRadians(90) + std::numbers::pi_v<float> / 2.0f : 0.0f;
    };
    actions.FindSmoothPathConstants(EventData());
    EXPECT_EQ(ConsoleCount("Checking radius: "), 48u);
    EXPECT_EQ(log.console.front(), "Checking radius: 300");
    EXPECT_TRUE(log.HasConsole("Checking radius: 1475"));
    EXPECT_EQ(ConsoleCount("Checking angle: "), 48u * 11u);
    EXPECT_EQ(ConsoleCount("Checking stepsize: "), 48u * 11u * 21u);
    // This has to be an ASSERT: the iterator found below is dereferenced, and without a matching
    // line it would be the end iterator.
    ASSERT_EQ(ConsoleCount("Found valid parameters: "), 1u);
    const auto found = std::find_if(log.console.begin(), log.console.end(), [](const auto& line) {
        return line.rfind("Found valid parameters: ", 0) == 0;
    });
    // The expected text breaks off after "0.1", so further digits of the printed float do not
    // matter.
    EXPECT_EQ(found->rfind("Found valid parameters: Angle[90], Radius[500], Stepsize[20], "
                           "TurnRatio[0.1",
                           0),
              0u)
        << *found;
}

TEST_F(TestImplToolsTest, TribuneSeatsWithoutANodeOrWithNoneStayEmpty)
{
    GameObjectPtr tribune = new GameObject(u"tribuneseat", u"stage\\equipment");
    tribune->id = 60;
    tribune->AddVariable<STDvector<String>>("speclistseat1", {"none"});
    tribune->AddVariable<STDvector<String>>("speclistseat2", {"man"});
    GAMEOBJECTMANAGER().AddObject(tribune);
    // Seat 1 exists but asks for nobody; seat 2 has no node.
    world.nodes["seat1"] = {NiPoint3(1.0f, 2.0f, 3.0f), 0.5f};
    actions.CreateStageVisitors(EventData());
    // The one remaining object is the tribune itself.
    EXPECT_EQ(GAMEOBJECTMANAGER().GetObjectCount(), 1u);
    EXPECT_EQ(ConsoleCount("created visitor"), 0u);
}

} // namespace
