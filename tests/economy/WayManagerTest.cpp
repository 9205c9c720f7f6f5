#include "ItemFixture.h"

#include "ai/codes/AnimCodes.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "economy/WayManager.h"

#include <numbers>

namespace {
// Ways on a flat ground of 2000 × 2000 with its ground mesh, so that
// waypoints can plan their paths.
class WayManagerTest : public ItemFixture
{
protected:
    WayManagerTest()
    {
        GAMEOBJECTMANAGER().AddCategoryFlag(WAY);
        AnimCodes::Build();
        Singleton<TerrainImpl>::Destroy();
        TERRAIN().SetWaterUnavailable(false);
        EXPECT_TRUE(TERRAIN().Initialize(2, 5, 200.0f, 1));
        Singleton<CollisionSystemImpl>::Destroy();
        COLLISIONSYSTEM().SetSizeShapeRange(4, 10.0f, 100.0f);
        EXPECT_TRUE(COLLISIONSYSTEM().LoadPathEngine(2, 5, 200));
    }
    ~WayManagerTest() override
    {
        GAMEOBJECTMANAGER().RemoveAllObjects();
        GAMEOBJECTMANAGER().ClearCategoryFlags();
        Singleton<CollisionSystemImpl>::Destroy();
        Singleton<TerrainImpl>::Destroy();
        AnimCodes::Release();
    }

    uint32_t AddPoint(uint32_t way, float x, float y, int32_t key = 0)
    {
        return ways.AddWaypoint(way, NiPoint3(x, y, 0.0f), 0.0f, ANIM_NONE, 2.5f, key, 0, u"tune");
    }
    static NiPoint3 Translation(uint32_t id)
    {
        return Find(id)->GetVariable<NiPoint3>(TRANSLATION);
    }

    WayManager ways;
};

TEST_F(WayManagerTest, AWayIsCopiedOnceUnderItsNameWithCopy)
{
    const uint32_t tour = ways.CreateWay(u"tour", true, 1);
    ASSERT_NE(tour, 0u);
    EXPECT_EQ(ways.CreateWay(u"tour", false, 0), 0u);
    const uint32_t first = AddPoint(tour, 300, 300, 27);
    const uint32_t second = AddPoint(tour, 900, 400);
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    Find(second)->GetVariable<float>(WAYPOINTCIRCLERADIUS) = 50.0f;

    const uint32_t copy = ways.CopyWay(tour);
    ASSERT_NE(copy, 0u);
    EXPECT_EQ(ways.FindWay(u"tour_copy"), copy);
    EXPECT_TRUE(Find(copy)->GetVariable<bool>(WAYLOOP));
    EXPECT_TRUE(ways.IsWayOfType(*Find(copy), 1));
    const STDvector<uint32_t> copied = ways.GetWaypointList(copy);
    ASSERT_EQ(copied.size(), 2u);
    EXPECT_EQ(Translation(copied[0]), Translation(first));
    EXPECT_EQ(Find(copied[0])->GetVariable<int32_t>(WAYPOINTTARGETKEY), 27);
    EXPECT_EQ(Find(copied[1])->GetVariable<float>(WAYPOINTCIRCLERADIUS), 50.0f);
    EXPECT_EQ(Find(copied[1])->GetVariable<uint32_t>(WAYPARENTID), copy);

    log.Clear();
    EXPECT_EQ(ways.CopyWay(tour), 0u);
    EXPECT_EQ(std::count(log.debugs.begin(), log.debugs.end(),
                         "Could not create Way, Name already exists!"),
              1);
    EXPECT_EQ(ways.GetWaypointList(tour).size(), 2u) << "the source is left alone";
}

TEST_F(WayManagerTest, WaypointsJoinAndLeaveTheirWay)
{
    const uint32_t way = ways.CreateWay(u"loop", false, 0);
    const uint32_t a = AddPoint(way, 300, 300);
    const auto smoothMode = [](uint32_t id) {
        const uint16_t* mode = Find(id)->FindVariableQuiet<uint16_t>(SMOOTHMODE);
        return mode ? *mode : uint16_t{0};
    };
    EXPECT_NE(smoothMode(a), 2) << "a single waypoint plans nothing";
    const uint32_t b = AddPoint(way, 1200, 300);
    ASSERT_NE(b, 0u);
    EXPECT_EQ(smoothMode(a), 2) << "the first plans its path to the second";
    EXPECT_TRUE(ways.IsLastWaypoint(Find(b)));
    EXPECT_FALSE(ways.IsLastWaypoint(Find(a)));

    const uint32_t c = ways.CreateWaypoint(NiPoint3(600, 900, 0), u"", 0.0f, ANIM_NONE, 0, 0, 0);
    EXPECT_TRUE(ways.InsertWaypoint(way, c, 2)) << "at the count: appended";
    EXPECT_EQ(ways.GetWaypointIndex(c), 2);
    EXPECT_TRUE(ways.RemoveWaypoint(b, true));
    EXPECT_EQ(ways.GetWaypointList(way), (STDvector<uint32_t>{a, c}));
    EXPECT_EQ(Find(b)->GetVariable<uint32_t>(WAYPARENTID), 0u);
    EXPECT_EQ(ways.GetWaypointIndex(b), WayManager::kNoIndex);
    EXPECT_FALSE(ways.RemoveWaypoint(b, true)) << "in no way any more";
    EXPECT_FALSE(fakes.log.Starting("DialogSystemLink::RefreshWaypointList").empty());

    // The path to a point off the ground cannot be planned; the point stays appended.
    log.Clear();
    const uint32_t off = ways.CreateWaypoint(NiPoint3(5000, 5000, 0), u"", 0, ANIM_NONE, 0, 0, 0);
    EXPECT_EQ(ways.AppendWaypoint(way, off), 0u);
    EXPECT_EQ(
        std::count(log.debugs.begin(), log.debugs.end(), "Error while appending waypoint to way"),
        1);
    EXPECT_TRUE(ways.RemoveWaypoint(off, false));

    std::vector<uint32_t> listed;
    EXPECT_TRUE(ways.CollectWaypoints(*Find(way), listed));
    EXPECT_EQ(listed, (std::vector<uint32_t>{a, c}));
    EXPECT_EQ(ways.AddWaypoint(way + 1000, NiPoint3(), 0, ANIM_NONE, 0, 0, 0, u""), 0u);
}

TEST_F(WayManagerTest, AWayHoldsAtMost65535Waypoints)
{
    const uint32_t way = ways.CreateWay(u"long", false, 0);
    STDvector<uint32_t>& list = Find(way)->GetVariable<STDvector<uint32_t>>(WAYPOINTLIST);
    list.assign(WayManager::kMaxWaypoints, 999999);
    const uint32_t extra = ways.CreateWaypoint(NiPoint3(300, 300, 0), u"", 0, ANIM_NONE, 0, 0, 0);
    EXPECT_EQ(ways.AppendWaypoint(way, extra), 0u);
    EXPECT_FALSE(ways.InsertWaypoint(way, extra, 3));
    EXPECT_EQ(list.size(), WayManager::kMaxWaypoints);
    EXPECT_EQ(Find(extra)->GetVariable<uint32_t>(WAYPARENTID), 0u);
}

TEST_F(WayManagerTest, AWaypointOnACircleFacesAlongIt)
{
    const float pi = std::numbers::pi_v<float>;
    struct Case
    {
        float heading;
        float expected;
    };
    for (const Case& entry : {Case{0.5f, pi}, Case{3.0f, 0.0f}})
    {
        const uint32_t way = ways.CreateWay(entry.heading > 1 ? u"b" : u"a", false, 0);
        const uint32_t point = AddPoint(way, 300, 300);
        const GameObjectPtr waypoint = Find(point);
        waypoint->GetVariable<NiPoint3>(ROTATION).z = entry.heading;
        waypoint->GetVariable<GameInt>(WAYPOINTCIRCLEANGLE) = 90;
        waypoint->GetVariable<float>(WAYPOINTCIRCLERADIUS) = 10.0f;
        waypoint->GetVariable<NiPoint3>(WAYPOINTCIRCLECENTER) = NiPoint3(100, 100, 0);
        ASSERT_TRUE(ways.PlaceWaypointOnCircle(waypoint));
        EXPECT_NEAR(Translation(point).x, 100.0f, 1e-4);
        EXPECT_NEAR(Translation(point).y, 90.0f, 1e-4);
        EXPECT_NEAR(waypoint->GetVariable<NiPoint3>(ROTATION).z, entry.expected, 1e-5)
            << entry.heading;
    }
    const GameObjectPtr loose = Find(ways.CreateWaypoint(NiPoint3(), u"", 0, ANIM_NONE, 0, 0, 0));
    EXPECT_FALSE(ways.PlaceWaypointOnCircle(loose)) << "no radius";
}

TEST_F(WayManagerTest, TypesActorsAndIndications)
{
    for (const auto& [name, type] : std::initializer_list<std::pair<const char16_t*, int32_t>>{
             {u"voltige", 1}, {u"handwork", 2}, {u"Voltige", 0}, {u"", 0}})
    {
        EXPECT_EQ(WayManager::GetWayType(name), type);
    }
    EXPECT_EQ(WayManager::GetWayTypeName(7), u"default");

    const uint32_t way = ways.CreateWay(u"ride", false, 2);
    const uint32_t point = AddPoint(way, 300, 300, 27);
    const GameObjectPtr waypoint = Find(point);
    WayManager::StartWay(0, way, waypoint);
    EXPECT_EQ(waypoint->GetVariable<uint16_t>(WAYLASTWAYPOINT), 0xFFFF);
    EXPECT_EQ(ways.GetActorCurrentWaypoint(waypoint), waypoint);
    EXPECT_TRUE(ways.IsWayOfType(*ways.GetWayOf(*waypoint), 2));

    waypoint->GetVariable<NiPoint3>(WAYPOINTTARGETMOUSEGESTURE) = NiPoint3(1, -1, 0);
    EXPECT_TRUE(WayManager::NeedsPlayerInput(waypoint));
    ways.SetWaypointIndication(waypoint, true, true, false, true);
    EXPECT_EQ(waypoint->GetVariable<WString>(INDICATIONLAYERGEOMVISUALISATION), u"nextwaypoint");
    EXPECT_FALSE(waypoint->GetVariable<WString>(INDICATIONKEYVISUALISATION).empty());
    EXPECT_EQ(waypoint->GetVariable<WString>(INDICATIONOBJECTVISUALISATION), u"waypoint_failed");
    EXPECT_TRUE(fakes.mouseGestures.shown);
    ways.SetWaypointIndication(waypoint, false, false, true, true);
    EXPECT_TRUE(waypoint->GetVariable<WString>(INDICATIONKEYVISUALISATION).empty());
    EXPECT_EQ(waypoint->GetVariable<WString>(INDICATIONOBJECTVISUALISATION), u"waypoint_succeeded");
    EXPECT_FALSE(fakes.mouseGestures.shown);
}
} // namespace
