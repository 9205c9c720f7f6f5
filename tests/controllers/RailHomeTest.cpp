/*
 * Checks how a station looks after its ride: it labels track problems, limits how many trains the
 * track can take, halts and resumes them on breakdown and repair, and launches or takes back
 * trains. Tracks, stations and trains come from the railtest builders, and a station finds its
 * trains through the fake inventory. The first two tests call the checking functions directly,
 * while the last two drive the controller's Update. Loops over cases remove all objects and clear
 * the inventory first, because the same ids are registered again each time.
 */
#include "RailFixture.h"
#include "controllers/rails/RailHomeController.h"
#include "controllers/rails/RailHomeVehicles.h"
#include "controllers/rails/RailMeasure.h"
#include "controllers/rails/RailMoveState.h"

#include <gtest/gtest.h>

using namespace railtest;

namespace {
// Kept apart from the track pieces, which count up from 1 or 11, and from the trains, which start
// at 100.
constexpr uint32_t kHome = 90;

class RailHomeTest : public RailFixture
{
protected:
    static WString Indication()
    {
        return Find(kHome)->GetVariable<WString>(INDICATIONOBJECTVISUALISATION);
    }
    // A running train of length 200 (its contact points 200 apart) in the station's inventory.
    GameObjectPtr AddTrain(uint32_t id, uint32_t piece, bool active = true)
    {
        const NiPoint3 at = Find(piece)->GetVariable<NiPoint3>(TRANSLATION);
        // The contact points sit at 0.8 of the half length: 0.8 * 125 = 100 to either side of the
        // middle. The piece must already exist, as its translation gives the train's place.
        GameObjectPtr train = MakeTrain(id, piece, at, 125.0f);
        train->GetVariable<bool>(ACTIVE) = active;
        // The inventory entry is what makes the train the station's own; standing on its track is
        // not enough.
        fakes.inventory.items[kHome].push_back(id);
        return train;
    }

    AIControllerPtr home{new RailHomeController};
};
} // namespace

TEST_F(RailHomeTest, ReportsTheFirstTrackProblem)
{
    struct Case
    {
        const char* name;
        int32_t pieces; // 0: a closed loop of 4
        bool open;
        bool openTrain;
        const char16_t* expected;
    };
    // The order of precedence shows in the last case: the track ends and no train is open, and the
    // track is what gets reported.
    const Case cases[] = {
        {"nothing after the start piece", 1, false, true, u"norailtrack"},
        {"a track that ends", 3, false, true, u"brokenrailtrack"},
        {"a loop with an open train", 0, true, true, u""},
        {"an open ride without open trains", 0, true, false, u"novehicle"},
        {"a broken track shown before the missing train", 3, true, false, u"brokenrailtrack"},
    };
    for (const Case& test : cases)
    {
        GAMEOBJECTMANAGER().RemoveAllObjects();
        fakes.inventory.items.clear();
        if (test.pieces == 0)
        {
            MakeLoopTrack(1, 4, 1000.0f, 0.0f, 0.0f);
        }
        else
        {
            MakeStraightTrack(1, test.pieces, 1000.0f);
        }
        MakeStation(kHome, 1)->GetVariable<bool>(OPEN) = test.open;
        AddTrain(100, 1, false)->GetVariable<bool>(OPEN) = test.openTrain;
        // Starting from a track label shows that the check clears or replaces it, even on the
        // sound loop, where the result is an empty label.
        Find(kHome)->GetVariable<WString>(INDICATIONOBJECTVISUALISATION) = u"railtracktooshort";
        CheckRailHome(Find(kHome));
        EXPECT_EQ(Indication(), test.expected) << test.name;
    }
    // On a sound track a label that another part of the game set stays.
    GAMEOBJECTMANAGER().RemoveAllObjects();
    MakeLoopTrack(1, 4, 1000.0f, 0.0f, 0.0f);
    MakeStation(kHome, 1)->GetVariable<bool>(OPEN) = false;
    Find(kHome)->GetVariable<WString>(INDICATIONOBJECTVISUALISATION) = u"overcrowded";
    CheckRailHome(Find(kHome));
    EXPECT_EQ(Indication(), u"overcrowded");
}

TEST_F(RailHomeTest, TrackMustBeLongerThanTheRunningTrainsNeed)
{
    struct Case
    {
        float loop;
        int32_t extra;
        bool running;
        bool expected;
    };
    // The need is 1500 for each running or additional train, and the track must be strictly
    // longer: with 2 more, 3 * 1500 = 4500 is too short and 4501 is enough. With no train running
    // the need is 0, so even a loop of 100 passes with 5 more.
    const Case cases[] = {
        {1500.0f, 0, true, false}, {1501.0f, 0, true, true}, {4500.0f, 2, true, false},
        {4501.0f, 2, true, true},  {100.0f, 5, false, true},
    };
    for (const Case& test : cases)
    {
        GAMEOBJECTMANAGER().RemoveAllObjects();
        fakes.inventory.items.clear();
        MakeLoopTrack(1, 4, test.loop / 4.0f, 0.0f, 0.0f);
        MakeStation(kHome, 1);
        AddTrain(100, 1, test.running);
        // The start value of -1 shows that the function writes the need in every case, also when
        // it is 0.
        float required = -1.0f;
        EXPECT_EQ(IsTrackLongEnough(Find(kHome), test.extra, required), test.expected)
            << test.loop << " with " << test.extra << " more";
        EXPECT_EQ(required, test.running ? 1500.0f * static_cast<float>(1 + test.extra) : 0.0f);
    }
    // Opening two more of three trains with one running needs over 4500.
    AddTrain(101, 2, false);
    AddTrain(102, 3, false);
    Find(100)->GetVariable<bool>(ACTIVE) = true;
    const std::vector<uint32_t> ids = {100, 101, 102};
    // The last case's loop of 100 is still in place. Going from one open train to three adds two,
    // which the track cannot take.
    EXPECT_FALSE(CanOpenVehicles(Find(kHome), {true, false, false}, {true, true, true}, ids));
    // One train closes and another opens, so the number does not grow and the change is allowed
    // even on this short track.
    EXPECT_TRUE(CanOpenVehicles(Find(kHome), {true, true, false}, {true, false, true}, ids));

    MakeLoopTrack(11, 4, 1500.0f / 4.0f, 0.0f, 5000.0f);
    MakeStation(91, 11)->GetVariable<bool>(OPEN) = true;
    // Train 100 is listed here too. It is running, so the need is 1500, and a loop of exactly 1500
    // is too short.
    fakes.inventory.items[91] = {100};
    CheckRailHome(Find(91));
    EXPECT_EQ(Find(91)->GetVariable<WString>(INDICATIONOBJECTVISUALISATION), u"railtracktooshort");
}

TEST_F(RailHomeTest, BreakdownHaltsAndRepairResumes)
{
    MakeLoopTrack(1, 8, 1000.0f, 0.0f, 0.0f);
    // The builder gives a station no decay, so it is added here; at 1 the ride is broken down, and
    // at 0.99 below it already runs again.
    MakeStation(kHome, 1)->AddVariable<float>("decay", 1.0f);
    AddTrain(100, 4)->GetVariable<int32_t>(MOVESTATE) = kRailCruising;
    Find(4)->GetVariable<uint32_t>(RAILVEHICLEID) = 100;
    home->Update(Find(kHome));
    EXPECT_EQ(State(100), kRailHalted);
    // While broken, a closed train is not taken back.
    Find(100)->GetVariable<bool>(OPEN) = false;
    home->Update(Find(kHome));
    EXPECT_TRUE(Find(100)->GetFlag(ACTIVE));

    // The train is opened again before the repair, so that the next update resumes it instead of
    // taking it back.
    Find(100)->GetVariable<bool>(OPEN) = true;
    Find(kHome)->GetVariable<float>(DECAY) = 0.99f;
    home->Update(Find(kHome));
    EXPECT_EQ(State(100), kRailDeparting);
    EXPECT_TRUE(Find(100)->GetFlag(ACTIVE));
}

TEST_F(RailHomeTest, LaunchesOneTrainAtATimeAndTakesBackLostOnes)
{
    MakeLoopTrack(1, 8, 1000.0f, 0.0f, 0.0f);
    MakeStation(kHome, 1);
    AddTrain(100, 1, false);
    AddTrain(101, 1, false);
    home->Update(Find(kHome));
    EXPECT_TRUE(Find(100)->GetFlag(ACTIVE));
    EXPECT_FALSE(Find(101)->GetFlag(ACTIVE)) << "the first has not left yet";
    // Launching links the train to its station, and taking it back removes the link, as the end of
    // the test checks.
    EXPECT_EQ(FindLinkedObjectWithFlag(Find(100), BUILDING, 0), kHome);
    EXPECT_EQ(State(100), kRailParked);
    // At the stop point: the start piece's middle, 400 - (125 + 60) ahead.
    EXPECT_NEAR(Point(100, TRANSLATION).x, 500.0f + 215.0f, 1e-3f);

    // The train's front piece is deleted: it is taken back out of the world.
    Find(100)->GetVariable<uint32_t>(FRONTINTERACTOR) = 404;
    home->Update(Find(kHome));
    EXPECT_FALSE(Find(100)->GetFlag(ACTIVE));
    EXPECT_EQ(Id(100, FRONTINTERACTOR), 0u);
    EXPECT_EQ(FindLinkedObjectWithFlag(Find(100), BUILDING, 0), 0u);
}
