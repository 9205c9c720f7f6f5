/*
 * Follows an object's influence area from the hand to the ground and checks three outputs: the
 * calls recorded by the terrain fake, the area drawn by the focus and the layer of the ground
 * view. The last argument of a terrain update separates a preview (true) from an area that counts
 * in the sums (false). The call log is cleared between steps, so that each check sees only the
 * calls of the step before it.
 */
#include "BuildModeFixture.h"

#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"

#include <string>

namespace {

// The influence display of build mode: what it writes into the terrain (through the recording
// terrain fake), the drawn influence areas of the focus and the ground viewer's layer.
class InfluenceDisplayTest : public BuildModeFixture
{
protected:
    InfluenceDisplayTest()
    {
        // The services keep the address of the member, so the layer that build mode chooses can be
        // read back from the fake.
        BUILDMODESERVICES().groundView = &ground;
        Record(u"heater", [](GameObject& o) {
            GroundObstacle(o);
            o.AddVariable<float>("influenceradius", 60.0f);
            o.AddVariable<bool>("heatradiator", true);
            o.AddVariable<bool>("open", true);
            o.AddVariable<int32_t>("price", 300);
            o.AddVariable<int32_t>("sellvalue", 100);
        });
    }

    bool Logged(const char* call, uint32_t id, const char* argument) const
    {
        return m_fakes.log.Has(std::string(call) + ' ' + std::to_string(id) + ' ' + argument);
    }
    // False means the area is counted in the cell sums. True leaves it out, which serves both an
    // object in hand and one being removed.
    bool Applied(uint32_t id, bool preview) const
    {
        return Logged("AppTerrain::UpdateInfluenceArea", id, preview ? "true" : "false");
    }
    bool Reset(uint32_t id) const
    {
        return m_fakes.log.Has("AppTerrain::ResetInfluenceOverlay " + std::to_string(id));
    }

    FakeGroundView ground;
};

TEST_F(InfluenceDisplayTest, AHeaterInHandPreviewsWhereverItGoesAndItsCopyCounts)
{
    const GameObjectPtr heater = InHand(u"heater", 400.0f, 400.0f);
    ASSERT_TRUE(heater);
    EXPECT_TRUE(Reset(heater->id)) << "the last display goes first";
    EXPECT_TRUE(Applied(heater->id, true)) << "a preview, counted in no sum";
    EXPECT_FALSE(Applied(heater->id, false));
    EXPECT_EQ(focus.focused, std::vector<uint32_t>{heater->id}) << "its area is the focus's";
    EXPECT_EQ(focus.areaStarts, 1);
    EXPECT_EQ(ground.layer, BuildGroundViewLink::kInfluenceLayer);

    m_fakes.log.Clear();
    ASSERT_TRUE(build.MoveInHand(NiPoint3(800.0f, 400.0f, 0.0f)));
    EXPECT_TRUE(Logged("AppTerrain::ClampInfluenceOffset", heater->id, "true"))
        << "the area is put back onto the moved object";
    EXPECT_TRUE(Applied(heater->id, true));

    m_fakes.log.Clear();
    ASSERT_TRUE(build.Place(nullptr));
    build.FinishAction();
    const auto applied = m_fakes.log.Starting("AppTerrain::UpdateInfluenceArea");
    // Exactly one update: placing must not also apply the area of the object that stays in hand.
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_NE(applied.front(),
              "AppTerrain::UpdateInfluenceArea " + std::to_string(heater->id) + " false")
        << "the placed copy counts, not the object in hand";
    EXPECT_TRUE(applied.front().ends_with(" false"));

    // Leaving the build action has to take back both displays, the drawn area and the ground
    // layer.
    ASSERT_TRUE(build.Reset());
    EXPECT_FALSE(focus.areaShown);
    EXPECT_EQ(ground.layer, BuildGroundViewLink::kNoLayer);
}

TEST_F(InfluenceDisplayTest, AToolClearsTheDisplayOfTheObjectBefore)
{
    ASSERT_TRUE(InHand(u"heater", 400.0f, 400.0f));
    Record(u"picket", [](GameObject& o) { o.AddVariable<bool>("fence", true); });
    // Taking the heater into hand already logged a reset, so the log is emptied to see the one
    // made by the tool.
    m_fakes.log.Clear();
    build.SetBuildFolder(u"fixture");
    ASSERT_TRUE(build.StartPlacing(u"picket", 0));
    // A tool has no object of its own to show, so the reset is made with null instead of an id.
    EXPECT_TRUE(m_fakes.log.Has("AppTerrain::ResetInfluenceOverlay null"));
    EXPECT_FALSE(focus.areaShown);
}

TEST_F(InfluenceDisplayTest, APlacedHeaterShowsItsInfluenceUntilTheBuildActionEnds)
{
    const GameObjectPtr heater = PlaceAt(u"heater", 400.0f, 400.0f);
    m_fakes.log.Clear();
    // Called for a standing object with nothing in hand, so the area counts at once and the ground
    // layer is left alone.
    build.ShowInfluence(heater);
    EXPECT_TRUE(Reset(heater->id));
    EXPECT_TRUE(Applied(heater->id, false)) << "not in hand: it counts";
    EXPECT_TRUE(focus.areaShown);
    EXPECT_EQ(ground.layer, BuildGroundViewLink::kNoLayer) << "the layer is the editor's";

    ASSERT_TRUE(build.Reset());
    EXPECT_FALSE(focus.areaShown);

    m_fakes.log.Clear();
    ASSERT_TRUE(AppGameObject::RemoveObject(heater->id, false, 0, false));
    // The removal runs the same update with the preview flag set, which takes the object's share
    // out of the cells it covered.
    EXPECT_TRUE(Applied(heater->id, true)) << "its cells are summed without it";
}

TEST_F(InfluenceDisplayTest, TurningAPlacedHeaterSumsItsCellsAgain)
{
    const GameObjectPtr heater = PlaceAt(u"heater", 400.0f, 400.0f);
    m_fakes.log.Clear();
    // Turning works on whatever is focused, so the heater is put into the focus by hand.
    m_fakes.focus.focused = {heater->id};
    build.RotateFocused(0.5f);
    EXPECT_TRUE(Applied(heater->id, false));
}

TEST_F(InfluenceDisplayTest, OnlyObjectsWithAnAreaShowItAndOnlyBuildingsDrawIt)
{
    Record(u"keeper", [](GameObject& o) { o.AddVariable<bool>("staff", true); });
    struct Case
    {
        const char* name;
        // The variable that makes the object something other than a building, or null for a plain
        // one.
        const char* flag;
        bool influence;
        bool applied;
        // Separate from applied, because animals and visitors change the terrain sums but get no
        // drawn area.
        bool drawn;
    };
    const Case cases[] = {
        {"no influence", nullptr, false, false, false},
        {"a hut of a keeper", nullptr, true, true, true},
        {"an animal of a keeper", "animal", true, true, false},
        {"a visitor of a keeper", "visitor", true, true, false},
    };
    const GameObjectPtr keeper = Create(u"keeper", u"fixture");
    for (const Case& c : cases)
    {
        const GameObjectPtr object = Create(u"crate", u"fixture");
        if (c.flag)
        {
            object->AddVariable<bool>(c.flag, true);
        }
        // Only the radius decides whether there is an area. The first case is linked to the keeper
        // too and still shows nothing.
        if (c.influence)
        {
            object->AddVariable<float>("influenceradius", 30.0f);
        }
        LinkObjects(keeper, object);
        m_fakes.log.Clear();
        // The fake counts starts across calls, so the count begins at zero for each case.
        focus.areaStarts = 0;
        build.ShowInfluence(object);
        EXPECT_EQ(Applied(object->id, false), c.applied) << c.name;
        EXPECT_EQ(Reset(object->id), c.applied) << c.name << ": nothing changes without an area";
        EXPECT_EQ(focus.areaStarts, c.drawn ? 1 : 0) << c.name;
    }
}

} // namespace
