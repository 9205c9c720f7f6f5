/*
 * Checks what an animal shows of its state: the symbol in its indication variable and the progress
 * of the skills it learns. UpdateIndication derives the symbol from need levels, disease, the
 * user's actors, the location state and the network role. ProgressSkills advances the skill lists
 * and can show a progress symbol, which ShowActionFeedback later clears or replaces. The tests set
 * variables on an animal, call the controller and read the variables back, while posted messages
 * are read from the log of the fakes.
 */
#include "ActorBehaviourFixture.h"

#include "actors/actor/ActorFeedback.h"
#include "app/events/EventSystem.h"

#include <gtest/gtest.h>

#include <string>

namespace {
class ActorFeedbackTest : public ActorBehaviourFixture
{
protected:
    // An animal that learns a skill while it plays the animation, with the
    // given progress and the active list's length.
    GameObjectPtr Learner(float progress, size_t activeCount)
    {
        GameObjectPtr animal = Animal(400.0f, 400.0f, {{NEED_EAT, 0.5f}});
        // The played animation matches the second entry of the list below, so index 1 is the skill
        // that progresses and index 0 has to stay at 0.
        Var<AnimCode>(animal, ANIMATION) = ANIM_RUN;
        Put<STDvector<AnimCode>>(animal, "skillprogressanimlist", {ANIM_WALK, ANIM_RUN});
        Put<STDvector<float>>(animal, "skillprogressspeedlist", {0.1f, 0.1f});
        Put<STDvector<float>>(animal, "skillprogresslist", {0.0f, progress});
        // The length is the caller's choice, so a test can make this list shorter than the other
        // three.
        Put<STDvector<bool>>(animal, "skillactivelist", STDvector<bool>(activeCount, false));
        return animal;
    }

    size_t UpgradeMessages() const
    {
        // The log is not emptied between calls, so the count covers all animals of the running
        // test.
        return m_fakes.log.Starting("MessageSystem::PostMessageForObject skillupgrade").size();
    }
};
} // namespace

TEST_F(ActorFeedbackTest, APressingCareNeedShowsItsNameUntilItIsHalfMet)
{
    // The limit is 0.5 and excludes it: 0.49 still shows the need, while exactly 0.5 clears the
    // symbol further down.
    GameObjectPtr animal = Animal(400.0f, 400.0f, {{NEED_EAT, 0.49f}});
    m_fakes.users.avatar = Animal(100.0f, 100.0f, {});
    m_fakes.users.userActors = {animal->id};
    controller->UpdateIndication(animal);
    EXPECT_EQ(Indication(animal), u"eat");
    SetLevel(animal, NEED_EAT, 0.5f);
    controller->UpdateIndication(animal);
    EXPECT_EQ(Indication(animal), u"");

    Var<WString>(animal, INDICATIONOBJECTVISUALISATION) = u"quest";
    // At 0.1 the need is pressing again, so the symbol survives because of what it names and not
    // because there is nothing to show.
    SetLevel(animal, NEED_EAT, 0.1f);
    controller->UpdateIndication(animal);
    EXPECT_EQ(Indication(animal), u"quest") << "a symbol that names no need is left alone";
}

TEST_F(ActorFeedbackTest, OnlyTheUsersActorsShowNeedsButEveryDiseasedOneShowsACure)
{
    GameObjectPtr animal = Animal(400.0f, 400.0f, {{NEED_EAT, 0.1f}});
    controller->UpdateIndication(animal);
    EXPECT_EQ(Indication(animal), u"") << "not the user's";
    // The animal is still not among the user's actors; the disease alone is enough for a symbol.
    Var<String>(animal, DISEASE) = String("cut");
    controller->UpdateIndication(animal);
    EXPECT_EQ(Indication(animal), u"cure");
}

TEST_F(ActorFeedbackTest, CarePlacesClearNeedSymbolsAndServersShowNothing)
{
    // The low need and the disease would both call for a symbol elsewhere, so an empty result
    // comes from the place or the role.
    GameObjectPtr animal = Animal(400.0f, 400.0f, {{NEED_EAT, 0.1f}});
    Var<String>(animal, DISEASE) = String("cut");
    for (const char* state : {"medicroom", "stabling", "training"})
    {
        m_fakes.locationStates.currentState = state;
        for (const char16_t* shown : {u"eat", u"quest"})
        {
            Var<WString>(animal, INDICATIONOBJECTVISUALISATION) = shown;
            controller->UpdateIndication(animal);
            // A need's symbol is wiped in these states, but one that names no need stays, and no
            // cure appears in either case.
            EXPECT_EQ(Indication(animal), std::u16string(shown) == u"eat" ? u"" : shown) << state;
        }
    }
    // The loop ends with the quest symbol in place; it is blanked so that the checks below can
    // tell whether a new one is written.
    Var<WString>(animal, INDICATIONOBJECTVISUALISATION) = u"";
    m_fakes.locationStates.currentState = "mainmenu";
    controller->UpdateIndication(animal);
    EXPECT_EQ(Indication(animal), u"") << "no location state";
    m_fakes.locationStates.currentState = "outdoor";
    SetRole(kLocationService);
    controller->UpdateIndication(animal);
    EXPECT_EQ(Indication(animal), u"") << "a server";
}

TEST_F(ActorFeedbackTest, AFinishedSkillPostsOneUpgradeAndIsNeverAdvancedAgain)
{
    // The long tick lets a single call carry the progress from 0.95 to the end.
    EVENTSYSTEM().SetTimerInterval(1.0f);
    GameObjectPtr animal = Learner(0.95f, 2);
    controller->ProgressSkills(animal, NEED_EAT, 0.0f);
    // The comparison is exact: progress stops at 1.0 and does not overshoot.
    EXPECT_EQ(Var<STDvector<float>>(animal, SKILLPROGRESSLIST), (STDvector<float>{0.0f, 1.0f}));
    EXPECT_EQ(Var<STDvector<bool>>(animal, SKILLACTIVELIST), (STDvector<bool>{false, true}));
    // The prefix names no message type, so this also proves that no other object message was
    // posted.
    EXPECT_EQ(m_fakes.log.Starting("MessageSystem::PostMessageForObject"),
              std::vector<std::string>{"MessageSystem::PostMessageForObject skillupgrade " +
                                       std::to_string(animal->id) + " Bella"});
    controller->ProgressSkills(animal, NEED_EAT, 0.0f);
    EXPECT_EQ(UpgradeMessages(), 1u);
    EXPECT_EQ(Var<STDvector<float>>(animal, SKILLPROGRESSLIST), (STDvector<float>{0.0f, 1.0f}));
    // The event system is reached through a global accessor and not held by the test, so the long
    // tick is replaced before leaving.
    EVENTSYSTEM().SetTimerInterval(0.02f);
}

TEST_F(ActorFeedbackTest, AShortActiveListOrUnequalProgressListsAreNeverWrittenPast)
{
    EVENTSYSTEM().SetTimerInterval(1.0f);
    // Two skills but one active flag: the skill that finishes, at index 1, has no flag to set.
    GameObjectPtr shortActive = Learner(0.95f, 1);
    controller->ProgressSkills(shortActive, NEED_EAT, 0.0f);
    EXPECT_EQ(Var<STDvector<bool>>(shortActive, SKILLACTIVELIST), STDvector<bool>{false});
    EXPECT_FLOAT_EQ(Var<STDvector<float>>(shortActive, SKILLPROGRESSLIST)[1], 1.0f);

    GameObjectPtr unequal = Learner(0.95f, 2);
    // One speed now stands against two animations and two progress values.
    Var<STDvector<float>>(unequal, SKILLPROGRESSSPEEDLIST) = {0.1f};
    controller->ProgressSkills(unequal, NEED_EAT, 0.0f);
    EXPECT_FLOAT_EQ(Var<STDvector<float>>(unequal, SKILLPROGRESSLIST)[1], 0.95f)
        << "lists of different lengths are ignored";
    // The one message comes from the first animal: a missing flag does not stop the upgrade from
    // being posted.
    EXPECT_EQ(UpgradeMessages(), 1u);
    EVENTSYSTEM().SetTimerInterval(0.02f);
}

TEST_F(ActorFeedbackTest, AMetNeedShowsItsSymbolAndClearsTheSymbolOfItsProgress)
{
    GameObjectPtr animal = Animal(400.0f, 400.0f, {{NEED_EAT, 0.5f}});
    Put<String>(animal, "indicationsatisfactionincreaseeat", String("munching"));
    controller->ProgressSkills(animal, NEED_EAT, 0.1f);
    EXPECT_EQ(Indication(animal), u"munching");
    // The answer is false here and in the call below, although the second one shows a symbol, so
    // the symbol has to be checked separately.
    EXPECT_FALSE(controller->ShowActionFeedback(animal, NEED_EAT));
    EXPECT_EQ(Indication(animal), u"") << "the progress symbol goes";

    // The need's name ends the variable's name; without this variable the call above could just
    // clear the old symbol.
    Put<String>(animal, "indicationsatisfiedeat", String("full"));
    EXPECT_FALSE(controller->ShowActionFeedback(animal, NEED_EAT));
    EXPECT_EQ(Indication(animal), u"full");
}
