/*
 * Checks the small questions asked about an animal's state: its average food and care levels, and
 * whether it is pregnant, hatching, diseased or of the same kind as another. Each test builds
 * animals through the fixture and changes one variable at a time around the point where the answer
 * flips.
 */
#include "ActorBehaviourFixture.h"

#include "actors/actor/ActorConditions.h"
#include "actors/staff/AnimalCareLevels.h"
#include "ai/CDateImpl.h"

#include <gtest/gtest.h>

#include <cmath>

using ActorConditionsTest = ActorBehaviourFixture;

TEST_F(ActorConditionsTest, AveragesOfNoLevelsLackNothing)
{
    GameObjectPtr bare = Animal(400.0f, 400.0f, {{NEED_REST, 0.2f}});
    EXPECT_FLOAT_EQ(AverageFoodLevel(bare), 1.0f);
    EXPECT_FLOAT_EQ(AverageCareLevel(bare), 1.0f);

    // Food averages forage and fish, (0.2 + 0.6) / 2 = 0.4, while the fur need alone makes up the
    // care level.
    GameObjectPtr fed =
        Animal(400.0f, 400.0f, {{NEED_FORAGE, 0.2f}, {NEED_FISH, 0.6f}, {NEED_CLEANFUR, 0.3f}});
    EXPECT_FLOAT_EQ(AverageFoodLevel(fed), 0.4f);
    EXPECT_FLOAT_EQ(AverageCareLevel(fed), 0.3f);
}

// The status screens average the need values themselves, and show no number without any.
TEST_F(ActorConditionsTest, CareLevelsAverageTheNeedValues)
{
    GameObjectPtr bare = Animal(400.0f, 400.0f, {{NEED_REST, 0.2f}});
    EXPECT_TRUE(std::isnan(GetFoodLevel(*bare, 30)));
    EXPECT_TRUE(std::isnan(GetGroomingLevel(*bare)));

    GameObjectPtr fed =
        Animal(400.0f, 400.0f, {{NEED_FORAGE, 0.2f}, {NEED_FISH, 0.6f}, {NEED_CLEANFUR, 0.3f}});
    // The levels 0.2 and 0.6 play no part here. Forage keeps the weight 1.0 from the fixture and
    // fish drops to 0.5, so the average is 0.75.
    Put<float>(fed, MakeNeedName(NEED_FISH), 0.5f);
    EXPECT_FLOAT_EQ(GetFoodLevel(*fed, 30), 0.75f);
    EXPECT_FLOAT_EQ(GetGroomingLevel(*fed), 1.0f);
}

TEST_F(ActorConditionsTest, PregnancyHatchingAndKindFollowTheirVariables)
{
    GameObjectPtr a = Animal(400.0f, 400.0f, {});
    GameObjectPtr b = Animal(500.0f, 400.0f, {});
    EXPECT_FALSE(IsPregnant(a));
    // A count of -1 means no pregnancy, just like a missing variable, while 0 already counts as
    // pregnant.
    Put<int64_t>(a, "gestationcount", -1);
    EXPECT_FALSE(IsPregnant(a));
    Var<int64_t>(a, GESTATIONCOUNT) = 0;
    EXPECT_TRUE(IsPregnant(a));

    EXPECT_FALSE(IsInHatchPeriod(a));
    Put<int64_t>(a, "lifecount", 0);
    EXPECT_FALSE(IsInHatchPeriod(a)) << "no hatch period";
    // With 100 ticks a day and a duration of 2 the period ends at a life count of 6000, which
    // itself is outside.
    GLOBALDATE().SetTicksPerDay(100);
    Put<int32_t>(a, "durationhatch", 2);
    Var<int64_t>(a, LIFECOUNT) = 5999;
    EXPECT_TRUE(IsInHatchPeriod(a));
    Var<int64_t>(a, LIFECOUNT) = 6000;
    EXPECT_FALSE(IsInHatchPeriod(a));

    Put<String>(a, "kind", String("Pony"));
    // The other animal has no kind yet, and a missing kind matches nothing.
    EXPECT_FALSE(IsSameKind(a, b));
    Put<String>(b, "kind", String("pony"));
    EXPECT_FALSE(IsSameKind(a, b)) << "case counts";
    Var<String>(b, KIND) = String("Pony");
    EXPECT_TRUE(IsSameKind(a, b));

    EXPECT_FALSE(IsDiseased(a));
    Var<String>(a, DISEASE) = String("cut");
    EXPECT_TRUE(IsDiseased(a));
    EXPECT_FALSE(HasCopulateNeed(a));
    Put<float>(a, MakeNeedName(NEED_COPULATE), 1.0f);
    EXPECT_TRUE(HasCopulateNeed(a));
}
