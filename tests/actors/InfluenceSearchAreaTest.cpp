// The search bound of an actor's influence square: set for its scope, and the
// bound and budget found before back afterwards, also for a search that runs
// inside another one.
#include "ActorBehaviourFixture.h"

#include "actors/InfluenceSearchArea.h"
#include "ai/collision/CollisionSystemImpl.h"

#include <gtest/gtest.h>

namespace {

using InfluenceSearchAreaTest = ActorBehaviourFixture;

TEST_F(InfluenceSearchAreaTest, AnInnerSearchLeavesTheOuterBoundAndBudgetAsItFoundThem)
{
    const GameObjectPtr outer = Animal(400.0f, 400.0f, {});
    const GameObjectPtr inner = Animal(900.0f, 400.0f, {});
    Put<float>(inner, "influenceradius", 500.0f);
    CollisionSystemImpl& collision = System();
    {
        InfluenceSearchArea outerArea(*controller, outer, 33);
        const cPosition outerCentre = collision.GetQueryCentre();
        const int32_t outerRange = collision.GetQueryRange();
        ASSERT_GT(outerRange, 0);
        {
            InfluenceSearchArea innerArea(*controller, inner, 7);
            EXPECT_FALSE(collision.GetQueryCentre() == outerCentre);
            EXPECT_NE(collision.GetQueryRange(), outerRange);
            EXPECT_EQ(collision.GetQueryCallBack().budget, 7);
        }
        EXPECT_TRUE(collision.GetQueryCentre() == outerCentre);
        EXPECT_EQ(collision.GetQueryRange(), outerRange);
        EXPECT_EQ(collision.GetQueryCallBack().budget, 33);
    }
    EXPECT_EQ(collision.GetQueryRange(), 0) << "no bound outside every search";
    EXPECT_EQ(collision.GetQueryCallBack().budget, -1);
}

} // namespace
