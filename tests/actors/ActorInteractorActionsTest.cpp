/*
 * Checks how an actor starts, continues and ends an action, and how it sets out for a point or
 * another object. StartAction and CheckActionEnd are judged by the target state and target
 * animation they leave behind, on the actor and on its partner. GoToPoint and GoToObject are
 * judged by the walk they prepare, the doors they touch and the link between visitor and visited.
 * State numbers are compared as they stand; when an action ends, the actor goes to state 2, or to
 * 3 if it is indoors.
 */
#include "ActorBehaviourFixture.h"

#include "ai/collision/CollisionSystemImpl.h"
#include "support/FakeDoorController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
class ActorInteractorActionsTest : public ActorBehaviourFixture
{
protected:
    // Reads the state the actor is heading for, which StateMachine::SetTargetState also writes.
    static int32_t Target(const GameObjectPtr& actor) { return Var<int32_t>(actor, AISTATETARGET); }
};
} // namespace

TEST_F(ActorInteractorActionsTest, TimedActionsEndAtTheirLimits)
{
    struct Case
    {
        AnimCode code;
        float moveTime;
        float talkTime; // 0: the actor has no time of its own for talk
        bool goesOn;
    };
    // The two limits treat equality differently: waiting ends at exactly 20.0, while talking still
    // goes on at exactly 2.0 and ends at 2.01. An actor's own talk time replaces the 2.0, so with
    // 3.0 a talk of 2.5 goes on and one of 3.5 ends.
    const Case cases[] = {
        {ANIM_WAIT, 19.9f, 0.0f, true}, {ANIM_WAIT, 20.0f, 0.0f, false},
        {ANIM_TALK, 2.0f, 0.0f, true},  {ANIM_TALK, 2.01f, 0.0f, false},
        {ANIM_TALK, 2.5f, 3.0f, true},  {ANIM_TALK, 3.5f, 3.0f, false},
    };
    for (const Case& c : cases)
    {
        GameObjectPtr animal = Animal(400.0f, 400.0f, {}, 16);
        Var<AnimCode>(animal, TARGETANIM) = c.code;
        Var<float>(animal, MOVETIME) = c.moveTime;
        // The variable is added just for the rows that have a time, because the others test the
        // limit for an actor that lacks it.
        if (c.talkTime > 0.0f)
        {
            Put<float>(animal, String("time") + AnimCodes::Name[ANIM_TALK], c.talkTime);
        }
        const std::string name =
            std::string(AnimCodes::Name[c.code].data(), AnimCodes::Name[c.code].size()) + " at " +
            std::to_string(c.moveTime);
        EXPECT_EQ(controller->CheckActionEnd(animal, GameObjectPtr(), c.code), c.goesOn) << name;
        EXPECT_EQ(Target(animal), c.goesOn ? 16 : 2) << name;
        EXPECT_EQ(Var<AnimCode>(animal, TARGETANIM), c.goesOn ? c.code : ANIM_STAND) << name;
        // The next row places its animal on the same spot, so this one has to leave the world
        // first.
        GAMEOBJECTMANAGER().RemoveObject(animal->id);
    }
}

TEST_F(ActorInteractorActionsTest, AnActionGoesOnWhileItsMoveHasTimeLeft)
{
    GameObjectPtr animal = Animal(400.0f, 400.0f, {}, 16);
    // The target animation differs from the code passed in, so the times decide: the action goes
    // on until MOVETIME reaches ANIMTIME, and 1.0 against 1.0 already counts as the end.
    Var<AnimCode>(animal, TARGETANIM) = ANIM_STAND;
    Var<float>(animal, ANIMTIME) = 1.0f;
    EXPECT_TRUE(controller->CheckActionEnd(animal, GameObjectPtr(), ANIM_WAIT));
    Var<float>(animal, MOVETIME) = 1.0f;
    EXPECT_FALSE(controller->CheckActionEnd(animal, GameObjectPtr(), ANIM_WAIT));
    EXPECT_EQ(Target(animal), 2) << "the target is stand";
    Var<bool>(animal, INDOOR) = true;
    EXPECT_FALSE(controller->CheckActionEnd(animal, GameObjectPtr(), ANIM_WAIT));
    EXPECT_EQ(Target(animal), 3) << "indoors";
}

TEST_F(ActorInteractorActionsTest, AFightCutsAHealthyVictimOnce)
{
    GameObjectPtr animal = Animal(400.0f, 400.0f, {}, 5);
    GameObjectPtr victim = Animal(440.0f, 400.0f, {}, 2);
    // Both attacks have to hurt the victim, but the disease and its message may come from the
    // first one alone.
    for (int attack = 0; attack < 2; ++attack)
    {
        int32_t code = ANIM_FIGHT;
        controller->StartAction(animal, victim, code);
        EXPECT_EQ(Var<AnimCode>(victim, TARGETANIM), ANIM_HURT);
        EXPECT_EQ(Var<uint32_t>(victim, INTERACTORID), animal->id);
        EXPECT_EQ(Target(victim), 5);
        // Without this reset the second round would find the hurt animation left by the first and
        // prove nothing.
        Var<AnimCode>(victim, TARGETANIM) = ANIM_STAND;
    }
    EXPECT_EQ(Var<String>(victim, DISEASE), String("cut"));
    // One entry after two attacks: a victim that already has the disease is not reported as
    // injured again.
    EXPECT_EQ(m_fakes.log.Starting("MessageSystem::PostMessageForObject"),
              std::vector<std::string>{"MessageSystem::PostMessageForObject injured " +
                                       std::to_string(victim->id) + " Bella"});
    EXPECT_EQ(Target(animal), 5) << "the attacker's state is its own affair";

    StateMachine::SetTargetState(victim, 18);
    // Stand is set first so that a hurt animation would show up as a change.
    Var<AnimCode>(victim, TARGETANIM) = ANIM_STAND;
    int32_t code = ANIM_FIGHT;
    controller->StartAction(animal, victim, code);
    EXPECT_EQ(Var<AnimCode>(victim, TARGETANIM), ANIM_STAND) << "a dying victim is left alone";
}

TEST_F(ActorInteractorActionsTest, WaitingAndTalkingActorsActUntilTheActionEnds)
{
    GameObjectPtr animal = Animal(400.0f, 400.0f, {}, 5);
    GameObjectPtr partner = Animal(440.0f, 400.0f, {}, 5);
    // The partner is walking, so the stand expected below can come from nowhere but the start of
    // the talk.
    Var<AnimCode>(partner, TARGETANIM) = ANIM_WALK;
    int32_t code = ANIM_TALK;
    controller->StartAction(animal, partner, code);
    EXPECT_EQ(Target(animal), 16);
    EXPECT_EQ(Var<AnimCode>(partner, TARGETANIM), ANIM_STAND) << "the partner stopped";

    // The talk left the animal in state 16; moving it back to 5 makes the next check depend on the
    // wait.
    StateMachine::SetTargetState(animal, 5);
    code = ANIM_WAIT;
    controller->StartAction(animal, GameObjectPtr(), code);
    EXPECT_EQ(Target(animal), 16);

    for (const int32_t state : {22, 18})
    {
        StateMachine::SetTargetState(animal, state);
        code = ANIM_EAT;
        controller->StartAction(animal, GameObjectPtr(), code);
        EXPECT_EQ(Target(animal), state) << "held and dying actors keep their state";
    }
}

TEST_F(ActorInteractorActionsTest, AnActionThatServesANeedPlaysUntilItsAnimationEnds)
{
    const struct
    {
        AnimCode code;
        bool indoor;
        int32_t state;
    } cases[] = {
        // Eating and drinking act on: deciding at once would stand the actor up
        // before its need was served.
        {ANIM_EATGRAIN, false, 16},
        {ANIM_DRINK, false, 16},
        {ANIM_DRINK, true, 16},
        // An action that serves no need leaves the actor to decide again.
        {ANIM_STAND, false, 2},
        {ANIM_STAND, true, 3},
    };
    for (const auto& c : cases)
    {
        // State 5 is none of the expected results, so each row needs a real change of state to
        // pass.
        GameObjectPtr animal = Animal(400.0f, 400.0f, {}, 5);
        Var<bool>(animal, INDOOR) = c.indoor;
        int32_t code = c.code;
        controller->StartAction(animal, GameObjectPtr(), code);
        // The call gets a variable and not a constant, and has to leave the code in it as it was.
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(Target(animal), c.state) << c.code << (c.indoor ? " indoors" : "");
        GAMEOBJECTMANAGER().RemoveObject(animal->id);
    }
}

TEST_F(ActorInteractorActionsTest, AWalkToAPointOpensTheActorsDoorsOnlyWhilePlanning)
{
    auto* doors = new FakeDoorController;
    AISYSTEM().AddController("door", doors, 0);
    GameObjectPtr animal = Animal(400.0f, 400.0f, {}, 2);
    // The two flags are set against each other, so the mode found after the call shows which one
    // won.
    Put<bool>(animal, "waternavigator", false);
    Var<bool>(animal, WATERMODE) = true;
    // The start-up setting: the budget counts checks every 5 search steps.
    System().GetQueryCallBack().frequency = 5;
    System().GetQueryCallBack().budget = 33;

    controller->GoToPoint(animal, NiPoint3(1100.5f, 700.5f, 0.0f), 0, 0);
    const std::string id = std::to_string(animal->id);
    // The order matters: the actor's doors are unblocked before the route is planned and blocked
    // again afterwards, so that the opening does not outlast the planning.
    EXPECT_EQ(doors->calls, (std::vector<std::string>{"Unblock " + id, "Block " + id}));
    EXPECT_EQ(Target(animal), 5);
    // The fractions of the point are dropped: 1100.5 and 700.5 become cell position 1100 and 700.
    EXPECT_EQ(Var<cPosition>(animal, TARGETPOS), At(1100, 700));
    EXPECT_EQ(Var<AnimCode>(animal, WALKANIM), ANIM_RUN);
    EXPECT_FALSE(Var<bool>(animal, WATERMODE)) << "the mode follows WATERNAVIGATOR";
    // The budget reads 33 again and the range 0, so the planning leaves no limits behind for the
    // next query.
    EXPECT_EQ(System().GetQueryCallBack().budget, 33);
    EXPECT_EQ(System().GetQueryRange(), 0);

    // The first walk's entries are removed, otherwise the empty list expected below could not be
    // told from an old one.
    doors->calls.clear();
    controller->GoToPoint(animal, NiPoint3(-500.0f, 700.0f, 0.0f), 0, 0);
    EXPECT_TRUE(doors->calls.empty()) << "a point off the ground plans nothing";
}

TEST_F(ActorInteractorActionsTest, AnAnimalThatIsVisitedWaitsForItsVisitor)
{
    GameObjectPtr keeper = Animal(400.0f, 400.0f, {}, 2);
    GameObjectPtr pony = Animal(900.0f, 400.0f, {}, 2);
    Put<bool>(pony, "interactoranydirection", true);
    // The checks that follow describe a visit under way, so the test stops here if none was
    // arranged.
    ASSERT_TRUE(controller->GoToObject(keeper, pony, ANIM_STROKE));
    EXPECT_EQ(Target(keeper), 5);
    EXPECT_EQ(Var<uint32_t>(keeper, INTERACTORID), pony->id);
    // The visit is stored on both sides: each holds the other's id, and the pony gets the wait
    // animation so that it does not walk off before the keeper arrives.
    EXPECT_EQ(Var<AnimCode>(pony, TARGETANIM), ANIM_WAIT);
    EXPECT_EQ(Var<uint32_t>(pony, INTERACTORID), keeper->id);
    EXPECT_EQ(Target(pony), 5);
    // A null target is refused with false.
    EXPECT_FALSE(controller->GoToObject(keeper, GameObjectPtr(), ANIM_STROKE));
}
