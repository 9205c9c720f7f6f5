/*
 * Checks the track functions beneath the rail controllers: moving a vehicle's two contact points
 * along linked pieces, looking ahead for free track and triggers, reserving pieces, and measuring
 * tracks. The order of the pieces comes from their links rather than their places, so tests can
 * build rings and branches that make no geometric sense. Vehicles and pieces refer to each other
 * by id, and several tests remove or swap an object between calls to see how a stale id is
 * handled.
 */
#include "controllers/rails/RailTrack.h"
#include "RailFixture.h"
#include "controllers/rails/RailMeasure.h"
#include "controllers/rails/RailReservation.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace railtest;

namespace {
class RailTrackTest : public RailFixture
{
protected:
    // A trigger object beside the piece at x along the straight track.
    static GameObjectPtr MakeRailTrigger(uint32_t id, uint32_t piece, float x)
    {
        GameObjectPtr trigger = MakePlaced(id, NiPoint3(x, 100.0f, 0.0f), 0.0f);
        // The trigger's own distance is far larger than any track here, so whether it starts
        // depends on the reach of the walk and on its open flag.
        trigger->AddVariable<float>("triggerdistance", 1.0e6f);
        trigger->AddVariable<bool>("started", false);
        LinkObjectsById(id, piece);
        return trigger;
    }
};
} // namespace

TEST_F(RailTrackTest, MoveCarriesBothContactPointsAcrossPieces)
{
    MakeStraightTrack(1, 3, 1000.0f);
    // With a half length of 100 the contact points lie 80 to either side: the front at 980, the
    // back at 820, both on piece 1, which ends at 1000.
    MakeTrain(100, 1, NiPoint3(900.0f, 0.0f, 0.0f));
    Find(100)->GetVariable<AnimCode>(TARGETANIM) = ANIM_WALK;

    // Held to its pieces, the front may not pass onto piece 2.
    MoveAlongTrack(Find(100), 50.0f, true);
    // 980 + 50 would be 1030, past the end of the piece, so the train does not move at all, not
    // even the 20 that are left.
    EXPECT_EQ(Point(100, FRONTTRANSLATION).x, 980.0f);
    EXPECT_EQ(Find(100)->GetVariable<AnimCode>(TARGETANIM), ANIM_STAND);

    MoveAlongTrack(Find(100), 50.0f, false);
    // The two ends are tracked separately: the front is now on piece 2 while the back, at 870, is
    // still on piece 1. The middle is taken between them, at 950.
    EXPECT_EQ(Id(100, FRONTINTERACTOR), 2u);
    EXPECT_EQ(Id(100, BACKINTERACTOR), 1u);
    EXPECT_FLOAT_EQ(Point(100, FRONTTRANSLATION).x, 1030.0f);
    EXPECT_FLOAT_EQ(Point(100, BACKTRANSLATION).x, 870.0f);
    EXPECT_NEAR(Point(100, TRANSLATION).x, 950.0f, 1e-3f);
    EXPECT_EQ(Point(100, ROTATION).z, 0.0f);
    // The held attempt left ANIM_STAND behind, so it is the successful move that set the train
    // walking again.
    EXPECT_EQ(Find(100)->GetVariable<AnimCode>(TARGETANIM), ANIM_WALK);

    // Its front piece deleted, the train stands where it is.
    Find(100)->GetVariable<float>(MOVETIME) = 2.0f;
    GAMEOBJECTMANAGER().RemoveObject(2);
    MoveAlongTrack(Find(100), 50.0f, false);
    EXPECT_FLOAT_EQ(Point(100, FRONTTRANSLATION).x, 1030.0f);
    EXPECT_EQ(Find(100)->GetVariable<AnimCode>(TARGETANIM), ANIM_STAND);
    EXPECT_EQ(Find(100)->GetVariable<float>(MOVETIME), 0.0f);
}

TEST_F(RailTrackTest, ContactPointsAreKeptWhereTheVehicleStandsAndPlacedOtherwise)
{
    // A car halted on a climbing piece, as a save holds it: its points follow
    // the slope, which the level line of its heading would lose.
    const NiPoint3 front(1126.0579f, 600.0f, 138.0586f);
    const NiPoint3 back(946.6492f, 600.0f, 123.8029f);
    const NiPoint3 middle = (front + back) * 0.5f;
    const struct
    {
        const char* name;
        NiPoint3 at;
        float heading;
        NiPoint3 front;
        NiPoint3 back;
        bool kept;
    } cases[] = {
        {"standing on the slope", middle, 0.0f, front, back, true},
        {"never placed", middle, 0.0f, NiPoint3(0, 0, 0), NiPoint3(0, 0, 0), false},
        {"moved away", middle + NiPoint3(0.0f, 300.0f, 0.0f), 0.0f, front, back, false},
        {"turned round", middle, 3.1415927f, front, back, false},
    };
    for (const auto& c : cases)
    {
        GAMEOBJECTMANAGER().RemoveAllObjects();
        GameObjectPtr car = MakeTrain(100, 1, c.at, 100.0f, c.heading);
        car->GetVariable<NiPoint3>(FRONTTRANSLATION) = c.front;
        car->GetVariable<NiPoint3>(BACKTRANSLATION) = c.back;
        InitContactPoints(car);
        // The fallback is level and follows the heading: 0.8 * 100 = 80 ahead of the middle and 80
        // behind it.
        const NiPoint3 reach(80.0f * std::cos(c.heading), -80.0f * std::sin(c.heading), 0.0f);
        const NiPoint3 wantFront = c.kept ? c.front : c.at + reach;
        const NiPoint3 wantBack = c.kept ? c.back : c.at - reach;
        EXPECT_LT((Point(100, FRONTTRANSLATION) - wantFront).Length(), 1e-3f) << c.name;
        EXPECT_LT((Point(100, BACKTRANSLATION) - wantBack).Length(), 1e-3f) << c.name;
    }
}

TEST_F(RailTrackTest, FreeTrackAheadCases)
{
    struct Case
    {
        const char* name;
        float distance;
        uint32_t piece;
        int32_t holderActive; // -1 none, else the holder's ACTIVE flag
        bool expected;
    };
    // Distance 0 needs no next piece, so it passes even at the end of the track, while 10 from the
    // last piece already fails.
    const Case cases[] = {
        {"no distance at the end of the track", 0.0f, 3, -1, true},
        {"a distance beyond the last piece", 10.0f, 3, -1, false},
        {"a piece ahead held by an active train", 1000.0f, 1, 1, false},
        {"a piece ahead held by a stored train", 1000.0f, 1, 0, true},
        {"everything within reach is free", 1000.0f, 1, -1, true},
        {"the track ends within reach", 1500.0f, 1, -1, false},
    };
    for (const Case& test : cases)
    {
        GAMEOBJECTMANAGER().RemoveAllObjects();
        MakeStraightTrack(1, 3, 1000.0f);
        MakeTrain(100, 1, NiPoint3(500.0f, 0.0f, 0.0f));
        if (test.holderActive >= 0)
        {
            MakeTrain(200, 2, NiPoint3(1500.0f, 0.0f, 0.0f))->GetVariable<bool>(ACTIVE) =
                test.holderActive != 0;
            // The builder puts a train on a piece but reserves nothing, so the reservation is
            // entered by hand.
            Find(2)->GetVariable<uint32_t>(RAILVEHICLEID) = 200;
        }
        EXPECT_EQ(IsTrackFreeAhead(Find(test.piece), Find(100), test.distance, true), test.expected)
            << test.name;
        if (test.holderActive == 0)
        {
            // The look ahead changes the track: it frees a piece whose holder is stored and not
            // just passes over it.
            EXPECT_EQ(Id(2, RAILVEHICLEID), 0u) << "a stale reservation is cleared";
        }
    }
}

TEST_F(RailTrackTest, WalksAheadEndOnLoopsWithoutStationAndPiecesOfNoLength)
{
    // Four pieces of no length linked in a ring, and a ring of 4 × 500.
    for (uint32_t id = 1; id <= 4; ++id)
    {
        MakePiece(id, NiPoint3(10.0f, 0.0f, 0.0f), NiPoint3(10.0f, 0.0f, 0.0f));
    }
    for (uint32_t id = 1; id <= 4; ++id)
    {
        // The remainder closes the ring: 1 leads to 2, 2 to 3, 3 to 4, and 4 % 4 + 1 = 1.
        LinkForward(id, id % 4 + 1);
    }
    MakeLoopTrack(11, 4, 500.0f, 0.0f, 1000.0f);
    MakeTrain(100, 1, NiPoint3(10.0f, 0.0f, 0.0f));
    MakeTrain(101, 11, NiPoint3(250.0f, 1000.0f, 0.0f));
    GameObjectPtr trigger = MakePlaced(50, NiPoint3(10.0f, 0.0f, 0.0f), 0.0f);
    trigger->AddVariable<float>("triggerdistance", 100.0f);
    trigger->AddVariable<bool>("started", false);
    LinkObjectsById(50, 3);

    // Pieces of no length never use up the distance, so a walk that counted distance alone would
    // not end here.
    EXPECT_TRUE(IsTrackFreeAhead(Find(1), Find(100), 1000.0f, true));
    // The ring is 2000 round and the distance 1.0e9; the walk has to end once it comes round, and
    // the train's own ring counts as free.
    EXPECT_TRUE(IsTrackFreeAhead(Find(11), Find(101), 1.0e9f, true));
    TriggerObjectsAhead(Find(100));
    EXPECT_TRUE(Find(50)->GetFlag(STARTED));

    std::set<uint32_t> pieces;
    std::set<uint32_t> stations;
    // The -1 shows that a length of 0 was really written.
    float length = -1.0f;
    MeasureTrack(Find(2), pieces, stations, length);
    EXPECT_EQ(pieces, (std::set<uint32_t>{1, 2, 3, 4}));
    EXPECT_EQ(length, 0.0f);
}

TEST_F(RailTrackTest, TriggersOnlyWithinReachAheadAndOpen)
{
    MakeStraightTrack(1, 5, 1000.0f);
    MakeTrain(100, 1, NiPoint3(500.0f, 0.0f, 0.0f));
    Find(100)->GetVariable<AnimCode>(TARGETANIM) = ANIM_WALK;
    // Closed, so it must not start although it is the nearest. The other two triggers have no open
    // variable, and lacking one does not keep a trigger from starting.
    MakeRailTrigger(51, 2, 1500.0f)->AddVariable<bool>("open", false);
    MakeRailTrigger(52, 3, 2500.0f);
    // The walk has counted 2500 once piece 3 is done: piece 4 lies beyond reach.
    MakeRailTrigger(53, 4, 3500.0f);
    TriggerObjectsAhead(Find(100));
    EXPECT_FALSE(Find(51)->GetFlag(STARTED));
    EXPECT_TRUE(Find(52)->GetFlag(STARTED));
    EXPECT_FALSE(Find(53)->GetFlag(STARTED));
    // The started trigger also changes the train, which takes the passage animation and remembers
    // the trigger's id.
    EXPECT_EQ(Find(100)->GetVariable<AnimCode>(TARGETANIM), ANIM_PASSAGE);
    EXPECT_EQ(Id(100, INTERACTORID), 52u);
}

TEST_F(RailTrackTest, ReservationFollowsTheRearOfTheLastTrailer)
{
    MakeStraightTrack(1, 3, 1000.0f);
    MakeTrain(100, 2, NiPoint3(1500.0f, 0.0f, 0.0f));
    UpdateTrackReservation(Find(100));
    EXPECT_EQ(Id(2, RAILVEHICLEID), 100u);

    // The trailer's rear is still on piece 1, so the reservation moves back from piece 2, where
    // the train itself stands.
    MakeTrailer(300, 100)->GetVariable<uint32_t>(BACKINTERACTOR) = 1;
    LinkObjectsById(100, 300);
    UpdateTrackReservation(Find(100));
    EXPECT_EQ(Id(2, RAILVEHICLEID), 0u);
    EXPECT_EQ(Id(1, RAILVEHICLEID), 100u);
    // The same variable links both ways: on a piece it holds the train's id, on a train the id of
    // the reserved piece. The two must be changed together.
    EXPECT_EQ(Id(100, RAILVEHICLEID), 1u);

    // A piece without the variable cannot be held; the train keeps its piece.
    MakePlaced(9, NiPoint3(0.0f, 0.0f, 0.0f), 0.0f);
    EXPECT_FALSE(ReservePiece(Find(9), Find(100)));
    EXPECT_EQ(Id(100, RAILVEHICLEID), 1u);
    ReleaseTrackReservation(Find(100));
    EXPECT_EQ(Id(1, RAILVEHICLEID), 0u);
}

TEST_F(RailTrackTest, MeasureCountsEachPieceOnceAndFindsGaps)
{
    // An open track measured from its middle piece takes both directions.
    const std::vector<uint32_t> open = MakeStraightTrack(1, 3, 1000.0f);
    // The station is linked to the end piece, yet measuring from the middle one still finds it.
    MakeStation(90, 3);
    std::set<uint32_t> pieces;
    std::set<uint32_t> stations;
    float length = 0.0f;
    MeasureTrack(Find(2), pieces, stations, length);
    EXPECT_FLOAT_EQ(length, 3000.0f);
    EXPECT_EQ(stations, std::set<uint32_t>{90});
    // The result is the id of the piece where the track ends, which may be the start piece itself;
    // 0 means that there is no gap.
    EXPECT_EQ(FindTrackGap(Find(1), true), 3u);
    EXPECT_EQ(FindTrackGap(Find(3), true), 3u);

    // A loop that does not pass its start piece: 11 → 12 → 13 → 14 → 12.
    MakeStraightTrack(11, 4, 100.0f, 5000.0f);
    // Piece 12 now has two pieces leading to it, and a walk from 11 never comes back to its start.
    // It has to notice any repeated piece, not just the first one.
    LinkForward(14, 12);
    pieces.clear();
    MeasureTrack(Find(11), pieces, stations, length);
    EXPECT_EQ(pieces.size(), 4u);
    // The length still held 3000 from the first measurement, so 4 * 100 = 400 shows that it is set
    // anew and not added to.
    EXPECT_FLOAT_EQ(length, 400.0f);
    EXPECT_EQ(FindTrackGap(Find(11), true), 0u);

    MakeLoopTrack(21, 8, 500.0f, 0.0f, 5000.0f);
    // Starting half way round gives the whole loop, 8 * 500 = 4000, with each piece counted once.
    EXPECT_FLOAT_EQ(TrackLengthFromPiece(25), 4000.0f);
    EXPECT_EQ(FindTrackGap(Find(21), true), 0u);
    EXPECT_EQ(TrackLengthOfObject(90), 3000.0f) << "a station is measured from its start piece";
    // An id without an object gives a length of 0.
    EXPECT_EQ(TrackLengthOfObject(404), 0.0f);
}
