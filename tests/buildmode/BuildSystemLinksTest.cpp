/*
 * Checks what the build system does with linked and laid-out objects: rails that close and reopen
 * at their neighbours, walls stretched between two points, and influence areas that reach along a
 * link. The records hold little more than the variables under test, and each test sets positions
 * and links by hand before it calls the code. The installed build system and the crate record come
 * from BuildModeFixture, which starts afresh for each test.
 */
#include "BuildModeFixture.h"

#include "buildmode/WallLayout.h"
#include "buildmode/rails/RailEnds.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"

namespace {

class BuildSystemLinksTest : public BuildModeFixture
{
protected:
    BuildSystemLinksTest()
    {
        Record(u"segment", [](GameObject& o) { o.AddVariable<bool>("jamblessrail", true); });
        Record(u"railendfront", [](GameObject& o) { o.AddVariable<bool>("railend", true); });
        Record(u"railendback", [](GameObject& o) { o.AddVariable<bool>("railend", true); });
    }

    // The rail runs from x to x + 200 at y 400 with its middle at x + 100, so Segment(200) and
    // Segment(400) meet at x 400.
    static GameObjectPtr Segment(float x)
    {
        const GameObjectPtr s = Create(u"segment", u"fixture", 0.0f, NiPoint3(x + 100, 400, 0));
        SetPoint(s, "backtranslation", NiPoint3(x, 400.0f, 0.0f));
        SetPoint(s, "fronttranslation", NiPoint3(x + 200.0f, 400.0f, 0.0f));
        SetPoint(s, "dimension", NiPoint3(1.0f, 10.0f, 1.0f));
        return s;
    }
};

TEST_F(BuildSystemLinksTest, RemovingASegmentFromTheParkOpensItsNeighbours)
{
    const GameObjectPtr a = Segment(200.0f);
    const GameObjectPtr b = Segment(400.0f);
    LinkObjects(b, a);
    RefreshRailEnds({a->id, b->id});
    // Direction true is the side of a where b hangs. It must hold no rail end yet, or finding one
    // after the removal would prove nothing.
    ASSERT_EQ(FindLinkedObjectWithFlagInDirection(a, RAILEND, true), 0u);

    // RefreshRailEnds is not called again, so the rail end found on a below has to come from the
    // removal itself.
    ASSERT_TRUE(AppGameObject::RemoveObject(b->id, false, 0, false));

    EXPECT_NE(FindLinkedObjectWithFlagInDirection(a, RAILEND, true), 0u);
    EXPECT_EQ(FindLinkedObjectWithFlagInDirection(a, JAMBLESSRAIL, true), 0u);
}

TEST_F(BuildSystemLinksTest, AWallIsLaidOutBetweenItsEnds)
{
    const GameObjectPtr wall = Segment(200.0f);
    wall->AddVariable<float>("connectiondistance", 20.0f);
    SetPoint(wall, "size", NiPoint3(0.0f, 0.0f, 30.0f));
    SetPoint(wall, "fronttranslation", NiPoint3(400.0f, 400.0f, 40.0f));

    build.PlaceWall(*wall);
    const NiPoint3 dimension = wall->GetVariable<NiPoint3>(DIMENSION);
    EXPECT_FLOAT_EQ(dimension.x, 100.0f) << "half the length, no connection distance";
    EXPECT_FLOAT_EQ(dimension.z, 35.0f) << "half of the rise plus the size";

    // With both flags set each end is pulled in by the connection distance of 20: 400 becomes 380
    // and 200 becomes 220. The remaining 160 gives a half extent of 80 around the unchanged middle
    // at 300.
    LayOutWall(NiPoint3(200, 400, 0), wall, NiPoint3(400, 400, 0), true, true);
    EXPECT_FLOAT_EQ(wall->GetVariable<NiPoint3>(FRONTTRANSLATION).x, 380.0f);
    EXPECT_FLOAT_EQ(wall->GetVariable<NiPoint3>(BACKTRANSLATION).x, 220.0f);
    EXPECT_FLOAT_EQ(wall->GetVariable<NiPoint3>(DIMENSION).x, 80.0f);
    EXPECT_FLOAT_EQ(wall->GetVariable<NiPoint3>(TRANSLATION).x, 300.0f);

    // Both ends in one place: no direction, and the smallest extent.
    LayOutWall(NiPoint3(250, 400, 0), wall, NiPoint3(250, 400, 0), true, false);
    EXPECT_FLOAT_EQ(wall->GetVariable<NiPoint3>(DIMENSION).x, 1.0f);
    EXPECT_FLOAT_EQ(wall->GetVariable<NiPoint3>(FRONTTRANSLATION).x, 250.0f);
}

TEST_F(BuildSystemLinksTest, InfluenceAreasShowForStaffHeatersAndTheirHuts)
{
    Record(u"hut", [](GameObject& o) { o.AddVariable<float>("influenceradius", 10.0f); });
    Record(u"heater", [](GameObject& o) {
        o.AddVariable<float>("influenceradius", 10.0f);
        o.AddVariable<bool>("heatradiator", true);
    });
    Record(u"keeper", [](GameObject& o) { o.AddVariable<bool>("staff", true); });
    const GameObjectPtr hut = Create(u"hut", u"fixture");
    const GameObjectPtr heater = Create(u"heater", u"fixture");
    const GameObjectPtr crate = Create(u"crate", u"fixture");
    EXPECT_TRUE(build.HasInfluenceArea(*heater));
    EXPECT_FALSE(build.HasInfluenceArea(*hut)) << "no staff linked, editor closed";
    EXPECT_FALSE(build.HasInfluenceArea(*crate)) << "no influence at all";
    const GameObjectPtr keeper = Create(u"keeper", u"fixture");
    // The hut is asked before and after this link, so the link alone turns its answer. The keeper
    // has no radius of its own.
    LinkObjects(keeper, hut);
    EXPECT_TRUE(build.HasInfluenceArea(*hut));
    EXPECT_TRUE(build.HasInfluenceArea(*keeper)) << "staff answer for their hut";
}

} // namespace
