/*
 * Checks how an actor decides what to do next from its need levels. GetNeedOffer values one object
 * for one need, ChooseNeed picks the best need an object serves, and ChooseNeedTarget walks the
 * actor's candidate lists until it finds an object it can reach, storing that object's id in
 * INTERACTORID. ChooseIdle, StartWalking and GetMostPressingCareNeed cover idling, the gait and
 * the care symbol. Levels run opposite to urgency: the lower the level, the more the need presses.
 */
#include "ActorBehaviourFixture.h"

#include "actors/actor/ActorNeeds.h"
#include "ai/collision/CollisionSystemImpl.h"

#include <gtest/gtest.h>

#include <string>

namespace {
class ActorNeedsTest : public ActorBehaviourFixture
{
protected:
    ActorNeedsTest()
    {
        // A trough that offers eat and drink, usable from any side.
        Record(u"trough", [](GameObject& o) {
            o.AddVariable<bool>("active", true);
            o.AddVariable<bool>("interactoranydirection", true);
            o.AddVariable<NiPoint3>("size", NiPoint3(40.0f, 40.0f, 50.0f));
            // The offer is an ordinary variable whose name is built from the need, so an object
            // serves a need by having that variable.
            o.AddVariable<float>(MakeOfferName(NEED_EAT), 0.6f);
            o.AddVariable<float>(MakeOfferName(NEED_DRINK), 0.6f);
        });
    }

    // The actor's LISTEATACTOR lists with the ids, each of value 1.
    static void EatList(const GameObjectPtr& actor, const STDvector<uint32_t>& ids)
    {
        Put<STDvector<uint32_t>>(actor, "listeatactor", ids);
        // Values and ids are matched by index, so both lists get the same length.
        Put<STDvector<float>>(actor, "listeatactorvalue", STDvector<float>(ids.size(), 1.0f));
        // The cursor marks where the search through the list begins.
        Put<uint32_t>(actor, "listeatactorpos", 0);
    }
};
} // namespace

TEST_F(ActorNeedsTest, AnObjectOffersItsValueOnlyWhenItServesTheNeedOpenly)
{
    struct Case
    {
        const char* name;
        // Applied to a fresh pair before the offer is read, so a row describes a single deviation
        // from the plain case.
        void (*change)(GameObject& trough, GameObject& actor);
        AnimCode code;
        float value;
    };
    const AnimCode eat = NeedCodes::DefaultAnim[NEED_EAT];
    // Two kinds of refusal are kept apart: ANIM_NONE means there is no offer at all, while the eat
    // animation with value 0 means the object serves the need but is worth nothing at the moment.
    // Decay scales the value: 0.6 at a decay of 0.5 leaves 0.3.
    const Case cases[] = {
        {"plain", [](GameObject&, GameObject&) {}, eat, 0.6f},
        {"half decayed", [](GameObject& t, GameObject&) { Put<float>(t, "decay", 0.5f); }, eat,
         0.3f},
        {"with a fee", [](GameObject& t, GameObject&) { Put<int32_t>(t, "fee", 5); }, ANIM_NONE,
         0.0f},
        {"inactive", [](GameObject& t, GameObject&) { t.GetVariable<bool>(ACTIVE) = false; },
         ANIM_NONE, 0.0f},
        {"closed", [](GameObject& t, GameObject&) { Put<bool>(t, "open", false); }, eat, 0.0f},
        {"an indoor actor",
         [](GameObject& t, GameObject&) {
             Put<bool>(t, "actor", true);
             Put<bool>(t, "indoor", true);
         },
         eat, 0.0f},
        {"actor without the need",
         [](GameObject&, GameObject& a) { a.RemoveVariable<float>(NeedCodes::NeedKey[NEED_EAT]); },
         ANIM_NONE, 0.0f},
    };
    for (const Case& c : cases)
    {
        GameObjectPtr trough = Place(u"trough", 900.0f, 400.0f);
        GameObjectPtr animal = Animal(400.0f, 400.0f, {{NEED_EAT, 0.2f}});
        c.change(*trough, *animal);
        // No row expects -1, so a call that forgot to write the value would be noticed even where
        // 0 is the answer.
        float value = -1.0f;
        EXPECT_EQ(controller->GetNeedOffer(animal, trough, NEED_EAT, value), c.code) << c.name;
        EXPECT_FLOAT_EQ(value, c.value) << c.name;
        GAMEOBJECTMANAGER().RemoveObject(trough->id);
        GAMEOBJECTMANAGER().RemoveObject(animal->id);
    }
}

TEST_F(ActorNeedsTest, TheMostUrgentServedNeedWinsAndTiesKeepTheFirst)
{
    GameObjectPtr trough = Place(u"trough", 900.0f, 400.0f);
    // Both needs stand at 0.4, an urgency of 1 - 0.4 = 0.6 each; drink, listed first, wins the
    // tie.
    GameObjectPtr animal = Animal(400.0f, 400.0f, {{NEED_DRINK, 0.4f}, {NEED_EAT, 0.4f}});
    float urgency = 0.0f;
    EXPECT_EQ(controller->ChooseNeed(animal, trough, urgency), NeedCodes::DefaultAnim[NEED_DRINK]);
    EXPECT_FLOAT_EQ(urgency, 0.6f);

    // Eat now has an urgency of 1 - 0.1 = 0.9 and overtakes drink.
    SetLevel(animal, NEED_EAT, 0.1f);
    EXPECT_EQ(controller->ChooseNeed(animal, trough, urgency), NeedCodes::DefaultAnim[NEED_EAT]);
    EXPECT_FLOAT_EQ(urgency, 0.9f);

    // The fee closes both offers, and the urgency falls to -1, below what any level from 0 to 1
    // can give.
    Put<int32_t>(trough, "fee", 1);
    EXPECT_EQ(controller->ChooseNeed(animal, trough, urgency), ANIM_NONE);
    EXPECT_FLOAT_EQ(urgency, -1.0f);
}

TEST_F(ActorNeedsTest, StaffLookFurtherDownTheCandidateListThanOtherActors)
{
    GameObjectPtr trough = Place(u"trough", 900.0f, 400.0f);
    // Twenty entries that name no object, then the trough.
    STDvector<uint32_t> ids;
    for (uint32_t id = 9000; id < 9020; ++id)
    {
        ids.push_back(id);
    }
    // The trough is entry 21, at index 20: an ordinary actor has to give up before reaching it,
    // and staff must get that far.
    ids.push_back(trough->id);
    for (const bool staff : {false, true})
    {
        GameObjectPtr animal = Animal(400.0f, 400.0f, {{NEED_EAT, 0.0f}});
        Put<bool>(animal, "staff", staff);
        EatList(animal, ids);
        NeedCode need = NEED_NONE;
        // The staff flag doubles as the expected answer.
        EXPECT_EQ(controller->ChooseNeedTarget(animal, need, false), staff) << staff;
        // The need is filled in even when the search fails, so a caller has to go by the returned
        // answer and not by this value.
        EXPECT_EQ(need, NEED_EAT);
        EXPECT_EQ(Var<uint32_t>(animal, INTERACTORID), staff ? trough->id : 0u) << staff;
        GAMEOBJECTMANAGER().RemoveObject(animal->id);
    }
}

TEST_F(ActorNeedsTest, EntriesWithoutValueArePassedOverAndTheCursorPastTheEndWraps)
{
    GameObjectPtr trough = Place(u"trough", 900.0f, 400.0f);
    GameObjectPtr animal = Animal(400.0f, 400.0f, {{NEED_EAT, 0.0f}});
    // The first two ids name no object and get value 0 below; the search has to pass over them to
    // reach the trough at index 2.
    EatList(animal, {9000, 9001, trough->id});
    Var<STDvector<float>>(animal, LISTEATACTORVALUE) = {0.0f, 0.0f, 1.0f};
    // Position 7 lies beyond the three entries, so using it as an index without wrapping would
    // read past the lists.
    Var<uint32_t>(animal, LISTEATACTORPOS) = 7;
    NeedCode need = NEED_NONE;
    EXPECT_TRUE(controller->ChooseNeedTarget(animal, need, false));
    EXPECT_EQ(Var<uint32_t>(animal, INTERACTORID), trough->id);
    EXPECT_EQ(Var<uint32_t>(animal, LISTEATACTORPOS), 0u);
}

TEST_F(ActorNeedsTest, AnActorOutsideTheInfluenceOrAnExhaustedSearchTakesNothing)
{
    GameObjectPtr trough = Place(u"trough", 900.0f, 400.0f);
    // A crate between them: the path must be searched around it.
    Place(u"crate", 650.0f, 400.0f);
    GameObjectPtr animal = Animal(400.0f, 400.0f, {{NEED_EAT, 0.0f}});
    EatList(animal, {trough->id});
    // The trough is 900 - 400 = 500 units away, outside a radius of 100 but inside the 2000 set
    // later.
    Var<float>(animal, INFLUENCERADIUS) = 100.0f;
    NeedCode need = NEED_NONE;
    EXPECT_FALSE(controller->ChooseNeedTarget(animal, need, false)) << "500 units away";

    Var<float>(animal, INFLUENCERADIUS) = 2000.0f;
    // With a check at every search step and a budget of one, the search around the crate runs out
    // almost at once.
    System().GetQueryCallBack().frequency = 1;
    System().GetQueryCallBack().budget = 1;
    EXPECT_FALSE(controller->ChooseNeedTarget(animal, need, false));
    // Tells this failure from the one above, where distance and not the budget was the cause.
    EXPECT_TRUE(System().IsSearchExhausted());

    // A budget of -1 lifts the limit, and the same actor now finds the trough: a search that ran
    // out does not spoil the next one.
    System().GetQueryCallBack().budget = -1;
    EXPECT_TRUE(controller->ChooseNeedTarget(animal, need, false));
    EXPECT_EQ(Var<uint32_t>(animal, INTERACTORID), trough->id);
}

TEST_F(ActorNeedsTest, AStarvingActorLooksOnlyForFoodAndDrink)
{
    // Rest is served where the actor stands; forage has no candidates.
    struct Case
    {
        float forage;
        bool rests;
    };
    // The limit for starving includes 0.25: at that level rest is still ignored, and at 0.3 it is
    // allowed.
    for (const Case c : {Case{0.2f, false}, Case{0.25f, false}, Case{0.3f, true}})
    {
        // Rest at 0.0 presses harder than forage in all three rows, so by urgency alone it would
        // win each time.
        GameObjectPtr animal = Animal(400.0f, 400.0f, {{NEED_FORAGE, c.forage}, {NEED_REST, 0.0f}});
        NeedCode need = NEED_NONE;
        EXPECT_EQ(controller->ChooseNeedTarget(animal, need, false), c.rests) << c.forage;
        // The animation has to agree with the answer: a refused rest must not leave its animation
        // behind.
        EXPECT_EQ(Var<AnimCode>(animal, TARGETANIM) == NeedCodes::DefaultAnim[NEED_REST], c.rests)
            << c.forage;
        GAMEOBJECTMANAGER().RemoveObject(animal->id);
    }
}

TEST_F(ActorNeedsTest, AnIdlingActorStaysAndAStandingOneDrawsAnIdle)
{
    GameObjectPtr animal = Animal(400.0f, 400.0f, {});
    struct Case
    {
        AnimCode target;
        bool answer;
    };
    // An actor already idling answers true and keeps its idle, while a walking one answers false
    // and keeps walking.
    for (const Case c : {Case{ANIM_IDLE2, true}, Case{ANIM_WALK, false}})
    {
        Var<AnimCode>(animal, TARGETANIM) = c.target;
        EXPECT_EQ(controller->ChooseIdle(animal), c.answer) << c.target;
        EXPECT_EQ(Var<AnimCode>(animal, TARGETANIM), c.target) << "unchanged";
    }
    // Standing: without idle animations of its own, stand is the one candidate.
    Var<AnimCode>(animal, TARGETANIM) = ANIM_STAND;
    // Having a time for this animation makes it a candidate beside stand.
    Put<float>(animal, String("time") + AnimCodes::Name[ANIM_IDLE4], 1.0f);
    // The outcome of a draw is not fixed, so it is repeated; the loop proves that nothing but the
    // two candidates comes up, not that both do.
    for (int draw = 0; draw < 20; ++draw)
    {
        ASSERT_TRUE(controller->ChooseIdle(animal));
        const AnimCode chosen = Var<AnimCode>(animal, TARGETANIM);
        EXPECT_TRUE(chosen == ANIM_STAND || chosen == ANIM_IDLE4) << chosen;
        // Back to standing, because an actor that already idles would keep its animation and not
        // draw again.
        Var<AnimCode>(animal, TARGETANIM) = ANIM_STAND;
    }
}

TEST_F(ActorNeedsTest, TheCarePressingMostIsTheLowestLevelOrACure)
{
    GameObjectPtr animal =
        Animal(400.0f, 400.0f, {{NEED_REST, 0.0f}, {NEED_CLEANFUR, 0.4f}, {NEED_SYMPATHY, 0.4f}});
    float level = 0.0f;
    EXPECT_EQ(GetMostPressingCareNeed(animal, level), NEED_CLEANFUR) << "rest is no care need";
    EXPECT_FLOAT_EQ(level, 0.4f);
    SetLevel(animal, NEED_SYMPATHY, 0.3f);
    EXPECT_EQ(GetMostPressingCareNeed(animal, level), NEED_SYMPATHY);
    // A disease outranks the levels, so the cure is chosen although sympathy is still at 0.3.
    Var<String>(animal, DISEASE) = String("cut");
    EXPECT_EQ(GetMostPressingCareNeed(animal, level), NEED_CURE);
}

TEST_F(ActorNeedsTest, WalkingChoosesStaggerForTheSickAndRunWhenFast)
{
    GameObjectPtr animal = Animal(400.0f, 400.0f, {});
    // The flag asks for the fast gait; health then decides between run and stagger run, or between
    // walk and stagger.
    controller->StartWalking(animal, true);
    EXPECT_EQ(Var<AnimCode>(animal, WALKANIM), ANIM_RUN);
    controller->StartWalking(animal, false);
    EXPECT_EQ(Var<AnimCode>(animal, WALKANIM), ANIM_WALK);
    // From here the same two calls have to give the staggering gaits, as the disease is looked up
    // when walking starts.
    Var<String>(animal, DISEASE) = String("cut");
    controller->StartWalking(animal, true);
    EXPECT_EQ(Var<AnimCode>(animal, WALKANIM), ANIM_STAGGERRUN);
    controller->StartWalking(animal, false);
    EXPECT_EQ(Var<AnimCode>(animal, WALKANIM), ANIM_STAGGER);
}
