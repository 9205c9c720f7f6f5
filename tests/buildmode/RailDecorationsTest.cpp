/*
 * Checks how objects are placed along a rail track and how the total length of linked tracks is
 * counted. The same list goes into PlaceRailDecorations again and again, so each call starts from
 * the objects the call before it left behind, and the tests look at what is kept, added or
 * destroyed. The ground is flat at 0, so a track's height is also its height above the ground.
 */
#include "BuildModeFixture.h"

#include "buildmode/rails/RailDecorations.h"
#include "buildmode/rails/RailLayoutChecks.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"

namespace {

class RailDecorationsTest : public BuildModeFixture
{
protected:
    // A straight track along x at the height, 1000 long.
    static std::vector<NiPoint3> Track(float height, float length = 1000.0f)
    {
        // The middle point splits the track into two parts of equal length, 200 to 700 and 700 to
        // 1200 at the default length; the part numbers checked below rely on this.
        return {NiPoint3(200.0f, 400.0f, height), NiPoint3(200.0f + length / 2, 400.0f, height),
                NiPoint3(200.0f + length, 400.0f, height)};
    }
    static RailDecorationRules Lanterns(float spacing = 100.0f)
    {
        RailDecorationRules rules;
        rules.recordPath = u"fixture\\lantern";
        rules.spacing = spacing;
        return rules;
    }
    std::vector<float> PlacedX(const std::vector<RailDecoration>& list) const
    {
        std::vector<float> xs;
        for (const RailDecoration& entry : list)
        {
            const GameObjectPtr object = Find(entry.id);
            // A missing object fails the test but still adds -1, so the result keeps one value per
            // entry. ASSERT_TRUE can't be used in a function that returns a value.
            EXPECT_TRUE(object);
            xs.push_back(object ? object->GetVariable<NiPoint3>(TRANSLATION).x : -1.0f);
        }
        return xs;
    }
    const RailGroundHeight ground = [](float, float) { return 0.0f; };
};

TEST_F(RailDecorationsTest, DecorationsAreSpacedAlongTheTrackAndReused)
{
    std::vector<RailDecoration> list;
    PlaceRailDecorations(Track(50.0f), list, 1000.0f, Lanterns(), ground);
    // 1000 / 100 gives 10 positions, starting at the track's first point; the far end at x 1200
    // gets none.
    ASSERT_EQ(list.size(), 10u);
    EXPECT_EQ(PlacedX(list),
              (std::vector<float>{200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100}));
    // Position 2 at x 400 lies before the middle point at 700, position 7 at x 900 beyond it.
    EXPECT_EQ(list[2].part, 0);
    EXPECT_EQ(list[7].part, 1);
    EXPECT_FLOAT_EQ(Find(list[0].id)->GetVariable<NiPoint3>(TRANSLATION).z, 48.0f)
        << "sunk by the record's deepness";

    const uint32_t first = list[0].id;
    const uint32_t fifth = list[4].id;
    PlaceRailDecorations(Track(50.0f, 450.0f), list, 450.0f, Lanterns(), ground);
    // 450 / 100 is cut to 4 whole positions, so the fifth object is surplus.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].id, first) << "objects are reused";
    EXPECT_FALSE(Find(fifth)) << "surplus objects are destroyed";

    PlaceRailDecorations(Track(50.0f, 50.0f), list, 50.0f, Lanterns(), ground);
    EXPECT_TRUE(list.empty()) << "a track shorter than one spacing keeps none";
}

TEST_F(RailDecorationsTest, HighTracksAlternateAndLowTracksGetNone)
{
    std::vector<RailDecoration> list;
    RailDecorationRules rules = Lanterns();
    rules.traverseHeight = 100.0f;
    PlaceRailDecorations(Track(200.0f), list, 1000.0f, rules, ground);
    // 200 above the ground is over the traverse height of 100, so every second position is left
    // out, beginning with the first at x 200.
    EXPECT_EQ(PlacedX(list), (std::vector<float>{300, 500, 700, 900, 1100}));

    rules.thin = false;
    PlaceRailDecorations(Track(200.0f), list, 1000.0f, rules, ground);
    EXPECT_EQ(list.size(), 10u) << "without thinning every position";

    PlaceRailDecorations(Track(9.0f), list, 1000.0f, rules, ground);
    EXPECT_TRUE(list.empty()) << "nothing on a track lower than 10 above the ground";
}

TEST_F(RailDecorationsTest, UnusableSpacingsAndCountsAreRefused)
{
    std::vector<RailDecoration> list;
    // Filled first, so that the empty list after the refused spacing shows that existing entries
    // are dropped too.
    PlaceRailDecorations(Track(50.0f), list, 1000.0f, Lanterns(), ground);
    ASSERT_FALSE(list.empty());
    PlaceRailDecorations(Track(50.0f), list, 1000.0f, Lanterns(0.0f), ground);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(m_log.HasError("RAILDECOSPACING 0 of fixture\\lantern is not above 0"));

    // A count far beyond 16 bits ends after at most 65535 positions (all too low here).
    PlaceRailDecorations(Track(0.0f), list, 1.0e9f, Lanterns(1.0f), ground);
    EXPECT_TRUE(list.empty());

    PlaceRailDecorations(Track(50.0f), list, 1000.0f,
                         RailDecorationRules{u"fixture\\nosuchrecord", 100.0f}, ground);
    EXPECT_TRUE(list.empty());
}

TEST_F(RailDecorationsTest, TotalTrackLengthCountsEachTrackOnce)
{
    Record(u"piece", [](GameObject& o) { o.AddVariable<bool>("jamblessrail", true); });
    const auto piece = [](float x, float length) {
        const GameObjectPtr p = Create(u"piece", u"fixture", 0.0f, NiPoint3(x, 400, 0));
        SetPoint(p, "backtranslation", NiPoint3(x, 400.0f, 0.0f));
        SetPoint(p, "fronttranslation", NiPoint3(x + length, 400.0f, 0.0f));
        return p;
    };
    const GameObjectPtr a1 = piece(200.0f, 200.0f);
    const GameObjectPtr a2 = piece(400.0f, 200.0f);
    LinkObjects(a2, a1);
    const GameObjectPtr b = piece(1000.0f, 300.0f);

    // a2 brings in its whole linked track, 200 + 200, and b its 300: 100 + 400 + 300 = 800. With
    // a2 and a1 the shared track counts once: 100 + 400 = 500.
    EXPECT_FLOAT_EQ(TotalRailTrackLength(100.0f, a2->id, b->id), 800.0f);
    EXPECT_FLOAT_EQ(TotalRailTrackLength(100.0f, a2->id, a1->id), 500.0f);
    EXPECT_FLOAT_EQ(TotalRailTrackLength(100.0f, 0, 0), 100.0f);
}

} // namespace
