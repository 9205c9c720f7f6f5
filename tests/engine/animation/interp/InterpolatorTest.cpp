/*
 * Pins how the key interpolators answer an update: the value they write, whether they report
 * success, and what happens to the output when they have nothing to give. The InterpolatorTest
 * fixture starts the animation library, then each test builds interpolators from short key arrays
 * or a constant pose value. Keys are sampled where there are any, and the pose value serves where
 * there are none. Later tests collapse interpolators to constants, cut them to a time range and
 * send them through saving, loading and cloning, with hand-written streams for the older layouts.
 */
#include "engine/animation/AnimationTestSupport.h"

#include "engine/animation/data/NiMorphData.h"
#include "engine/animation/interp/NiBoolTimelineInterpolator.h"
#include "engine/animation/interp/NiColorInterpolator.h"
#include "engine/animation/interp/NiFloatInterpolator.h"
#include "engine/animation/interp/NiPathInterpolator.h"
#include "engine/animation/interp/NiPoint3Interpolator.h"
#include "engine/animation/interp/NiQuaternionInterpolator.h"
#include "engine/animation/interp/NiTransformInterpolator.h"
#include "engine/animation/keys/KeyTypeOps.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
// True only from 1.0 up to 1.1, so updates at 0.5 and 1.5 step over the whole true span and sample
// false on both sides.
NiRefPtr<NiBoolData> BoolTimeline()
{
    NiRefPtr<NiBoolData> data = new NiBoolData;
    data->ReplaceKeys(KeysOf<StepBoolKey>({{0.0f, false}, {1.0f, true}, {1.1f, false}}), 3,
                      KEY_STEP);
    return data;
}

// Rises by 10 per second: 5 at time 0.5 and 2.5 at time 0.25.
NiRefPtr<NiFloatInterpolator> FloatRamp()
{
    NiRefPtr<NiFloatInterpolator> interp = new NiFloatInterpolator;
    interp->ReplaceKeys(KeysOf<LinearFloatKey>({{0.0f, 0.0f}, {1.0f, 10.0f}}), 2, KEY_LINEAR);
    return interp;
}

class InterpolatorTest : public ::testing::Test
{
protected:
    void SetUp() override { EnsureAnimationStarted(); }
};
} // namespace

// An interpolator keeps its last time and value and answers the same time without looking at its
// keys. Code that edits keys in place sees no change until the time moves.
TEST_F(InterpolatorTest, ARepeatedTimeAnswersFromTheCache)
{
    NiRefPtr<NiFloatInterpolator> interp = FloatRamp();
    float value = 0.0f;
    ASSERT_TRUE(interp->Update(0.5f, nullptr, value));
    EXPECT_FLOAT_EQ(value, 5.0f);
    // With this key a fresh evaluation at 0.5 would give 10, so the second answer of 5 can only be
    // the stored one.
    static_cast<LinearFloatKey*>(interp->GetData()->GetKeys())[1].m_kValue = 20.0f;
    ASSERT_TRUE(interp->Update(0.5f, nullptr, value));
    EXPECT_FLOAT_EQ(value, 5.0f);
    // A new time is evaluated with the edited key: 20 * 0.25 = 5. The old key would have given
    // 2.5.
    ASSERT_TRUE(interp->Update(0.25f, nullptr, value));
    EXPECT_FLOAT_EQ(value, 5.0f);
}

// With neither keys nor a pose value the update fails, but what becomes of the output differs by
// type: the point stays at 7, 7, 7, while the bool is set to false.
TEST_F(InterpolatorTest, WithoutAValueTheOutputIsLeftAlone)
{
    NiRefPtr<NiPoint3Interpolator> point = new NiPoint3Interpolator;
    NiPoint3 out(7.0f, 7.0f, 7.0f);
    EXPECT_FALSE(point->Update(1.0f, nullptr, out));
    EXPECT_EQ(out, NiPoint3(7.0f, 7.0f, 7.0f));

    NiRefPtr<NiBoolInterpolator> flag = new NiBoolInterpolator;
    bool on = true;
    EXPECT_FALSE(flag->Update(1.0f, nullptr, on));
    EXPECT_FALSE(on);

    NiRefPtr<NiTransformInterpolator> transform = new NiTransformInterpolator;
    NiQuatTransform pose;
    EXPECT_FALSE(transform->Update(0.0f, nullptr, pose));
    NiQuatTransform rotation;
    // One valid part is enough for the update to succeed. A caller has to check each part it
    // needs, because the translation is still invalid afterwards.
    rotation.SetRotate(NiRotQuat(0.0f, 1.0f, 0.0f, 0.0f));
    transform->SetPoseValue(rotation);
    ASSERT_TRUE(transform->Update(0.0f, nullptr, pose));
    EXPECT_TRUE(pose.IsRotateValid());
    EXPECT_FALSE(pose.IsTranslateValid());
    EXPECT_TRUE(transform->GetChannelPosed(NiTransformInterpolator::ROTATION_CHANNEL));
    EXPECT_FALSE(transform->GetChannelPosed(NiTransformInterpolator::SCALE_CHANNEL));
    // A channel number the interpolator does not have gives NoContent and is not used as an index.
    EXPECT_EQ(transform->GetKeyContent(7), NiKeyBasedInterpolator::NoContent);
}

// The answer depends on the channel alone: both interpolators are created without data, yet their
// channels name a value type.
TEST_F(InterpolatorTest, KeyChannelsNameTheValueTypeOfTheirKeys)
{
    NiRefPtr<NiTransformInterpolator> transform = new NiTransformInterpolator;
    NiRefPtr<NiPathInterpolator> path = new NiPathInterpolator;
    constexpr uint32_t None = NiKeyBasedInterpolator::NoContent;
    struct Case
    {
        NiKeyBasedInterpolator* interpolator;
        uint16_t channel;
        uint32_t content;
    };
    const Case cases[] = {
        {transform, NiTransformInterpolator::POSITION_CHANNEL, KEY_POINT3},
        {transform, NiTransformInterpolator::ROTATION_CHANNEL, KEY_ROTATION},
        {transform, NiTransformInterpolator::SCALE_CHANNEL, KEY_FLOAT},
        {transform, 3, None},
        {path, NiPathInterpolator::PATH_CHANNEL, KEY_POINT3},
        {path, NiPathInterpolator::PERCENTAGE_CHANNEL, KEY_FLOAT},
        {path, 2, None},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.interpolator->GetKeyContent(c.channel), c.content)
            << c.interpolator->GetClassName() << " channel " << c.channel;
    }
}

// The timeline variant looks at the span since its last update, so a toggle between two updates is
// not lost. The plain interpolator only samples the time it is given.
TEST_F(InterpolatorTest, TheBoolTimelineReportsAPassedOverToggleOnce)
{
    NiRefPtr<NiBoolTimelineInterpolator> timeline = new NiBoolTimelineInterpolator(BoolTimeline());
    NiRefPtr<NiBoolInterpolator> plain = new NiBoolInterpolator(BoolTimeline());
    bool value = true;
    ASSERT_TRUE(timeline->Update(0.5f, nullptr, value));
    EXPECT_FALSE(value);
    // The keys at 1.0 and 1.1 both lie between 0.5 and 1.5. The sampled value at 1.5 is false, but
    // the true value that was passed over is reported once, and 1.6 is back to false.
    ASSERT_TRUE(timeline->Update(1.5f, nullptr, value));
    EXPECT_TRUE(value);
    ASSERT_TRUE(timeline->Update(1.6f, nullptr, value));
    EXPECT_FALSE(value);
    ASSERT_TRUE(plain->Update(0.5f, nullptr, value));
    ASSERT_TRUE(plain->Update(1.5f, nullptr, value));
    EXPECT_FALSE(value);

    // Wrapping back to the start still finds the toggle passed at the end.
    NiRefPtr<NiBoolTimelineInterpolator> wrapping = new NiBoolTimelineInterpolator(BoolTimeline());
    // 1.05 lies inside the true span, so this true is an ordinary sample and not a toggle that was
    // passed over.
    ASSERT_TRUE(wrapping->Update(1.05f, nullptr, value));
    EXPECT_TRUE(value);
    ASSERT_TRUE(wrapping->Update(1.2f, nullptr, value));
    ASSERT_TRUE(wrapping->Update(0.5f, nullptr, value));
    EXPECT_FALSE(value);
}

// Collapse drops key data that cannot make the value vary and keeps the constant as the pose
// value. Dropping too much would change the animation, so the doubtful cases keep their data.
TEST_F(InterpolatorTest, CollapseKeepsOnlyDataThatCanChangeTheValue)
{
    NiRefPtr<NiFloatInterpolator> linear = new NiFloatInterpolator;
    linear->ReplaceKeys(KeysOf<LinearFloatKey>({{0.0f, 2.0f}, {1.0f, 2.0f}, {2.0f, 2.0f}}), 3,
                        KEY_LINEAR);
    linear->Collapse();
    EXPECT_EQ(linear->GetData(), nullptr);
    EXPECT_EQ(linear->GetPoseValue(), 2.0f);

    NiRefPtr<NiFloatInterpolator> bezier = new NiFloatInterpolator;
    // Equal end values are not enough for Bezier keys, because tangents can bend the curve between
    // them. Two keys therefore stay, while the single key below has no segment to bend and becomes
    // the constant 4.
    bezier->ReplaceKeys(KeysOf<BezierFloatKey>({{0.0f, 2.0f}, {1.0f, 2.0f}}), 2, KEY_BEZIER);
    bezier->Collapse();
    EXPECT_NE(bezier->GetData(), nullptr);
    NiRefPtr<NiFloatInterpolator> oneBezier = new NiFloatInterpolator;
    oneBezier->ReplaceKeys(KeysOf<BezierFloatKey>({{0.0f, 4.0f}}), 1, KEY_BEZIER);
    oneBezier->Collapse();
    EXPECT_EQ(oneBezier->GetData(), nullptr);
    EXPECT_EQ(oneBezier->GetPoseValue(), 4.0f);

    // Empty data has no value to turn into a constant, so after the collapse the update still
    // fails.
    NiRefPtr<NiPoint3Interpolator> empty =
        new NiPoint3Interpolator(NiRefPtr<NiPosData>(new NiPosData));
    empty->Collapse();
    NiPoint3 point;
    EXPECT_FALSE(empty->Update(0.0f, nullptr, point));

    NiQuatTransform pose;
    // The data attached below has no keys in any channel, so Collapse removes it, and this
    // translation must come through unchanged.
    pose.SetTranslate(NiPoint3(1.0f, 2.0f, 3.0f));
    NiRefPtr<NiTransformInterpolator> transform = new NiTransformInterpolator(pose);
    transform->SetData(NiRefPtr<NiTransformData>(new NiTransformData));
    transform->Collapse();
    EXPECT_EQ(transform->GetData(), nullptr);
    EXPECT_EQ(transform->GetPoseValue().m_kTranslate, NiPoint3(1.0f, 2.0f, 3.0f));
}

// Channels are judged one by one: rotation has keys and is sampled, while scale has neither keys
// nor a pose value and stays invalid.
TEST_F(InterpolatorTest, TransformChannelsWithKeysOverrideTheirConstantPart)
{
    NiRefPtr<NiTransformData> data = new NiTransformData;
    data->GetRotations().ReplaceKeys(
        KeysOf<LinearRotationKey>({{0.0f, NiRotQuat(1, 0, 0, 0)}, {2.0f, NiRotQuat(0, 0, 0, 1)}}),
        2, KEY_LINEAR);
    NiRefPtr<NiTransformInterpolator> interp = new NiTransformInterpolator(data);
    NiQuatTransform value;
    ASSERT_TRUE(interp->Update(1.0f, nullptr, value));
    EXPECT_TRUE(value.IsRotateValid());
    EXPECT_FALSE(value.IsScaleValid());
    // The keys turn 180 degrees about Z in two seconds, so time 1 is 90 degrees, with w and z both
    // near 0.7071. Comparing them with each other leaves out any small error in the quaternion's
    // length.
    EXPECT_NEAR(value.m_kRotate.m_fW, value.m_kRotate.m_fZ, 1e-5f);
    float begin = 0.0f;
    float end = 0.0f;
    interp->GetActiveTimeRange(begin, end);
    EXPECT_EQ(begin, 0.0f);
    EXPECT_EQ(end, 2.0f);
    // Without data the range is 0 to 0, and it is really written: end still held 2 from the call
    // above.
    NiRefPtr<NiFloatInterpolator>(new NiFloatInterpolator)->GetActiveTimeRange(begin, end);
    EXPECT_EQ(begin, 0.0f);
    EXPECT_EQ(end, 0.0f);

    NiRefPtr<NiInterpolator> part = interp->GetSequenceInterpolator(1.0f, 2.0f);
    ASSERT_NE(part, nullptr);
    // The cut part has data of its own, so editing it cannot reach the source interpolator.
    EXPECT_NE(static_cast<NiTransformInterpolator*>(part.Get())->GetData(), data.Get());
}

TEST_F(InterpolatorTest, HierarchicalCompositionScalesTheChildTranslation)
{
    NiQuatTransform parent;
    parent.SetTranslate(NiPoint3(1.0f, 1.0f, 0.0f));
    parent.SetScale(2.0f);
    NiQuatTransform child;
    child.SetTranslate(NiPoint3(1.0f, 0.0f, 0.0f));
    child.SetScale(2.0f);
    const NiQuatTransform result = parent.HierApply(child);
    // The child translation is multiplied by the combined scale 2 * 2 = 4 and added to the
    // parent's: x = 1 + 4 * 1 = 5. The parent's scale alone would give 3.
    EXPECT_EQ(result.m_kTranslate, NiPoint3(5.0f, 1.0f, 0.0f));
    EXPECT_EQ(result.m_fScale, 4.0f);
    EXPECT_FALSE(result.IsRotateValid());

    const NiQuatTransform inverse = parent.HierInvert();
    // The inverse scale is 1 / 2, and the translation is negated and multiplied by it: -1 * 0.5 =
    // -0.5.
    EXPECT_EQ(inverse.m_kTranslate, NiPoint3(-0.5f, -0.5f, 0.0f));
    EXPECT_EQ(inverse.m_fScale, 0.5f);
    // A default transform has no valid part. Multiplying by it invalidates the whole result, even
    // the translation and scale that child does have.
    const NiQuatTransform invalidScale = child * NiQuatTransform();
    EXPECT_TRUE(invalidScale.IsInvalid());
}

TEST_F(InterpolatorTest, EveryInterpolatorSurvivesASaveAndLoad)
{
    NiQuatTransform pose;
    pose.SetScale(1.5f);
    NiRefPtr<NiTransformData> data = new NiTransformData;
    data->GetPositions().ReplaceKeys(
        KeysOf<LinearPoint3Key>({{0.0f, NiPoint3(1, 2, 3)}, {1.0f, NiPoint3()}}), 2, KEY_LINEAR);
    NiRefPtr<NiTransformInterpolator> transform = new NiTransformInterpolator(pose);
    transform->SetData(data);
    NiRefPtr<NiColorInterpolator> color = new NiColorInterpolator(NiColorA(0.1f, 0.2f, 0.3f, 0.4f));
    NiRefPtr<NiQuaternionInterpolator> rotation =
        new NiQuaternionInterpolator(NiRefPtr<NiRotData>(new NiRotData));
    // The mix covers a pose beside key data, a pose alone, empty data and keys alone.
    const NiObjectPtr objects[] = {transform,
                                   color,
                                   rotation,
                                   FloatRamp(),
                                   NiObjectPtr(new NiBoolTimelineInterpolator(BoolTimeline())),
                                   NiObjectPtr(new NiPoint3Interpolator(NiPoint3(1, 2, 3)))};
    for (const NiObjectPtr& object : objects)
    {
        SCOPED_TRACE(object->GetClassName());
        NiObjectPtr loaded = AnimationRoundTrip(object);
        ASSERT_NE(loaded, nullptr);
        EXPECT_STREQ(loaded->GetClassName(), object->GetClassName());
        EXPECT_TRUE(loaded->IsEqual(object));
        // Saving the loaded object again must give identical bytes, which also shows a difference
        // that IsEqual might not look at.
        EXPECT_EQ(AnimationSaveBytes(loaded), AnimationSaveBytes(object));
        NiObjectPtr copy = object->Clone();
        EXPECT_TRUE(copy->IsEqual(object));
    }
}

// The three validity bytes follow the scale only before 10.1.0.110. A reader that gets the version
// limit wrong falls out of step with the rest of the stream.
TEST_F(InterpolatorTest, OldTransformsCarryValidityBytes)
{
    for (uint32_t version : {AnimVersion(10, 1, 0, 109), AnimVersion(10, 1, 0, 110)})
    {
        SCOPED_TRACE(version);
        AnimNifBytes bytes(version, "NiTransformInterpolator");
        bytes.Float(1).Float(2).Float(3).Float(1).Float(0).Float(0).Float(0).Float(2.0f);
        if (version < AnimVersion(10, 1, 0, 110))
        {
            // Translation and scale are marked valid, rotation is not. The rotation 1, 0, 0, 0 is
            // in the stream for both versions, so only the middle byte makes it invalid.
            bytes.U8(1).U8(0).U8(1);
        }
        bytes.U32(0xFFFFFFFF);
        NiSceneStream stream;
        ASSERT_TRUE(bytes.Load(stream)) << stream.GetLastErrorMessage();
        auto* interp = NiDynamicCast<NiTransformInterpolator>(stream.GetRootAt(0));
        ASSERT_NE(interp, nullptr);
        EXPECT_TRUE(interp->GetPoseValue().IsTranslateValid());
        EXPECT_EQ(interp->GetPoseValue().IsRotateValid(), version >= AnimVersion(10, 1, 0, 110));
        EXPECT_EQ(interp->GetPoseValue().m_fScale, 2.0f);
    }
}

TEST_F(InterpolatorTest, OldMorphTargetsAreNamedByIndexAndGetTheirKeysInAnInterpolator)
{
    NiSceneStream stream;
    // Each target is written as key count, key kind, keys and then vertices. Target 1 has no keys,
    // but its kind still takes four bytes; a reader that skipped it would take the kind for the
    // first coordinate of 4, 5, 6.
    const AnimNifBytes bytes = AnimNifBytes(AnimVersion(10, 1, 0, 103), "NiMorphData")
                                   .U32(2) // targets
                                   .U32(1) // vertices each
                                   .U8(1)
                                   .U32(2)
                                   .U32(KEY_LINEAR)
                                   .Float(0.0f)
                                   .Float(0.0f)
                                   .Float(1.0f)
                                   .Float(1.0f)
                                   .Float(1)
                                   .Float(2)
                                   .Float(3)
                                   .U32(0)
                                   .U32(KEY_TCB)
                                   .Float(4)
                                   .Float(5)
                                   .Float(6);
    ASSERT_TRUE(bytes.Load(stream)) << stream.GetLastErrorMessage();
    auto* morph = NiDynamicCast<NiMorphData>(stream.GetRootAt(0));
    ASSERT_NE(morph, nullptr);
    ASSERT_EQ(morph->GetNumTargets(), 2u);
    EXPECT_STREQ(morph->GetTarget(0)->GetName(), "MT 0");
    EXPECT_STREQ(morph->GetTarget(1)->GetName(), "MT 1");
    EXPECT_TRUE(morph->GetRelativeTargets());
    ASSERT_NE(morph->GetTarget(0)->m_spInterpolator, nullptr);
    // A target without keys gets no interpolator, so users of the morph data have to expect null
    // here.
    EXPECT_EQ(morph->GetTarget(1)->m_spInterpolator, nullptr);
    EXPECT_EQ(morph->GetTarget(1)->m_kVerts[0], NiPoint3(4, 5, 6));
    // An index equal to the target count gives null.
    EXPECT_EQ(morph->GetTarget(2), nullptr);

    NiObjectPtr loaded = AnimationRoundTrip(morph);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsEqual(morph));
    EXPECT_EQ(AnimationSaveBytes(loaded), AnimationSaveBytes(morph));
    // A second reference to the loaded object and not a copy, so the two edits below add up.
    NiRefPtr<NiMorphData> renamed = static_cast<NiMorphData*>(loaded.Get());
    // "mT 0" against "MT 0" still counts as equal.
    renamed->GetTarget(0)->m_pcName[0] = 'm';
    EXPECT_TRUE(renamed->IsEqual(morph));
    // A name missing on one side does count. The edit of target 0 had no effect, so this reset
    // alone makes the difference.
    renamed->GetTarget(1)->m_pcName.reset();
    EXPECT_FALSE(renamed->IsEqual(morph));

    NiSceneStream damaged;
    // 200,000,000 vertices of three floats would take 2.4 GB for each target, but the stream ends
    // after a few values. The load has to report failure when the data cannot back its counts.
    EXPECT_FALSE(AnimNifBytes(AnimVersion(10, 2, 0, 0), "NiMorphData")
                     .U32(3)
                     .U32(200000000)
                     .U8(0)
                     .U32(0)
                     .Float(0)
                     .Float(1)
                     .Load(damaged));
}
