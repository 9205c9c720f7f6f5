/*
 * Tests controller sequences on their own and then under a controller manager. The first group
 * wires a sequence by hand to a blend interpolator and steps its clock with Update, reading the
 * effect from the blend entry; other tests there cover text keys, morphing, identifiers and
 * streaming. The second group uses Actor, whose manager binds sequences to real nodes, so the
 * results show up as bone positions. Fades take their start time from the first Update after the
 * request, which is why many tests make one update before measuring.
 */
#include "engine/animation/AnimationTestSupport.h"

#include "engine/animation/NiControllerManager.h"
#include "engine/animation/blend/NiBlendFloatInterpolator.h"
#include "engine/animation/controllers/NiMultiTargetTransformController.h"
#include "engine/animation/controllers/NiTransformController.h"
#include "engine/animation/interp/NiFloatInterpolator.h"
#include "engine/animation/interp/NiTransformInterpolator.h"
#include "engine/main/scene/NiNode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {
// A sequence whose slots the tests wire to blend interpolators by hand.
class OpenSequence : public NiControllerSequence
{
public:
    using NiControllerSequence::NiControllerSequence;
    // Stores a plain pointer and takes no reference, so the blend interpolator has to outlive its
    // use by the sequence. No entry is added here: that happens on activation.
    void WireBlend(uint32_t slot, NiBlendInterpolator* blend)
    {
        m_kInterpArray[slot].m_pkBlendInterp = blend;
    }
    // The index means something while the sequence is active. Easing out to the end removes the
    // entry it refers to.
    uint8_t BlendIndex(uint32_t slot) const { return m_kInterpArray[slot].m_ucBlendIdx; }
};

NiRefPtr<OpenSequence> LoopSequence(float begin, float end)
{
    // The numbers are the initial slot count and the growth step. With a growth step of zero a
    // full sequence refuses further interpolators.
    NiRefPtr<OpenSequence> sequence = new OpenSequence("walk", 1, 1);
    sequence->SetKeyTimes(begin, end);
    return sequence;
}

// A sequence with one float interpolator registered with a blend
// interpolator that already holds another entry (a lone entry ignores
// weights).
struct WiredSequence
{
    WiredSequence() : m_spBlend(new NiBlendFloatInterpolator(true, 0.0f, 2))
    {
        // This entry stays for the whole test, so an entry count of 2 means that the sequence is
        // registered and 1 that it is not.
        m_spBlend->AddEntry(NiInterpolatorPtr(new NiFloatInterpolator(0.0f)), 1.0f, 0, 1.0f);
        m_spSequence = LoopSequence(0.0f, 2.0f);
        m_spSequence->AddInterpolator(NiInterpolatorPtr(new NiFloatInterpolator(1.0f)),
                                      NiControllerSequence::IDTag());
        // Has to come before Activate, which registers the interpolator through this pointer.
        m_spSequence->WireBlend(0, m_spBlend);
    }
    const NiBlendInterpolator::BlendEntry& Entry() const
    {
        return *m_spBlend->GetEntry(m_spSequence->BlendIndex(0));
    }

    // Declared before the sequence, so it is destroyed after it: the sequence's plain pointer
    // stays valid until the sequence is gone.
    NiRefPtr<NiBlendFloatInterpolator> m_spBlend;
    NiRefPtr<OpenSequence> m_spSequence;
};

NiRefPtr<NiNode> NamedNode(const char* name)
{
    NiRefPtr<NiNode> node = new NiNode;
    node->SetName(name);
    return node;
}

NiTextKeyExtraDataPtr Keys(std::vector<NiTextKey> keys)
{
    return NiTextKeyExtraDataPtr(new NiTextKeyExtraData(std::move(keys)));
}

class SequenceTest : public ::testing::Test
{
protected:
    // Runs before every test of the fixture, so the call has to tolerate being repeated within one
    // process.
    void SetUp() override { EnsureAnimationStarted(); }
};
} // namespace

TEST_F(SequenceTest, TimeMappingLoopsOrClampsToTheKeyRange)
{
    struct Case
    {
        const char* name;
        int32_t cycle;
        float begin, end, frequency, phase, local, expected;
    };
    const Case cases[] = {
        {"loop wraps", NiControllerSequence::LOOP, 0, 2, 1, 0, 5, 1},
        {"loop keeps the end", NiControllerSequence::LOOP, 0, 2, 1, 0, 2, 2},
        {"loop of no span", NiControllerSequence::LOOP, 1, 1, 1, 0, 5, 1},
        {"loop below the range", NiControllerSequence::LOOP, 0, 2, 1, 0, -0.5f, 1.5f},
        {"clamp above", NiControllerSequence::CLAMP, 0, 2, 1, 0, 5, 2},
        {"clamp below", 7, 0, 2, 1, 0, -1, 0},
        {"frequency and phase", NiControllerSequence::LOOP, 0, 2, 2, 0.5f, 0.25f, 1.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        NiRefPtr<OpenSequence> sequence = LoopSequence(c.begin, c.end);
        sequence->SetCycleType(c.cycle);
        sequence->SetFrequency(c.frequency);
        sequence->SetPhase(c.phase);
        EXPECT_FLOAT_EQ(sequence->ComputeScaledTime(c.local, true), c.expected);
    }
}

TEST_F(SequenceTest, EasingInRampsTheEaseFactorThenPlays)
{
    WiredSequence wired;
    OpenSequence& sequence = *wired.m_spSequence;
    ASSERT_TRUE(sequence.Activate(0, true, 1.0f, 0.5f, nullptr, false));
    // A sequence that is already active refuses to be activated again, and its running ease
    // carries on.
    EXPECT_FALSE(sequence.Activate(0, true, 1.0f, 0.5f, nullptr, false));
    // The ease starts at this update, not at Activate: time 10.0 counts as its beginning, so 10.25
    // is halfway through the 0.5 seconds.
    sequence.Update(10.0f, true);
    EXPECT_EQ(wired.Entry().m_fEaseFactor, 0.0f);
    EXPECT_EQ(sequence.GetState(), NiControllerSequence::SEQ_FADING_IN);
    sequence.Update(10.25f, true);
    EXPECT_FLOAT_EQ(wired.Entry().m_fEaseFactor, 0.5f);
    // The interpolator gets local time: 10.25 less the start at 10.0.
    EXPECT_FLOAT_EQ(wired.Entry().m_fUpdateTime, 0.25f);
    sequence.Update(10.5f, true);
    EXPECT_EQ(sequence.GetState(), NiControllerSequence::SEQ_PLAYING);
    EXPECT_EQ(wired.Entry().m_fEaseFactor, 1.0f);

    // Easing out leaves the blend interpolator at the end of the ease.
    ASSERT_TRUE(sequence.Deactivate(0.5f, false));
    // The ease out also starts at its first update. Half a second has passed since 10.5, yet 11.0
    // is the beginning of the fade and 11.5 its end.
    sequence.Update(11.0f, true);
    EXPECT_EQ(wired.m_spBlend->GetInterpCount(), 2);
    sequence.Update(11.5f, true);
    EXPECT_EQ(sequence.GetState(), NiControllerSequence::SEQ_INACTIVE);
    // What remains is the entry added by the WiredSequence constructor.
    EXPECT_EQ(wired.m_spBlend->GetInterpCount(), 1);
}

// With the last argument of Activate set, the ease factor stays at 1 and the weight climbs from
// zero to the requested value. Halfway through the one second, from 3.0 to 3.5, the weight of 2
// has reached 1.
TEST_F(SequenceTest, ATransitionRampsTheWeightInstead)
{
    WiredSequence wired;
    ASSERT_TRUE(wired.m_spSequence->Activate(0, true, 2.0f, 1.0f, nullptr, true));
    wired.m_spSequence->Update(3.0f, true);
    wired.m_spSequence->Update(3.5f, true);
    EXPECT_EQ(wired.Entry().m_fEaseFactor, 1.0f);
    EXPECT_FLOAT_EQ(wired.Entry().m_fWeight, 1.0f);
}

TEST_F(SequenceTest, TextKeyTimesLookAheadIntoTheNextCycle)
{
    NiRefPtr<OpenSequence> sequence = LoopSequence(0.0f, 2.0f);
    sequence->SetTextKeys(Keys({NiTextKey(0.5f, "hit"), NiTextKey(1.8f, "end")}));
    ASSERT_TRUE(sequence->Activate(0, true, 1.0f, 0.0f, nullptr, false));
    sequence->Update(98.5f, true); // local time 0 at global 98.5
    // Global 100 is local 1.5, so "hit" at 0.5 has already passed in this cycle. It comes again at
    // local 2.5, one second later. "end" at 1.8 is still ahead, by 0.3 seconds.
    EXPECT_FLOAT_EQ(sequence->GetNextKeyTime("hit", 100.0f), 101.0f);
    EXPECT_FLOAT_EQ(sequence->GetNextKeyTime("end", 100.0f), 100.3f);
    // Key times may be zero or more in ordinary use, so a missing key is reported as -FLT_MAX, not
    // as zero.
    EXPECT_EQ(sequence->GetNextKeyTime("missing", 100.0f), -FLT_MAX);
    // Unlike GetNextKeyTime, this gives the time stored in the key, without regard to the clock.
    EXPECT_EQ(sequence->GetKeyTime("hit"), 0.5f);
    EXPECT_EQ(sequence->GetKeyTime(nullptr), -FLT_MAX);
}

TEST_F(SequenceTest, ABlendOfNoDurationStillTakesATick)
{
    WiredSequence source;
    WiredSequence destination;
    // The source has to be running before it can be blended from. The destination is left
    // inactive, and StartBlend activates it.
    ASSERT_TRUE(source.m_spSequence->Activate(0, true, 1.0f, 0.0f, nullptr, false));
    source.m_spSequence->Update(1.0f, true);
    ASSERT_TRUE(source.m_spSequence->StartBlend(destination.m_spSequence, 0.0f, 0.0f, 0, 1.0f, 1.0f,
                                                nullptr));
    // A duration of zero is raised to 0.0001, so the ease has a length to divide by. The
    // destination has had no update yet, so its end time does not include the source's clock of
    // 1.0.
    EXPECT_FLOAT_EQ(destination.m_spSequence->GetEaseEnd(), 0.0001f);
    EXPECT_EQ(source.m_spSequence->GetState(), NiControllerSequence::SEQ_BLEND_SOURCE);
    EXPECT_EQ(destination.m_spSequence->GetState(), NiControllerSequence::SEQ_BLEND_TARGET);
}

TEST_F(SequenceTest, MorphingNeedsMatchingMorphKeys)
{
    NiRefPtr<OpenSequence> walk = LoopSequence(0.0f, 2.0f);
    NiRefPtr<OpenSequence> run = LoopSequence(0.0f, 1.0f);
    walk->SetTextKeys(Keys({NiTextKey(0.0f, "morph: left"), NiTextKey(1.0f, "morph: right")}));
    run->SetTextKeys(Keys({NiTextKey(0.0f, "morph: left"), NiTextKey(0.5f, "morph: right")}));
    EXPECT_TRUE(NiControllerSequence::VerifyMorphKeys(walk, run));
    // Halfway from left to right in the walk is halfway in the run.
    EXPECT_FLOAT_EQ(run->FindCorrespondingMorphFrame(walk, 0.5f), 0.25f);
    // After the last key the stretch runs on to the first key of the next cycle: halfway from 1 to
    // 2 in walk is halfway from 0.5 to 1 in run.
    EXPECT_FLOAT_EQ(run->FindCorrespondingMorphFrame(walk, 1.5f), 0.75f);

    NiRefPtr<OpenSequence> idle = LoopSequence(0.0f, 1.0f);
    idle->SetTextKeys(Keys({NiTextKey(0.0f, "morph: left")}));
    EXPECT_FALSE(NiControllerSequence::VerifyMorphKeys(walk, idle));
    // Activation checks the sequence it is to keep in step with. Idle has no "right" key, so the
    // call fails and walk stays inactive, ready for the StartMorph below.
    EXPECT_FALSE(walk->Activate(0, true, 1.0f, 0.0f, idle, false));
    ASSERT_TRUE(walk->StartMorph(run, 0.5f, 0, 1.0f, 1.0f));
    EXPECT_EQ(walk->GetState(), NiControllerSequence::SEQ_MORPH_SOURCE);
    // The morph source state lasts until the first update, after which the sequence fades out like
    // the source of an ordinary blend.
    walk->Update(0.0f, true);
    EXPECT_EQ(walk->GetState(), NiControllerSequence::SEQ_BLEND_SOURCE);
}

TEST_F(SequenceTest, IdentifierTextsCarryPropertiesAndAnyLength)
{
    // Four hundred characters, so that a name copied through a short fixed buffer would come back
    // cut off.
    const std::string longName(400, 'b');
    NiRefPtr<NiTransformController> controller = new NiTransformController;
    controller->SetInterpolator(NiInterpolatorPtr(new NiTransformInterpolator), 0);
    NiRefPtr<OpenSequence> sequence = new OpenSequence("s", 1, 2);
    // The text has three parts separated by line breaks: the object name, the word PROP and the
    // property type. The second controller is added with a bare name and so has no property type.
    const std::string text = longName + "\nPROP\nNiMaterialProperty";
    ASSERT_TRUE(sequence->AddController(text.c_str(), controller));
    ASSERT_TRUE(sequence->AddController("Bip01", controller));
    EXPECT_STREQ(sequence->GetInterpolatorIdText(0).get(), text.c_str());
    EXPECT_STREQ(sequence->GetInterpolatorIdText(1).get(), "Bip01");
    // The controller type is absent from the text that was passed in; it is taken from the
    // controller itself.
    EXPECT_STREQ(sequence->GetIDTag(1)->Get(NiControllerSequence::IDTag::CONTROLLER_TYPE),
                 "NiTransformController");
    EXPECT_EQ(sequence->GetIDTag(1)->Get(NiControllerSequence::IDTag::PROPERTY_TYPE), nullptr);
    EXPECT_EQ(sequence->GetInterpolatorIdText(2), nullptr);

    // Offsets outside the palette read as absent.
    NiControllerSequence::IDTag stray = *sequence->GetIDTag(0);
    // 1 << 20 is 1048576, far past a palette that holds a few hundred characters. The negative
    // offset below tests the other end.
    stray.m_aiOffsets[NiControllerSequence::IDTag::OBJECT_NAME] = 1 << 20;
    EXPECT_EQ(stray.Get(NiControllerSequence::IDTag::OBJECT_NAME), nullptr);
    stray.m_aiOffsets[NiControllerSequence::IDTag::OBJECT_NAME] = -7;
    EXPECT_EQ(stray.Get(NiControllerSequence::IDTag::OBJECT_NAME), nullptr);

    // One slot and a growth step of zero: the first controller fills it, and the second is
    // refused.
    NiRefPtr<NiControllerSequence> fixed = new NiControllerSequence("f", 1, 0);
    EXPECT_TRUE(fixed->AddController("a", controller));
    EXPECT_FALSE(fixed->AddController("b", controller));
}

TEST_F(SequenceTest, SequencesSurviveASaveAndLoad)
{
    NiRefPtr<NiTransformController> controller = new NiTransformController;
    controller->SetInterpolator(NiInterpolatorPtr(new NiTransformInterpolator), 0);
    NiRefPtr<NiControllerSequence> sequence = new NiControllerSequence("walk", 2, 1);
    sequence->AddController("Bip01", controller);
    sequence->SetTextKeys(Keys({NiTextKey(0.0f, "start")}));
    sequence->SetKeyTimes(0.0f, 1.5f);
    sequence->SetAccumRootName("Root");
    NiObjectPtr loaded = AnimationRoundTrip(sequence);
    ASSERT_NE(loaded, nullptr);
    // Compares what is written, so differences in memory that never reach the stream do not count.
    EXPECT_EQ(AnimationSaveBytes(loaded), AnimationSaveBytes(sequence));
    // A loaded palette has no spare room, so equality holds from the first
    // load on.
    EXPECT_TRUE(AnimationRoundTrip(loaded)->IsEqual(loaded));
}

TEST_F(SequenceTest, OlderIdentifiersAreStringsAndHugeCountsAreRefused)
{
    // The count is written as given, but the data for a single item always follows. A count of 1
    // therefore makes a complete file, and 2000000000 one that promises far more than it holds.
    auto sequence = [](uint32_t version, uint32_t count) {
        AnimNifBytes bytes(version, "NiControllerSequence");
        bytes.String("walk").U32(count).U32(0);
        bytes.U32(0xFFFFFFFF).U32(0xFFFFFFFF);
        if (version < AnimVersion(10, 1, 0, 111))
        {
            bytes.U32(0xFFFFFFFF).U8(0).U8(0);
        }
        bytes.String("Bip01").String("").String("NiTransformController").String("").String("");
        // The last float is the end key time, read back below as 2.0.
        bytes.Float(1.0f).U32(0xFFFFFFFF).U32(0).Float(1).Float(0).Float(0).Float(2);
        // The lambda's return type is deduced as a value, so the caller receives an object of its
        // own and no reference to the local one.
        return bytes.U32(0xFFFFFFFF).String("Bip01");
    };
    NiSceneStream stream;
    ASSERT_TRUE(sequence(AnimVersion(10, 1, 0, 110), 1).Load(stream))
        << stream.GetLastErrorMessage();
    auto* loaded = NiDynamicCast<NiControllerSequence>(stream.GetRootAt(0));
    ASSERT_NE(loaded, nullptr);
    EXPECT_STREQ(loaded->GetIDTag(0)->Get(NiControllerSequence::IDTag::OBJECT_NAME), "Bip01");
    EXPECT_EQ(loaded->GetIDTag(0)->Get(NiControllerSequence::IDTag::PROPERTY_TYPE), nullptr);
    EXPECT_STREQ(loaded->GetIDTag(0)->Get(NiControllerSequence::IDTag::CONTROLLER_TYPE),
                 "NiTransformController");
    EXPECT_EQ(loaded->GetEndKeyTime(), 2.0f);

    NiSceneStream damaged;
    // The count has to be refused before it is used as a size. The error says that the file is
    // damaged, so the failure is reported and does not end in a failed allocation.
    EXPECT_FALSE(sequence(AnimVersion(10, 1, 0, 110), 2000000000).Load(damaged));
    EXPECT_EQ(damaged.GetLastError(), NiSceneStream::DAMAGED_FILE);
}

// ---------------------------------------------------------------------------
// The manager

namespace {
// A root with two bones, each moved by a transform interpolator of its own.
struct Actor
{
    Actor() : m_spRoot(NamedNode("Root"))
    {
        for (const char* name : {"Bip01", "Bip01 Head"})
        {
            NiRefPtr<NiNode> bone = NamedNode(name);
            m_spRoot->AttachChild(bone);
            m_kBones.push_back(bone);
        }
        // Built last, on a root that already has its bones. The manager joins the root's
        // controllers, where the tests find it at the head of the list.
        m_spManager = new NiControllerManager(m_spRoot, false);
    }

    // A sequence that puts both bones at the given translation.
    NiRefPtr<NiControllerSequence> Pose(const char* name, float x)
    {
        NiRefPtr<NiControllerSequence> sequence = new NiControllerSequence(name, 2, 1);
        // Slots follow the order of m_kBones, so slot i belongs to bone i. The slot order test
        // relies on this when it swaps the bones before making its second sequence.
        for (const NiRefPtr<NiNode>& bone : m_kBones)
        {
            NiQuatTransform pose;
            pose.SetTranslate(NiPoint3(x, 0.0f, 0.0f));
            NiRefPtr<NiTransformController> controller = new NiTransformController;
            controller->SetInterpolator(NiInterpolatorPtr(new NiTransformInterpolator(pose)), 0);
            sequence->AddController(bone->GetName(), controller);
        }
        sequence->SetKeyTimes(0.0f, 1.0f);
        return sequence;
    }

    NiRefPtr<NiNode> m_spRoot;
    std::vector<NiRefPtr<NiNode>> m_kBones;
    NiControllerManagerPtr m_spManager;
};
} // namespace

TEST_F(SequenceTest, BindingPutsOneMultiTargetControllerBehindTheManager)
{
    Actor actor;
    NiRefPtr<NiControllerSequence> walk = actor.Pose("walk", 3.0f);
    // Passing null as the name keeps the sequence's own, so it is found as "walk" below.
    ASSERT_TRUE(actor.m_spManager->AddSequence(walk, nullptr, true));
    NiTimeController* first = actor.m_spRoot->GetControllers();
    ASSERT_EQ(first, actor.m_spManager.Get());
    // Both bones share one controller, which follows the manager in the list and holds two
    // interpolators; nothing comes after it. The accumulation root name is also filled in from the
    // root node.
    auto* multi = NiDynamicCast<NiMultiTargetTransformController>(first->GetNext());
    ASSERT_NE(multi, nullptr);
    EXPECT_EQ(multi->GetNext(), nullptr);
    EXPECT_EQ(multi->GetInterpolatorCount(), 2);
    EXPECT_STREQ(walk->GetAccumRootName(), "Root");
    EXPECT_EQ(actor.m_spManager->GetSequenceByName("walk"), walk.Get());

    ASSERT_TRUE(walk->Activate(0, true, 1.0f, 0.0f, nullptr, false));
    actor.m_spManager->Update(0.0f);
    actor.m_spRoot->Update(0.0f);
    EXPECT_EQ(actor.m_kBones[1]->GetTranslate(), NiPoint3(3.0f, 0.0f, 0.0f));
    // A sequence that already belongs to the manager is refused when added again.
    EXPECT_FALSE(actor.m_spManager->AddSequence(walk));
}

TEST_F(SequenceTest, BindingKeepsTheOrderOfTheSlots)
{
    Actor actor;
    NiRefPtr<NiControllerSequence> walk = actor.Pose("walk", 1.0f);
    ASSERT_TRUE(actor.m_spManager->AddSequence(walk));
    // Bind a second sequence whose first slot drives the bone with the blend
    // interpolator at the higher address.
    const auto blendOf = [&](const NiNode* bone) {
        // Slots are matched by name rather than by position, so the answer stays right after the
        // bones are swapped below.
        for (uint32_t i = 0; i < walk->GetArraySize(); ++i)
        {
            if (std::strcmp(walk->GetIDTag(i)->Get(NiControllerSequence::IDTag::OBJECT_NAME),
                            bone->GetName()) == 0)
            {
                return walk->GetItem(i)->m_pkBlendInterp;
            }
        }
        // The cast gives this return the same type as the one in the loop, which a lambda without
        // a declared return type requires.
        return static_cast<NiBlendInterpolator*>(nullptr);
    };
    // Comparing unrelated pointers with < has no dependable result, whereas std::less orders them
    // totally. After the swap the first bone has the higher address, so binding that sorted slots
    // by address would reverse them and fail below.
    if (std::less<const void*>()(blendOf(actor.m_kBones[0]), blendOf(actor.m_kBones[1])))
    {
        std::swap(actor.m_kBones[0], actor.m_kBones[1]);
    }
    NiRefPtr<NiControllerSequence> run = actor.Pose("run", 2.0f);
    ASSERT_TRUE(actor.m_spManager->AddSequence(run));
    for (uint32_t i = 0; i < 2; ++i)
    {
        EXPECT_STREQ(run->GetIDTag(i)->Get(NiControllerSequence::IDTag::OBJECT_NAME),
                     actor.m_kBones[i]->GetName());
        // Both sequences reach a bone through the same blend interpolator, which is what allows
        // them to be mixed.
        EXPECT_EQ(run->GetItem(i)->m_pkBlendInterp, blendOf(actor.m_kBones[i]));
    }
}

TEST_F(SequenceTest, ARemovedSequencesSlotIsReused)
{
    Actor actor;
    NiRefPtr<NiControllerSequence> sequences[] = {actor.Pose("a", 1), actor.Pose("b", 2),
                                                  actor.Pose("c", 3), actor.Pose("d", 4)};
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(actor.m_spManager->AddSequence(sequences[i]));
    }
    // The array above still holds a reference, so the sequence lives on after the manager lets go
    // and can be examined. A second removal finds nothing and gives null.
    EXPECT_EQ(actor.m_spManager->RemoveSequence(sequences[1]), sequences[1]);
    EXPECT_EQ(sequences[1]->GetOwner(), nullptr);
    EXPECT_EQ(actor.m_spManager->GetSequenceByName("b"), nullptr);
    EXPECT_EQ(actor.m_spManager->RemoveSequence(sequences[1]), nullptr);
    // The free place at index 1 is filled before the list grows. The name given here replaces "d"
    // for lookups, so the old name no longer finds the sequence.
    ASSERT_TRUE(actor.m_spManager->AddSequence(sequences[3], "renamed"));
    EXPECT_EQ(actor.m_spManager->GetSequenceAt(1), sequences[3].Get());
    EXPECT_EQ(actor.m_spManager->GetSequenceByName("renamed"), sequences[3].Get());
    EXPECT_EQ(actor.m_spManager->GetSequenceByName("d"), nullptr);
}

TEST_F(SequenceTest, CrossFadesNeedAPlayingSourceAndAnIdleDestination)
{
    Actor actor;
    NiRefPtr<NiControllerSequence> walk = actor.Pose("walk", 1);
    NiRefPtr<NiControllerSequence> run = actor.Pose("run", 5);
    actor.m_spManager->AddSequence(walk);
    actor.m_spManager->AddSequence(run);
    // Neither sequence is active yet, so there is nothing to fade from.
    EXPECT_FALSE(actor.m_spManager->CrossFade(walk, run, 1.0f, 0, true, 1.0f, nullptr));
    ASSERT_TRUE(walk->Activate(0, true, 1.0f, 0.0f, nullptr, false));
    ASSERT_TRUE(run->Activate(0, true, 1.0f, 0.0f, nullptr, false));
    // Now the source is playing, but so is the destination, and that is refused as well. The next
    // line makes sure that the failed call did not stop the source.
    EXPECT_FALSE(actor.m_spManager->CrossFade(walk, run, 1.0f, 0, true, 1.0f, nullptr));
    EXPECT_EQ(walk->GetState(), NiControllerSequence::SEQ_PLAYING);
    // With an ease of zero the sequence becomes inactive at once, with no update in between, so
    // the fade can start on the next line.
    ASSERT_TRUE(run->Deactivate(0.0f, false));
    ASSERT_TRUE(actor.m_spManager->CrossFade(walk, run, 1.0f, 0, true, 1.0f, nullptr));
    // Sets the start of the one-second fade at 0, so the next update, at 0.5, falls in its middle.
    // Walk holds the bones at 1 and run at 5, and equal shares give 3.
    actor.m_spManager->Update(0.0f);
    actor.m_spManager->Update(0.5f);
    actor.m_spRoot->Update(0.5f);
    EXPECT_NEAR(actor.m_kBones[0]->GetTranslate().x, 3.0f, 1e-5f);
}

TEST_F(SequenceTest, AnActorWithItsSequencesSurvivesASaveAndLoad)
{
    Actor actor;
    // The temporary pointer ends with this statement, so from here on the manager keeps the
    // sequence alive.
    actor.m_spManager->AddSequence(actor.Pose("walk", 1));
    NiObjectPtr loaded = AnimationRoundTrip(actor.m_spRoot);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(AnimationSaveBytes(loaded), AnimationSaveBytes(actor.m_spRoot));
    EXPECT_TRUE(AnimationRoundTrip(loaded)->IsEqual(loaded));
    // The root is saved, and the manager and its sequence come along through the root's controller
    // list. Finding "walk" by name shows that the lookup works again after loading.
    auto* manager =
        NiDynamicCast<NiControllerManager>(static_cast<NiNode*>(loaded.Get())->GetControllers());
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->GetSequenceByName("walk"), nullptr);
}
