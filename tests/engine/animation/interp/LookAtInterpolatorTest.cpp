/*
 * Checks that a look-at interpolator turns an object so that a chosen axis points at its target or
 * away from it. The geometric tests build a LookAtScene, update the interpolator against its
 * object and compare columns of the resulting matrix, each column being the direction of one
 * turned local axis. The others cover the link to the target, which is a pointer or a name
 * resolved through a palette, and the streaming of that name and of the sub-interpolators.
 */
#include "engine/animation/AnimationTestSupport.h"

#include "engine/animation/interp/NiFloatInterpolator.h"
#include "engine/animation/interp/NiLookAtInterpolator.h"
#include "engine/main/scene/NiDefaultAVObjectPalette.h"
#include "engine/main/scene/NiNode.h"

#include <gtest/gtest.h>

namespace {
// Expects a unit quaternion and builds the matrix for column vectors, so column 0 is the turned X
// axis. With w = z = 0.7071 it is (1 - 2 * 0.5, 2 * 0.5, 0) = (0, 1, 0), a quarter turn from X to
// Y.
NiRotMatrix MatrixOf(const NiRotQuat& q)
{
    const float w = q.m_fW, x = q.m_fX, y = q.m_fY, z = q.m_fZ;
    return NiRotMatrix(1 - 2 * (y * y + z * z), 2 * (x * y - w * z), 2 * (x * z + w * y),
                       2 * (x * y + w * z), 1 - 2 * (x * x + z * z), 2 * (y * z - w * x),
                       2 * (x * z - w * y), 2 * (y * z + w * x), 1 - 2 * (x * x + y * y));
}

// A scene of a root with the looking object and the target as children.
struct LookAtScene
{
    LookAtScene(const NiPoint3& objectAt, const NiPoint3& targetAt)
    {
        root = new NiNode;
        object = new NiNode;
        target = new NiNode;
        object->SetTranslate(objectAt);
        target->SetTranslate(targetAt);
        target->SetName("target");
        root->AttachChild(object);
        root->AttachChild(target);
        // Brings the world transforms up to date with the translations set above. A test that
        // moves a node later has to call it again before the next look-at update.
        root->Update(0.0f);
    }
    // Uses EXPECT because ASSERT works only in functions that return void. Callers that change the
    // interpolator pass a new time, so a result kept for the old time cannot be mistaken for the
    // new one.
    NiRotMatrix Rotation(NiLookAtInterpolator& lookAt, float time = 0.0f) const
    {
        NiQuatTransform value;
        EXPECT_TRUE(lookAt.Update(time, object, value));
        return MatrixOf(value.m_kRotate);
    }

    // The only counted pointer here. The two raw pointers below are valid as long as root keeps
    // its children.
    NiRefPtr<NiNode> root;
    NiNode* object = nullptr;
    NiNode* target = nullptr;
};

void ExpectNear(const NiPoint3& actual, const NiPoint3& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}
} // namespace

TEST(LookAtInterpolatorTest, ChosenAxisPointsAwayFromTheTargetUnlessFlipped)
{
    LookAtScene scene({0, 0, 0}, {5, 0, 0});
    NiLookAtInterpolatorPtr lookAt =
        new NiLookAtInterpolator(scene.target, NiLookAtInterpolator::Z, false);
    // The target lies along +X, so the unflipped Z axis points to -X.
    ExpectNear(scene.Rotation(*lookAt, 0.0f).GetColumn(2), NiPoint3(-1, 0, 0), "Z away");
    lookAt->SetFlip(true);
    ExpectNear(scene.Rotation(*lookAt, 1.0f).GetColumn(2), NiPoint3(1, 0, 0), "Z at");
    lookAt->SetAxis(NiLookAtInterpolator::X);
    const NiRotMatrix x = scene.Rotation(*lookAt, 2.0f);
    ExpectNear(x.GetColumn(0), NiPoint3(1, 0, 0), "X at");
    ExpectNear(x.GetColumn(1), NiPoint3(0, 0, 1), "world up");
}

TEST(LookAtInterpolatorTest, TargetStraightAboveUsesYAsUp)
{
    // The direction to the target is parallel to world up, which leaves no up direction across it.
    // Y takes over that role.
    LookAtScene scene({0, 0, 0}, {0, 0, 3});
    NiLookAtInterpolatorPtr lookAt =
        new NiLookAtInterpolator(scene.target, NiLookAtInterpolator::X, true);
    const NiRotMatrix rotation = scene.Rotation(*lookAt);
    ExpectNear(rotation.GetColumn(0), NiPoint3(0, 0, 1), "X at");
    ExpectNear(rotation.GetColumn(1), NiPoint3(0, 1, 0), "Y up");
}

TEST(LookAtInterpolatorTest, CloseTargetGivesIdentityWithoutAskingForRoll)
{
    // A distance of 0.02 is too short to give a direction, and the update then succeeds with the
    // identity.
    LookAtScene scene({0, 0, 0}, {0.02f, 0, 0});
    NiLookAtInterpolatorPtr lookAt =
        new NiLookAtInterpolator(scene.target, NiLookAtInterpolator::X, false);
    // A roll interpolator without a value would fail the update if asked.
    lookAt->SetInterpolator(NiLookAtInterpolator::ROLL, new NiFloatInterpolator);
    NiRotMatrix identity;
    identity.MakeIdentity();
    const NiRotMatrix rotation = scene.Rotation(*lookAt);
    for (int c = 0; c < 3; ++c)
    {
        ExpectNear(rotation.GetColumn(c), identity.GetColumn(c), "identity");
    }
    // At a distance of 4 the roll is asked for and has no value, so the same interpolator fails.
    // This shows that the first update really skipped it.
    scene.target->SetTranslate(NiPoint3(4, 0, 0));
    scene.root->Update(0.0f);
    NiQuatTransform value;
    EXPECT_FALSE(lookAt->Update(1.0f, scene.object, value));
}

TEST(LookAtInterpolatorTest, MissingTargetHasNoValueUntilResolvedByName)
{
    LookAtScene scene({0, 0, 0}, {5, 0, 0});
    NiLookAtInterpolatorPtr lookAt =
        new NiLookAtInterpolator(scene.target, NiLookAtInterpolator::X, true);
    // Replaces the pointer by the target's name, so there is nothing to look at until the name is
    // resolved.
    EXPECT_TRUE(lookAt->SetUpDependencies());
    EXPECT_STREQ(lookAt->GetLookAtName(), "target");
    NiQuatTransform value;
    // A valid scale is put in first to show that the failed update clears the output instead of
    // leaving it alone.
    value.SetScale(1.0f);
    EXPECT_FALSE(lookAt->Update(0.0f, scene.object, value));
    EXPECT_TRUE(value.IsInvalid());

    NiDefaultAVObjectPalette empty;
    EXPECT_FALSE(lookAt->ResolveDependencies(&empty));
    // Built from the scene's root, so the child named "target" can be found in it.
    NiDefaultAVObjectPalette palette(scene.root);
    EXPECT_TRUE(lookAt->ResolveDependencies(&palette));
    EXPECT_EQ(lookAt->GetLookAt(), scene.target);
    ExpectNear(scene.Rotation(*lookAt, 1.0f).GetColumn(0), NiPoint3(1, 0, 0), "resolved");
}

TEST(LookAtInterpolatorTest, StreamKeepsNameValueAndSubInterpolators)
{
    EnsureAnimationStarted();
    NiLookAtInterpolatorPtr lookAt =
        new NiLookAtInterpolator(nullptr, NiLookAtInterpolator::Y, true);
    // There is no target pointer, so this name is all the stream can keep of the link.
    lookAt->SetLookAtName("somewhere");
    lookAt->SetInterpolator(NiLookAtInterpolator::SCALE, new NiFloatInterpolator(2.0f));
    NiObjectPtr loaded = AnimationRoundTrip(lookAt);
    auto* typed = NiDynamicCast<NiLookAtInterpolator>(loaded.Get());
    ASSERT_NE(typed, nullptr);
    EXPECT_TRUE(lookAt->IsEqual(typed));
    EXPECT_STREQ(typed->GetLookAtName(), "somewhere");
    EXPECT_EQ(typed->GetAxis(), NiLookAtInterpolator::Y);
    ASSERT_NE(typed->GetInterpolator(NiLookAtInterpolator::SCALE), nullptr);
}

TEST(LookAtInterpolatorTest, SubInterpolatorSavedEarlierLeavesTheOthersSaved)
{
    EnsureAnimationStarted();
    NiRefPtr<NiFloatInterpolator> roll = new NiFloatInterpolator(0.5f);
    NiLookAtInterpolatorPtr lookAt =
        new NiLookAtInterpolator(nullptr, NiLookAtInterpolator::Z, false);
    lookAt->SetInterpolator(NiLookAtInterpolator::ROLL, roll);
    lookAt->SetInterpolator(NiLookAtInterpolator::SCALE, new NiFloatInterpolator(2.0f));
    NiSceneStream saver;
    // As the first root, roll is already saved when lookAt refers to it. Saving must still go on
    // to the scale interpolator.
    saver.AddRoot(roll);
    saver.AddRoot(lookAt);
    std::unique_ptr<char[]> bytes;
    uint32_t size = 0;
    ASSERT_TRUE(saver.SaveToBuffer(bytes, size));

    NiSceneStream loader;
    ASSERT_TRUE(loader.LoadFromBuffer(bytes.get(), size));
    ASSERT_EQ(loader.GetRootCount(), 2u);
    auto* loaded = NiDynamicCast<NiLookAtInterpolator>(loader.GetRootAt(1));
    ASSERT_NE(loaded, nullptr);
    // Compares pointers: the roll is the same object as root 0 and not a second copy.
    EXPECT_EQ(loaded->GetInterpolator(NiLookAtInterpolator::ROLL), loader.GetRootAt(0));
    EXPECT_NE(loaded->GetInterpolator(NiLookAtInterpolator::SCALE), nullptr);
    EXPECT_TRUE(lookAt->IsEqual(loaded));
}
