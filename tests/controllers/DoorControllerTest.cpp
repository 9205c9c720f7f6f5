/*
 * Tests when a door opens and how its opening is animated. DoorController looks for fitting actors
 * near the door and sets the door's dodooropenanim flag; DoorAnimController reads that flag and
 * moves the door's time between 0, shut, and maxtime, fully open. The animation tests set the flag
 * by hand and leave DoorController out. The last test covers path planning, which takes doors out
 * of the cell partition for an actor and puts them back.
 */
#include "controllers/DoorController.h"
#include "FacilityFixture.h"
#include "ai/codes/AnimCodes.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "app/events/EventSystem.h"
#include "controllers/animation/DoorAnimController.h"
#include "objects/Keywords.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
class DoorControllerTest : public FacilityFixture
{
protected:
    DoorControllerTest()
    {
        // Objects are listed by category when they are added to the manager, so the category has
        // to be known before the first visitor is made.
        GAMEOBJECTMANAGER().AddCategoryFlag(ACTOR);
        // The tests refer to the door by this id: as a visitor's interactor, in the key of its
        // sound and when adding it to a controller.
        door = Make(1);
        Set(door, "graphic", true);
        Set(door, "openfor", STDvector<String>{"visitor"});
        Set(door, "translation", NiPoint3(800.0f, 800.0f, 0.0f));
        Set(door, "rotation", NiPoint3(0.0f, 0.0f, 0.0f));
        Set(door, "dimension", NiPoint3(20.0f, 60.0f, 150.0f));
        Set(door, "time", 0.0f);
        Set(door, "maxtime", 1.0f);
        Set(door, "dodooranimforobject", false);
        Set(door, "dodooranimforlinkedobject", false);
        Set(door, "dodooropenanim", false);
        Set(door, "linkedobjects", STDvector<uint32_t>{});
    }

    // An active visitor standing at (x, y, z) in the cell partition.
    GameObjectPtr MakeVisitor(uint32_t id, float x, float y, float z = 0.0f)
    {
        // Make registers the object before it has its actor flag, which is why it is taken out and
        // added once more below.
        GameObjectPtr visitor = Make(id);
        Set(visitor, "actor", true);
        Set(visitor, "visitor", true);
        // Registered again, now listed as an actor.
        GAMEOBJECTMANAGER().RemoveObject(id);
        GAMEOBJECTMANAGER().AddObject(visitor);
        Set(visitor, "active", true);
        Set(visitor, "translation", NiPoint3(x, y, z));
        Set(visitor, "dimension", NiPoint3(20.0f, 20.0f, 90.0f));
        Set(visitor, "interactorid", uint32_t{0});
        Set(visitor, "targetanim", ANIM_WALK);
        // Position and size are set by now, as they decide which cells the visitor belongs to.
        CELLPARTITIONSYSTEM().AddObject(visitor);
        return visitor;
    }
    // Each call runs one update and returns the new decision, so the flag must also fall back to
    // false once the visitor no longer fits.
    bool Opens()
    {
        doors.Update(door);
        return door->GetVariable<bool>(DODOOROPENANIM);
    }

    DoorController doors;
    GameObjectPtr door;
};
} // namespace

TEST_F(DoorControllerTest, AVisitorInThePassageOpensTheDoor)
{
    EXPECT_FALSE(Opens());
    // The visitor is 30 and 10 units away from the door's centre, well inside the passage.
    GameObjectPtr visitor = MakeVisitor(2, 830.0f, 790.0f);
    EXPECT_TRUE(Opens());
    // Above the frame, or not one the door is open for, or inactive: shut.
    visitor->GetVariable<NiPoint3>(TRANSLATION).z = 300.0f;
    EXPECT_FALSE(Opens());
    // Each value is put back before the next one is changed, so a single condition fails at a
    // time.
    visitor->GetVariable<NiPoint3>(TRANSLATION).z = 0.0f;
    visitor->GetVariable<bool>(VISITOR) = false;
    EXPECT_FALSE(Opens());
    visitor->GetVariable<bool>(VISITOR) = true;
    visitor->GetVariable<bool>(ACTIVE) = false;
    EXPECT_FALSE(Opens());
    // Outside the passage (half sizes 70 x 110 around the door).
    GameObjectPtr far = MakeVisitor(3, 800.0f, 1000.0f);
    // The new visitor is 200 units away along y, beyond the 110 of the passage. The first one is
    // still inactive and cannot open the door either.
    EXPECT_FALSE(Opens());
}

TEST_F(DoorControllerTest, AFullDoorOpensOnlyForActorsPassingThroughIt)
{
    Set(door, "maxinteractorcount", int32_t{4});
    // The count equals the maximum, which already makes the door full.
    Set(door, "interactorcount", int32_t{4});
    GameObjectPtr visitor = MakeVisitor(2, 800.0f, 800.0f);
    EXPECT_FALSE(Opens());
    visitor->GetVariable<uint32_t>(INTERACTORID) = 1;
    EXPECT_FALSE(Opens()) << "the door is its interactor, but it walks on";
    // Both directions count as passing, but only together with the interactor id set above.
    for (const AnimCode passing : {ANIM_GOINDOOR, ANIM_GOOUTDOOR})
    {
        visitor->GetVariable<AnimCode>(TARGETANIM) = passing;
        EXPECT_TRUE(Opens());
    }
}

TEST_F(DoorControllerTest, ADoorWithoutOpenForOpensOnlyInNetworkPlay)
{
    MakeVisitor(2, 800.0f, 800.0f);
    door->GetVariable<STDvector<String>>(OPENFOR).clear();
    EXPECT_FALSE(Opens());
    application.m_specialFlags |= 4;
    EXPECT_TRUE(Opens());
    // A closed door stays shut, and one animated by play needs no opening.
    Set(door, "open", false);
    EXPECT_FALSE(Opens());
    Set(door, "play", true);
    EXPECT_FALSE(Opens());
    EXPECT_FALSE(door->GetVariable<bool>(DODOORANIMFOROBJECT));
}

TEST_F(DoorControllerTest, TheDoorSoundsWhenItStartsToOpenOrCloseFromFullyOpen)
{
    // The fake audio finds a sound by object id and sound key; this entry gives door 1 a sound for
    // operating.
    fakes.audio.objectSounds[{1, AnimCodes::SoundKey[ANIM_OPERATE]}] = 9;
    Set(door, "dodooranimforobject", true);
    bool& open = door->GetVariable<bool>(DODOOROPENANIM);
    float& time = door->GetVariable<float>(TIME);
    DoorAnimController anim; // 0.02 s per update, 50 updates from shut to open
    const auto sounds = [this] {
        return fakes.log.Starting("AudioSystem::PlayObjectSound").size();
    };
    open = true;
    // Ten updates more than needed: the time has to stop at exactly 1.0, and the whole opening may
    // sound only once.
    for (int i = 0; i < 60; ++i)
    {
        anim.Update(door);
    }
    EXPECT_EQ(time, 1.0f);
    EXPECT_EQ(sounds(), 1u);
    open = false;
    anim.Update(door);
    EXPECT_EQ(sounds(), 2u);
    // Reopened part-way and closed again: no sound until fully open.
    anim.Update(door);
    // The time is now about 0.96. One update brings it back to 0.98, short of fully open, so
    // closing from there stays silent.
    open = true;
    anim.Update(door);
    open = false;
    for (int i = 0; i < 60; ++i)
    {
        anim.Update(door);
    }
    EXPECT_EQ(time, 0.0f);
    EXPECT_EQ(sounds(), 2u);
}

TEST_F(DoorControllerTest, ATriggeredDoorRunsToItsEndAndJumpsBack)
{
    Set(door, "dodooranimforobject", true);
    Set(door, "dooranimistriggered", true);
    bool& open = door->GetVariable<bool>(DODOOROPENANIM);
    float& time = door->GetVariable<float>(TIME);
    DoorAnimController anim;
    open = true;
    anim.Update(door);
    // One update has started the run. An ordinary door would turn back here.
    open = false;
    float highest = 0.0f;
    int updates = 1;
    // The count starts at 1 for the update already made, and the limit of 100 ends the loop if the
    // time never returns to 0.
    for (; time > 0.0f && updates < 100; ++updates)
    {
        highest = std::max(highest, time);
        anim.Update(door);
    }
    // Once started it runs on to its end (about 50 updates), then jumps back.
    EXPECT_GT(highest, 0.97f);
    EXPECT_EQ(time, 0.0f);
    // Running back step by step would take about 100 updates in all, so this limit shows that the
    // door jumps.
    EXPECT_LE(updates, 52);
    // Held open at the end it stays open.
    open = true;
    for (int i = 0; i < 60; ++i)
    {
        anim.Update(door);
    }
    EXPECT_EQ(time, 1.0f);
}

TEST_F(DoorControllerTest, PathPlanningTakesTheDoorsOfTheActorOutAndBack)
{
    AISystemImpl& ai = AISYSTEM();
    // This controller is handed to the AI system and not deleted here. The doors are added to it
    // by id.
    auto* controller = new DoorController;
    ai.AddController("door", controller, 0);
    controller->AddObjectById(1);
    Set(door, "openfor", STDvector<String>{"visitor"});
    GameObjectPtr shut = Make(5);
    // The visitor is no staff, so planning for it has to leave this door in the partition.
    Set(shut, "openfor", STDvector<String>{"staff"});
    Set(shut, "translation", NiPoint3(400.0f, 400.0f, 0.0f));
    controller->AddObjectById(5);
    CELLPARTITIONSYSTEM().AddObject(door);
    CELLPARTITIONSYSTEM().AddObject(shut);
    GameObjectPtr visitor = MakeVisitor(2, 100.0f, 100.0f);

    // Between the two calls the visitor's doors are missing from the partition, so each unblocking
    // needs a blocking for the same actor afterwards.
    controller->UnblockDoorsFor(visitor);
    EXPECT_FALSE(CELLPARTITIONSYSTEM().IsObjectPartitioned(door));
    EXPECT_TRUE(CELLPARTITIONSYSTEM().IsObjectPartitioned(shut));
    controller->BlockDoorsFor(visitor);
    EXPECT_TRUE(CELLPARTITIONSYSTEM().IsObjectPartitioned(door));
}
