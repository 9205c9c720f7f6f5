/*
 * Checks the end pieces and pillars that rail segments carry at their ends. UpdateRailEndPieces
 * sets the pieces of one segment from the two joined flags it is given, RefreshRailEnds settles a
 * whole list of segments, and DetachRailSegment takes one segment out of its links. Pieces are
 * linked objects like the neighbours, so the tests find them from the segment by flag and
 * direction, and a link count of 0 means that neither pieces nor neighbours are left.
 */
#include "BuildModeFixture.h"

#include "buildmode/rails/RailEnds.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"

namespace {

class RailEndsTest : public BuildModeFixture
{
protected:
    // The front end piece comes from the record railendfront and a pillar from the record that
    // railpillarname names, so these have to exist before a segment is updated.
    RailEndsTest()
    {
        Record(u"track", [](GameObject& o) {
            o.AddVariable<bool>("jamblessrail", true);
            o.AddVariable<String>("railpillarname", String("pillar"));
        });
        Record(u"railendfront", [](GameObject& o) { o.AddVariable<bool>("railend", true); });
        Record(u"railendback", [](GameObject& o) { o.AddVariable<bool>("railend", true); });
        Record(u"pillar", [](GameObject& o) {
            o.AddVariable<bool>("pillar", true);
            o.AddVariable<float>("deepness", 5.0f);
        });
    }

    // A segment of the record from x to x + 200 at y 400, 30 above the ground.
    static GameObjectPtr Segment(float x, const std::u16string& record = u"track")
    {
        const GameObjectPtr segment =
            Create(record, u"fixture", 0.0f, NiPoint3(x + 100.0f, 400.0f, 30.0f));
        EXPECT_TRUE(segment);
        // The position is the middle of the segment; the end points are set by hand 100 to either
        // side of it, and the pieces are expected there.
        SetPoint(segment, "backtranslation", NiPoint3(x, 400.0f, 30.0f));
        SetPoint(segment, "fronttranslation", NiPoint3(x + 200.0f, 400.0f, 30.0f));
        return segment;
    }

    // A track of n segments, each the front neighbour of the one before.
    static std::vector<uint32_t> Track(int n)
    {
        std::vector<uint32_t> ids;
        for (int i = 0; i < n; ++i)
        {
            ids.push_back(Segment(200.0f + 200.0f * float(i))->id);
            if (i > 0)
            {
                // The later segment goes first, which makes it the front neighbour of the one
                // before. With n = 3 the segments run from 200 to 400, 400 to 600 and 600 to 800.
                LinkObjectsById(ids[size_t(i)], ids[size_t(i) - 1]);
            }
        }
        return ids;
    }

    // Gives 0 when nothing with that flag is linked on the asked side.
    static uint32_t Piece(uint32_t segment, HashKey kind, bool front)
    {
        return FindLinkedObjectWithFlagInDirectionById(segment, kind, front);
    }
};

TEST_F(RailEndsTest, FreshTrackKeepsPiecesOnlyAtItsOpenEnds)
{
    const std::vector<uint32_t> track = Track(3);
    // Puts pieces at the back of the first segment, so that the refresh has something to take away
    // there.
    UpdateRailEndPieces(Find(track[0]), false, false);
    ASSERT_NE(Piece(track[0], RAILEND, false), 0u);

    RefreshRailEnds(track);

    for (size_t i = 0; i < track.size(); ++i)
    {
        const bool last = i + 1 == track.size();
        // No back keeps a piece, not even that of the first segment, which has no neighbour behind
        // it; the front of the last segment is the one place left.
        EXPECT_EQ(Piece(track[i], RAILEND, false), 0u) << i;
        EXPECT_EQ(Piece(track[i], PILLAR, false), 0u) << i;
        EXPECT_EQ(Piece(track[i], RAILEND, true) != 0, last) << i;
        EXPECT_EQ(Piece(track[i], PILLAR, true) != 0, last) << i;
    }
    const GameObjectPtr end = Find(Piece(track[2], RAILEND, true));
    ASSERT_TRUE(end);
    EXPECT_EQ(end->recordName, u"railendfront");
    EXPECT_FLOAT_EQ(end->GetVariable<NiPoint3>(TRANSLATION).x, 800.0f);
    const GameObjectPtr pillar = Find(Piece(track[2], PILLAR, true));
    ASSERT_TRUE(pillar);
    // The end is 30 high and the pillar record has a deepness of 5: 30 - 5 = 25.
    EXPECT_FLOAT_EQ(pillar->GetVariable<NiPoint3>(TRANSLATION).z, 25.0f) << "sunk by DEEPNESS";
}

TEST_F(RailEndsTest, JoinedEndsKeepOrDropTheirPillars)
{
    struct Case
    {
        const char* name;
        bool groundFixed;
        bool frontJoined;
        bool backJoined;
        bool frontPillar;
        bool backPillar;
    };
    // A joined end loses its end piece. Its pillar goes too, except at the joined front of a
    // ground-fixed segment; a joined back drops the pillar even when the ground is fixed.
    const Case cases[] = {
        {"open", false, false, false, true, true},
        {"front joined", false, true, false, false, true},
        {"front joined, ground fixed", true, true, false, true, true},
        {"back joined, ground fixed", true, false, true, true, false},
    };
    for (const Case& c : cases)
    {
        const GameObjectPtr segment = Segment(400.0f);
        SetValue(segment, "groundfixed", c.groundFixed);
        // The first update puts pieces at both ends, so the second has to remove those of the
        // joined ends. No neighbour is linked here: the flags passed in decide.
        UpdateRailEndPieces(segment, false, false);
        UpdateRailEndPieces(segment, c.frontJoined, c.backJoined);
        EXPECT_EQ(Piece(segment->id, PILLAR, true) != 0, c.frontPillar) << c.name;
        EXPECT_EQ(Piece(segment->id, PILLAR, false) != 0, c.backPillar) << c.name;
        EXPECT_EQ(Piece(segment->id, RAILEND, true) != 0, !c.frontJoined) << c.name;
        EXPECT_EQ(Piece(segment->id, RAILEND, false) != 0, !c.backJoined) << c.name;
        RemoveRailEndPieces(segment);
        // Without linked neighbours, a count of 0 means that every piece is gone.
        EXPECT_EQ(GetLinkedObjectCount(segment), 0u) << c.name;
    }
}

TEST_F(RailEndsTest, SegmentsWithoutPillarsOrNotRailsAreLeftAsTheyAre)
{
    Record(u"plain", [](GameObject& o) { o.AddVariable<bool>("jamblessrail", true); });
    Record(u"station", [](GameObject& o) { o.AddVariable<bool>("jamblessrail", false); });
    const GameObjectPtr plain = Segment(200.0f, u"plain");
    const GameObjectPtr station = Segment(400.0f, u"station");
    const GameObjectPtr after = Segment(600.0f);

    UpdateRailEndPieces(plain, false, false);
    // The station has jamblessrail set to false, which ends the walk before it reaches the valid
    // segment after it.
    RefreshRailEnds({station->id, after->id});

    EXPECT_NE(Piece(plain->id, RAILEND, true), 0u);
    EXPECT_NE(Piece(plain->id, RAILEND, false), 0u);
    EXPECT_EQ(Piece(plain->id, PILLAR, true), 0u);
    EXPECT_EQ(Piece(plain->id, PILLAR, false), 0u);
    EXPECT_EQ(GetLinkedObjectCount(station), 0u);
    EXPECT_EQ(GetLinkedObjectCount(after), 0u) << "the walk stops at the station";
}

TEST_F(RailEndsTest, RemovingAMiddleSegmentOpensBothNeighbours)
{
    const std::vector<uint32_t> track = Track(3);
    RefreshRailEnds(track);

    DetachRailSegment(Find(track[1]));

    EXPECT_EQ(GetLinkedObjectCountById(track[1]), 0u);
    EXPECT_NE(Piece(track[0], RAILEND, true), 0u);
    EXPECT_NE(Piece(track[0], PILLAR, true), 0u);
    EXPECT_NE(Piece(track[2], RAILEND, false), 0u);
    EXPECT_NE(Piece(track[2], PILLAR, false), 0u);
    // The refresh had left this back bare. Detaching updates both ends of a neighbour, so the
    // piece appears now.
    EXPECT_NE(Piece(track[0], RAILEND, false), 0u) << "no segment behind the first one either";
    EXPECT_NE(Piece(track[2], RAILEND, true), 0u) << "the last front keeps its piece";
}

TEST_F(RailEndsTest, FrontPiecesAreHandedOverAndShownOrHidden)
{
    const std::vector<uint32_t> track = Track(2);
    // The front is treated as open although track[1] is linked there, and the back as joined
    // although nothing is behind it, because the flags count and not the links.
    UpdateRailEndPieces(Find(track[0]), false, true);
    const uint32_t end = Piece(track[0], RAILEND, true);
    const uint32_t pillar = Piece(track[0], PILLAR, true);
    ASSERT_NE(end, 0u);

    // The list has the indices 0 and 1, so 2 must leave the pieces where they are.
    MoveFrontEndPiecesByIndex(track, 0, 2);
    EXPECT_EQ(Piece(track[1], RAILEND, true), 0u) << "an index outside the list";
    MoveFrontEndPiecesByIndex(track, 0, 1);

    // Equal ids show that the pieces themselves change their segment instead of being destroyed
    // and created again. The second segment runs from 400 to 600, so the end piece has to move to
    // x 600.
    EXPECT_EQ(Piece(track[1], RAILEND, true), end);
    EXPECT_EQ(Piece(track[1], PILLAR, true), pillar);
    EXPECT_EQ(Piece(track[0], RAILEND, true), 0u);
    EXPECT_FLOAT_EQ(Find(end)->GetVariable<NiPoint3>(TRANSLATION).x, 600.0f);

    HideRailEndPiecesById(track[1], true);
    EXPECT_FALSE(AppGameObject::IsObjectActiveById(end));
    EXPECT_FALSE(AppGameObject::IsObjectActiveById(pillar));
    ShowRailEndPiecesById(track[1], true);
    EXPECT_TRUE(AppGameObject::IsObjectActiveById(end));
}

TEST_F(RailEndsTest, EndPiecesFollowThePitchOfTheirEnd)
{
    const GameObjectPtr segment = Segment(400.0f);
    SetValue(segment, "railpitchrotation", true);
    // The signs differ so that a piece given the pitch of the wrong end fails. The pillar stays
    // upright at 0 whatever the pitch of its end.
    SetValue(segment, "frontyrotation", 0.25f);
    SetValue(segment, "backyrotation", -0.25f);
    UpdateRailEndPieces(segment, false, false);
    EXPECT_FLOAT_EQ(Find(Piece(segment->id, RAILEND, true))->GetVariable<NiPoint3>(ROTATION).y,
                    0.25f);
    EXPECT_FLOAT_EQ(Find(Piece(segment->id, RAILEND, false))->GetVariable<NiPoint3>(ROTATION).y,
                    -0.25f);
    EXPECT_FLOAT_EQ(Find(Piece(segment->id, PILLAR, true))->GetVariable<NiPoint3>(ROTATION).y,
                    0.0f);
}

} // namespace
