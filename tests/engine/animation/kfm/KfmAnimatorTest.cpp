/*
 * Tests the KFM animator against a small actor that the fixture writes to disk once and each test
 * loads afresh. The tests pick a target sequence, move time forward with explicit updates, and
 * check the animator's state, the events passed to the recording receiver, and the times predicted
 * for coming events. Some tests first change transitions or text keys in memory, so the timing
 * they expect differs from what the KFM file says. The sequences last one second and keep their
 * keys at round times, so the expected numbers can be worked out by hand.
 */
#include "engine/animation/AnimationTestSupport.h"
#include "engine/animation/kfm/KfmBytes.h"

#include "engine/animation/NiKfmAnimator.h"
#include "engine/animation/controllers/NiTransformController.h"
#include "engine/animation/interp/NiTransformInterpolator.h"
#include "engine/main/scene/NiNode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
constexpr const char* ActorFolder = "kfm_actor_fixture";
// The folder name is repeated here and in the save paths below, so it must change in all of them
// together. The backslash acts as a separator on Windows only.
constexpr const char* ActorKfm = "kfm_actor_fixture\\actor.kfm";

// Records what the animator reports.
class RecordingReceiver : public NiKfmCallbackReceiver
{
public:
    // The unnamed float is dropped and the event's own time is kept. That time can lie before the
    // update that reports it: a key at 0.5 passed by an update at 0.6 is recorded as 0.5.
    void OnActivated(NiKfmAnimator*, int32_t id, float, float eventTime) override
    {
        Add("activated", id, eventTime);
    }
    void OnDeactivated(NiKfmAnimator*, int32_t id, float, float eventTime) override
    {
        Add("deactivated", id, eventTime);
    }
    // The key is appended to a std::string, so it must not be null.
    void OnTextKey(NiKfmAnimator*, int32_t id, const char* key, float, float eventTime) override
    {
        Add(std::string("key ") + key, id, eventTime);
    }
    void OnEndOfSequence(NiKfmAnimator*, int32_t id, float, float eventTime) override
    {
        Add("end", id, eventTime);
    }

    // Events stay in the order they were reported. GoogleTest builds a new fixture object for each
    // test, so the list starts empty every time.
    std::vector<std::string> m_kEvents;

private:
    void Add(const std::string& what, int32_t id, float time)
    {
        // std::to_string prints six decimals, so 0.5 becomes "activated 2 @0.500000". Tests
        // compare these strings exactly, which hides float error below the sixth decimal but
        // nothing larger.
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
    // The interpolator holds one constant pose and no animation keys, so the bone stands still and
    // only the text keys mark the passing of time.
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
    // Runs once before the first test. A failed ASSERT only leaves this function, so the files
    // after it are not written.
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
        // The order of the roots matters: the KFM refers to them by INDEX, so idle must come first
        // as 0 and walk second as 1.
        kf.AddRoot(BoneSequence("idle", 1.0f));
        kf.AddRoot(BoneSequence("walk", 2.0f));
        ASSERT_TRUE(kf.SaveFile("kfm_actor_fixture\\moves.kf"));
        NiSceneStream run;
        // Run sits in a file of its own, so its INDEX is 0 again and the animator has to load from
        // two KF files.
        run.AddRoot(BoneSequence("run", 3.0f));
        ASSERT_TRUE(run.SaveFile("kfm_actor_fixture\\run.kf"));
        KfmBytes kfm(";Radavado KFM File Version 1.0");
        // The model and KF names are relative to the folder of the KFM. Each TRANSITION line
        // belongs to the ANIMATION above it and names the destination. 1 to 2 blends from idle's
        // "foot" to walk's "start"; 1 to 3 lists 2 as an intermediate animation, which makes it a
        // chain; 2 to 3 is a plain morph.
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
        // Binary mode keeps the line ends exactly as KfmBytes made them. The stream closes when
        // this function returns, so the file is complete before the first SetUp opens it.
        std::ofstream out(std::string(ActorFolder) + "/actor.kfm", std::ios::binary);
        out << kfm.Bytes();
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(ActorFolder); }

    // Each test gets its own animator. Only activation and deactivation are registered here, for
    // all sequences; a test that expects text key events must register them itself, and the others
    // can compare the whole event list.
    void SetUp() override
    {
        m_spAnimator = NiKfmAnimator::Create(ActorKfm, false, true);
        ASSERT_NE(m_spAnimator, nullptr);
        m_spAnimator->SetCallbackReceiver(&m_kReceiver);
        m_spAnimator->RegisterCallback(NiKfmAnimator::ACTIVATED, NiKfmAnimator::AnySequenceID);
        m_spAnimator->RegisterCallback(NiKfmAnimator::DEACTIVATED, NiKfmAnimator::AnySequenceID);
    }

    // One frame as the animated graphic object runs it: the animator, then
    // the sequences it drives.
    void Step(float time)
    {
        // The animator goes first so that a sequence it starts or stops in this frame is already
        // in its new state when the manager updates. Tests that look only at the animator's own
        // state call its Update alone.
        m_spAnimator->Update(time);
        m_spAnimator->GetControllerManager()->Update(time);
    }
    // Works for events that have no callback registered, such as the end of a sequence. The result
    // is an absolute time on the same clock as Step, or NiKfmAnimator::Never.
    float Predict(NiKfmAnimator::EventType type, int32_t id, const char* key = nullptr) const
    {
        return m_spAnimator->PredictEventTime(type, id, key);
    }

    NiKfmAnimatorPtr m_spAnimator;
    RecordingReceiver m_kReceiver;
};
} // namespace

TEST_F(KfmAnimatorTest, FirstUpdateActivatesTheTargetAndReportsItAtOnce)
{
    EXPECT_NE(m_spAnimator->GetSequence(1), nullptr);
    EXPECT_NE(m_spAnimator->GetSequence(3), nullptr);
    // The KFM names only ids 1 to 3, so 7 is refused.
    EXPECT_FALSE(m_spAnimator->SetTargetSequenceID(7));
    ASSERT_TRUE(m_spAnimator->SetTargetSequenceID(1));
    m_spAnimator->Update(0.0f);
    EXPECT_EQ(m_spAnimator->GetPlayingID(), 1);
    EXPECT_EQ(m_spAnimator->GetSequence(1)->GetState(), NiControllerSequence::SEQ_PLAYING);
    ASSERT_EQ(m_kReceiver.m_kEvents.size(), 1u);
    EXPECT_EQ(m_kReceiver.m_kEvents[0], "activated 1 @0.000000");

    // The invalid id is accepted as a target and means that nothing should play: the next update
    // stops idle and reports it with that update's time.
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
    // Idle started at 0, so its "foot" comes at 0.5. The transition is already known at 0.1, but
    // walk must stay inactive until that key is reached.
    EXPECT_FLOAT_EQ(m_spAnimator->GetTransitionStart(), 0.5f);
    m_spAnimator->Update(0.3f);
    EXPECT_EQ(m_spAnimator->GetSequence(2)->GetState(), NiControllerSequence::SEQ_INACTIVE);
    m_spAnimator->Update(0.6f);
    EXPECT_NE(m_spAnimator->GetSequence(2)->GetState(), NiControllerSequence::SEQ_INACTIVE);
    // The duration counts from the update that started the blend, not from the key: 0.6 + 0.25 =
    // 0.85, where the key would have given 0.75.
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
    // The end is read from the sequence instead of being written as a number, because it depends
    // on the update in which walk really started.
    const float end = m_spAnimator->GetSequence(2)->GetNextKeyTime("end", 0.85f);
    // The moment of leaving must still lie ahead of the last update, or the two probes below would
    // not stand on either side of it.
    ASSERT_GT(end, 0.85f + NiKfmAnimator::ChainEndLead);
    // One millisecond before the lead nothing is chosen yet; one millisecond after it, run is the
    // destination.
    m_spAnimator->Update(end - NiKfmAnimator::ChainEndLead - 0.001f);
    EXPECT_EQ(m_spAnimator->GetDestinationID(), InvalidSequenceID);
    m_spAnimator->Update(end - NiKfmAnimator::ChainEndLead + 0.001f);
    EXPECT_EQ(m_spAnimator->GetDestinationID(), 3);
    // The morph into run takes 0.25 s, so it is long over by now and run is the playing sequence.
    m_spAnimator->Update(end + 0.5f);
    m_spAnimator->Update(end + 0.6f);
    EXPECT_EQ(m_spAnimator->GetPlayingID(), 3);
    EXPECT_FALSE(m_spAnimator->IsChainActive());
}

TEST_F(KfmAnimatorTest, CrossFadeCanBeReversedOnlyWhileItRuns)
{
    NiKfmData* data = m_spAnimator->GetKfmData();
    // Replaces the blend that the KFM gives for 1 to 2. The second call adds the way back, which
    // the KFM does not have.
    data->AddTransition(1, 2, NiKfmTransition::TYPE_CROSSFADE, 1.0f);
    data->AddTransition(2, 1, NiKfmTransition::TYPE_CROSSFADE, 1.0f);
    // With no cross-fade running there is nothing to reverse, so the call fails.
    EXPECT_FALSE(m_spAnimator->SetTargetAnimSequence(1, true, true));
    m_spAnimator->SetTargetSequenceID(1);
    m_spAnimator->Update(0.0f);
    m_spAnimator->SetTargetSequenceID(2);
    m_spAnimator->Update(0.1f);
    ASSERT_EQ(m_spAnimator->GetTransitionState(), NiKfmAnimator::CROSSFADING);
    m_spAnimator->Update(0.4f);
    // The fade began at 0.1 and lasts 1 s, so at 0.4 it is 0.3 done. Source and destination change
    // places at once, without waiting for an update.
    ASSERT_TRUE(m_spAnimator->SetTargetAnimSequence(1, true, true));
    EXPECT_EQ(m_spAnimator->GetPlayingID(), 2);
    EXPECT_EQ(m_spAnimator->GetDestinationID(), 1);
    EXPECT_EQ(m_spAnimator->GetTargetID(), 1);
    // Three tenths of the way to walk: idle comes back over the rest.
    EXPECT_NEAR(m_spAnimator->GetTransitionStart(), 0.4f - 0.7f, 1e-5f);
    EXPECT_NEAR(m_spAnimator->GetTransitionEnd(), 0.7f, 1e-5f);
    // Idle is now the destination and no longer the source, so asking for it again fails.
    EXPECT_FALSE(m_spAnimator->SetTargetAnimSequence(1, true, true));
}

TEST_F(KfmAnimatorTest, CloneSharesTheDataAndStartsReset)
{
    m_spAnimator->SetTargetSequenceID(1);
    m_spAnimator->Update(0.0f);
    NiKfmAnimatorPtr clone = m_spAnimator->Clone();
    ASSERT_NE(clone, nullptr);
    // The data is the same object in both, so a transition added through one animator is seen by
    // the other. Scene and sequences are separate copies.
    EXPECT_EQ(clone->GetKfmData(), m_spAnimator->GetKfmData());
    EXPECT_NE(clone->GetSceneRoot(), m_spAnimator->GetSceneRoot());
    // EXPECT_STREQ treats two null pointers as equal, so without this check the name comparison
    // could pass on nodes that have no names.
    ASSERT_NE(m_spAnimator->GetSceneRoot()->GetName(), nullptr);
    EXPECT_STREQ(clone->GetSceneRoot()->GetName(), m_spAnimator->GetSceneRoot()->GetName())
        << "the copy keeps the names its users find nodes by";
    EXPECT_NE(clone->GetControllerManager(), nullptr);
    EXPECT_EQ(clone->GetPlayingID(), InvalidSequenceID);
    EXPECT_EQ(clone->GetTargetID(), InvalidSequenceID);
    ASSERT_NE(clone->GetSequence(2), nullptr);
    EXPECT_NE(clone->GetSequence(2), m_spAnimator->GetSequence(2));
    EXPECT_EQ(clone->GetSequence(2)->GetState(), NiControllerSequence::SEQ_INACTIVE);
    // Driving the copy must not touch the original, which keeps playing idle.
    ASSERT_TRUE(clone->SetTargetSequenceID(2));
    clone->Update(0.0f);
    EXPECT_EQ(clone->GetPlayingID(), 2);
    EXPECT_EQ(m_spAnimator->GetPlayingID(), 1);
}

TEST_F(KfmAnimatorTest, ModelOutsideTheCastRootIsNotLoaded)
{
    // The last argument is a folder that the model's path must lie under. Otherwise Create gives
    // null instead of an animator without a model.
    EXPECT_EQ(NiKfmAnimator::Create(ActorKfm, false, true, nullptr, "other\\"), nullptr);
    EXPECT_NE(NiKfmAnimator::Create(ActorKfm, false, true, nullptr, "kfm_actor_fixture\\"),
              nullptr);
}

TEST_F(KfmAnimatorTest, TransitionTimingFollowsEachTransitionType)
{
    // Walk (2) and run (3) also carry morph keys, at different places.
    m_spAnimator->GetSequence(2)->SetTextKeys(new NiTextKeyExtraData(
        {NiTextKey(0.0f, "start"), NiTextKey(0.0f, "morph:a"), NiTextKey(0.5f, "foot"),
         NiTextKey(0.5f, "morph:b"), NiTextKey(1.0f, "end")}));
    m_spAnimator->GetSequence(3)->SetTextKeys(new NiTextKeyExtraData(
        {NiTextKey(0.0f, "start"), NiTextKey(0.2f, "morph:a"), NiTextKey(0.5f, "foot"),
         NiTextKey(0.8f, "morph:b"), NiTextKey(1.0f, "end")}));
    // Pairs read "start:target" ("" for a missing key); expected are the
    // seconds until the transition begins and until it has completed, and
    // the key times of source and destination then.
    struct Case
    {
        const char* name;
        int32_t type;
        float duration;
        const char* pairs;
        bool clampSource, clampDestination;
        // s is the source's time now and r the earliest time at which it may be left. Both run on
        // past the end of a loop: 1.55 is key 0.55 of the second round.
        float s, r;
        // The source key is read when the transition begins, the destination key when it
        // completes. In the morph case walk at 0.3 is 0.6 of the way from "morph:a" to "morph:b",
        // which is 0.56 in run; 0.25 s later run is at 0.81. In the second case the "end" at 2.0
        // comes before the "foot" at 2.5, so the wait is 2.0 - 0.2 = 1.8.
        float begin, span, sourceKey, destinationKey;
    };
    using T = NiKfmTransition;
    const Case cases[] = {
        {"blend without pairs", T::TYPE_BLEND, 0.25f, "", false, false, 0.2f, 0.4f, 0.2f, 0.45f,
         0.4f, 0.0f},
        {"blend at the start key reached first, asked past the end", T::TYPE_BLEND, 0.25f,
         "foot:foot end:start", false, false, 0.2f, 1.55f, 1.8f, 2.05f, 1.0f, 0.0f},
        {"blend pair without start key begins at once", T::TYPE_BLEND, 0.25f, "foot:start :foot",
         false, false, 0.2f, 0.4f, 0.2f, 0.45f, 0.4f, 0.5f},
        {"blend from a clamped source past its end has no pair", T::TYPE_BLEND, 0.25f, "foot:foot",
         true, false, 0.2f, 1.5f, 1.3f, 1.55f, 1.0f, 0.0f},
        {"morph starts at the matching frame", T::TYPE_MORPH, 0.25f, "", false, false, 0.2f, 0.3f,
         0.1f, 0.35f, 0.3f, 0.81f},
        {"cross-fade wraps a looping destination", T::TYPE_CROSSFADE, 1.3f, "", false, false, 0.2f,
         0.2f, 0.0f, 1.3f, 0.2f, 0.3f},
        {"cross-fade holds a clamped destination at its end", T::TYPE_CROSSFADE, 1.3f, "", false,
         true, 0.2f, 0.2f, 0.0f, 1.3f, 0.2f, 1.0f},
    };
    NiKfmData* data = m_spAnimator->GetKfmData();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_spAnimator->GetSequence(2)->SetCycleType(c.clampSource ? NiControllerSequence::CLAMP
                                                                 : NiControllerSequence::LOOP);
        m_spAnimator->GetSequence(3)->SetCycleType(c.clampDestination ? NiControllerSequence::CLAMP
                                                                      : NiControllerSequence::LOOP);
        // Adding the transition again drops the blend pairs of the case before. If they stayed,
        // the ":foot" pair would put the clamped case at key 0.5 instead of 0.
        ASSERT_EQ(data->AddTransition(2, 3, c.type, c.duration), NiKfmData::KFM_SUCCESS);
        std::istringstream pairs(c.pairs);
        for (std::string pair; pairs >> pair;)
        {
            const std::string start = pair.substr(0, pair.find(':'));
            // Splits at the colon. A part left empty is passed on as null, which stands for no
            // key.
            const std::string target = pair.substr(pair.find(':') + 1);
            ASSERT_EQ(data->AddBlendPair(2, 3, start.empty() ? nullptr : start.c_str(),
                                         target.empty() ? nullptr : target.c_str()),
                      NiKfmData::KFM_SUCCESS);
        }
        NiKfmTransitionTiming timing;
        ASSERT_TRUE(m_spAnimator->ComputeTransitionTiming(2, 3, *data->GetTransition(2, 3), c.s,
                                                          c.r, timing));
        EXPECT_NEAR(timing.m_fBegin, c.begin, 1e-5f);
        EXPECT_NEAR(timing.m_fSpan, c.span, 1e-5f);
        EXPECT_NEAR(timing.m_kKeyTimes.m_fSource, c.sourceKey, 1e-5f);
        EXPECT_NEAR(timing.m_kKeyTimes.m_fDestination, c.destinationKey, 1e-5f);
    }

    // A chain through walk: cross-fade in, play 0.35 s, blend out at its end.
    m_spAnimator->GetSequence(2)->SetCycleType(NiControllerSequence::LOOP);
    m_spAnimator->GetSequence(3)->SetCycleType(NiControllerSequence::LOOP);
    data->AddTransition(1, 2, NiKfmTransition::TYPE_CROSSFADE, 0.2f);
    data->AddTransition(2, 3, NiKfmTransition::TYPE_BLEND, 0.25f);
    data->AddBlendPair(2, 3, "foot", "foot");
    data->AddBlendPair(2, 3, "end", "start");
    data->AddTransition(1, 3, NiKfmTransition::TYPE_CHAIN, 0.0f);
    ASSERT_EQ(data->AddChainStep(1, 3, 2, 0.35f), NiKfmData::KFM_SUCCESS);
    NiKfmTransitionTiming chain;
    ASSERT_TRUE(
        m_spAnimator->ComputeTransitionTiming(1, 3, *data->GetTransition(1, 3), 0.0f, 0.0f, chain));
    // One step for each transition: idle to walk, then walk to run.
    ASSERT_EQ(chain.m_kSteps.size(), 2u);
    EXPECT_NEAR(chain.m_kSteps[0].m_fTransitionEnd, 0.2f, 1e-5f);
    EXPECT_NEAR(chain.m_kSteps[0].m_kKeyTimes.m_fDestination, 0.2f, 1e-5f);
    EXPECT_EQ(chain.m_kSteps[1].m_iSourceID, 2);
    // Walk is in at 0.2 and has played its 0.35 s at key 0.55. Its "end" at 1.0 comes before the
    // next "foot" at 1.5, so the blend begins there and completes at 1.25. Run then enters at its
    // "start" and has a full second left, which gives the total of 2.25.
    EXPECT_NEAR(chain.m_kSteps[1].m_fTransitionBegin, 1.0f, 1e-5f);
    EXPECT_NEAR(chain.m_fSpan, 1.25f, 1e-5f);
    EXPECT_NEAR(chain.m_fTotal, 2.25f, 1e-5f);

    // Type 7 is none of the known transition types, so no timing can be worked out and the call
    // returns false.
    NiKfmTransition unknown(7, 0.25f);
    EXPECT_FALSE(m_spAnimator->ComputeTransitionTiming(2, 3, unknown, 0.0f, 0.0f, chain));
}

TEST_F(KfmAnimatorTest, BlendWithPairsPredictsTheDestinationAtTheChosenStartKeyPlusDuration)
{
    // 1 -> 3 through walk: cross-fade in over 0.2 s, walk plays 0.35 s,
    // then blends into run at whichever of its "foot" and "end" comes first.
    NiKfmData* data = m_spAnimator->GetKfmData();
    data->AddTransition(1, 2, NiKfmTransition::TYPE_CROSSFADE, 0.2f);
    data->AddTransition(2, 3, NiKfmTransition::TYPE_BLEND, 0.25f);
    data->AddBlendPair(2, 3, "foot", "foot");
    data->AddBlendPair(2, 3, "end", "start");
    data->AddTransition(1, 3, NiKfmTransition::TYPE_CHAIN, 0.0f);
    data->AddChainStep(1, 3, 2, 0.35f);
    m_spAnimator->SetTargetSequenceID(1);
    Step(0.0f);
    m_spAnimator->SetTargetSequenceID(3);
    Step(0.1f);
    ASSERT_EQ(m_spAnimator->GetDestinationID(), 2);
    // Walk enters at 0.3 at key 0.2 and is asked to leave at key 0.55: its
    // "end" (1.0) comes before its next "foot" (1.5).
    EXPECT_NEAR(Predict(NiKfmAnimator::ACTIVATED, 2), 0.3f, 1e-5f);
    // A sequence counts as deactivated when the transition out of it begins and as activated when
    // the one into it completes. Walk's key 0 lies at 0.1, so its "end" is at 1.1, run is in at
    // 1.35, and run's "foot" follows half a second later.
    EXPECT_NEAR(Predict(NiKfmAnimator::DEACTIVATED, 2), 1.1f, 1e-5f);
    EXPECT_NEAR(Predict(NiKfmAnimator::ACTIVATED, 3), 1.35f, 1e-5f);
    EXPECT_NEAR(Predict(NiKfmAnimator::TEXTKEY_EVENT, 3, "foot"), 1.85f, 1e-5f);

    // 0.31 and 0.32 fall just after the cross-fade ends at 0.3. 0.68 lies past 0.65, when walk has
    // played its 0.35 s, so the chain has picked run although the blend itself is still to come.
    for (float time : {0.2f, 0.31f, 0.32f, 0.5f, 0.68f})
    {
        Step(time);
    }
    // The update starts the blend where the walk predicted it.
    ASSERT_EQ(m_spAnimator->GetDestinationID(), 3);
    EXPECT_NEAR(m_spAnimator->GetTransitionStart(), 1.1f, 1e-5f);
    EXPECT_NEAR(m_spAnimator->GetTransitionEnd(), 1.35f, 1e-5f);
}

TEST_F(KfmAnimatorTest, CrossFadePredictsTheDestinationsTextKeys)
{
    m_spAnimator->GetKfmData()->AddTransition(1, 2, NiKfmTransition::TYPE_CROSSFADE, 0.4f);
    // SetUp does not register text keys, so without this line the count at the end would be zero.
    m_spAnimator->RegisterCallback(NiKfmAnimator::TEXTKEY_EVENT, 2, "foot");
    m_spAnimator->SetTargetSequenceID(1);
    Step(0.0f);
    m_spAnimator->SetTargetSequenceID(2);
    Step(0.1f);
    // Walk starts over at 0.1 and is in at 0.5 at key 0.4.
    EXPECT_NEAR(Predict(NiKfmAnimator::TEXTKEY_EVENT, 2, "foot"), 0.6f, 1e-5f);
    EXPECT_NEAR(Predict(NiKfmAnimator::END_OF_SEQUENCE, 2), 1.1f, 1e-5f);
    // A key that the sequence does not have gives Never. It is a fixed marker, so an exact
    // comparison is right here.
    EXPECT_EQ(Predict(NiKfmAnimator::TEXTKEY_EVENT, 2, "none"), NiKfmAnimator::Never);
    // Two frames fall between the end of the fade and the key at 0.6, and the last one passes it.
    // The event must come once, with the key's time and not the frame's 0.65.
    for (float time : {0.3f, 0.55f, 0.58f, 0.65f})
    {
        Step(time);
    }
    EXPECT_EQ(std::count(m_kReceiver.m_kEvents.begin(), m_kReceiver.m_kEvents.end(),
                         "key foot 2 @0.600000"),
              1);
}

TEST_F(KfmAnimatorTest, ChainReportsEachStepsActivationAndDeactivationInOrder)
{
    // 1 -> 3 through walk (-1.0): blend in at idle's "foot", walk plays to
    // just before its "end", then cross-fades into run.
    m_spAnimator->GetKfmData()->AddTransition(2, 3, NiKfmTransition::TYPE_CROSSFADE, 0.25f);
    m_spAnimator->SetTargetSequenceID(1);
    Step(0.0f);
    m_spAnimator->SetTargetSequenceID(3);
    Step(0.2f);
    // 0.75 is when the blend into walk completes, and walk enters at key 0, so its "end" would
    // come at 1.75. The chain leaves it ChainEndLead earlier.
    const float walkLeaves = 0.75f + 1.0f - NiKfmAnimator::ChainEndLead;
    EXPECT_NEAR(Predict(NiKfmAnimator::DEACTIVATED, 1), 0.5f, 1e-5f);
    EXPECT_NEAR(Predict(NiKfmAnimator::ACTIVATED, 2), 0.75f, 1e-5f);
    EXPECT_NEAR(Predict(NiKfmAnimator::DEACTIVATED, 2), walkLeaves, 1e-5f);
    EXPECT_NEAR(Predict(NiKfmAnimator::ACTIVATED, 3), walkLeaves + 0.25f, 1e-5f);
    // Run is the last sequence of the chain and nothing follows it. Idle is already active and the
    // chain does not come back to it, so the next line expects Never too.
    EXPECT_EQ(Predict(NiKfmAnimator::DEACTIVATED, 3), NiKfmAnimator::Never);
    EXPECT_EQ(Predict(NiKfmAnimator::ACTIVATED, 1), NiKfmAnimator::Never);

    // Frames of 1/20 s: each event is reported once, in order; walk is left
    // in the first frame after the predicted moment.
    for (int frame = 5; frame <= 50; ++frame)
    {
        // Dividing the frame number avoids the error that adding 0.05 over and over would build up
        // and that could show in the recorded strings.
        Step(float(frame) / 20.0f);
    }
    EXPECT_EQ(m_spAnimator->GetPlayingID(), 3);
    // Walk is predicted to leave at about 1.717. The frame at 1.70 is too early, so the one at
    // 1.75 does it, and run is in 0.25 s after that, at 2.0.
    const std::vector<std::string> expected = {"activated 1 @0.000000", "deactivated 1 @0.500000",
                                               "activated 2 @0.750000", "deactivated 2 @1.750000",
                                               "activated 3 @2.000000"};
    EXPECT_EQ(m_kReceiver.m_kEvents, expected);
}

TEST_F(KfmAnimatorTest, KeyAfterAChainStepIsLeftIsNeverPredicted)
{
    m_spAnimator->SetTargetSequenceID(1);
    Step(0.0f);
    m_spAnimator->SetTargetSequenceID(3);
    Step(0.2f);
    // Walk is in from 0.75 at key 0 and left 0.0333 s before its "end".
    EXPECT_NEAR(Predict(NiKfmAnimator::TEXTKEY_EVENT, 2, "foot"), 1.25f, 1e-5f);
    // The "end" at 1.75 would come after walk has been left, so it must not be promised.
    EXPECT_EQ(Predict(NiKfmAnimator::END_OF_SEQUENCE, 2), NiKfmAnimator::Never);
    // Run, the final destination, is not left: it enters at key 0.25.
    const float runEnters = 0.75f + 1.0f - NiKfmAnimator::ChainEndLead + 0.25f;
    // Run plays during the 0.25 s morph and is at key 0.25 when it is in, which leaves 0.75 s to
    // its "end".
    EXPECT_NEAR(Predict(NiKfmAnimator::END_OF_SEQUENCE, 3), runEnters + 0.75f, 1e-5f);

    for (float time : {0.5f, 0.8f, 0.85f})
    {
        Step(time);
    }
    // Walk now plays from 0.8 and is left before its "end" at 1.8 comes.
    ASSERT_EQ(m_spAnimator->GetPlayingID(), 2);
    ASSERT_TRUE(m_spAnimator->IsChainActive());
    // The blend was due to complete at 0.75, but the first frame after that was at 0.8. The
    // prediction now follows the real start, so "foot" moves from 1.25 to 1.3.
    EXPECT_NEAR(Predict(NiKfmAnimator::TEXTKEY_EVENT, 2, "foot"), 1.3f, 1e-5f);
    EXPECT_EQ(Predict(NiKfmAnimator::END_OF_SEQUENCE, 2), NiKfmAnimator::Never);
}

TEST_F(KfmAnimatorTest, SequenceStandingStillDoesNotHoldUpLaterEvents)
{
    // A layered sequence of frequency 0 has no time for its key; idle's key
    // behind it in the queue must still be reported.
    m_spAnimator->GetSequence(2)->SetFrequency(0.0f);
    m_spAnimator->RegisterCallback(NiKfmAnimator::TEXTKEY_EVENT, 2, "start");
    m_spAnimator->RegisterCallback(NiKfmAnimator::TEXTKEY_EVENT, 1, "foot");
    m_spAnimator->SetTargetSequenceID(1);
    Step(0.0f);
    ASSERT_TRUE(m_spAnimator->StartAnimSequence(2, 1, true, 1.0f, 0.0f, InvalidSequenceID));
    // Idle's "foot" is at 0.5, so only the last frame passes it, and it must be reported exactly
    // once.
    for (float time : {0.1f, 0.2f, 0.6f})
    {
        Step(time);
    }
    EXPECT_EQ(std::count(m_kReceiver.m_kEvents.begin(), m_kReceiver.m_kEvents.end(),
                         "key foot 1 @0.500000"),
              1);
}
