/*
 * Checks how visitors take, keep, change and leave seats on rides, benches, seat rows and
 * vehicles. A seat is recorded in several places that must agree: the object's count per mount
 * node, the node name held by the visitor and, where there is one, the wait list. So the tests
 * compare all the records involved after a step, also after a refusal, which must leave them as
 * they were. The calls change these records themselves; a successful CanJoinObject has already
 * taken the seat.
 */
#include "actors/visitor/VisitorControllerFixture.h"

#include "actors/visitor/VisitorSeats.h"
#include "objects/links/ObjectLinks.h"

#include <gtest/gtest.h>

namespace {
class VisitorSeatsTest : public VisitorControllerFixture
{
protected:
    // A visitor that can sit on the seats' "sit" nodes, with the ride need at the level.
    GameObjectPtr Sitter(float level)
    {
        GameObjectPtr visitor = Visitor(400.0f, 400.0f, {{NEED_RIDE, level}});
        Put<NiPoint3>(visitor, "offsetsit", NiPoint3(0.0f, 0.0f, 0.0f));
        return visitor;
    }
    static const STDvector<int32_t>& Counts(const GameObjectPtr& object)
    {
        // Returns a reference into the object, so each call shows the counts as they are at that
        // moment.
        return object->GetVariable<STDvector<int32_t>>(MOUNTNODECOUNTLIST);
    }
};

STDvector<String> SeatNames(std::initializer_list<const char*> names)
{
    STDvector<String> out;
    for (const char* name : names)
    {
        out.emplace_back(name);
    }
    return out;
}
} // namespace

// Needs no fixture, as the rule works on a plain list of counts.
TEST(VisitorSeatRule, TheNextFreeSeatFollowsTheLastOccupiedOne)
{
    struct Case
    {
        STDvector<int32_t> counts;
        int32_t seat;
    };
    // The search starts behind the last occupied seat, so {1, 0, 1, 0} gives 3 and passes over the
    // free seat 1. A negative count does not occupy a seat: {-1, 0} gives 0. A full or empty list
    // gives -1.
    for (const Case& c : {Case{{1, 1, 0, 0}, 2}, Case{{0, 0, 0}, 0}, Case{{1, 1, 1}, -1},
                          Case{{1, 0, 1, 0}, 3}, Case{{}, -1}, Case{{-1, 0}, 0}})
    {
        EXPECT_EQ(FindNextFreeSeat(c.counts), c.seat) << testing::PrintToString(c.counts);
    }
}

TEST_F(VisitorSeatsTest, AFullRideRefusesAndARiddenKindIsNotedOnce)
{
    GameObjectPtr ride = Place(u"kiosk", 900.0f, 400.0f);
    Put<bool>(ride, "ride", true);
    Put<String>(ride, "kind", String("wheel"));
    Put<int32_t>(ride, "maxinteractorcount", 4);
    Put<int32_t>(ride, "interactorcount", 4);
    Put<int32_t>(ride, "interactorcounttotal", 10);
    GameObjectPtr visitor = Visitor(400.0f, 400.0f, {{NEED_RIDE, 0.2f}});
    Put<STDvector<String>>(visitor, "usedridelist", {});

    // All 4 places are taken. The refusal changes neither the current count nor, as the final
    // total shows, the overall one.
    EXPECT_FALSE(EnterRide(visitor, ride));
    EXPECT_EQ(Var<int32_t>(ride, INTERACTORCOUNT), 4);

    for (int round = 0; round < 2; ++round)
    {
        // Frees one place again, so the second round can enter the same ride.
        Var<int32_t>(ride, INTERACTORCOUNT) = 3;
        EXPECT_TRUE(EnterRide(visitor, ride));
        EXPECT_EQ(Var<int32_t>(ride, INTERACTORCOUNT), 4);
        EXPECT_EQ(Var<uint32_t>(visitor, INTERACTORID), ride->id);
    }
    // The total grows with each entry, 10 + 2 = 12, while the kind "wheel" is listed only once.
    EXPECT_EQ(Var<int32_t>(ride, INTERACTORCOUNTTOTAL), 12);
    EXPECT_EQ(Var<STDvector<String>>(visitor, USEDRIDELIST), SeatNames({"wheel"}));
}

TEST_F(VisitorSeatsTest, AVisitorTakesTheNextFreeSeatWhenItWantsTheRide)
{
    GameObjectPtr seats = Seats(900.0f, 400.0f, {1, 1, 0, 0}, SeatNames({"a", "b", "c", "d"}));
    Put<STDvector<uint32_t>>(seats, "waitlist", {});
    // Seats 2 and 3 are free, but a ride need at 0.95 is too well met for the visitor to want one.
    GameObjectPtr content = Sitter(0.95f);
    EXPECT_FALSE(visitors->CanJoinObject(content, seats));

    GameObjectPtr visitor = Sitter(0.2f);
    // Joining is more than a question: it raises the seat's count, gives the visitor the node name
    // and enters it in the wait list. The checks below build on that.
    ASSERT_TRUE(visitors->CanJoinObject(visitor, seats));
    EXPECT_EQ(Counts(seats), (STDvector<int32_t>{1, 1, 1, 0}));
    EXPECT_EQ(Var<String>(visitor, INTERACTORNODENAME), "c");
    EXPECT_EQ(Var<STDvector<uint32_t>>(seats, WAITLIST), STDvector<uint32_t>{visitor->id});
    // Who already sits there, or only waits in the list, keeps the one place it has.
    Var<STDvector<uint32_t>>(seats, WAITLIST).clear();
    EXPECT_FALSE(visitors->CanJoinObject(visitor, seats));
    // The opposite half state: listed, but without a node name. Neither state may lead to a second
    // seat or a second entry in the list.
    Var<STDvector<uint32_t>>(seats, WAITLIST) = {visitor->id};
    Var<String>(visitor, INTERACTORNODENAME) = String();
    EXPECT_FALSE(visitors->CanJoinObject(visitor, seats));
    EXPECT_EQ(Counts(seats), (STDvector<int32_t>{1, 1, 1, 0}));
    EXPECT_EQ(Var<STDvector<uint32_t>>(seats, WAITLIST), STDvector<uint32_t>{visitor->id});

    // A free seat whose name is missing is no seat.
    GameObjectPtr shortNames = Seats(900.0f, 400.0f, {1, 0}, SeatNames({"a"}));
    EXPECT_FALSE(visitors->CanJoinObject(Sitter(0.2f), shortNames));
    // The refusal comes without counting the nameless seat as taken.
    EXPECT_EQ(Counts(shortNames), (STDvector<int32_t>{1, 0}));
}

TEST_F(VisitorSeatsTest, TheThirdInTheWaitListTakesTheTrailersSecondSeat)
{
    GameObjectPtr row = Seats(400.0f, 900.0f, {1, 1, 1}, SeatNames({"r0", "r1", "r2"}));
    Put<bool>(row, "building", true);
    GameObjectPtr vehicle = Seats(900.0f, 400.0f, {1, 0}, SeatNames({"v0", "v1"}));
    Put<bool>(vehicle, "vehicle", true);
    GameObjectPtr trailer = Seats(900.0f, 800.0f, {0, 0}, SeatNames({"t0", "t1"}));
    Put<bool>(trailer, "trailer", true);
    // The link makes the trailer's seats part of what the vehicle offers.
    LinkObjects(vehicle, trailer);

    std::vector<GameObjectPtr> waiting;
    STDvector<uint32_t> ids;
    for (const char* node : {"r0", "r1", "r2"})
    {
        waiting.push_back(Visitor(400.0f, 400.0f, {{NEED_RIDE, 0.2f}}));
        Put<String>(waiting.back(), "interactornodename", String(node));
        ids.push_back(waiting.back()->id);
    }
    Put<STDvector<uint32_t>>(row, "waitlist", ids);

    // The place in the wait list picks the seat among the free ones of vehicle and trailer in
    // turn: v1, t0, t1. The third visitor has index 2 and so gets t1, though v1 and t0 are still
    // free for those ahead of it.
    ASSERT_TRUE(BoardVehicle(*visitors, waiting[2], vehicle, row, row));
    EXPECT_EQ(Var<String>(waiting[2], INTERACTORNODENAME), "t1");
    EXPECT_EQ(Counts(trailer), (STDvector<int32_t>{0, 1}));
    // It left its row seat and its place in the wait list.
    EXPECT_EQ(Counts(row), (STDvector<int32_t>{1, 1, 0}));
    EXPECT_EQ(Var<STDvector<uint32_t>>(row, WAITLIST), (STDvector<uint32_t>{ids[0], ids[1]}));

    // Index 0 picks the first free seat, v1.
    ASSERT_TRUE(BoardVehicle(*visitors, waiting[0], vehicle, row, row));
    EXPECT_EQ(Var<String>(waiting[0], INTERACTORNODENAME), "v1");
    EXPECT_EQ(Counts(vehicle), (STDvector<int32_t>{1, 1}));

    Put<bool>(vehicle, "open", false);
    // Seat t0 is still free, but a vehicle that is not open takes nobody.
    EXPECT_FALSE(BoardVehicle(*visitors, waiting[1], vehicle, row, row));
}

TEST_F(VisitorSeatsTest, ASeatedVisitorMovesUpToTheFreeRunBeforeItsNode)
{
    struct Case
    {
        STDvector<int32_t> counts;
        STDvector<String> names;
        STDvector<int32_t> after;
        const char* node;
    };
    // The visitor sits on n3. In the first row n1 and n2 are free right before it, and it moves to
    // the start of that run, n1. In the second n2 is occupied, so the gap at n1 is out of reach
    // and it stays.
    const Case cases[] = {
        {{1, 0, 0, 1}, SeatNames({"n0", "n1", "n2", "n3"}), {1, 1, 0, 0}, "n1"},
        {{1, 0, 1, 1}, SeatNames({"n0", "n1", "n2", "n3"}), {1, 0, 1, 1}, "n3"},
        // Fewer names than counts: nodes without a name take no part.
        {{1, 0, 0, 1}, SeatNames({"n0", "n1"}), {1, 0, 0, 1}, "n3"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.counts));
        GameObjectPtr row = Seats(900.0f, 400.0f, c.counts, c.names);
        Put<bool>(row, "building", true);
        GameObjectPtr visitor = Visitor(400.0f, 400.0f, {});
        Put<String>(visitor, "interactornodename", String("n3"));
        Put<AnimCode>(visitor, "targetanim", ANIM_SIT);
        // Starts as false, so the check below proves that the call set it.
        bool stays = false;
        EXPECT_TRUE(StayInSeatRow(*visitors, visitor, row, stays));
        EXPECT_TRUE(stays);
        EXPECT_EQ(Counts(row), c.after);
        EXPECT_EQ(Var<String>(visitor, INTERACTORNODENAME), c.node);
        // Each case puts its row and visitor at the same coordinates, so the old ones have to go
        // first.
        GAMEOBJECTMANAGER().RemoveObject(visitor->id);
        GAMEOBJECTMANAGER().RemoveObject(row->id);
    }
}

TEST_F(VisitorSeatsTest, ASeatedVisitorWithADrinkDrinksInItsSeat)
{
    GameObjectPtr bench = Seats(900.0f, 400.0f, {1}, SeatNames({"s0"}));
    GameObjectPtr drink = Place(u"kiosk", 400.0f, 450.0f);
    GameObjectPtr visitor = Visitor(400.0f, 400.0f, {{NEED_DRINK, 0.2f}});
    Put<String>(visitor, "interactornodename", String("s0"));
    Hold(visitor, drink);
    bool stays = true;
    // The result and the flag are separate answers: the call returns true while the flag turns
    // false, because the visitor changes to drinking but keeps its node.
    EXPECT_TRUE(StayOnInteractor(*visitors, visitor, bench, stays));
    EXPECT_FALSE(stays);
    EXPECT_EQ(Var<AnimCode>(visitor, TARGETANIM), ANIM_SDRINK);
    EXPECT_EQ(Var<String>(visitor, INTERACTORNODENAME), "s0");
}

TEST_F(VisitorSeatsTest, ARiderWhoHasHadEnoughRidesOnToAStopAndGetsOffThroughItsDoor)
{
    GameObjectPtr vehicle = Seats(900.0f, 400.0f, {1, 0}, SeatNames({"v0", "v1"}));
    Put<bool>(vehicle, "vehicle", true);
    Put<bool>(vehicle, "open", true);
    Put<AnimCode>(vehicle, "animmounted", ANIM_RIDE);
    GameObjectPtr visitor = Visitor(400.0f, 400.0f, {{NEED_RIDE, 1.0f}});
    Put<String>(visitor, "interactornodename", String("v0"));
    Put<uint32_t>(visitor, "interactorid", vehicle->id);

    // Between its stops there is no way off: the rider keeps its seat and looks again.
    bool stays = false;
    // The need is at 1.0, yet neither the seat nor its count is given up, as no way out is linked
    // yet.
    EXPECT_TRUE(StayOnInteractor(*visitors, visitor, vehicle, stays));
    EXPECT_TRUE(stays);
    EXPECT_EQ(Counts(vehicle), (STDvector<int32_t>{1, 0}));
    EXPECT_EQ(Var<String>(visitor, INTERACTORNODENAME), "v0");

    // Standing in its station, whose door lets the rider out.
    GameObjectPtr station = Place(u"kiosk", 900.0f, 900.0f);
    Put<bool>(station, "building", true);
    GameObjectPtr door = Place(u"kiosk", 900.0f, 1200.0f);
    Put<bool>(door, "door", true);
    Put<NiPoint3>(door, "dimension", NiPoint3(200.0f, 200.0f, 300.0f));
    LinkObjects(station, door);
    // Completes the chain from vehicle to station to door by which the way out is found.
    LinkObjects(vehicle, station);
    // Getting off returns false, gives the seat back, and makes the door the visitor's new
    // interactor.
    EXPECT_FALSE(StayOnInteractor(*visitors, visitor, vehicle, stays));
    EXPECT_EQ(Counts(vehicle), (STDvector<int32_t>{0, 0}));
    EXPECT_EQ(Var<AnimCode>(visitor, TARGETANIM), ANIM_GOOUTDOOR);
    EXPECT_EQ(Var<uint32_t>(visitor, INTERACTORID), door->id);
}
