/*
 * Checks a controller that writes the time of each update into a float extra data named
 * NDL_UpdateTime on its target. SetTarget finds or creates that float, and Update then stores the
 * time in it while the controller is active. The tests also cover a name already taken, a missing
 * target, cloning and the debug strings.
 */
#include "engine/renderer/NiD3DTimeSyncController.h"
#include "engine/main/extradata/NiFloatExtraData.h"
#include "engine/main/extradata/NiIntegerExtraData.h"
#include "engine/main/scene/NiNode.h"

#include <gtest/gtest.h>

namespace {
// Gives null both when the node has no such entry and when the entry is of another kind, since the
// cast checks the type.
NiFloatExtraData* UpdateTimeOf(const NiNode& node)
{
    return NiDynamicCast<NiFloatExtraData>(node.GetExtraData("NDL_UpdateTime"));
}
} // namespace

TEST(NiD3DTimeSyncControllerTest, TargetGainsUpdateTimeThatFollowsEachUpdate)
{
    NiRefPtr<NiNode> node = new NiNode;
    NiRefPtr<NiD3DTimeSyncController> controller = new NiD3DTimeSyncController;
    controller->SetTarget(node);

    NiFloatExtraData* time = UpdateTimeOf(*node);
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->GetValue(), 0.0f);
    EXPECT_EQ(node->GetControllers(), controller.Get());

    controller->Update(2.5f);
    EXPECT_EQ(time->GetValue(), 2.5f);
    controller->Update(-40.0f); // the key range covers every time
    EXPECT_EQ(time->GetValue(), -40.0f);

    controller->SetActive(false);
    controller->Update(7.0f);
    // An inactive controller leaves the last written time in place; it does not reset it to 0.
    EXPECT_EQ(time->GetValue(), -40.0f);
}

TEST(NiD3DTimeSyncControllerTest, ReusesAnExistingFloatButNotAnotherKind)
{
    NiRefPtr<NiNode> withFloat = new NiNode;
    NiRefPtr<NiFloatExtraData> existing = new NiFloatExtraData(9.0f);
    existing->SetName("NDL_UpdateTime");
    withFloat->AddExtraData(existing);
    NiRefPtr<NiD3DTimeSyncController> first = new NiD3DTimeSyncController;
    first->SetTarget(withFloat);
    EXPECT_EQ(first->GetExtraData(), existing.Get());
    // Still one entry: the existing float was adopted, and no second one was added beside it.
    EXPECT_EQ(withFloat->GetExtraDataSize(), 1u);
    first->Update(1.0f);
    EXPECT_EQ(existing->GetValue(), 1.0f);

    NiRefPtr<NiNode> withInteger = new NiNode;
    NiRefPtr<NiIntegerExtraData> integer = new NiIntegerExtraData(3);
    integer->SetName("NDL_UpdateTime");
    withInteger->AddExtraData(integer);
    NiRefPtr<NiD3DTimeSyncController> second = new NiD3DTimeSyncController;
    second->SetTarget(withInteger);
    ASSERT_NE(second->GetExtraData(), nullptr);
    second->Update(4.0f);
    // Read through the controller and not by name, because the name on this node also belongs to
    // the integer. That integer must keep its 3.
    EXPECT_EQ(second->GetExtraData()->GetValue(), 4.0f);
    EXPECT_EQ(integer->GetValue(), 3);
}

TEST(NiD3DTimeSyncControllerTest, UpdateWithoutTargetOrCloneBeforeSetTargetDoesNothing)
{
    NiRefPtr<NiD3DTimeSyncController> loose = new NiD3DTimeSyncController;
    loose->Update(1.0f);
    EXPECT_EQ(loose->GetExtraData(), nullptr);

    NiRefPtr<NiNode> node = new NiNode;
    NiRefPtr<NiD3DTimeSyncController> original = new NiD3DTimeSyncController;
    // A value other than plain 1 shows that the clone copies it. It also shows that the stored
    // time is unscaled: the clone's update at 3.0 writes 3.0, not 6.0.
    original->SetFrequency(2.0f);
    original->SetTarget(node);
    NiRefPtr<NiObject> cloneObject = original->Clone();
    // A plain pointer into the object that cloneObject keeps alive, so cloneObject has to stay in
    // scope for the rest of the test.
    auto* clone = NiDynamicCast<NiD3DTimeSyncController>(cloneObject);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetFrequency(), 2.0f);
    // The clone must not share the original's float. If it did, its updates would write to the
    // first node, whose time is expected to stay 0 at the end.
    EXPECT_EQ(clone->GetExtraData(), nullptr);

    NiRefPtr<NiNode> other = new NiNode;
    clone->SetTarget(other);
    clone->Update(3.0f);
    EXPECT_EQ(UpdateTimeOf(*other)->GetValue(), 3.0f);
    EXPECT_EQ(UpdateTimeOf(*node)->GetValue(), 0.0f);
}

TEST(NiD3DTimeSyncControllerTest, ViewerStringsEndWithItsClassHeader)
{
    NiRefPtr<NiD3DTimeSyncController> controller = new NiD3DTimeSyncController;
    NiDebugStrings strings;
    controller->GetDebugStrings(strings);
    ASSERT_FALSE(strings.empty());
    // Only the last string is compared, so the strings ahead of it can change without breaking
    // this test.
    EXPECT_EQ(strings.back(), "--- NiD3DTimeSyncController ---");
    EXPECT_STREQ(controller->GetClassName(), "NiD3DTimeSyncController");
}
