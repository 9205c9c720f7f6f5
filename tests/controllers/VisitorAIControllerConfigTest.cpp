#include "ControllerFixture.h"

#include "actors/visitor/VisitorAIController.h"

#include <gtest/gtest.h>

namespace {
class VisitorAIControllerConfigTest : public ControllerFixture
{
};
} // namespace

TEST_F(VisitorAIControllerConfigTest, TheKindsRecordSetsTheUseScaleAndTheAcceptedSatisfaction)
{
    ASSERT_TRUE(appAI.Initialize());
    auto* visitors = dynamic_cast<VisitorAIController*>(AISYSTEM().GetController("visitorai"));
    ASSERT_NE(visitors, nullptr);
    EXPECT_FLOAT_EQ(visitors->GetUseScale(), 0.5f);
    EXPECT_FLOAT_EQ(visitors->GetAcceptedSatisfaction(), 0.25f);
    appAI.Release();
}
