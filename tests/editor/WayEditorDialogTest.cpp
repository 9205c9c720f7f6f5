/*
 * Tests the way editor, in which a way is an object holding an ordered list of waypoint ids and
 * each waypoint names its way in return. Tests select a way or waypoint, type into the controls
 * and press a Set button, then read the variables of the objects themselves. Refused actions are
 * recognised by their log message and by unchanged data. The fixture builds global tables and the
 * path engine, so its destructor has to take them down again.
 */
#include "ObjectDialogFixture.h"

#include "ai/codes/AnimCodes.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "economy/WayManager.h"
#include "editor/ways/CWayEditorDialog.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "support/CapturedLog.h"
#include "support/InstalledService.h"

#include <algorithm>

namespace {
using Ways = CWayEditorDialog;

// The way editor over a way "tour" of eleven waypoints (ids 201 to 211) with
// a ground mesh, so that waypoint paths can be planned.
class WayEditorDialogTest : public ObjectDialogTest
{
protected:
    static constexpr uint32_t kTour = 100;

    WayEditorDialogTest()
    {
        // Comes before any object is added, because AddWay relies on registration to list the
        // object among the ways.
        GAMEOBJECTMANAGER().AddCategoryFlag(WAY);
        AnimCodes::Build();
        // Drops any collision system left by earlier code, so the shape range and the path engine
        // are set up on a new one.
        Singleton<CollisionSystemImpl>::Destroy();
        COLLISIONSYSTEM().SetSizeShapeRange(4, 10.0f, 100.0f);
        EXPECT_TRUE(COLLISIONSYSTEM().LoadPathEngine(2, 5, 200));
        STDvector<uint32_t> list;
        for (uint32_t id = 201; id <= 211; ++id)
        {
            // The waypoints stand 20 apart on one line: 201 is at x = 100 + 20 * 1 = 120 and 211
            // at x = 320.
            AddWaypoint(id, kTour, static_cast<float>(100 + 20 * (id - 200)));
            list.push_back(id);
        }
        AddWay(kTour, u"tour", list);
    }
    ~WayEditorDialogTest() override
    {
        // The base destructor closes dialogs and removes objects too, but runs later. Here both
        // must be gone before the category flags, collision system and animation codes they use
        // are released.
        dialogs.CloseAll();
        GAMEOBJECTMANAGER().RemoveAllObjects();
        GAMEOBJECTMANAGER().ClearCategoryFlags();
        Singleton<CollisionSystemImpl>::Destroy();
        AnimCodes::Release();
    }

    static GameObjectPtr AddWay(uint32_t id, const WString& name,
                                const STDvector<uint32_t>& waypoints = {})
    {
        // The way flag is set before the object is registered, which lists it among the ways.
        GameObjectPtr way(NewGameObject(u"way", u"misc"));
        way->id = id;
        way->AddVariable<bool>("way", true);
        way->AddVariable<WString>("objectname", name);
        way->AddVariable<bool>("wayloop", false);
        way->AddVariable<GameInt>("waytype", 0);
        way->AddVariable<STDvector<uint32_t>>("waypointlist", waypoints);
        EXPECT_TRUE(GAMEOBJECTMANAGER().AddObject(way));
        return way;
    }
    static void AddWaypoint(uint32_t id, uint32_t way, float x)
    {
        GameObjectPtr point = AddObject(id, u"waypoint", u"misc");
        point->AddVariable<bool>("waypoint", true);
        point->AddVariable<uint32_t>("wayparentid", way);
        point->AddVariable<NiPoint3>("translation", NiPoint3(x, 300.0f, 0.0f));
        point->AddVariable<NiPoint3>("rotation", NiPoint3(0.0f, 0.0f, 0.0f));
        point->AddVariable<AnimCode>("waypointtargetanimation", AnimCode(0));
        point->AddVariable<float>("waypointtargetduration", 0.0f);
        point->AddVariable<AnimCode>("walkanim", AnimCode(0));
        point->AddVariable<int32_t>("waypointtargetkey", 0);
        point->AddVariable<NiPoint3>("waypointtargetmousegesture", NiPoint3(0.0f, 0.0f, 0.0f));
        point->AddVariable<uint32_t>("waypointtargetobjectid", 0);
        point->AddVariable<bool>("waypointplayerautonavigation", false);
        point->AddVariable<bool>("waypointplayerautoaction", false);
        // The -1 in the circle settings is a value of its own: the range test shows that the
        // dialog keeps it instead of raising it to the lower limit.
        point->AddVariable<float>("waypointcircleradius", -1.0f);
        point->AddVariable<GameInt>("waypointcircleangle", -1);
        point->AddVariable<NiPoint3>("waypointcirclecenter", NiPoint3(-1.0f, -1.0f, -1.0f));
        point->AddVariable<GameInt>("waypointcirclepathsectionlength", -1);
        point->AddVariable<float>("waypointcirclepathturnratio", -1.0f);
    }
    // Opens the dialog with the waypoint shown, as selecting it in the 3D view does.
    Ways& OpenAt(uint32_t waypoint)
    {
        EXPECT_NE(Open(DialogSystem::kWayEditor), nullptr);
        SelectInGame(waypoint);
        dialogs.SelectWaypoint(waypoint);
        return *static_cast<Ways*>(dialogs.GetSlot(DialogSystem::kWayEditor));
    }
    void Click(int id) const { platform::UserClick(Control(id)); }
    void Type(int id, const std::u16string& text) const { platform::UserType(Control(id), text); }
    static GameObjectPtr Find(uint32_t id) { return GAMEOBJECTMANAGER().FindObject(id); }

    InstalledService<WayManager, &ParkServices::ways> m_ways;
    // Starts capturing before the constructor body runs, so setup messages are in it too. Tests
    // search it for one line and do not compare the whole log.
    CapturedLog m_log;
};

TEST_F(WayEditorDialogTest, WaypointShowsItsWayAndListsSortAsText)
{
    // A code the animation table does not hold shows as none.
    Find(203)->GetVariable<AnimCode>(WALKANIM) = AnimCode(100000);
    Ways& dialog = OpenAt(203);
    EXPECT_EQ(List(Ways::kWalkAnim, true).SelectedText(), WString(u"none"));
    uint32_t way = 0;
    ASSERT_TRUE(dialogs.GetSelectedWay(way));
    EXPECT_EQ(way, kTour);
    EXPECT_EQ(dialog.GetSelectedWaypoint(), 203U);
    EXPECT_EQ(Text(Ways::kName), "tour");
    // The index counts from 0: 201 is 0, 202 is 1 and 203 is 2.
    EXPECT_EQ(Text(Ways::kIndex), "2");
    const std::vector<std::string> entries = Texts(Ways::kWaypoints);
    ASSERT_EQ(entries.size(), 11U);
    EXPECT_EQ(entries[1], "1-202");
    // Entries read index, "-", id, and are sorted as text, so index 10 comes before index 2.
    EXPECT_EQ(entries[2], "10-211");
    EXPECT_EQ(entries[3], "2-203");
    EXPECT_EQ(Texts(Ways::kTargetKey, true),
              (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "none"}));

    // Decorations placed while the dialog is open become targets, in one
    // rebuild when the messages are read.
    for (const uint32_t id : {300U, 301U})
    {
        GameObjectPtr bench = AddObject(id, u"bench", u"props");
        bench->AddVariable<bool>("decoration", true);
        bench->AddVariable<WString>("objectname", u"Bench");
        dialogs.RefreshTargetObjects();
    }
    // Both refreshes have been asked for by now, but the list does not change until messages are
    // dispatched.
    EXPECT_EQ(Texts(Ways::kTargetObject, true), (std::vector<std::string>{"0(none)"}));
    MSG message;
    int rebuilds = 0;
    // Empties the message queue by hand, as no message loop runs in a test, and counts the refresh
    // messages on the way. Two requests must have been merged into one message.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
    {
        rebuilds += message.message == Ways::kRefreshTargetsMessage ? 1 : 0;
        DispatchMessageW(&message);
    }
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(Texts(Ways::kTargetObject, true),
              (std::vector<std::string>{"0(none)", "300(Bench)", "301(Bench)"}));

    dialogs.CloseAll();
    // A closed dialog has no selected way, and the call reports that through its result.
    EXPECT_FALSE(dialogs.GetSelectedWay(way));
}

TEST_F(WayEditorDialogTest, PathSettingsAreHeldToTheirRanges)
{
    OpenAt(201);
    GameObjectPtr point = Find(201);
    // The section length is held to 10 to 35 and the ratio to 0.05 to 0.35. So 9 becomes 10 and
    // 0.4 becomes 0.35, while -1 passes through both unchanged.
    const struct
    {
        const char16_t* section;
        const char16_t* ratio;
        int32_t heldSection;
        float heldRatio;
    } cases[] = {{u"9", u"0.04", 10, 0.05f},
                 {u"36", u"0.4", 35, 0.35f},
                 {u"-1", u"-1", -1, -1.0f},
                 {u"20", u"0.2", 20, 0.2f}};
    for (const auto& c : cases)
    {
        Type(Ways::kSectionLength, c.section);
        Type(Ways::kTurnRatio, c.ratio);
        // Typed path settings reach the waypoint with this click, unlike the trackbar's below.
        Click(Ways::kSetWaypointData);
        EXPECT_EQ(int32_t(point->GetVariable<GameInt>(WAYPOINTCIRCLEPATHSECTIONLENGTH)),
                  c.heldSection);
        EXPECT_FLOAT_EQ(point->GetVariable<float>(WAYPOINTCIRCLEPATHTURNRATIO), c.heldRatio);
    }
    // The turn ratio trackbar writes six decimals and applies at once.
    platform::UserDrag(Control(Ways::kTurnRatioSlider), {7});
    EXPECT_EQ(Text(Ways::kTurnRatio), "0.070000");
    EXPECT_FLOAT_EQ(point->GetVariable<float>(WAYPOINTCIRCLEPATHTURNRATIO), 0.07f);
}

TEST_F(WayEditorDialogTest, WaypointMovesWithinItsWayAndAFailedMoveKeepsIt)
{
    OpenAt(203);
    Type(Ways::kIndex, u"0");
    Click(Ways::kSetWaypointData);
    EXPECT_EQ(Find(kTour)->GetVariable<STDvector<uint32_t>>(WAYPOINTLIST).front(), 203U);

    // An index past what a way can hold is refused; the waypoint stays where it was.
    Type(Ways::kIndex, u"70000");
    Click(Ways::kSetWaypointData);
    const auto& list = Find(kTour)->GetVariable<STDvector<uint32_t>>(WAYPOINTLIST);
    // Moving takes the waypoint out of the list and puts it in elsewhere. Still having 11 entries,
    // with 203 in front and its parent id intact, shows that the refusal neither lost nor detached
    // it.
    ASSERT_EQ(list.size(), 11U);
    EXPECT_EQ(list.front(), 203U);
    EXPECT_EQ(Find(203)->GetVariable<uint32_t>(WAYPARENTID), kTour);
    EXPECT_TRUE(std::find(m_log.debugs.begin(), m_log.debugs.end(),
                          "Insertion of waypoint failed!") != m_log.debugs.end());
}

TEST_F(WayEditorDialogTest, WaysNeedASelectionAndAFreeName)
{
    EXPECT_NE(Open(DialogSystem::kWayEditor), nullptr);
    AddWay(101, u"NewWay");
    // The way was added behind the open dialog's back, so its list has to be refreshed to show it.
    dialogs.RefreshWayList();
    // Without a selected way these change nothing.
    for (const int id : {Ways::kDeleteWay, Ways::kCopyWay, Ways::kCreateWaypoint, Ways::kSetWayData,
                         Ways::kSetWaypointData})
    {
        Click(id);
    }
    EXPECT_EQ(Texts(Ways::kWays), (std::vector<std::string>{"NewWay", "tour"}));
    // Creating needs no selected way, but the name a new way would get is taken by way 101, so
    // nothing is added.
    Click(Ways::kCreateWay);
    EXPECT_TRUE(std::find(m_log.debugs.begin(), m_log.debugs.end(),
                          "Could not create Way, Name already exists!") != m_log.debugs.end());
    EXPECT_EQ(Texts(Ways::kWays), (std::vector<std::string>{"NewWay", "tour"}));

    ASSERT_TRUE(Choose(Ways::kWays, u"tour"));
    // Neither the new name nor the loop box touches the way until Set is clicked; then both are
    // stored.
    Type(Ways::kName, u"grand tour");
    Click(Ways::kLoop);
    Click(Ways::kSetWayData);
    EXPECT_EQ(Find(kTour)->GetVariable<WString>(OBJECTNAME), u"grand tour");
    EXPECT_TRUE(Find(kTour)->GetVariable<bool>(WAYLOOP));

    // A deleted way is no longer the selected one.
    Click(Ways::kDeleteWay);
    EXPECT_EQ(Find(kTour), nullptr);
    // 0 is the answer for no selection. Keeping the old id would let later clicks act on a way
    // that is gone.
    EXPECT_EQ(static_cast<Ways*>(dialogs.GetSlot(DialogSystem::kWayEditor))->GetSelectedWay(), 0u);
}
} // namespace
