/*
 * Drives the train and coaster controllers over small tracks and compares speed, state and
 * position with values worked out by hand. Most tests build a scene, put the train into a chosen
 * state and speed, then call Update directly, each call being a step of 0.02 s. The table tests
 * run one step per case, so the change in speed shows the acceleration; the others run many steps
 * and check when the state changes. The train is looked up by id, since scenes are torn down and
 * rebuilt.
 */
#include "RailFixture.h"
#include "controllers/rails/RailAIController.h"
#include "controllers/rails/RailMoveState.h"
#include "controllers/vehicles/CoasterAIController.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace railtest;

namespace {
constexpr uint32_t kTrain = 100;
constexpr uint32_t kBlocker = 200;
constexpr uint32_t kStation = 90;

class RailVehicleTest : public RailFixture
{
protected:
    // Pieces of 500 from x 0; the train's nose at 500, at the front of piece
    // 1, so a held piece 2 blocks it.
    void BuildScene(int32_t pieces = 40)
    {
        // Emptying the park first lets a test build the scene again with the same ids.
        GAMEOBJECTMANAGER().RemoveAllObjects();
        MakeStraightTrack(1, pieces, 500.0f);
        MakeTrain(kTrain, 1, NiPoint3(400.0f, 0.0f, 0.0f));
    }
    void Block()
    {
        MakeTrain(kBlocker, 2, NiPoint3(750.0f, 0.0f, 0.0f));
        // The piece itself names the vehicle that holds it; this entry is what makes piece 2 a
        // held one.
        Find(2)->GetVariable<uint32_t>(RAILVEHICLEID) = kBlocker;
    }
    // A station whose start piece lies far ahead, linked as the train's home.
    void GiveHome(uint32_t startPiece = 30)
    {
        // Piece 30 starts at x 14500, so a train at 400 cannot arrive within the single update of
        // a case.
        MakeStation(kStation, startPiece);
        LinkObjectsById(kTrain, kStation);
    }

    AIControllerPtr rail{new RailAIController};
    AIControllerPtr coaster{new CoasterAIController};
};
} // namespace

TEST_F(RailVehicleTest, SpeedProfile)
{
    struct Case
    {
        const char* name;
        int32_t state;
        float speed;
        bool blocked;
        bool home;
        float scale;        // 0: no SCALEMINSPEED
        float deceleration; // NaN: no DECELERATION
        float expected;
    };
    const float none = std::nanf("");
    // One update from the given speed: 25 per second gives 0.5, and braking at 400 takes 200 to
    // 192. Scale 2 doubles the cruising speed but multiplies acceleration and arrival braking by
    // four. The brakes for arriving and for being blocked add up, 100 + 400. An arrival alone
    // stops falling at 50, where 50.5 - 2 would give 48.5; a blocked one goes down to 0.
    const Case cases[] = {
        {"accelerates 25 per second", 1, 0.0f, false, false, 0.0f, none, 0.5f},
        {"scale 2 accelerates 100 per second", 1, 0.0f, false, false, 2.0f, none, 2.0f},
        {"cruises at 300", 1, 299.9f, false, false, 0.0f, none, 300.0f},
        {"scale 2 cruises at 600", 2, 599.9f, false, false, 2.0f, none, 600.0f},
        {"blocked brakes 400 per second", 2, 200.0f, true, false, 0.0f, none, 192.0f},
        {"halted brakes 400 per second", 4, 200.0f, false, false, 0.0f, none, 192.0f},
        {"arriving brakes 100 per second", 3, 200.0f, false, true, 0.0f, none, 198.0f},
        {"arriving and blocked brakes 500", 3, 200.0f, true, true, 0.0f, none, 190.0f},
        {"scale 2 arrives braking 400", 3, 200.0f, false, true, 2.0f, none, 192.0f},
        {"deceleration 50 is braking", 3, 200.0f, false, true, 0.0f, 50.0f, 199.0f},
        {"deceleration -50 the same", 3, 200.0f, false, true, 0.0f, -50.0f, 199.0f},
        {"deceleration 0 stops when blocked", 2, 200.0f, true, false, 0.0f, 0.0f, 0.0f},
        {"arrival crawls at 50", 3, 50.5f, false, true, 0.0f, none, 50.0f},
        {"blocked arrival may stop", 3, 5.0f, true, true, 0.0f, none, 0.0f},
    };
    for (const Case& test : cases)
    {
        BuildScene();
        GameObjectPtr train = Find(kTrain);
        train->GetVariable<int32_t>(MOVESTATE) = test.state;
        SetSpeed(kTrain, test.speed);
        if (test.scale != 0.0f)
        {
            train->AddVariable<float>("scaleminspeed", test.scale);
        }
        // NaN stands for an absent variable because 0 is itself under test: with it a blocked
        // train stops in one update.
        if (!std::isnan(test.deceleration))
        {
            train->AddVariable<float>("deceleration", test.deceleration);
        }
        if (test.blocked)
        {
            Block();
        }
        if (test.home)
        {
            GiveHome();
        }
        rail->Update(train);
        EXPECT_NEAR(Speed(kTrain), test.expected, 1e-3f) << test.name;
    }
}

TEST_F(RailVehicleTest, ReachesCruisingSpeedIn600Updates)
{
    BuildScene();
    Find(kTrain)->GetVariable<int32_t>(MOVESTATE) = 1;
    // Each update adds 0.5, so 599 of them give 299.5 and the next one reaches 300 and changes the
    // state. An average of 150 over 12 s covers about 1800, which the bound of 1700 below leaves
    // some room for.
    for (int update = 0; update < 599; ++update)
    {
        rail->Update(Find(kTrain));
    }
    EXPECT_LT(Speed(kTrain), 300.0f);
    EXPECT_EQ(State(kTrain), kRailDeparting);
    rail->Update(Find(kTrain));
    EXPECT_EQ(Speed(kTrain), 300.0f);
    EXPECT_EQ(State(kTrain), kRailCruising);
    EXPECT_GT(Point(kTrain, TRANSLATION).x, 400.0f + 1700.0f);
}

TEST_F(RailVehicleTest, ParkedTrainChargesBelowTheThresholdBeforeItDeparts)
{
    BuildScene();
    GiveHome(1);
    const HashKey energy = NeedCodes::SatKey[NEED_ENERGY];
    Find(kTrain)->GetVariable<float>(energy) = 0.8f;
    // At 120 a moving train would advance 2.4 in one update, so an unchanged x shows that the
    // speed is not used while parked.
    SetSpeed(kTrain, 120.0f);
    rail->Update(Find(kTrain));
    EXPECT_EQ(State(kTrain), kRailDeparting) << "0.8 is above the threshold";
    EXPECT_EQ(Find(kTrain)->GetVariable<AnimCode>(ANIMATION), ANIM_WALK);
    EXPECT_EQ(Point(kTrain, TRANSLATION).x, 400.0f) << "parked, it did not move";

    BuildScene();
    GiveHome(1);
    // The two halves place the threshold between 0.7 and 0.8. Below it the train stays parked, and
    // its target animation passes through ANIM_STAND for one update before charging begins.
    Find(kTrain)->GetVariable<float>(energy) = 0.7f;
    Find(kTrain)->GetVariable<AnimCode>(TARGETANIM) = ANIM_WALK;
    const AnimCode expected[] = {ANIM_STAND, ANIM_EATENERGY, ANIM_EATENERGY};
    for (const AnimCode code : expected)
    {
        rail->Update(Find(kTrain));
        EXPECT_EQ(Find(kTrain)->GetVariable<AnimCode>(TARGETANIM), code);
        EXPECT_EQ(State(kTrain), kRailParked);
    }
    // Set by hand, so the test does not depend on how fast charging fills the need.
    Find(kTrain)->GetVariable<float>(energy) = 1.0f;
    rail->Update(Find(kTrain));
    EXPECT_EQ(State(kTrain), kRailDeparting);
}

TEST_F(RailVehicleTest, RunsFromStationToStationOnALoop)
{
    GAMEOBJECTMANAGER().RemoveAllObjects();
    const std::vector<uint32_t> loop = MakeLoopTrack(1, 16, 500.0f, 0.0f, 0.0f);
    // Short stations: the stop point keeps the train on the start piece.
    MakeStation(91, 1, 250.0f);
    MakeStation(92, 9, 250.0f);
    MakeTrain(kTrain, 1, NiPoint3(250.0f, 0.0f, 0.0f));
    LinkObjectsById(kTrain, 91);
    rail->AddObject(Find(kTrain));
    EXPECT_EQ(State(kTrain), kRailDeparting);
    bool arrived = false;
    // The bound ends the loop if the train does not park. 5000 updates are 100 s, while the way
    // from piece 1 to piece 9 is half the loop, about 4000.
    for (int update = 0; update < 5000 && !arrived; ++update)
    {
        rail->Update(Find(kTrain));
        arrived = State(kTrain) == kRailParked;
    }
    ASSERT_TRUE(arrived);
    EXPECT_EQ(Id(kTrain, FRONTINTERACTOR), 9u);
    // The train was linked to 91 at the start, so arriving has to replace its home with the new
    // station.
    EXPECT_EQ(FindLinkedObjectWithFlag(Find(kTrain), BUILDING, 0), 92u);
    EXPECT_EQ(Id(9, RAILVEHICLEID), kTrain) << "its rear piece is held";
}

TEST_F(RailVehicleTest, CoasterSlopesBrakesAndLimit)
{
    struct Case
    {
        const char* name;
        float slopeDegrees; // negative: descending
        float speed;
        bool blocked;
        float deceleration; // NaN: none
        float maxSpeed;     // NaN: none
        float expectedAcceleration;
    };
    const float none = std::nanf("");
    // A slope of 30 degrees contributes 981 x 0.5 = 490.5. On the level a car gains 2.5 below 1250
    // and loses 0.5 above it; on a slope only the loss applies. Climbing below 1250 the car is
    // pulled up, so the slope's share turns positive. A given deceleration brakes at twice its
    // size, 3000 giving 6000, and a maximum speed is applied at once, not approached.
    const Case cases[] = {
        {"level below 1250 gains 2.5", 0.0f, 100.0f, false, none, none, 2.5f},
        {"level from rest gains 2.5", 0.0f, 0.0f, false, none, none, 2.5f},
        {"level above 1250 loses 0.5", 0.0f, 1300.0f, false, none, none, -0.5f},
        {"30 degrees down", -30.0f, 100.0f, false, none, none, 490.5f - 0.5f},
        {"30 degrees up above 1250", 30.0f, 1300.0f, false, none, none, -490.5f - 0.5f},
        {"30 degrees up below 1250", 30.0f, 100.0f, false, none, none, 490.5f - 0.5f},
        {"blocked", 0.0f, 1000.0f, true, none, none, 2.5f - 4500.0f},
        {"blocked at deceleration -3000", 0.0f, 1000.0f, true, -3000.0f, none, 2.5f - 6000.0f},
        {"max speed 0 is no limit", 0.0f, 1300.0f, false, none, 0.0f, -0.5f},
        {"max speed 1000 holds", 0.0f, 1300.0f, false, none, 1000.0f, (1000.0f - 1300.0f) / 0.02f},
    };
    for (const Case& test : cases)
    {
        GAMEOBJECTMANAGER().RemoveAllObjects();
        const float angle = test.slopeDegrees * 3.14159265f / 180.0f;
        // One piece's length along the slope, so the pieces join end to end and a negative angle
        // descends. At 0.8 of it the car stands 400 along piece 1, as in BuildScene.
        const NiPoint3 step(500.0f * std::cos(angle), 0.0f, 500.0f * std::sin(angle));
        for (uint32_t id = 1; id <= 20; ++id)
        {
            MakePiece(id, step * static_cast<float>(id - 1), step * static_cast<float>(id));
            if (id > 1)
            {
                LinkForward(id - 1, id);
            }
        }
        MakeTrain(kTrain, 1, step * 0.8f);
        GameObjectPtr car = Find(kTrain);
        car->AddVariable<bool>("coaster", true);
        car->GetVariable<int32_t>(MOVESTATE) = kRailCruising;
        SetSpeed(kTrain, test.speed);
        if (!std::isnan(test.deceleration))
        {
            car->AddVariable<float>("deceleration", test.deceleration);
        }
        if (!std::isnan(test.maxSpeed))
        {
            car->AddVariable<float>("maxspeed", test.maxSpeed);
        }
        if (test.blocked)
        {
            MakeTrain(kBlocker, 2, step * 1.5f);
            Find(2)->GetVariable<uint32_t>(RAILVEHICLEID) = kBlocker;
        }
        coaster->Update(car);
        // Dividing by 0.02 multiplies rounding errors in the speed by 50, hence the wider
        // tolerance.
        EXPECT_NEAR((Speed(kTrain) - test.speed) / 0.02f, test.expectedAcceleration, 0.2f)
            << test.name;
    }
}

TEST_F(RailVehicleTest, CoasterWithoutItsFlagIsLeftAlone)
{
    BuildScene();
    // Cruising at 100 on a free track, a car that was handled would change its speed.
    Find(kTrain)->GetVariable<int32_t>(MOVESTATE) = kRailCruising;
    SetSpeed(kTrain, 100.0f);
    coaster->Update(Find(kTrain));
    EXPECT_EQ(Speed(kTrain), 100.0f);
    EXPECT_EQ(Find(kTrain)->GetVariable<float>(MOVETIME), 0.0f);
}
