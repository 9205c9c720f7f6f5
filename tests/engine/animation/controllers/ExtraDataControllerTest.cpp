/*
 * Drives controllers that write a float, one element of a float array or a colour into named extra
 * data on a node. The name is looked up when the target is set, so each test names the extra data
 * before it attaches the controller. The tests then read the extra data back from the node and
 * cover missing names, indices outside the array, an interpolator without a value, and the link
 * after loading.
 */
#include "engine/animation/AnimationTestSupport.h"

#include "engine/animation/controllers/extradata/NiColorExtraDataController.h"
#include "engine/animation/controllers/extradata/NiFloatExtraDataController.h"
#include "engine/animation/controllers/extradata/NiFloatsExtraDataController.h"
#include "engine/main/extradata/NiFloatsExtraData.h"
#include "engine/main/scene/NiNode.h"

#include <gtest/gtest.h>

namespace {
// Holds one piece of extra data for each controller kind under test, with start values that differ
// from what the interpolators write.
NiRefPtr<NiNode> NodeWithExtraData()
{
    NiRefPtr<NiNode> node = new NiNode;
    node->AddExtraData("glow", new NiFloatExtraData(1.0f));
    const float values[] = {1.0f, 2.0f, 3.0f};
    node->AddExtraData("weights", new NiFloatsExtraData(3, values));
    node->AddExtraData("tint", new NiColorExtraData(NiColorA(0, 0, 0, 1)));
    return node;
}

// Expects the extra data name to be set already, because SetTarget does the lookup. The wide key
// range keeps the update time inside it.
template <class Controller> void DriveExtraData(Controller& controller, NiNode* node, float time)
{
    controller.SetTarget(node);
    controller.SetKeyTimes(0.0f, 100.0f);
    controller.Update(time);
}
} // namespace

TEST(ExtraDataControllerTest, WritesTheNamedExtraDataFoundWhenTheTargetIsSet)
{
    NiRefPtr<NiNode> node = NodeWithExtraData();
    NiFloatExtraDataControllerPtr controller = new NiFloatExtraDataController;
    controller->SetExtraDataName("glow");
    controller->SetInterpolator(new NiFloatInterpolator(5.0f), 0);
    DriveExtraData(*controller, node, 1.0f);
    EXPECT_EQ(NiDynamicCast<NiFloatExtraData>(node->GetExtraData("glow"))->GetValue(), 5.0f);
    EXPECT_STREQ(controller->GetControllerID(), "glow");
    // A new name is found only when the target is set again.
    controller->SetExtraDataName("missing");
    // Changing the name leaves the link to "glow" in place until the next lookup.
    EXPECT_NE(controller->GetExtraData(), nullptr);
    controller->SetTarget(nullptr);
    controller->SetTarget(node);
    EXPECT_EQ(controller->GetExtraData(), nullptr);
    // The node itself has not changed: a target counts as the required type only if it has the
    // named extra data.
    EXPECT_FALSE(controller->TargetIsRequiredType());
}

TEST(ExtraDataControllerTest, FloatsControllerWritesOneElementAndNamesItsIndex)
{
    NiRefPtr<NiNode> node = NodeWithExtraData();
    auto* weights = NiDynamicCast<NiFloatsExtraData>(node->GetExtraData("weights"));
    // The array has three elements, so 2 is the last valid index, 7 lies past the end and -1
    // before the start.
    for (int32_t index : {2, 7, -1})
    {
        NiFloatsExtraDataControllerPtr controller = new NiFloatsExtraDataController;
        controller->SetExtraDataName("weights");
        controller->SetFloatsExtraDataIndex(index);
        controller->SetInterpolator(new NiFloatInterpolator(9.0f), 0);
        DriveExtraData(*controller, node, 1.0f);
        // Starts at -1 so that a 0 read for a bad index is known to have been written by
        // ReadTargetValue.
        float pose = -1.0f;
        controller->ReadTargetValue(pose);
        EXPECT_EQ(pose, index == 2 ? 9.0f : 0.0f) << index;
    }
    EXPECT_EQ(weights->GetValue(0), 1.0f);
    EXPECT_EQ(weights->GetValue(2), 9.0f);
    // Index 7 neither wrote past the end nor made the array longer.
    EXPECT_EQ(weights->GetSize(), 3u);

    NiFloatsExtraDataControllerPtr named = new NiFloatsExtraDataController;
    named->SetFloatsExtraDataIndex(2);
    // An index alone gives no ID; the name is needed to build "weights[2]".
    EXPECT_EQ(named->GetControllerID(), nullptr);
    named->SetExtraDataName("weights");
    EXPECT_STREQ(named->GetControllerID(), "weights[2]");
}

TEST(ExtraDataControllerTest, ColourWithoutAValueStaysAndLinkingFindsTheExtraData)
{
    EnsureAnimationStarted();
    NiRefPtr<NiNode> node = NodeWithExtraData();
    NiColorExtraDataControllerPtr controller = new NiColorExtraDataController;
    controller->SetExtraDataName("tint");
    // This interpolator has neither keys nor a value, so the update has nothing to write and tint
    // must keep its colour.
    controller->SetInterpolator(new NiColorInterpolator, 0);
    DriveExtraData(*controller, node, 1.0f);
    EXPECT_EQ(NiDynamicCast<NiColorExtraData>(node->GetExtraData("tint"))->GetValue(),
              NiColorA(0, 0, 0, 1));

    NiObjectPtr loaded = AnimationRoundTrip(node);
    auto* loadedNode = NiDynamicCast<NiNode>(loaded.Get());
    ASSERT_NE(loadedNode, nullptr);
    auto* loadedController =
        NiDynamicCast<NiColorExtraDataController>(loadedNode->GetControllers());
    ASSERT_NE(loadedController, nullptr);
    // The link must lead to the loaded node's own extra data, without another SetTarget call from
    // the test.
    EXPECT_EQ(loadedController->GetExtraData(), loadedNode->GetExtraData("tint"));
}
