/*
 * Checks trailers, rail triggers, named flags and gate passages against positions, times and
 * limits worked out by hand. Objects come from the fixture's helpers and are looked up again by
 * id. The controllers are called directly, so one Update stands for one timer interval, and
 * results are read back from the objects' variables.
 */
#include "RailFixture.h"
#include "controllers/FlagByName.h"
#include "controllers/PassageFrame.h"
#include "controllers/rails/RailTriggerAnimController.h"
#include "controllers/vehicles/TrailerAiController.h"

#include <gtest/gtest.h>

using namespace railtest;

namespace {
class RailTrailerTest : public RailFixture
{
protected:
    // A train heading along x whose back contact point stands at x 5000;
    // its rear overhang is 100 - 160 / 2 = 20.
    static void MakeHead()
    {
        MakeStraightTrack(1, 10, 1000.0f);
        GameObjectPtr head = MakeTrain(100, 6, NiPoint3(5080.0f, 0.0f, 0.0f));
        // 123 is an arbitrary mark. Trailers without a head keep 0 here, so finding it on 302
        // shows that the movement is handed down the whole chain and not just to the first
        // trailer.
        head->GetVariable<NiPoint3>(MOVETRANSLATION).x = 123.0f;
        head->GetVariable<AnimCode>(ANIMATION) = ANIM_WALK;
    }

    static GameObjectPtr MakeRailTriggerObject(uint32_t id, bool animated)
    {
        GameObjectPtr trigger = MakePlaced(id, NiPoint3(0.0f, 0.0f, 0.0f), 0.0f);
        trigger->AddVariable<bool>("animated", animated);
        trigger->AddVariable<bool>("started", true);
        trigger->AddVariable<AnimCode>("animation", ANIM_STAND);
        trigger->AddVariable<float>("animtime", 0.0f);
        trigger->AddVariable<bool>("play", false);
        trigger->AddVariable<bool>("dodooropenanim", false);
        trigger->AddVariable<bool>("dodooranimforobject", false);
        trigger->AddVariable<bool>("dodooranimforlinkedobject", false);
        trigger->AddVariable<float>("timestand", 0.0f);
        return trigger;
    }

    AIControllerPtr trailers{new TrailerAiController};
    AIControllerPtr triggers{new RailTriggerAnimController};
};
} // namespace

TEST_F(RailTrailerTest, TrailersLineUpBehindTheirHead)
{
    MakeHead();
    MakeTrailer(301, 100);
    MakeTrailer(302, 301);
    // 301 is only added and 302 only updated, so the place of 301 has to come from AddObject or
    // from the update of the trailer behind it.
    trailers->AddObject(Find(301));
    trailers->Update(Find(302));
    // First: its front 30 + 20 behind the head's back point; second: 160 + 30 further.
    EXPECT_FLOAT_EQ(Point(301, FRONTTRANSLATION).x, 4950.0f);
    EXPECT_FLOAT_EQ(Point(301, BACKTRANSLATION).x, 4790.0f);
    EXPECT_FLOAT_EQ(Point(302, FRONTTRANSLATION).x, 4760.0f);
    EXPECT_FLOAT_EQ(Point(302, BACKTRANSLATION).x, 4600.0f);
    // 4950 lies on piece 5, which spans 4000 to 5000, although the head was put on piece 6.
    EXPECT_EQ(Id(301, FRONTINTERACTOR), 5u);
    EXPECT_NEAR(Point(302, TRANSLATION).x, 4680.0f, 1e-3f);
    EXPECT_EQ(Point(302, MOVETRANSLATION).x, 123.0f);
    EXPECT_EQ(Find(302)->GetVariable<AnimCode>(ANIMATION), ANIM_WALK);
}

TEST_F(RailTrailerTest, ChainsWithoutAHeadChangeNothing)
{
    MakeHead();
    // The second argument is the vehicle ahead. 301 and 302 follow each other and 303 follows
    // itself, so a walk up the chain has to end without meeting a head; 304 names an id that this
    // test does not create.
    MakeTrailer(301, 302);
    MakeTrailer(302, 301);
    MakeTrailer(303, 303);
    MakeTrailer(304, 404);
    // A head that is no rail vehicle.
    Find(100)->GetVariable<bool>(RAILVEHICLE) = false;
    MakeTrailer(305, 100);
    for (const uint32_t id : {301u, 302u, 303u, 304u, 305u})
    {
        trailers->Update(Find(id));
        EXPECT_EQ(Id(id, FRONTINTERACTOR), 0u) << id;
        EXPECT_EQ(Point(id, MOVETRANSLATION).x, 0.0f) << id;
    }
}

TEST_F(RailTrailerTest, RailTriggerRunsFiveSecondsThenStops)
{
    EVENTSYSTEM().SetTimerInterval(0.5f);
    GameObjectPtr animated = MakeRailTriggerObject(50, true);
    // Ten intervals of 0.5 make the five seconds: updates 0 to 9 leave ANIM_OPERATE, update 10
    // goes back to ANIM_STAND and clears STARTED. The flag is checked before each Update, so the
    // eleventh still starts with it set.
    for (int update = 0; update < 11; ++update)
    {
        EXPECT_TRUE(animated->GetFlag(STARTED)) << update;
        triggers->Update(animated);
        EXPECT_EQ(animated->GetVariable<AnimCode>(ANIMATION),
                  update < 10 ? ANIM_OPERATE : ANIM_STAND);
    }
    EXPECT_FALSE(animated->GetFlag(STARTED));
    EXPECT_EQ(animated->GetVariable<float>(ANIMTIME), 0.0f);

    // A door trigger raises the door flag while its object runs its own door.
    GameObjectPtr door = MakeRailTriggerObject(51, false);
    door->AddVariable<float>("maxtime", 2.0f);
    // The flag stays up for the same ten updates although maxtime is 2, which four updates would
    // reach.
    for (int update = 0; update < 10; ++update)
    {
        triggers->Update(door);
        EXPECT_TRUE(door->GetFlag(DODOOROPENANIM));
    }
    triggers->Update(door);
    EXPECT_FALSE(door->GetFlag(DODOOROPENANIM));
    EXPECT_FALSE(door->GetFlag(STARTED));

    // One whose object plays and has no building to open waits, its time held.
    GameObjectPtr playing = MakeRailTriggerObject(52, false);
    playing->GetVariable<bool>(PLAY) = true;
    playing->AddVariable<float>("maxtime", 2.0f);
    triggers->Update(playing);
    EXPECT_FALSE(playing->GetFlag(DODOOROPENANIM));
    EXPECT_EQ(playing->GetVariable<float>(AnimCodes::TimeKey[ANIM_STAND]), 0.0f);
    EXPECT_TRUE(playing->GetFlag(STARTED));
}

TEST_F(RailTrailerTest, FlagByNameReadsExactlyThatBool)
{
    GameObjectPtr object = MakePlaced(5, NiPoint3(0.0f, 0.0f, 0.0f), 0.0f);
    object->AddVariable<bool>("visitor", true);
    object->AddVariable<bool>("staff", false);
    EXPECT_TRUE(HasFlagByName(object, "visitor"));
    EXPECT_FALSE(HasFlagByName(object, "staff"));
    EXPECT_FALSE(HasFlagByName(object, "VISITOR")) << "names are not case folded";
    EXPECT_FALSE(HasFlagByName(object, "railtestunknownflag"));
    EXPECT_FALSE(HasFlagByName(GameObjectPtr(), "visitor"));
}

TEST_F(RailTrailerTest, PassageAdmitsActorsInsideItsRectangleAndHeight)
{
    // A gate at (1000, 1000, 100) heading pi/2 (facing -y), 40 × 10 × 50 before the margin.
    GameObjectPtr gate = MakePlaced(60, NiPoint3(1000.0f, 1000.0f, 100.0f), 1.5707964f);
    gate->AddVariable<NiPoint3>("dimension", NiPoint3(40.0f, 10.0f, 50.0f));
    const PassageFrame frame = PassageFrameOf(gate);
    // The margin of 50 is added to the dimension as given, 40 + 50 and 10 + 50, so a dimension
    // counts as half an extent.
    EXPECT_EQ(frame.half.x, 90.0f);
    EXPECT_EQ(frame.half.y, 60.0f);
    struct Case
    {
        const char* name;
        NiPoint3 at;
        bool expected;
    };
    // The heading turns the frame, so 90 is measured along y and 60 along x: 910.5 is 89.5 away
    // and passes, 1070 is 70 away and fails. Heights use the actor's 30 twice: standing at 40 its
    // head is at 40 + 60 = 100, level with the floor, while 39 gives 99.
    const Case cases[] = {
        {"in the middle", NiPoint3(1000.0f, 1000.0f, 100.0f), true},
        {"along the heading at the edge", NiPoint3(1000.0f, 910.5f, 100.0f), true},
        {"across the heading beyond it", NiPoint3(1070.0f, 1000.0f, 100.0f), false},
        {"feet at the gate's top", NiPoint3(1000.0f, 1000.0f, 200.0f), false},
        {"head just below the gate's floor", NiPoint3(1000.0f, 1000.0f, 39.0f), false},
        {"head at the gate's floor", NiPoint3(1000.0f, 1000.0f, 40.0f), true},
    };
    for (const Case& test : cases)
    {
        GameObjectPtr actor = MakePlaced(61, test.at, 0.0f);
        actor->AddVariable<NiPoint3>("dimension", NiPoint3(20.0f, 20.0f, 30.0f));
        EXPECT_EQ(frame.Admits(*actor), test.expected) << test.name;
        // Frees id 61 for the next case.
        GAMEOBJECTMANAGER().RemoveObject(61);
    }
    // DOORRECTDIMENSION replaces the size and its margin.
    gate->AddVariable<NiPoint3>("doorrectdimension", NiPoint3(5.0f, 5.0f, 5.0f));
    EXPECT_EQ(PassageFrameOf(gate).half.x, 5.0f);
}
