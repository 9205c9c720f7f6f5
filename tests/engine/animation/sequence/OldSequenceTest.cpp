/*
 * Covers the two steps that bring old animation data into the current form: a stream helper read
 * from an old scene becomes an NiSequence of name and controller pairs, and an NiSequence becomes
 * an NiControllerSequence. OldTransformController supplies controllers with recognisable timing,
 * so the results show which pair a value came from.
 */
#include "engine/animation/AnimationTestSupport.h"

#include "engine/animation/NiControllerSequence.h"
#include "engine/animation/NiSequence.h"
#include "engine/animation/NiSequenceStreamHelper.h"
#include "engine/animation/controllers/NiTransformController.h"
#include "engine/animation/controllers/properties/NiVisController.h"
#include "engine/animation/interp/NiTransformInterpolator.h"
#include "engine/main/extradata/NiStringExtraData.h"

#include <gtest/gtest.h>

namespace {
// The pointer is returned without a reference held on it, so the caller has to hand it to an owner
// at once.
NiTransformController* OldTransformController(NiTimeController::CycleType cycle)
{
    auto* controller = new NiTransformController;
    controller->SetInterpolator(new NiTransformInterpolator, 0);
    controller->SetCycleType(cycle);
    controller->SetFrequency(1.5f);
    controller->SetKeyTimes(1.0f, 4.0f);
    return controller;
}
} // namespace

// The pair without a controller is passed over, so Bip01 sets the timing, and the CLAMP of Bip02
// does not replace it.
TEST(OldSequenceTest, ConversionTakesTimingFromTheFirstCompletePair)
{
    NiSequencePtr old = new NiSequence("walk");
    old->AddNameAndController("nothing", nullptr);
    old->AddNameAndController("Bip01", OldTransformController(NiTimeController::REVERSE));
    old->AddNameAndController("Bip02", OldTransformController(NiTimeController::CLAMP));
    old->AddNameAndController(nullptr, OldTransformController(NiTimeController::CLAMP));
    NiRefPtr<NiControllerSequence> sequence = NiControllerSequence::CreateFromOldSequence(*old);
    EXPECT_STREQ(sequence->GetName(), "walk");
    // Reverse is not kept: it loops.
    EXPECT_EQ(sequence->GetCycleType(), 0);
    EXPECT_EQ(sequence->GetFrequency(), 1.5f);
    EXPECT_EQ(sequence->GetBeginKeyTime(), 1.0f);
    EXPECT_EQ(sequence->GetEndKeyTime(), 4.0f);
    ASSERT_NE(sequence->GetInterpolatorAt(1), nullptr);
    // Four pairs give two interpolators, at 0 and 1. The pairs lacking a controller or a name
    // leave no gap.
    EXPECT_EQ(sequence->GetInterpolatorAt(2), nullptr);
}

TEST(OldSequenceTest, StreamHelperPairsNamesWithTransformControllers)
{
    NiRefPtr<NiSequenceStreamHelper> helper = new NiSequenceStreamHelper;
    helper->SetName("idle");
    helper->AddExtraData("a", new NiTextKeyExtraData);
    helper->AddExtraData("b", new NiStringExtraData("Bip01"));
    helper->AddExtraData("c", new NiStringExtraData("Bip02"));
    NiVisControllerPtr vis = new NiVisController;
    NiTransformController* transform = OldTransformController(NiTimeController::LOOP);
    // The list is vis, transform: the second name gets the transform.
    transform->SetTarget(helper);
    // A controller targeted later goes to the front of the list, so swapping these two calls would
    // swap the pairs.
    vis->SetTarget(helper);

    NiSceneStream stream;
    stream.SetFileVersion(NiSceneStream::GetVersion(4, 1, 0, 2));
    stream.AddRoot(helper);
    NiSequencePtr old = NiSequence::GetFromStream(stream, 0, nullptr);
    ASSERT_NE(old, nullptr);
    EXPECT_STREQ(old->GetName(), "idle");
    ASSERT_EQ(old->GetCount(), 2u);
    EXPECT_NE(old->GetTextKeys(), nullptr);
    EXPECT_STREQ(old->GetObjectName(0), "Bip01");
    // The first name meets a controller of another type. The pair stays with a null controller, so
    // the second name still lines up with the transform.
    EXPECT_EQ(old->GetController(0), nullptr);
    EXPECT_EQ(old->GetController(1), transform);
    // The stream has one root, so index 1 is out of range and gives null.
    EXPECT_EQ(NiSequence::GetFromStream(stream, 1, nullptr), nullptr);
    stream.SetFileVersion(NiSceneStream::GetVersion(4, 1, 0, 3));
    EXPECT_EQ(NiSequence::GetFromStream(stream, 0, nullptr), nullptr);
}
