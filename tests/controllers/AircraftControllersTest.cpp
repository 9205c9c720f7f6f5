/*
 * Runs the controllers of aircraft, their home and mounted rides on hand-made objects, calling
 * Update for one 0.02 s tick at a time and reading the results from the objects' variables. An
 * aircraft goes from home through climbing, cruising, returning and landing, while its home
 * decides which one may stand on the pad. A ride keeps its phase in its animation variable and
 * passes on to its vehicles what they should play. Expected distances and times are worked out
 * from the tick length and the values set in the two constructors.
 */
#include "FacilityFixture.h"
#include "controllers/vehicles/AircraftController.h"
#include "controllers/vehicles/AircraftHomeController.h"
#include "controllers/vehicles/MountedVehicleHomeController.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"
#include "objects/links/ObjectLinks.h"
#include "objects/links/ObjectSubordinator.h"
#include "parkdata/AppGameObject.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Holds a home with id 1 at (800, 800) that tests give aircraft with ids from 2. Aircraft are not
// linked to it on creation, so a flight test has to link them first.
class AircraftControllersTest : public FacilityFixture
{
protected:
    AircraftControllersTest()
    {
        home = Make(1);
        Set(home, "building", true);
        Set(home, "open", true);
        Set(home, "decay", 0.0f);
        Set(home, "influenceradius", 1000.0f);
        Set(home, "influenceoffset", NiPoint3(0.0f, 0.0f, 0.0f));
        Set(home, "translation", NiPoint3(800.0f, 800.0f, 0.0f));
        // The home faces 1.0 while aircraft start at 0.0, so a landing has to turn the aircraft
        // for the final check on its heading to hold.
        Set(home, "rotation", NiPoint3(0.0f, 0.0f, 1.0f));
        Set(home, "linkedobjects", STDvector<uint32_t>{});
    }
    GameObjectPtr MakeAircraft(uint32_t id)
    {
        GameObjectPtr plane = Make(id);
        Set(plane, "vehicle", true);
        Set(plane, "actor", true);
        Set(plane, "active", false);
        Set(plane, "open", true);
        Set(plane, "movestate", int32_t{AircraftController::kAtHome});
        Set(plane, "translation", NiPoint3(800.0f, 800.0f, 0.0f));
        Set(plane, "rotation", NiPoint3(0.0f, 0.0f, 0.0f));
        Set(plane, "position", cPosition{800, 800, -1});
        Set(plane, "fineposx", 0.0f);
        Set(plane, "fineposy", 0.0f);
        Set(plane, "targettranslation", NiPoint3(0.0f, 0.0f, 0.0f));
        Set(plane, "targetrotation", NiPoint3(0.0f, 0.0f, 0.0f));
        Set(plane, "targetdir", 0.0f);
        Set(plane, "movetime", 0.0f);
        // At 0.02 s per update this gives 2 units of travel while cruising. Climbing and landing
        // are expected at half of that, 1 unit.
        Set(plane, "minspeed", 100.0f);
        Set(plane, "maxheight", 500.0f);
        Set(plane, "targetanim", ANIM_STAND);
        Set(plane, "animation", ANIM_STAND);
        Set(plane, "interactorid", uint32_t{0});
        // Full energy lies above the 0.75 needed for take-off, so an aircraft leaves at its first
        // update unless a test lowers it.
        Set(plane, "satenergy", 1.0f);
        Set(plane, "linkedobjects", STDvector<uint32_t>{});
        return plane;
    }
    static int32_t State(GameObjectPtr& plane) { return plane->GetVariable<int32_t>(MOVESTATE); }
    static NiPoint3 At(GameObjectPtr& plane) { return plane->GetVariable<NiPoint3>(TRANSLATION); }

    AircraftController flights; // 0.02 s per update
    GameObjectPtr home;
};
} // namespace

TEST_F(AircraftControllersTest, AnAircraftClimbsCruisesReturnsAndLandsAtItsSpeeds)
{
    GameObjectPtr plane = MakeAircraft(2);
    LinkObjects(plane, home);
    // A reference into the aircraft's own variable: the assignments below change what the
    // controller reads at its next update.
    float& energy = plane->GetVariable<float>(HashKeyCache::LookupOrAdd("satenergy"));
    energy = 0.75f;
    flights.Update(plane);
    EXPECT_EQ(State(plane), AircraftController::kAtHome) << "0.75 is not above the threshold";
    EXPECT_EQ(plane->GetVariable<AnimCode>(ANIMATION), ANIM_EATENERGY);
    energy = 0.8f;
    flights.Update(plane);
    // The update that takes off only changes the state; the first unit of height comes with the
    // next one.
    ASSERT_EQ(State(plane), AircraftController::kClimbing);
    flights.Update(plane);
    EXPECT_NEAR(At(plane).z, 1.0f, 1e-4f);
    EXPECT_EQ(At(plane).x, 800.0f) << "no horizontal move while climbing";
    // 500 units at 1 per update take about 500 updates. The bound of 600 leaves some room and ends
    // the loop if the state never changes, so the test fails instead of hanging.
    for (int i = 0; i < 600 && State(plane) == AircraftController::kClimbing; ++i)
    {
        flights.Update(plane);
    }
    ASSERT_EQ(State(plane), AircraftController::kCruising);
    EXPECT_NEAR(At(plane).z, 500.0f, 1.0f);
    const NiPoint3 before = At(plane);
    flights.Update(plane);
    const NiPoint3 after = At(plane);
    // 100 * 0.02 = 2. Measuring the length in the plane leaves the heading open, as the course
    // depends on the chosen target point.
    EXPECT_NEAR(std::hypot(after.x - before.x, after.y - before.y), 2.0f, 1e-3f);
    // After 30 s of cruising it returns, takes the home as its interactor and lands.
    for (int i = 0; i < 1500 && State(plane) == AircraftController::kCruising; ++i)
    {
        // 30 s at 0.02 s per update are 1500 updates, so the bound fits the cruising time closely.
        flights.Update(plane);
    }
    EXPECT_EQ(State(plane), AircraftController::kReturning);
    EXPECT_GE(plane->GetVariable<float>(MOVETIME), 30.0f);
    // The home's id is 1. Holding it as interactor is how the aircraft claims the pad before it
    // comes down.
    EXPECT_EQ(plane->GetVariable<uint32_t>(INTERACTORID), 1u);
    for (int i = 0; i < 3000 && State(plane) == AircraftController::kReturning; ++i)
    {
        flights.Update(plane);
    }
    ASSERT_EQ(State(plane), AircraftController::kLanding);
    const NiPoint3 above = At(plane);
    flights.Update(plane);
    const NiPoint3 step = above - At(plane);
    // Multiplying two NiPoint3 gives their dot product, so the root is the length of the step.
    // Height and ground distance together make up the 1 unit; moving 1 in each would give more.
    EXPECT_NEAR(std::sqrt(step * step), 1.0f, 1e-3f) << "a straight line in space";
    for (int i = 0; i < 1000 && State(plane) == AircraftController::kLanding; ++i)
    {
        flights.Update(plane);
    }
    EXPECT_EQ(State(plane), AircraftController::kAtHome);
    // Compared exactly: the landing has to end on the home's own position, not merely within a
    // step of it.
    EXPECT_EQ(At(plane), NiPoint3(800.0f, 800.0f, 0.0f));
    // A turn stops once it is within 0.05 of its target, so the heading may be off by that much.
    // The tolerance of 0.06 lies just above it.
    EXPECT_NEAR(plane->GetVariable<NiPoint3>(ROTATION).z, 1.0f, 0.06f)
        << "landed facing as the home";
}

TEST_F(AircraftControllersTest, AHomeOfRadiusZeroKeepsTheTargetPointInPlace)
{
    home->GetVariable<float>(INFLUENCERADIUS) = 0.0f;
    GameObjectPtr plane = MakeAircraft(2);
    LinkObjects(plane, home);
    // Starts in mid-flight by setting state and height directly, which skips the climb and leaves
    // only the choice of a target point to look at.
    plane->GetVariable<int32_t>(MOVESTATE) = AircraftController::kCruising;
    plane->GetVariable<NiPoint3>(TRANSLATION).z = 500.0f;
    flights.Update(plane);
    const float direction = plane->GetVariable<float>(TARGETDIR);
    // With radius 0 the target has no room to move, and a division by the radius or by a zero
    // distance would show up here as an infinite or NaN direction.
    EXPECT_TRUE(std::isfinite(direction));
    EXPECT_TRUE(direction >= 0.0f && direction < TwoPi);
    EXPECT_EQ(State(plane), AircraftController::kCruising);
}

TEST_F(AircraftControllersTest, ATurnNeverPassesItsTarget)
{
    GameObjectPtr plane = MakeAircraft(2);
    struct Case
    {
        float heading;
        float target;
        // The share of the turn made by one call: the remaining angle is divided by this number.
        float steps;
    };
    // A step count below 1 would overshoot without a limit: 1.0 / 0.5 would turn by 2 for a gap of
    // 1. The third case adds a count of 0 and a target across the zero direction, and the fourth
    // has a gap of 0.04, too small to turn at all.
    for (const Case c : {Case{0.0f, 1.0f, 0.5f}, Case{1.0f, 0.0f, 0.25f},
                         Case{0.2f, TwoPi - 0.3f, 0.0f}, Case{0.0f, 0.04f, 1.0f}})
    {
        SCOPED_TRACE(c.target);
        plane->GetVariable<NiPoint3>(ROTATION).z = c.heading;
        plane->GetVariable<NiPoint3>(TARGETROTATION).z = c.target;
        AircraftController::TurnTowardTargetRotation(plane, c.steps);
        const float heading = plane->GetVariable<NiPoint3>(ROTATION).z;
        // Within 0.05 nothing turns; otherwise the heading ends on the target.
        EXPECT_NEAR(heading, std::fabs(c.target - c.heading) <= 0.05f ? c.heading : c.target,
                    1e-5f);
    }
    // Half-way in two steps.
    plane->GetVariable<NiPoint3>(ROTATION).z = 0.0f;
    // A gap of 1.0 over two steps turns 0.5 in this one call.
    plane->GetVariable<NiPoint3>(TARGETROTATION).z = 1.0f;
    AircraftController::TurnTowardTargetRotation(plane, 2.0f);
    EXPECT_NEAR(plane->GetVariable<NiPoint3>(ROTATION).z, 0.5f, 1e-6f);
}

TEST_F(AircraftControllersTest, TheHomeLaunchesOneAircraftAtATimeAndStoresEmptyOnes)
{
    GameObjectPtr first = MakeAircraft(2);
    GameObjectPtr second = MakeAircraft(3);
    // The pad lies 120 above the home, which is where the launched aircraft is expected. A stored
    // one goes back to the home's own height of 0.
    Set(home, "stairheight", 120.0f);
    Set(home, "scaleminspeed", 1.0f);
    Set(home, "maxmountedvelocity", 0.0f);
    Set(home, "maxmountedacceleration", 0.0f);
    // The inventory of object 1 lists both aircraft in this order, so 2 is the first to be
    // launched.
    fakes.inventory.items[1] = {2, 3};
    AircraftHomeController homes;
    homes.Update(home);
    EXPECT_TRUE(AppGameObject::IsObjectActive(first));
    EXPECT_FALSE(AppGameObject::IsObjectActive(second)) << "the pad is in use";
    EXPECT_EQ(At(first), NiPoint3(800.0f, 800.0f, 120.0f));
    EXPECT_EQ(first->GetVariable<uint32_t>(INTERACTORID), 1u);
    // Taken off (interactor 0): the next one comes onto the pad.
    flights.Update(first);
    // The interactor marks the pad as taken. Until the departing aircraft sets it back to 0, the
    // home must not bring out the next one, or both would stand in the same place.
    EXPECT_EQ(first->GetVariable<uint32_t>(INTERACTORID), 0u);
    homes.Update(home);
    EXPECT_TRUE(AppGameObject::IsObjectActive(second));

    // Closing the ride stores the empty aircraft, keeps one with a rider.
    Set(first, "mountnodecountlist", STDvector<int32_t>{0, 1});
    // The counts belong to the nodes by position: node a is empty and node b carries one rider, so
    // this aircraft has to stay out. The second has no such lists and counts as empty.
    Set(first, "mountnodenamelist", STDvector<String>{"a", "b"});
    home->GetVariable<bool>(OPEN) = false;
    homes.Update(home);
    EXPECT_TRUE(AppGameObject::IsObjectActive(first));
    EXPECT_FALSE(AppGameObject::IsObjectActive(second));
    EXPECT_EQ(At(second), NiPoint3(800.0f, 800.0f, 0.0f));
}

namespace {
// Holds a ride with id 1 whose cycle lasts 20. Lap count, speeds and the sequenced flag are
// missing on purpose, so that a test adds just those it is about.
class RideHomeTest : public FacilityFixture
{
protected:
    RideHomeTest()
    {
        ride = Make(1);
        Set(ride, "animation", ANIM_STAND);
        Set(ride, "open", true);
        Set(ride, "started", false);
        Set(ride, "time", 0.0f);
        Set(ride, "maxtime", 20.0f);
        Set(ride, "movetime", 0.0f);
        Set(ride, "animtime", 0.0f);
        Set(ride, "childidlist", STDvector<uint32_t>{});
        Set(ride, "limbidlist", STDvector<uint32_t>{});
    }
    void AddVehicles(uint32_t count)
    {
        // Vehicle ids run from 2 upwards, so the vehicle at index i has id i + 2; later checks
        // count on this.
        for (uint32_t id = 2; id < 2 + count; ++id)
        {
            GameObjectPtr car = Make(id);
            Set(car, "vehicle", true);
            Set(car, "animation", ANIM_STAND);
            Set(car, "mountnodecountlist", STDvector<int32_t>{0});
            Set(car, "parentnodename", String("seat"));
            Set(car, "parentid", uint32_t{0});
            // The vehicle needs its parent variables before it is attached. A failed assertion
            // leaves only this helper, so the calling test would go on with fewer vehicles.
            ASSERT_TRUE(OBJECTSUBORDINATOR().Attach(1, id));
        }
    }
    AnimCode Phase() { return ride->GetVariable<AnimCode>(ANIMATION); }

    MountedVehicleHomeController rides; // 0.02 s per update
    GameObjectPtr ride;
};
} // namespace

TEST_F(RideHomeTest, ARideTurnsItsLapsAfterThePause)
{
    AddVehicles(1);
    Set(ride, "maxnumlap", uint32_t{3});
    Set(ride, "minspeed", 2.0f);
    rides.Update(ride);
    EXPECT_TRUE(ride->GetVariable<bool>(STARTED));
    EXPECT_EQ(Phase(), ANIM_EATENERGY);
    // The second update ends the pause and only then fixes the length of the ride phase.
    rides.Update(ride); // the pause has no length here
    EXPECT_EQ(Phase(), ANIM_RIDE);
    EXPECT_EQ(ride->GetVariable<float>(ANIMTIME), 60.0f) << "3 laps of 20";
    rides.Update(ride);
    // 2 * 0.02 = 0.04: the speed scales how fast ride time passes, not the length of the phase.
    EXPECT_NEAR(ride->GetVariable<float>(TIME), 0.04f, 1e-6f) << "MINSPEED 2: 2 dt per update";
}

TEST_F(RideHomeTest, RampsAreCutToThePhaseAndNeverStall)
{
    Set(ride, "currentspeed", 0.0f);
    ride->GetVariable<float>(ANIMTIME) = 10.0f;
    // Ramps 6 and 6 in a phase of 10 are cut to 5 and 5: half-way the ramp down starts.
    ride->GetVariable<float>(MOVETIME) = 4.9f;
    // 6 + 6 is more than the phase of 10, so both ramps shrink by the same factor to 5. At 4.9 the
    // ride is still speeding up.
    const float up = rides.RideTimeStep(*ride, 1.0f, 6.0f, 6.0f);
    EXPECT_GT(up, 0.0f);
    ride->GetVariable<float>(MOVETIME) = 5.0f;
    ride->GetVariable<float>(CURRENTSPEED) = 0.0f;
    // The speed is set to 0 just as the ramp down begins, yet the step is 0.05 * 0.02 = 0.001.
    // Without this floor ride time would stand still and the phase could not end.
    EXPECT_FLOAT_EQ(rides.RideTimeStep(*ride, 1.0f, 6.0f, 6.0f), 0.05f * 0.02f);
}

TEST_F(RideHomeTest, ASequencedRideBringsItsVehiclesToTheStationInTurn)
{
    AddVehicles(4);
    Set(ride, "sequenced", true);
    ride->GetVariable<float>(MAXTIME) = 40.0f;
    // Four vehicles share a cycle of 40, so each has 10 at the station. Time 25 falls into the
    // third share, index 2, which is the vehicle with id 4.
    ride->GetVariable<float>(TIME) = 25.0f;
    MountedVehicleHomeController::SetRideAnimation(
        ride, ANIM_EATENERGY, MountedVehicleHomeController::CollectRideVehicles(ride));
    for (uint32_t id = 2; id < 6; ++id)
    {
        // Only the vehicle at the station takes the animation; the others must keep standing.
        EXPECT_EQ(GAMEOBJECTMANAGER().FindObject(id)->GetVariable<AnimCode>(ANIMATION),
                  id == 4 ? ANIM_EATENERGY : ANIM_STAND)
            << id;
    }
    MountedVehicleHomeController::SetRideAnimation(
        ride, ANIM_DRIVE, MountedVehicleHomeController::CollectRideVehicles(ride));
    // Driving on to the next vehicle takes one share of the cycle, 40 / 4 = 10, and not the whole
    // of it.
    EXPECT_EQ(ride->GetVariable<float>(ANIMTIME), 10.0f);

    // A cycle of length 0 puts the first vehicle at the station.
    ride->GetVariable<float>(MAXTIME) = 0.0f;
    // The time is still 25 here, so working out a share from the length would mean dividing by 0.
    // Falling back to index 0 gives the vehicle with id 2.
    MountedVehicleHomeController::SetRideAnimation(
        ride, ANIM_STOP, MountedVehicleHomeController::CollectRideVehicles(ride));
    EXPECT_EQ(GAMEOBJECTMANAGER().FindObject(2)->GetVariable<AnimCode>(ANIMATION), ANIM_STOP);
}

TEST_F(RideHomeTest, DriveOnARideThatIsNotSequencedRides)
{
    AddVehicles(2);
    MountedVehicleHomeController::SetRideAnimation(
        ride, ANIM_DRIVE, MountedVehicleHomeController::CollectRideVehicles(ride));
    // Driving from one vehicle to the next has no meaning without a sequence, so the request
    // becomes the riding phase.
    EXPECT_EQ(Phase(), ANIM_RIDE);
    // A halted ride only tracks its vehicles.
    ride->GetVariable<bool>(STARTED) = true;
    // On a started ride a negative time means halted. The phase clock must not run on meanwhile,
    // or the phase would end during the halt.
    ride->GetVariable<float>(TIME) = -1.0f;
    const float moved = ride->GetVariable<float>(MOVETIME);
    rides.Update(ride);
    EXPECT_EQ(ride->GetVariable<float>(MOVETIME), moved);
}
