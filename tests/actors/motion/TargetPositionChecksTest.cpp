/*
 * Checks the questions asked before an actor gets a target: CheckTargetPosition judges the place
 * and the interactor, CanReachPosition and CanReachInteractor the way there. The visitor stands at
 * (410, 410) in each test, and one condition at a time is changed around it. A heading of -1 means
 * that none is wanted.
 */
#include "actors/ActorHelperFixture.h"

#include "actors/motion/TargetPositionChecks.h"
#include "objects/Keywords.h"

#include <gtest/gtest.h>

namespace {
class TargetPositionChecksTest : public ActorHelperFixture
{
protected:
    // A visitor 20 units long, 10 wide and 30 tall with an agent.
    static GameObjectPtr MakeVisitor(uint32_t id, float x, float y)
    {
        GameObjectPtr actor = MakeActor(id, x, y, true);
        actor->GetVariable<NiPoint3>(DIMENSION) = NiPoint3(20.0f, 10.0f, 30.0f);
        return actor;
    }

    static GameObjectPtr MakeDoor(uint32_t id, float height)
    {
        // The door stands away from the position (600, 600) that the test asks about, so the
        // answer comes from comparing sizes.
        GameObjectPtr door = MakeThing(id, 1000.0f, 1000.0f);
        door->AddVariable<bool>("door", true);
        // Length and width equal the visitor's, which leaves the height to decide.
        door->GetVariable<NiPoint3>(DIMENSION) = NiPoint3(20.0f, 10.0f, height);
        return door;
    }

    static cPosition At(int32_t x, int32_t y) { return System().PositionForPoint(x, y); }
};

TEST_F(TargetPositionChecksTest, ADoorAdmitsActorsNoTallerOrWiderThanItself)
{
    GameObjectPtr visitor = MakeVisitor(1, 410.0f, 410.0f);
    struct Case
    {
        float doorHeight;
        bool admitted;
    };
    // The visitor is 30 tall: 29 is too low, an equal height of 30 is enough, and 31 leaves room.
    for (const Case c : {Case{29.0f, false}, Case{30.0f, true}, Case{31.0f, true}})
    {
        SCOPED_TRACE(c.doorHeight);
        // The ids become 129, 130 and 131, so no two doors share one.
        GameObjectPtr door = MakeDoor(uint32_t(100 + c.doorHeight), c.doorHeight);
        EXPECT_EQ(CheckTargetPosition(visitor, At(600, 600), -1.0f, door, ANIM_GODOOR, false),
                  c.admitted);
    }
}

TEST_F(TargetPositionChecksTest, SeatedActorsSwitchSeatedAnimationsWithoutATest)
{
    GameObjectPtr visitor = MakeVisitor(2, 410.0f, 410.0f);
    GameObjectPtr blocker = MakeVisitor(3, 600.0f, 600.0f);
    const cPosition taken = At(600, 600);
    // This refusal is the control: the blocker does occupy the spot, so the acceptances below come
    // from the animations.
    EXPECT_FALSE(CheckTargetPosition(visitor, taken, -1.0f, GameObjectPtr(), ANIM_STAND, true));
    EXPECT_TRUE(CheckTargetPosition(visitor, taken, -1.0f, GameObjectPtr(), ANIM_HANG, true));
    visitor->GetVariable<AnimCode>(ANIMATION) = ANIM_SIT;
    EXPECT_TRUE(CheckTargetPosition(visitor, taken, -1.0f, GameObjectPtr(), ANIM_SIT, true));
}

TEST_F(TargetPositionChecksTest, AnActorInteractorMustBeFreeUnlessTheAnimationStandsAlone)
{
    GameObjectPtr visitor = MakeVisitor(4, 410.0f, 410.0f);
    GameObjectPtr other = MakeVisitor(5, 1000.0f, 1000.0f);
    other->GetVariable<bool>(GRAVITYMODE) = true;
    const cPosition free = At(800, 400);
    EXPECT_TRUE(CheckTargetPosition(visitor, free, -1.0f, other, ANIM_FEED, false));
    other->GetVariable<uint32_t>(INTERACTORID) = 77; // busy with a third object
    EXPECT_FALSE(CheckTargetPosition(visitor, free, -1.0f, other, ANIM_FEED, false));
    // Standing needs no partner, so it does not matter that the other actor is busy.
    EXPECT_TRUE(CheckTargetPosition(visitor, free, -1.0f, other, ANIM_STAND, false));
    // Ids are unsigned, so -3 is stored as 4294967293. Such a value is no real object, and the
    // other actor still counts as free.
    other->GetVariable<uint32_t>(INTERACTORID) = uint32_t(-3); // a ground spot
    EXPECT_TRUE(CheckTargetPosition(visitor, free, -1.0f, other, ANIM_FEED, false));
    // 4 is the visitor's own id: an actor busy with the one who asks is no obstacle.
    other->GetVariable<uint32_t>(INTERACTORID) = 4;
    EXPECT_TRUE(CheckTargetPosition(visitor, free, -1.0f, other, ANIM_FEED, false));
}

// With a heading the actor's reach in front must be clear of all but its
// interactor.
TEST_F(TargetPositionChecksTest, TheLineInFrontMayOnlyMeetTheInteractor)
{
    GameObjectPtr visitor = MakeVisitor(8, 410.0f, 410.0f);
    // The blocker is 20 long and stands 40 units from the spot along heading 0, so its near side
    // is 30 away. The visitor is made longer so that its reach gets there.
    visitor->GetVariable<NiPoint3>(DIMENSION).x = 60.0f;
    GameObjectPtr blocker = MakeVisitor(9, 840.0f, 400.0f);
    blocker->GetVariable<bool>(GRAVITYMODE) = true;
    // With this thing as interactor the blocker is a stranger on the line; passed as the
    // interactor itself, the same blocker is allowed.
    GameObjectPtr elsewhere = MakeThing(10, 200.0f, 1200.0f);
    const cPosition spot = At(800, 400);
    EXPECT_FALSE(CheckTargetPosition(visitor, spot, 0.0f, elsewhere, ANIM_FEED, true));
    EXPECT_TRUE(CheckTargetPosition(visitor, spot, 0.0f, blocker, ANIM_FEED, true));
    // Facing away, the line is clear.
    EXPECT_TRUE(CheckTargetPosition(visitor, spot, 3.14159f, elsewhere, ANIM_FEED, true));
}

TEST_F(TargetPositionChecksTest, NothingIsAllowedToANonActorOrDuringAReplay)
{
    GameObjectPtr visitor = MakeVisitor(6, 410.0f, 410.0f);
    // The null actor is tried before the replay begins, so each refusal has its own cause.
    EXPECT_FALSE(CheckTargetPosition(GameObjectPtr(), At(800, 400), -1.0f, GameObjectPtr(),
                                     ANIM_STAND, false));
    m_fakes.records.replaying = true;
    EXPECT_FALSE(
        CheckTargetPosition(visitor, At(800, 400), -1.0f, GameObjectPtr(), ANIM_STAND, false));
}

TEST_F(TargetPositionChecksTest, ReachingAPositionNeedsAPathThatEndsThere)
{
    GameObjectPtr visitor = MakeVisitor(7, 410.0f, 410.0f);
    // No path has a negative length, so -1 would reveal a call that never wrote the result.
    float length = -1.0f;
    EXPECT_TRUE(CanReachPosition(visitor, At(1000, 410), -1.0f, ANIM_STAND, length));
    // From x = 410 to x = 1000 at the same y the way is 590 units long.
    EXPECT_NEAR(length, 590.0f, 2.0f);

    float unused = 0.0f;
    // Without an interactor there is nothing to reach and the answer is yes, but a missing actor
    // is refused even then.
    EXPECT_TRUE(CanReachInteractor(visitor, GameObjectPtr(), ANIM_STAND, unused, false));
    EXPECT_FALSE(CanReachInteractor(GameObjectPtr(), GameObjectPtr(), ANIM_STAND, unused, false));
}
} // namespace
