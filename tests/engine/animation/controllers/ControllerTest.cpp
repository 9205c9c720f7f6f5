/*
 * Checks when controllers ask their interpolators for a value, which time they pass, and how the
 * result reaches the target nodes. A recording interpolator notes each requested time and answers
 * with a fixed scale, so a test can follow both the request and the write to the node.
 * Single-target and multi-target transform controllers are covered, including cloning and saving
 * with a scene. The last test builds old file contents byte by byte, because field order and
 * meaning depend on the file version.
 */
#include "engine/animation/AnimationTestSupport.h"

#include "engine/animation/blend/NiBlendAccumTransformInterpolator.h"
#include "engine/animation/controllers/NiMultiTargetTransformController.h"
#include "engine/animation/controllers/NiTransformController.h"
#include "engine/animation/interp/NiTransformInterpolator.h"
#include "engine/main/object/NiCloneContext.h"
#include "engine/main/scene/NiNode.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// A transform interpolator that records the times it is asked for.
class RecordingTransformInterpolator : public NiInterpolator
{
    NI_DECLARE_CLASS;

public:
    explicit RecordingTransformInterpolator(float scale, bool always = false)
        : m_fScale(scale), m_bAlways(always)
    {
    }
    using NiInterpolator::Update;
    // Touches nothing but the scale, so the node's scale tells whether the value arrived. This
    // override would hide the base class's other Update overloads, hence the using declaration
    // above it.
    bool Update(float time, NiObjectNET*, NiQuatTransform& value) override
    {
        m_kTimes.push_back(time);
        value.SetScale(m_fScale);
        return true;
    }
    bool IsTransformValueSupported() const override { return true; }
    // Tells the controller whether to ask again when it would otherwise skip the update.
    bool AlwaysUpdate() const override { return m_bAlways; }

    float m_fScale;
    bool m_bAlways;
    std::vector<float> m_kTimes;
};
NI_IMPLEMENT_CLASS(RecordingTransformInterpolator, NiInterpolator);

// Makes a named node with the selective update flag set. The multi-target controller leaves nodes
// without the flag alone, and it finds its slots by node name.
NiRefPtr<NiNode> Bone(const char* name)
{
    NiRefPtr<NiNode> node = new NiNode;
    node->SetName(name);
    node->SetFlags(node->GetFlags() | NiAVObject::SELECTIVE_UPDATE_MASK);
    return node;
}

class ControllerTest : public ::testing::Test
{
protected:
    // Loading needs the class names that the animation library registers, so it is started before
    // each test.
    void SetUp() override { EnsureAnimationStarted(); }
};
} // namespace

TEST_F(ControllerTest, ManagerControlledControllersUpdateEveryCallWithoutATime)
{
    NiRefPtr<NiNode> node = Bone("root");
    NiRefPtr<NiTransformController> controller = new NiTransformController;
    controller->SetTarget(node);
    NiRefPtr<RecordingTransformInterpolator> interp = new RecordingTransformInterpolator(-2.0f);
    controller->SetInterpolator(interp, 0);
    controller->SetManagerControlled(true);
    controller->Update(1.0f);
    controller->Update(1.0f);
    // Under manager control the caller's time is not passed on: the interpolator sees -FLT_MAX,
    // and the second call at the same time is not skipped.
    EXPECT_EQ(interp->m_kTimes, (std::vector<float>{-FLT_MAX, -FLT_MAX}));
    // The interpolator answers -2 and the node ends up with 2, so the sign of the scale is dropped
    // on the way.
    EXPECT_EQ(node->GetScale(), 2.0f);
}

TEST_F(ControllerTest, SelfTimedControllersSkipWhatWouldChangeNothing)
{
    NiRefPtr<NiNode> node = Bone("root");
    NiRefPtr<NiTransformController> controller = new NiTransformController;
    controller->SetTarget(node);
    // The range 0 to 10 holds each time used below, so no clamping at the ends plays a part.
    controller->SetKeyTimes(0.0f, 10.0f);
    NiRefPtr<RecordingTransformInterpolator> interp = new RecordingTransformInterpolator(3.0f);
    controller->SetInterpolator(interp, 0);
    controller->Update(1.0f);
    controller->Update(1.0f);
    // The second update at time 1 changes nothing and is not passed to the interpolator.
    EXPECT_EQ(interp->m_kTimes.size(), 1u);
    EXPECT_EQ(node->GetScale(), 3.0f);

    controller->SetActive(false);
    controller->Update(2.0f);
    // An inactive controller does not ask an ordinary interpolator, even for a new time.
    EXPECT_EQ(interp->m_kTimes.size(), 1u);

    // An interpolator that always updates is asked again, at the last time.
    NiRefPtr<RecordingTransformInterpolator> always =
        new RecordingTransformInterpolator(4.0f, true);
    // The controller is still inactive here, so it is the interpolator's own AlwaysUpdate that
    // brings about the request.
    controller->SetInterpolator(always, 0);
    controller->Update(3.0f);
    ASSERT_EQ(always->m_kTimes.size(), 1u);
    EXPECT_EQ(always->m_kTimes[0], controller->GetScaledUpdateTime());

    // With a single slot, names and indices are not checked: null, an unknown name and index 9 all
    // lead to slot 0.
    EXPECT_EQ(controller->GetInterpolatorIndex(nullptr), 0);
    EXPECT_EQ(controller->GetInterpolatorIndex("anything"), 0);
    EXPECT_EQ(controller->GetInterpolator(9), always.Get());
    controller->SetInterpolator(nullptr, 0);
    // Without an interpolator the range falls back from 0 to 10 to 0 to 0.
    controller->RecomputeKeyTimeRange();
    EXPECT_EQ(controller->GetBeginKeyTime(), 0.0f);
    EXPECT_EQ(controller->GetEndKeyTime(), 0.0f);
}

TEST_F(ControllerTest, PoseAndBlendInterpolatorsFollowTheTarget)
{
    NiRefPtr<NiNode> node = Bone("root");
    node->SetTranslate(NiPoint3(1.0f, 2.0f, 3.0f));
    node->SetScale(0.5f);
    NiRefPtr<NiTransformController> controller = new NiTransformController;
    controller->SetTarget(node);
    // The pose interpolator takes its value from the target's transform, so the target and its
    // transform must be set first.
    NiInterpolatorPtr pose = controller->CreatePoseInterpolator(0);
    NiQuatTransform value;
    ASSERT_TRUE(pose->Update(0.0f, nullptr, value));
    EXPECT_EQ(value.m_kTranslate, NiPoint3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(value.m_fScale, 0.5f);
    NiRefPtr<NiBlendInterpolator> blend =
        controller->CreateBlendInterpolator(0, true, true, 0.0f, 2);
    // With the third argument true the controller creates the accumulating kind of blend
    // interpolator, and the second argument shows up as its manager control.
    EXPECT_NE(NiDynamicCast<NiBlendAccumTransformInterpolator>(blend), nullptr);
    EXPECT_TRUE(blend->GetManagerControlled());
    EXPECT_TRUE(controller->InterpolatorIsCorrectType(pose, 0));
}

TEST_F(ControllerTest, MultiTargetControllersScaleEachBoneByItsFactor)
{
    NiRefPtr<NiNode> root = Bone("root");
    NiRefPtr<NiNode> arm = Bone("Arm");
    NiRefPtr<NiNode> leg = Bone("Leg");
    root->AttachChild(arm);
    root->AttachChild(leg);
    NiRefPtr<NiMultiTargetTransformController> controller = new NiMultiTargetTransformController;
    // Fixes the number of slots. Targets fill them in order, and a third AddTarget returns
    // InvalidIndex instead of growing the list.
    controller->AllocateInterpolators(2);
    EXPECT_EQ(controller->AddTarget(arm), 0);
    EXPECT_EQ(controller->AddTarget(leg), 1);
    EXPECT_EQ(controller->AddTarget(root), NiInterpController::InvalidIndex);
    controller->SetTarget(root);
    controller->SetManagerControlled(true);
    controller->SetScaleFactor(0, 1.5f);
    for (uint16_t i = 0; i < 2; ++i)
    {
        // Each blend interpolator gets one entry of weight 1, so the blended scale is the entry's
        // own 2.
        controller->CreateBlendInterpolator(i, true, false, 0.0f, 2)
            ->AddEntry(NiInterpolatorPtr(new RecordingTransformInterpolator(2.0f)), 1.0f, 0, 1.0f);
    }
    controller->Update(0.0f);
    // Slot 0 multiplies the blended 2 by its factor 1.5 and gives 3. Slot 1 has no factor set and
    // keeps 2.
    EXPECT_EQ(arm->GetScale(), 3.0f);
    EXPECT_EQ(leg->GetScale(), 2.0f);

    EXPECT_EQ(controller->GetInterpolatorIndex("Leg"), 1);
    // Names are compared with case here, unlike the morph controller's lookup by target name.
    EXPECT_EQ(controller->GetInterpolatorIndex("leg"), NiInterpController::InvalidIndex);
    EXPECT_STREQ(controller->GetInterpolatorID(0), "Arm");
    // Indices past the two slots give null from each of these calls, so callers must check before
    // they use the result.
    EXPECT_EQ(controller->GetInterpolator(2), nullptr);
    EXPECT_EQ(controller->GetInterpolatorID(7), nullptr);
    EXPECT_EQ(controller->GetTarget(2), nullptr);
    EXPECT_EQ(controller->CreateBlendInterpolator(5, true, false, 0.0f, 2), nullptr);

    NiRefPtr<NiNode> copy = static_cast<NiNode*>(root->Clone());
    auto* copied = NiDynamicCast<NiMultiTargetTransformController>(copy->GetControllers());
    ASSERT_NE(copied, nullptr);
    // The factor 1.5 is not carried over by a clone, which starts again at 1. The cloned arm
    // therefore gets scale 2 below, not 3.
    EXPECT_EQ(copied->GetScaleFactor(0), 1.0f);
    ASSERT_NE(copied->GetTarget(0), nullptr);
    // The clone's targets point into the copied scene; otherwise updating the copy would move the
    // original arm.
    EXPECT_NE(copied->GetTarget(0), arm.Get());
    copied->Update(1.0f);
    EXPECT_EQ(copied->GetTarget(0)->GetScale(), 2.0f);

    // Bones not selected for updating are left alone.
    arm->SetFlags(arm->GetFlags() & ~NiAVObject::SELECTIVE_UPDATE_MASK);
    // 7 differs from the 3 that the controller would write, so an unwanted write would show.
    arm->SetScale(7.0f);
    controller->Update(2.0f);
    EXPECT_EQ(arm->GetScale(), 7.0f);
}

TEST_F(ControllerTest, ControllersSurviveASaveAndLoadWithTheirScene)
{
    NiRefPtr<NiNode> root = Bone("root");
    NiRefPtr<NiNode> arm = Bone("Arm");
    root->AttachChild(arm);
    NiRefPtr<NiTransformController> single = new NiTransformController;
    NiQuatTransform pose;
    pose.SetScale(2.0f);
    single->SetInterpolator(NiInterpolatorPtr(new NiTransformInterpolator(pose)), 0);
    // The two controllers sit on different nodes: this one on the arm, the multi-target one on the
    // root, with a link down to the arm. The links between controllers and nodes must therefore
    // survive the load as well.
    single->SetTarget(arm);
    NiRefPtr<NiMultiTargetTransformController> multi = new NiMultiTargetTransformController;
    multi->AllocateInterpolators(1);
    multi->AddTarget(arm);
    multi->SetTarget(root);
    NiObjectPtr loaded = AnimationRoundTrip(root);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsEqual(root));
    // Comparing the saved bytes does not depend on which fields IsEqual looks at.
    EXPECT_EQ(AnimationSaveBytes(loaded), AnimationSaveBytes(root));
}

TEST_F(ControllerTest, OldStreamsGiveManagerControlAndInterpolatorsFromKeyData)
{
    // Time controller fields: next, flags (bit 5 set), frequency, phase, key
    // times, target.
    auto controller = [](uint32_t version, const char* name) {
        AnimNifBytes bytes(version, name);
        bytes.U32(0xFFFFFFFF).U8(0x28).U8(0).Float(1).Float(0).Float(0).Float(1).U32(0xFFFFFFFF);
        return bytes;
    };
    NiSceneStream managed;
    // At this version a manager control byte follows the common fields, and the link to the
    // interpolator comes after it.
    ASSERT_TRUE(controller(AnimVersion(10, 1, 0, 105), "NiTransformController")
                    .U8(1)
                    .U32(0xFFFFFFFF)
                    .Load(managed))
        << managed.GetLastErrorMessage();
    auto* first = NiDynamicCast<NiTransformController>(managed.GetRootAt(0));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->GetManagerControlled());
    // Only files up to 10.1.0.108 hold that byte; later ones keep the flag
    // bit alone.
    for (const uint32_t version : {AnimVersion(10, 1, 0, 108), AnimVersion(10, 1, 0, 109)})
    {
        AnimNifBytes bytes = controller(version, "NiTransformController");
        if (version == AnimVersion(10, 1, 0, 108))
        {
            bytes.U8(0);
        }
        NiSceneStream stream;
        ASSERT_TRUE(bytes.U32(0xFFFFFFFF).Load(stream))
            << std::hex << version << ": " << stream.GetLastErrorMessage();
        auto* loaded = NiDynamicCast<NiTransformController>(stream.GetRootAt(0));
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->GetManagerControlled(), version == AnimVersion(10, 1, 0, 109));
    }

    NiSceneStream old;
    ASSERT_TRUE(controller(AnimVersion(10, 1, 0, 103), "NiKeyframeController")
                    .U32(0xFFFFFFFF) // no key data
                    .Load(old))
        << old.GetLastErrorMessage();
    // The old class name loads as a transform controller.
    auto* second = NiDynamicCast<NiTransformController>(old.GetRootAt(0));
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->GetManagerControlled());
    // A null key data link still leads to an interpolator, so slot 0 is not empty after loading.
    EXPECT_NE(NiDynamicCast<NiTransformInterpolator>(second->GetInterpolator(0)), nullptr);

    // With key data the interpolator plays those keys.
    AnimNifBytes withData(AnimVersion(10, 1, 0, 103), {"NiKeyframeController", "NiKeyframeData"});
    withData.U32(0xFFFFFFFF).U8(0x08).U8(0).Float(1).Float(0).Float(0).Float(1).U32(0xFFFFFFFF);
    withData.U32(1).NextObject(); // the data is object 1
    // No rotation keys come first, then two linear translation keys of time, x, y and z: (0, 0, 0)
    // at time 0 and (4, 0, 0) at time 1. The closing 0 says that there are no scale keys.
    withData.U32(0).U32(2).U32(KEY_LINEAR).Float(0).Float(0).Float(0).Float(0);
    withData.Float(1).Float(4).Float(0).Float(0).U32(0);
    NiSceneStream keyed;
    ASSERT_TRUE(withData.Load(keyed)) << keyed.GetLastErrorMessage();
    auto* third = NiDynamicCast<NiTransformController>(keyed.GetRootAt(0));
    ASSERT_NE(third, nullptr);
    auto* interpolator = NiDynamicCast<NiTransformInterpolator>(third->GetInterpolator(0));
    ASSERT_NE(interpolator, nullptr);
    ASSERT_NE(interpolator->GetData(), nullptr);
    NiQuatTransform value;
    ASSERT_TRUE(interpolator->Update(0.5f, nullptr, value));
    // Time 0.5 is halfway between x = 0 and x = 4, which gives 2.
    EXPECT_FLOAT_EQ(value.m_kTranslate.x, 2.0f);
}
