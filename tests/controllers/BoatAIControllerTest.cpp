/*
 * Checks what the boat controller decides: heading home, cruising, docking, refuelling, leaving,
 * choosing offers and decaying. Each test places a boat linked to a dock, puts it into a state and
 * calls one entry point of the controller directly. HandleState picks the next move and
 * StartAction carries an action out; both leave their result in the boat's variables, such as the
 * target state, target animation, interactor and indoor flag, which the tests read back. No state
 * machine runs in between, so a new target state is only recorded and not entered.
 */
#include "controllers/vehicles/BoatAIController.h"
#include "actors/ActorBehaviourFixture.h"
#include "actors/motion/TargetHelpers.h"
#include "ai/AITime.h"
#include "ai/CDateImpl.h"
#include "objects/MathConstants.h"
#include "objects/links/ObjectLinks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Boats on the motion park's ground (a boat that is no WATERNAVIGATOR plans
// like any walker), each linked to a dock in the middle of the park.
class BoatAIControllerTest : public ActorBehaviourFixture
{
protected:
    static constexpr float kDockX = 810.0f;
    static constexpr float kDockY = 810.0f;

    BoatAIControllerTest()
    {
        // AddController hands the ownership to the AI system; the raw pointer stays for direct
        // calls.
        boats = new BoatAIController;
        AISYSTEM().AddController("boatai", boats, 0);
        Record(u"dock", [](GameObject& o) {
            o.AddVariable<float>("influenceradius", 600.0f);
            o.AddVariable<float>("maxinfluenceradius", 800.0f);
            o.AddVariable<NiPoint3>("dimension", NiPoint3(60.0f, 60.0f, 40.0f));
            o.AddVariable<float>(MakeOfferName(NEED_ENERGY), 1.0f);
        });
        Record(u"boat", [](GameObject& o) {
            WalkerParameters(o);
            o.AddVariable<bool>("boat", true);
            o.AddVariable<bool>("vehicle", true);
        });
    }
    ~BoatAIControllerTest() override
    {
        // Ids are collected first and removed afterwards, because removing a boat during the walk
        // would change the list that the iterator is going through.
        std::vector<uint32_t> ids;
        AIController::Iterator iterator;
        for (GameObjectPtr boat = boats->GetFirstObject(iterator); boat;
             boat = boats->GetNextObject(iterator))
        {
            ids.push_back(boat->id);
        }
        for (const uint32_t id : ids)
        {
            boats->RemoveObjectById(id);
        }
    }

    // A boat at (x, y) standing in the state, linked to a dock turned by the
    // heading, with the energy satisfaction given.
    GameObjectPtr Boat(float x, float y, int32_t state, float energy, float dockHeading = 0.0f)
    {
        // Each call places a new dock and the member keeps only the latest, so tests that loop
        // remove boat and dock before the next case.
        dock = Place(u"dock", kDockX, kDockY, 0.0f, dockHeading);
        GameObjectPtr boat = Place(u"boat", x, y);
        LinkObjects(boat, dock);
        // Needed for any decision: an update leaves a boat without gravity mode as it is.
        Put<bool>(boat, "gravitymode", true);
        Put<bool>(boat, "indoor", false);
        // Standing, because a moving boat would spend its first update on being stopped.
        Put<AnimCode>(boat, "targetanim", ANIM_STAND);
        Put<int32_t>(boat, "aistate", state);
        // State and target state agree and no change is pending, so whatever target a test finds
        // later was set by the call under test.
        Put<int32_t>(boat, "aistatetarget", state);
        Put<bool>(boat, "aistatechange", false);
        Put<WString>(boat, "indicationobjectvisualisation", WString());
        SetLevel(boat, NEED_ENERGY, energy);
        boat->controllerName = "boatai";
        return boat;
    }
    void Update(const GameObjectPtr& boat, int32_t state)
    {
        // The state is passed in by the caller and not read from the boat, so a test can repeat a
        // state after the target has moved on.
        boats->HandleState(boat, ActorController::kEventUpdate, nullptr, state);
    }
    static int32_t TargetState(const GameObjectPtr& object)
    {
        return Var<int32_t>(object, AISTATETARGET);
    }

    // Owned by the AI system.
    BoatAIController* boats = nullptr;
    GameObjectPtr dock;
};
} // namespace

TEST_F(BoatAIControllerTest, AtTheEnergyThresholdABoatHeadsHomeAboveItCruises)
{
    struct Case
    {
        float energy;
        uint32_t interactor; // 1: the dock
        AnimCode target;
    };
    // The threshold belongs to the low side: at 0.75 the boat takes the dock as interactor and
    // goes for its door, at 0.76 it has no interactor and stands. Both are sent to state 5, so the
    // state alone does not tell the cases apart.
    for (const Case& c : {Case{0.75f, 1, ANIM_GODOOR}, Case{0.76f, 0, ANIM_STAND}})
    {
        SCOPED_TRACE(c.energy);
        GameObjectPtr boat = Boat(500.0f, 500.0f, 2, c.energy);
        Update(boat, 2);
        EXPECT_EQ(TargetState(boat), 5);
        EXPECT_EQ(Var<uint32_t>(boat, INTERACTORID), c.interactor ? dock->id : 0u);
        EXPECT_EQ(Var<AnimCode>(boat, TARGETANIM), c.target);
        GAMEOBJECTMANAGER().RemoveObject(boat->id);
        GAMEOBJECTMANAGER().RemoveObject(dock->id);
    }
}

TEST_F(BoatAIControllerTest, AMovingBoatIsStoppedBeforeItDecidesAndOffTheGroundNothingHappens)
{
    // With 0.5 the energy is well below the threshold, so the boat has a reason to go home; only
    // the missing gravity and then its movement hold it back.
    GameObjectPtr boat = Boat(500.0f, 500.0f, 2, 0.5f);
    Put<AnimCode>(boat, "targetanim", ANIM_WALK);
    Put<bool>(boat, "gravitymode", false);
    Update(boat, 2);
    EXPECT_EQ(Var<AnimCode>(boat, TARGETANIM), ANIM_WALK);
    Put<bool>(boat, "gravitymode", true);
    Update(boat, 2);
    EXPECT_EQ(Var<AnimCode>(boat, TARGETANIM), ANIM_STAND);
    EXPECT_EQ(TargetState(boat), 2) << "it heads home only in the next update";
}

TEST_F(BoatAIControllerTest, TheCruiseFollowsTheClockAndStaysAroundTheHome)
{
    GameObjectPtr boat = Boat(700.0f, 700.0f, 2, 1.0f);
    // Stands the boat still before each choice. ChooseIdle refuses a walking boat, and the call
    // before has changed the target animation.
    const auto cruiseTarget = [&]() {
        Put<AnimCode>(boat, "targetanim", ANIM_STAND);
        EXPECT_TRUE(boats->ChooseIdle(boat));
        return Var<cPosition>(boat, TARGETPOS);
    };
    // The target is worked out from the clock and the home, so the count is pinned to make it
    // repeatable; one tick more gives another cruise.
    AITIME().SetCount(37);
    const cPosition first = cruiseTarget();
    EXPECT_EQ(cruiseTarget(), first) << "same clock, same home: same cruise";
    AITIME().SetCount(38);
    EXPECT_NE(cruiseTarget(), first);
    for (const int64_t tick : {1, 500, 12345})
    {
        AITIME().SetCount(tick);
        const cPosition target = cruiseTarget();
        // A quarter of the radius plus less than 400 from the home.
        const cPosition home = Var<cPosition>(dock, POSITION);
        const double distance = std::hypot(target.x - home.x, target.y - home.y);
        // With the dock's influence radius of 600 the distance runs from 150 to below 550; the 2
        // units on either side are slack.
        EXPECT_GE(distance, 150.0 - 2.0) << tick;
        EXPECT_LT(distance, 550.0 + 2.0) << tick;
    }
    // While it idles it keeps idling; while it moves it chooses nothing.
    Put<AnimCode>(boat, "targetanim", ANIM_IDLE2);
    EXPECT_TRUE(boats->ChooseIdle(boat));
    Put<AnimCode>(boat, "targetanim", ANIM_WALK);
    EXPECT_FALSE(boats->ChooseIdle(boat));
}

TEST_F(BoatAIControllerTest, ALeavingBoatFacesAwayFromTheGateAndALowOneRefuelsFirst)
{
    struct Case
    {
        float dockHeading;
        bool anyDirection;
        float leaving;
    };
    // The gate's point faces the dock (its heading + pi/2 + pi); leaving turns it by pi.
    for (const Case& c :
         {Case{HalfPi, false, Pi}, Case{0.0f, false, HalfPi}, Case{0.0f, true, -1.0f}})
    {
        SCOPED_TRACE(c.dockHeading);
        GameObjectPtr boat = Boat(kDockX, kDockY - 200.0f, 3, 1.0f, c.dockHeading);
        Put<bool>(dock, "interactoranydirection", c.anyDirection);
        Put<bool>(boat, "indoor", true);
        // Being indoors is not enough: the interactor tells the boat which dock it is in, and
        // without one it goes to state 2, as the end of this test shows.
        SetActorInteractor(boat, dock->id);
        Update(boat, 3);
        EXPECT_EQ(TargetState(boat), 5);
        EXPECT_EQ(Var<AnimCode>(boat, TARGETANIM), ANIM_GOOUTDOOR);
        EXPECT_NEAR(Var<float>(boat, TARGETDIR), c.leaving, 1e-4f);
        GAMEOBJECTMANAGER().RemoveObject(boat->id);
        GAMEOBJECTMANAGER().RemoveObject(dock->id);
    }

    // Exactly at the threshold, so it counts as low: the boat eats energy in state 16 and does not
    // go out.
    GameObjectPtr low = Boat(kDockX, kDockY - 200.0f, 3, 0.75f);
    Put<bool>(low, "indoor", true);
    SetActorInteractor(low, dock->id);
    Update(low, 3);
    EXPECT_EQ(TargetState(low), 16);
    EXPECT_EQ(Var<AnimCode>(low, TARGETANIM), ANIM_EATENERGY);

    SetActorInteractor(low, 0);
    // Still low and still marked indoors, but the missing home is decided first, so the boat does
    // not refuel.
    Update(low, 3);
    EXPECT_EQ(TargetState(low), 2) << "no home to be in";
}

TEST_F(BoatAIControllerTest, DockingLaunchingAndRefuellingActions)
{
    GameObjectPtr boat = Boat(500.0f, 500.0f, 5, 1.0f, 1.0f);
    // The code goes in by reference and StartAction may replace it with the animation to play now,
    // while TARGETANIM holds the one to follow. Eating keeps its code; the door actions below
    // change theirs.
    int32_t code = ANIM_EATENERGY;
    boats->StartAction(boat, dock, code);
    EXPECT_EQ(TargetState(boat), 16);
    EXPECT_EQ(code, ANIM_EATENERGY);

    // Coming in through the gate: inside, and on the way to the berth.
    code = ANIM_GODOOR;
    boats->StartAction(boat, dock, code);
    EXPECT_EQ(code, ANIM_SWIM);
    EXPECT_TRUE(Var<bool>(boat, INDOOR));
    EXPECT_EQ(Var<AnimCode>(boat, TARGETANIM), ANIM_GOINDOOR);
    EXPECT_EQ(Var<cPosition>(boat, TARGETPOS), Var<cPosition>(dock, POSITION));
    // The dock's heading is 1.0 here, and the berth lies a quarter turn from it.
    EXPECT_NEAR(Var<float>(boat, TARGETDIR), 1.0f + HalfPi, 1e-5f);

    // Second half of docking: at the berth the boat stands, goes to state 3 and has the dock as
    // its interactor, which leaving and refuelling rely on.
    code = ANIM_GOINDOOR;
    boats->StartAction(boat, dock, code);
    EXPECT_EQ(code, ANIM_STAND);
    EXPECT_EQ(TargetState(boat), 3);
    EXPECT_EQ(Var<uint32_t>(boat, INTERACTORID), dock->id);

    // Launching undoes the indoor flag and returns the boat to state 2, where it cruises or heads
    // home.
    code = ANIM_GOOUTDOOR;
    boats->StartAction(boat, dock, code);
    EXPECT_EQ(code, ANIM_STAND);
    EXPECT_FALSE(Var<bool>(boat, INDOOR));
    EXPECT_EQ(TargetState(boat), 2);

    // A boat held by another part of the game takes no action.
    StateMachine::SetTargetState(boat, ActorController::kOutsideHoldState);
    // The same action led to state 16 at the start of this test; the hold state must win over it.
    code = ANIM_EATENERGY;
    boats->StartAction(boat, dock, code);
    EXPECT_EQ(TargetState(boat), ActorController::kOutsideHoldState);
}

TEST_F(BoatAIControllerTest, WaterObjectsOfferSwimmingOnlyWhereTheBoatFloats)
{
    GameObjectPtr boat = Boat(500.0f, 500.0f, 2, 1.0f);
    Put<float>(boat, MakeNeedName(NEED_SWIM), 1.0f);
    Put<float>(boat, "swimdepth", 1.5f);
    GameObjectPtr water = Place(u"dock", 300.0f, 300.0f);
    Put<bool>(water, "active", true);
    Put<float>(water, MakeOfferName(NEED_SWIM), 1.0f);
    struct Case
    {
        float depth;
        float morphScale;
        float value;
        AnimCode code;
    };
    // The boat floats when the water is at least its swim depth times its scale: 1.5 is just
    // enough at scale 1, but at scale 2 it needs 3.0 and 2.0 is too shallow. Where it floats the
    // offer is a hundredth of the depth, 2.0 giving 0.02.
    for (const Case& c :
         {Case{2.0f, 1.0f, 0.02f, ANIM_STARTSWIM}, Case{1.5f, 1.0f, 0.015f, ANIM_STARTSWIM},
          Case{1.4f, 1.0f, 0.0f, ANIM_NONE}, Case{2.0f, 2.0f, 0.0f, ANIM_NONE}})
    {
        Put<float>(water, "waterdepth", c.depth);
        Put<float>(boat, "morphscale", c.morphScale);
        // Starts at -1, so a refused offer has to write its 0.
        float value = -1.0f;
        EXPECT_EQ(boats->GetNeedOffer(boat, water, NEED_SWIM, value), c.code) << c.depth;
        EXPECT_NEAR(value, c.value, 1e-6f) << c.depth << " x" << c.morphScale;
    }
    // Other needs: the offer lowered by decay; a fee or an inactive object offers nothing.
    Put<float>(water, "decay", 0.5f);
    Put<float>(boat, MakeNeedName(NEED_ENERGY), 1.0f);
    float value = 0.0f;
    EXPECT_EQ(boats->GetNeedOffer(boat, water, NEED_ENERGY, value),
              NeedCodes::DefaultAnim[NEED_ENERGY]);
    EXPECT_FLOAT_EQ(value, 0.5f);
    Put<float>(water, "fee", 1.0f);
    EXPECT_EQ(boats->GetNeedOffer(boat, water, NEED_ENERGY, value), ANIM_NONE);
    EXPECT_EQ(value, 0.0f);
}

TEST_F(BoatAIControllerTest, AScrappedBoatDecaysToItsEndUnlessItsDecaySpeedIsZero)
{
    GameObjectPtr boat = Boat(500.0f, 500.0f, 18, 1.0f);
    const uint32_t id = boat->id;
    Put<float>(boat, "decay", 0.0f);
    Put<float>(boat, "decayspeed", 0.0f);
    Put<float>(boat, "maxdecay", 0.5f);
    // A speed of 0 must hold however long the boat stays scrapped, so the state is repeated many
    // times before the object is looked up.
    for (int step = 0; step < 100; ++step)
    {
        Update(boat, 18);
    }
    EXPECT_EQ(Var<float>(boat, DECAY), 0.0f);
    ASSERT_TRUE(GAMEOBJECTMANAGER().FindObject(id));

    // 0.3 per update (one tick of the date's day each): the second update passes
    // the maximum, which ends the boat.
    Put<float>(boat, "decayspeed", 0.3f * static_cast<float>(GLOBALDATE().GetTicksPerDay()));
    Update(boat, 18);
    EXPECT_NEAR(Var<float>(boat, DECAY), 0.3f, 1e-5f);
    // The test gives up its own pointer and finds the boat by id again, so that the manager alone
    // tells whether it still exists.
    boat = GameObjectPtr();
    GameObjectPtr again = GAMEOBJECTMANAGER().FindObject(id);
    ASSERT_TRUE(again);
    Update(again, 18);
    again = GameObjectPtr();
    EXPECT_FALSE(GAMEOBJECTMANAGER().FindObject(id));
}
