/*
 * Exercises the decisions of a visitor: which object it goes to, how it rates an offer, when it
 * flees, when it riots at a fence and which heading it takes. The tests register a visitor and the
 * objects around it, write the variables a decision reads, run the decision and check its result
 * or the variables it changed. Candidates reach the decisions through id lists with parallel value
 * lists, which the helpers fill. Tests that run a table build fresh objects for a case and remove
 * them at its end, so that no case meets the objects of another.
 */
#include "actors/visitor/VisitorControllerFixture.h"

#include "actors/visitor/VisitorNeeds.h"
#include "actors/visitor/VisitorWalking.h"
#include "ai/controllers/StateMachine.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// The helpers write the candidate lists straight into the visitor, so the test itself fixes what a
// decision can choose from.
class VisitorDecisionsTest : public VisitorControllerFixture
{
protected:
    // The visitor's list of the need naming the object, with value 1.
    static void ListFor(const GameObjectPtr& visitor, NeedCode need, const GameObjectPtr& object)
    {
        // Ids and values are parallel lists: the value at an index belongs to the id at the same
        // index, so both must keep the same length.
        Put<STDvector<uint32_t>>(visitor, GetListName(need), {object->id});
        Put<STDvector<float>>(visitor, GetListName(need) + "value", {1.0f});
        Put<uint32_t>(visitor, GetListName(need) + "pos", 0);
    }
    static String GetListName(NeedCode need)
    {
        // Rides are listed under a name of their own, while the other codes take theirs from
        // MakeListName. ListFor appends "value" and "pos" to this result, so those two names
        // follow the exception as well.
        return need == NEED_RIDE ? String("listrideactor") : MakeListName(need);
    }

    // A strong animal that eats flesh at (x, y), listed as a threat of the visitor.
    GameObjectPtr Threat(const GameObjectPtr& visitor, float x, float y)
    {
        GameObjectPtr animal = Animal(x, y, {{NEED_FLESH, 1.0f}});
        // This is twice the strength of 1.0 that the table of threats gives its visitor. A case
        // that needs another balance overwrites it after this call.
        Put<float>(animal, "strength", 2.0f);
        Put<STDvector<uint32_t>>(visitor, "listescape", {animal->id});
        Put<STDvector<float>>(visitor, "listescapevalue", {1.0f});
        Put<uint32_t>(visitor, "listescapepos", 0);
        return animal;
    }
};
} // namespace

TEST_F(VisitorDecisionsTest, WithoutConfigurationTheUseScaleIsOneAndNothingIsAccepted)
{
    EXPECT_FLOAT_EQ(visitors->GetUseScale(), 1.0f);
    EXPECT_FLOAT_EQ(visitors->GetAcceptedSatisfaction(), 0.0f);
}

TEST_F(VisitorDecisionsTest, VisitTimeGrowsOnEveryUpdateAlsoWhileHeld)
{
    // The visitor starts in state 22 and must still be in it after two updates, which shows that
    // the visit time is counted independently of any change of state. Two updates add exactly two
    // intervals.
    GameObjectPtr visitor = Visitor(400.0f, 400.0f, {}, 22);
    visitors->Update(visitor);
    visitors->Update(visitor);
    EXPECT_EQ(Var<int64_t>(visitor, VISITTIME), 2 * visitors->GetUpdateInterval());
    EXPECT_EQ(Var<int32_t>(visitor, AISTATE), 22);
}

TEST_F(VisitorDecisionsTest, AChildRunsOnlyForAPressingRide)
{
    // Two conditions must meet before the visitor runs: at age 10 a ride level of 0.5 makes it run
    // but 0.8 does not, and at age 30 the same 0.5 gives a walk.
    struct Case
    {
        int32_t age;
        float level;
        AnimCode walk;
    };
    for (const Case& c :
         {Case{10, 0.5f, ANIM_RUN}, Case{10, 0.8f, ANIM_WALK}, Case{30, 0.5f, ANIM_WALK}})
    {
        SCOPED_TRACE(testing::Message() << "age " << c.age << " level " << c.level);
        GameObjectPtr kiosk = Place(u"kiosk", 900.0f, 400.0f);
        GameObjectPtr visitor = Visitor(400.0f, 400.0f, {{NEED_RIDE, c.level}});
        Put<int32_t>(visitor, "defaultage", c.age);
        ListFor(visitor, NEED_RIDE, kiosk);
        // The last argument is the state whose handler runs. An update in state 2 has to pick the
        // listed kiosk as interactor, set the walking animation and request state 5, all in this
        // one call.
        visitors->HandleState(visitor, StateMachine::kEventUpdate, nullptr, 2);
        EXPECT_EQ(Var<uint32_t>(visitor, INTERACTORID), kiosk->id);
        EXPECT_EQ(StateMachine::GetTargetState(visitor), 5);
        EXPECT_EQ(Var<AnimCode>(visitor, WALKANIM), c.walk);
        // The next case places its kiosk and visitor at the same coordinates, so both objects have
        // to go first.
        GAMEOBJECTMANAGER().RemoveObject(visitor->id);
        GAMEOBJECTMANAGER().RemoveObject(kiosk->id);
    }
}

TEST_F(VisitorDecisionsTest, OffersFallWithCrowdingRiddenKindsAndDecay)
{
    struct Case
    {
        const char* name;
        NeedCode need;
        std::function<void(GameObject& facility, GameObject& visitor)> change;
        float rating;
    };
    // The cases change one plain set-up, a need level of 0.5 and an offer that rates 0.8, so a
    // different rating comes from the change alone. Over capacity in a building, 6 of 5 leaves a
    // tenth (0.08) and 7 of 5 leaves nothing. A kind already ridden also drops to a tenth, and to
    // nothing once the satisfaction reaches 0.75. Decay 0.25 takes a quarter off: 0.8 x 0.75 =
    // 0.6.
    const Case cases[] = {
        {"plain", NEED_RIDE, [](GameObject&, GameObject&) {}, 0.8f},
        {"7 of 5 in a building", NEED_RIDE,
         [](GameObject& f, GameObject&) {
             Put<bool>(f, "building", true);
             Put<int32_t>(f, "maxinteractorcount", 5);
             Put<int32_t>(f, "interactorcount", 7);
         },
         0.0f},
        {"6 of 5 in a building", NEED_RIDE,
         [](GameObject& f, GameObject&) {
             Put<bool>(f, "building", true);
             Put<int32_t>(f, "maxinteractorcount", 5);
             Put<int32_t>(f, "interactorcount", 6);
         },
         0.8f * 0.1f},
        {"ridden kind below 0.75", NEED_RIDE,
         [](GameObject& f, GameObject& v) {
             Put<bool>(f, "ride", true);
             Put<String>(f, "kind", String("wheel"));
             Put<STDvector<String>>(v, "usedridelist", {String("wheel")});
         },
         0.08f},
        {"ridden kind at 0.75", NEED_RIDE,
         [](GameObject& f, GameObject& v) {
             Put<bool>(f, "ride", true);
             Put<String>(f, "kind", String("wheel"));
             Put<STDvector<String>>(v, "usedridelist", {String("wheel")});
             Put<float>(v, MakeSatName(NEED_RIDE), 0.75f);
         },
         0.0f},
        {"decay 0.25", NEED_RIDE, [](GameObject& f, GameObject&) { Put<float>(f, "decay", 0.25f); },
         0.6f},
        {"bin at decay 0.25", NEED_GARBAGE,
         [](GameObject& f, GameObject&) {
             // A bin is rated by its decay instead of by what decay leaves over: 0.8 x 0.25 = 0.2,
             // where the ride with the same decay keeps 0.6.
             Put<float>(f, MakeOfferName(NEED_GARBAGE), 0.8f);
             Put<AnimCode>(f, "interactoranim", ANIM_GARBAGE);
             Put<STDvector<String>>(f, "provideitemlist", {});
             Put<float>(f, "decay", 0.25f);
         },
         0.2f},
        {"older than the age limit", NEED_RIDE,
         [](GameObject& f, GameObject& v) {
             Put<int32_t>(f, "defaultage", 12);
             // The limit is inclusive: a visitor of 13 gets nothing from a facility with 12, while
             // one of exactly 12 gets the full 0.8.
             Put<int32_t>(v, "defaultage", 13);
         },
         0.0f},
        {"at the age limit", NEED_RIDE,
         [](GameObject& f, GameObject& v) {
             Put<int32_t>(f, "defaultage", 12);
             Put<int32_t>(v, "defaultage", 12);
         },
         0.8f},
        {"bush toilet while not urgent", NEED_TOILET,
         [](GameObject& f, GameObject&) { Put<float>(f, MakeOfferName(NEED_TOILET), 0.8f); }, 0.0f},
    };
    for (const Case& c : cases)
    {
        GameObjectPtr facility = Place(u"kiosk", 900.0f, 400.0f);
        GameObjectPtr visitor = Visitor(400.0f, 400.0f, {{c.need, 0.5f}});
        // The change runs after both objects are complete, so it can overwrite their defaults,
        // such as the satisfaction of 0.5 that the 0.75 case replaces.
        c.change(*facility, *visitor);
        // No case expects -1, so a call that leaves the rating unwritten fails instead of passing
        // as a rating of 0.
        float rating = -1.0f;
        visitors->GetNeedOffer(visitor, facility, c.need, rating);
        EXPECT_NEAR(rating, c.rating, 1e-6f) << c.name;
        GAMEOBJECTMANAGER().RemoveObject(facility->id);
        GAMEOBJECTMANAGER().RemoveObject(visitor->id);
    }
}

TEST_F(VisitorDecisionsTest, AHeldDrinkIsConsumedInsteadOfTheKioskOffer)
{
    GameObjectPtr kiosk = Place(u"kiosk", 900.0f, 400.0f);
    GameObjectPtr drink = Place(u"kiosk", 400.0f, 450.0f);
    GameObjectPtr visitor = Visitor(400.0f, 400.0f, {{NEED_DRINK, 0.2f}});
    // Holding the drink is what turns the kiosk's offer into 0, although the need is as low as
    // 0.2. The choice that follows must then name the held drink as interactor, not the kiosk.
    Hold(visitor, drink);
    float rating = -1.0f;
    visitors->GetNeedOffer(visitor, kiosk, NEED_DRINK, rating);
    EXPECT_FLOAT_EQ(rating, 0.0f);
    NeedCode need = NEED_NONE;
    EXPECT_TRUE(visitors->ChooseNeedTarget(visitor, need, false));
    EXPECT_EQ(Var<uint32_t>(visitor, INTERACTORID), drink->id);
}

TEST_F(VisitorDecisionsTest, OnlyAStrongerFleshEaterIsAThreat)
{
    struct Case
    {
        const char* name;
        std::function<void(GameObject& animal, GameObject& visitor)> change;
        bool threat;
    };
    // The first case meets every condition and the others take away one each: the flesh need, the
    // greater strength, being alive, or the visitor's escape distance. Equal strength is not
    // enough, so the comparison is strict.
    const Case cases[] = {
        {"stronger flesh eater", [](GameObject&, GameObject&) {}, true},
        {"no flesh need",
         [](GameObject& a, GameObject&) {
             a.RemoveVariable<float>(NeedCodes::NeedKey[NEED_FLESH]);
         },
         false},
        {"equal strength", [](GameObject& a, GameObject&) { Put<float>(a, "strength", 1.0f); },
         false},
        {"dead", [](GameObject& a, GameObject&) { Put<int32_t>(a, "aistate", 18); }, false},
        {"visitor without escape distance",
         [](GameObject&, GameObject& v) { v.RemoveVariable<float>(ESCAPEDISTANCE); }, false},
    };
    for (const Case& c : cases)
    {
        GameObjectPtr visitor = Visitor(400.0f, 400.0f, {});
        Put<float>(visitor, "strength", 1.0f);
        // The animal stands 100 units away in x, well inside 300, so distance does not decide any
        // case that keeps this variable.
        Put<float>(visitor, "escapedistance", 300.0f);
        GameObjectPtr animal = Threat(visitor, 500.0f, 400.0f);
        c.change(*animal, *visitor);
        // The test of the pair and the search over the visitor's list must agree, since both are
        // expected to give the same answer for the one listed animal.
        EXPECT_EQ(visitors->TestObjectPair(visitor, animal), c.threat) << c.name;
        EXPECT_EQ(visitors->IsThreatened(visitor), c.threat) << c.name;
        GAMEOBJECTMANAGER().RemoveObject(visitor->id);
        GAMEOBJECTMANAGER().RemoveObject(animal->id);
    }
}

TEST_F(VisitorDecisionsTest, AThreatExactlyAtTheEscapeDistanceMakesTheVisitorFlee)
{
    GameObjectPtr visitor = Visitor(400.0f, 400.0f, {});
    Put<bool>(visitor, "gravitymode", true);
    GameObjectPtr animal = Threat(visitor, 500.0f, 400.0f);
    // The distance is read back from the stored integer positions instead of being taken as 100,
    // because the test needs the exact limit in the units the controller compares.
    const int32_t dx = Var<cPosition>(animal, POSITION).x - Var<cPosition>(visitor, POSITION).x;
    ASSERT_GT(dx, 0);
    Put<float>(visitor, "escapedistance", static_cast<float>(dx));
    EXPECT_TRUE(visitors->IsThreatened(visitor));
    EXPECT_TRUE(FleeFromThreat(*visitors, visitor));

    // One unit less puts the animal just outside. Together with the check above, this pins the
    // limit as inclusive: a distance equal to the escape distance still threatens.
    Put<float>(visitor, "escapedistance", static_cast<float>(dx - 1));
    EXPECT_FALSE(visitors->IsThreatened(visitor));
    EXPECT_FALSE(FleeFromThreat(*visitors, visitor));

    // Indoors nothing threatens; a visitor already running does not start again.
    Put<float>(visitor, "escapedistance", static_cast<float>(dx));
    Put<bool>(visitor, "indoor", true);
    EXPECT_FALSE(visitors->IsThreatened(visitor));
    // The indoor flag is taken back before the running animation is set, so the refusal below
    // comes from the animation and not from the roof.
    Put<bool>(visitor, "indoor", false);
    Put<AnimCode>(visitor, "animation", ANIM_RUN);
    EXPECT_FALSE(FleeFromThreat(*visitors, visitor));
}

// The global state flees only while nothing holds the visitor. It finds the variables it asks
// by the places of each visitor's shape: visitors of two shapes taking turns are each judged by
// their own, and a visitor without the animation's time is not held by it.
TEST_F(VisitorDecisionsTest, TheGlobalStateFleesOnlyWhileNothingHoldsTheVisitorOfEitherShape)
{
    // Visitor and animal share the same y and the escape distance equals their gap in x, so the
    // threat is present in each of the three set-ups. What differs between them is only what may
    // hold the visitor. The move time of 1.0 is the value the animation and blend times are
    // measured against.
    const auto makeThreatened = [&](float y) {
        GameObjectPtr visitor = Visitor(400.0f, y, {});
        Put<bool>(visitor, "gravitymode", true);
        GameObjectPtr animal = Threat(visitor, 500.0f, y);
        Put<float>(visitor, "escapedistance",
                   static_cast<float>(Var<cPosition>(animal, POSITION).x -
                                      Var<cPosition>(visitor, POSITION).x));
        Put<float>(visitor, "movetime", 1.0f);
        return visitor;
    };
    const auto flees = [&](const GameObjectPtr& visitor) {
        // Clearing the flag first makes sure that a change found afterwards was requested by this
        // call and not left over from an earlier one.
        Put<bool>(visitor, "aistatechange", false);
        visitors->HandleState(visitor, StateMachine::kEventUpdate, nullptr,
                              StateMachine::kDefaultState);
        return Var<bool>(visitor, AISTATECHANGE) &&
               StateMachine::GetTargetState(visitor) == ActorController::kMovingState;
    };
    GameObjectPtr held = makeThreatened(400.0f);
    // An animation time of 2.0 against a move time of 1.0 means the animation is still running, so
    // this visitor is held. The blend time of 2.0 below holds the second visitor in the same way.
    Put<float>(held, "animtime", 2.0f);
    GameObjectPtr blending = makeThreatened(600.0f);
    Put<float>(blending, "blendtime", 2.0f);
    GameObjectPtr free = makeThreatened(800.0f);
    free->RemoveVariable<float>(ANIMTIME);
    // Removing the variable must really have led to another shape. If both visitors had the same
    // one, the calls below would not show that places are looked up per shape.
    ASSERT_NE(held->GetShape().Id(), free->GetShape().Id());

    // The order matters: the visitor without the variable goes first and one with it follows.
    // Places remembered from the first shape and reused for the second would give a wrong answer
    // here.
    EXPECT_TRUE(flees(free));
    EXPECT_FALSE(flees(held));
    EXPECT_FALSE(flees(blending));
    // Once the animation has run its time, the same visitor is free.
    Put<float>(held, "animtime", 1.0f);
    EXPECT_TRUE(flees(held));
}

TEST_F(VisitorDecisionsTest, FarThreatsAreNotThreatsWhateverTheSquaresWidth)
{
    // 46,341 units apart: the square no longer fits a signed 32-bit integer.
    GameObjectPtr visitor = Visitor(400.0f, 400.0f, {});
    Put<float>(visitor, "escapedistance", 100.0f);
    GameObjectPtr animal = Threat(visitor, 500.0f, 400.0f);
    // 46341 squared is 2,147,488,281, just above the signed 32-bit maximum of 2,147,483,647.
    // Wrapped, it would turn negative and look nearer than the escape distance of 100.
    Var<cPosition>(animal, POSITION).x = Var<cPosition>(visitor, POSITION).x + 46341;
    EXPECT_FALSE(visitors->IsThreatened(visitor));
    // With two axes the sum is 4,294,976,562, which cut to 32 bits would be 9,266, less than 100
    // squared. The cast on the first factor makes the expected product 64 bits wide too.
    EXPECT_EQ(SquaredCellDistance({0, 0, 0}, {46341, 46341, 0}), 2 * int64_t(46341) * 46341);
}

TEST_F(VisitorDecisionsTest, ARioterJumpsOrBreaksOnlyWhatItCan)
{
    struct Case
    {
        const char* name;
        float decay;
        float strength;
        float satisfaction;
        bool riots;
    };
    // A visitor needs a satisfaction below 0.5 and a way past the fence. Decay 0.5 lets it jump;
    // at 0.4 it cannot, unless a strength of 0.7 lets it break the fence. The last case could jump
    // but is content at exactly 0.5.
    for (const Case& c : {Case{"jumps a half decayed fence", 0.5f, 0.0f, 0.4f, true},
                          Case{"cannot jump at decay 0.4", 0.4f, 0.0f, 0.4f, false},
                          Case{"breaks it with strength 0.7", 0.4f, 0.7f, 0.4f, true},
                          Case{"content at 0.5", 0.5f, 0.0f, 0.5f, false}})
    {
        GameObjectPtr fence = Place(u"kiosk", 700.0f, 400.0f);
        Put<NiPoint3>(fence, "dimension", NiPoint3(100.0f, 10.0f, 1.0f));
        Put<float>(fence, "decay", c.decay);
        GameObjectPtr visitor = Visitor(400.0f, 400.0f, {});
        Put<bool>(visitor, "rioter", true);
        Put<float>(visitor, "satisfaction", c.satisfaction);
        Put<float>(visitor, "maxjumpheight", 1.0f);
        Put<float>(visitor, "strength", c.strength);
        Put<STDvector<uint32_t>>(visitor, "listfence", {fence->id});
        Put<STDvector<float>>(visitor, "listfencevalue", {1.0f});
        Put<uint32_t>(visitor, "listfencepos", 0);
        EXPECT_EQ(RiotAtFence(*visitors, visitor), c.riots) << c.name;
        // A refusal must leave no trace: the interactor stays 0, so the visitor is not tied to a
        // fence it does nothing with.
        EXPECT_EQ(Var<uint32_t>(visitor, INTERACTORID), c.riots ? fence->id : 0u) << c.name;
        GAMEOBJECTMANAGER().RemoveObject(visitor->id);
        GAMEOBJECTMANAGER().RemoveObject(fence->id);
    }
}

TEST_F(VisitorDecisionsTest, ABlockedVisitorTakesAHeadingWithinItsTurnTolerance)
{
    struct Case
    {
        float away;
        bool taken;
    };
    // 30 degrees are 0.5236 radians.
    for (const Case& c : {Case{0.5f, true}, Case{0.6f, false}, Case{-0.5f, true}})
    {
        SCOPED_TRACE(c.away);
        GameObjectPtr visitor = Visitor(400.0f, 400.0f, {});
        GameObjectPtr other = Place(u"kiosk", 460.0f, 400.0f);
        Put<float>(visitor, "turntolerance", 30.0f);
        // Starting at 1.0 instead of 0 separates the turn from the heading. The heading 1.5 is
        // larger than the tolerance of 0.5236, yet it is taken because the turn is only 0.5. The
        // negative case shows that the size of the turn counts, not its direction.
        Var<NiPoint3>(visitor, ROTATION).z = 1.0f;
        // The code is passed in as standing and is overwritten only when the heading is taken, so
        // a refused turn leaves both the code and the rotation as they were.
        int32_t code = ANIM_STAND;
        visitors->DirectToObject(visitor, other, 1.0f + c.away, code);
        EXPECT_EQ(code, c.taken ? ANIM_WALK : ANIM_STAND);
        EXPECT_FLOAT_EQ(Var<NiPoint3>(visitor, ROTATION).z, c.taken ? 1.0f + c.away : 1.0f);
        GAMEOBJECTMANAGER().RemoveObject(visitor->id);
        GAMEOBJECTMANAGER().RemoveObject(other->id);
    }
}
