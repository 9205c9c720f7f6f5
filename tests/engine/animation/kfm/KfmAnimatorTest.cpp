#include "engine/animation/AnimationTestSupport.h"
#include "engine/animation/kfm/KfmBytes.h"

#include "engine/animation/NiKfmAnimator.h"
#include "engine/animation/controllers/NiTransformController.h"
#include "engine/animation/interp/NiTransformInterpolator.h"
#include "engine/main/scene/NiNode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {
constexpr const char* ActorFolder = "kfm_actor_fixture";
constexpr const char* ActorKfm = "kfm_actor_fixture\\actor.kfm";

// Records what the animator reports.
class RecordingReceiver : public NiKfmCallbackReceiver
{
public:
    void OnActivated(NiKfmAnimator*, int32_t id, float, float eventTime) override
    {
        Add("activated", id, eventTime);
    }
    void OnDeactivated(NiKfmAnimator*, int32_t id, float, float eventTime) override
    {
        Add("deactivated", id, eventTime);
    }
    void OnTextKey(NiKfmAnimator*, int32_t id, const char* key, float, float eventTime) override
    {
        Add(std::string("key ") + key, id, eventTime);
    }
    void OnEndOfSequence(NiKfmAnimator*, int32_t id, float, float eventTime) override
    {
        Add("end", id, eventTime);
    }

    std::vector<std::string> m_kEvents;

private:
    void Add(const std::string& what, int32_t id, float time)
    {
        m_kEvents.push_back(what + " " + std::to_string(id) + " @" + std::to_string(time));
    }
};

// A sequence of one second that holds the bone at x: keys "start" 0,
// "foot" 0.5, "end" 1.
NiRefPtr<NiControllerSequence> BoneSequence(const char* name, float x)
{
    NiRefPtr<NiTransformController> controller = new NiTransformController;
    NiQuatTransform pose;
    pose.SetTranslate(NiPoint3(x, 0.0f, 0.0f));
    controller->SetInterpolator(NiInterpolatorPtr(new NiTransformInterpolator(pose)), 0);
    NiRefPtr<NiControllerSequence> sequence = new NiControllerSequence(name, 1, 1);
    sequence->AddController("Bone", controller);
    sequence->SetTextKeys(new NiTextKeyExtraData(
        {NiTextKey(0.0f, "start"), NiTextKey(0.5f, "foot"), NiTextKey(1.0f, "end")}));
    sequence->SetKeyTimes(0.0f, 1.0f);
    return sequence;
}

// The engine writes the actor's NIF (Scene > Root > Bone) and a KF with its
// sequences; the KFM names them with ids 1, 2 (and 3 for the chain).
class KfmAnimatorTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        EnsureAnimationStarted();
        std::filesystem::create_directory(ActorFolder);
        NiRefPtr<NiNode> scene = new NiNode;
        scene->SetName("Scene");
        NiRefPtr<NiNode> root = new NiNode;
        root->SetName("Root");
        NiRefPtr<NiNode> bone = new NiNode;
        bone->SetName("Bone");
        scene->AttachChild(root);
        root->AttachChild(bone);
        NiSceneStream nif;
        nif.AddRoot(scene);
        ASSERT_TRUE(nif.SaveFile("kfm_actor_fixture\\actor.nif"));
        NiSceneStream kf;
        kf.AddRoot(BoneSequence("idle", 1.0f));
        kf.AddRoot(BoneSequence("walk", 2.0f));
        ASSERT_TRUE(kf.SaveFile("kfm_actor_fixture\\moves.kf"));
        NiSceneStream run;
        run.AddRoot(BoneSequence("run", 3.0f));
        ASSERT_TRUE(run.SaveFile("kfm_actor_fixture\\run.kf"));
        KfmBytes kfm(";Radavado KFM File Version 1.0");
        kfm.Line("MODEL#actor.nif#Root")
            .Line("ANIMATION#EVENTCODE 1#idle#moves.kf#INDEX 0")
            .Line("\tTRANSITION#EVENTCODE 2#TYPE BLEND#DURATION 0.25#INTERMEDIATEANIMS 0#"
                  "TEXTKEYPAIRS 1#foot#start")
            .Line("\tTRANSITION#EVENTCODE 3#TYPE MORPH#DURATION 0.25#INTERMEDIATEANIMS 1#2#"
                  "TEXTKEYPAIRS 0")
            .Line("ANIMATION#EVENTCODE 2#walk#moves.kf#INDEX 1")
            .Line("\tTRANSITION#EVENTCODE 3#TYPE MORPH#DURATION 0.25#INTERMEDIATEANIMS 0#"
                  "TEXTKEYPAIRS 0")
            .Line("ANIMATION#EVENTCODE 3#run#run.kf#INDEX 0")
            .Line("END_KFM_FILE");
        std::ofstream out(std::string(ActorFolder) + "/actor.kfm", std::ios::binary);
        out << kfm.Bytes();
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(ActorFolder); }

    void SetUp() override
    {
        m_spAnimator = NiKfmAnimator::Create(ActorKfm, false, true);
        ASSERT_NE(m_spAnimator, nullptr);
        m_spAnimator->SetCallbackReceiver(&m_kReceiver);
        m_spAnimator->RegisterCallback(NiKfmAnimator::ACTIVATED, NiKfmAnimator::AnySequenceID);
        m_spAnimator->RegisterCallback(NiKfmAnimator::DEACTIVATED, NiKfmAnimator::AnySequenceID);
    }

    NiKfmAnimatorPtr m_spAnimator;
    RecordingReceiver m_kReceiver;
};
} // namespace

TEST_F(KfmAnimatorTest, FirstUpdateActivatesTheTargetAndReportsItAtOnce)
{
    EXPECT_NE(m_spAnimator->GetSequence(1), nullptr);
    EXPECT_NE(m_spAnimator->GetSequence(3), nullptr);
    EXPECT_FALSE(m_spAnimator->SetTargetSequenceID(7));
    ASSERT_TRUE(m_spAnimator->SetTargetSequenceID(1));
    m_spAnimator->Update(0.0f);
    EXPECT_EQ(m_spAnimator->GetPlayingID(), 1);
    EXPECT_EQ(m_spAnimator->GetSequence(1)->GetState(), NiControllerSequence::SEQ_PLAYING);
    ASSERT_EQ(m_kReceiver.m_kEvents.size(), 1u);
    EXPECT_EQ(m_kReceiver.m_kEvents[0], "activated 1 @0.000000");

    ASSERT_TRUE(m_spAnimator->SetTargetSequenceID(InvalidSequenceID));
    m_spAnimator->Update(0.1f);
    EXPECT_EQ(m_spAnimator->GetPlayingID(), InvalidSequenceID);
    EXPECT_EQ(m_spAnimator->GetSequence(1)->GetState(), NiControllerSequence::SEQ_INACTIVE);
    ASSERT_EQ(m_kReceiver.m_kEvents.size(), 2u);
    EXPECT_EQ(m_kReceiver.m_kEvents[1], "deactivated 1 @0.100000");
}

TEST_F(KfmAnimatorTest, BlendWaitsForItsStartKey)
{
    m_spAnimator->SetTargetSequenceID(1);
    m_spAnimator->Update(0.0f);
    m_spAnimator->SetTargetSequenceID(2);
    m_spAnimator->Update(0.1f);
    EXPECT_EQ(m_spAnimator->GetTransitionState(), NiKfmAnimator::BLENDING);
    EXPECT_EQ(m_spAnimator->GetDestinationID(), 2);
    EXPECT_FLOAT_EQ(m_spAnimator->GetTransitionStart(), 0.5f);
    m_spAnimator->Update(0.3f);
    EXPECT_EQ(m_spAnimator->GetSequence(2)->GetState(), NiControllerSequence::SEQ_INACTIVE);
    m_spAnimator->Update(0.6f);
    EXPECT_NE(m_spAnimator->GetSequence(2)->GetState(), NiControllerSequence::SEQ_INACTIVE);
    EXPECT_FLOAT_EQ(m_spAnimator->GetTransitionEnd(), 0.85f);
    m_spAnimator->Update(0.9f);
    EXPECT_EQ(m_spAnimator->GetPlayingID(), 2);
    EXPECT_EQ(m_spAnimator->GetTransitionState(), NiKfmAnimator::NO_TRANSITION);
}

TEST_F(KfmAnimatorTest, ChainStepPlayingToItsEndIsLeftJustBeforeIt)
{
    // 1 -> 3 through 2 (-1.0): the blend into 2 at idle's "foot", then 2
    // plays to just before its "end", then morphs into 3.
    m_spAnimator->SetTargetSequenceID(1);
    m_spAnimator->Update(0.0f);
    m_spAnimator->SetTargetSequenceID(3);
    m_spAnimator->Update(0.2f);
    EXPECT_TRUE(m_spAnimator->IsChainActive());
    EXPECT_EQ(m_spAnimator->GetDestinationID(), 2);
    m_spAnimator->Update(0.5f);
    m_spAnimator->Update(0.8f);
    EXPECT_EQ(m_spAnimator->GetPlayingID(), 2);
    m_spAnimator->Update(0.85f);
    const float end = m_spAnimator->GetSequence(2)->GetNextKeyTime("end", 0.85f);
    ASSERT_GT(end, 0.85f + NiKfmAnimator::ChainEndLead);
    m_spAnimator->Update(end - NiKfmAnimator::ChainEndLead - 0.001f);
    EXPECT_EQ(m_spAnimator->GetDestinationID(), InvalidSequenceID);
    m_spAnimator->Update(end - NiKfmAnimator::ChainEndLead + 0.001f);
    EXPECT_EQ(m_spAnimator->GetDestinationID(), 3);
    m_spAnimator->Update(end + 0.5f);
    m_spAnimator->Update(end + 0.6f);
    EXPECT_EQ(m_spAnimator->GetPlayingID(), 3);
    EXPECT_FALSE(m_spAnimator->IsChainActive());
}

TEST_F(KfmAnimatorTest, CrossFadeCanBeReversedOnlyWhileItRuns)
{
    NiKfmData* data = m_spAnimator->GetKfmData();
    data->AddTransition(1, 2, NiKfmTransition::TYPE_CROSSFADE, 1.0f);
    data->AddTransition(2, 1, NiKfmTransition::TYPE_CROSSFADE, 1.0f);
    EXPECT_FALSE(m_spAnimator->SetTargetAnimSequence(1, true, true));
    m_spAnimator->SetTargetSequenceID(1);
    m_spAnimator->Update(0.0f);
    m_spAnimator->SetTargetSequenceID(2);
    m_spAnimator->Update(0.1f);
    ASSERT_EQ(m_spAnimator->GetTransitionState(), NiKfmAnimator::CROSSFADING);
    m_spAnimator->Update(0.4f);
    ASSERT_TRUE(m_spAnimator->SetTargetAnimSequence(1, true, true));
    EXPECT_EQ(m_spAnimator->GetPlayingID(), 2);
    EXPECT_EQ(m_spAnimator->GetDestinationID(), 1);
    EXPECT_EQ(m_spAnimator->GetTargetID(), 1);
    // Three tenths of the way to walk: idle comes back over the rest.
    EXPECT_NEAR(m_spAnimator->GetTransitionStart(), 0.4f - 0.7f, 1e-5f);
    EXPECT_NEAR(m_spAnimator->GetTransitionEnd(), 0.7f, 1e-5f);
    EXPECT_FALSE(m_spAnimator->SetTargetAnimSequence(1, true, true));
}

TEST_F(KfmAnimatorTest, CloneSharesTheDataAndStartsReset)
{
    m_spAnimator->SetTargetSequenceID(1);
    m_spAnimator->Update(0.0f);
    NiKfmAnimatorPtr clone = m_spAnimator->Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetKfmData(), m_spAnimator->GetKfmData());
    EXPECT_NE(clone->GetSceneRoot(), m_spAnimator->GetSceneRoot());
    ASSERT_NE(m_spAnimator->GetSceneRoot()->GetName(), nullptr);
    EXPECT_STREQ(clone->GetSceneRoot()->GetName(), m_spAnimator->GetSceneRoot()->GetName())
        << "the copy keeps the names its users find nodes by";
    EXPECT_NE(clone->GetControllerManager(), nullptr);
    EXPECT_EQ(clone->GetPlayingID(), InvalidSequenceID);
    EXPECT_EQ(clone->GetTargetID(), InvalidSequenceID);
    ASSERT_NE(clone->GetSequence(2), nullptr);
    EXPECT_NE(clone->GetSequence(2), m_spAnimator->GetSequence(2));
    EXPECT_EQ(clone->GetSequence(2)->GetState(), NiControllerSequence::SEQ_INACTIVE);
    ASSERT_TRUE(clone->SetTargetSequenceID(2));
    clone->Update(0.0f);
    EXPECT_EQ(clone->GetPlayingID(), 2);
    EXPECT_EQ(m_spAnimator->GetPlayingID(), 1);
}

TEST_F(KfmAnimatorTest, ModelOutsideTheCastRootIsNotLoaded)
{
    EXPECT_EQ(NiKfmAnimator::Create(ActorKfm, false, true, nullptr, "other\\"), nullptr);
    EXPECT_NE(NiKfmAnimator::Create(ActorKfm, false, true, nullptr, "kfm_actor_fixture\\"),
              nullptr);
}
