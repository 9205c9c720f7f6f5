/*
 * Checks a graphic object loaded from a KFM file: which animation it plays, how it layers and
 * bends, and how it picks bone levels and attached models by camera distance. The fixtures write
 * small models, sequences and KFM text into a folder and load the actor from there. The tests then
 * change it through its setters, run Update where a result only shows in world transforms or
 * levels, and read back the animator, the scene nodes and the controllers. Node names and sequence
 * ids in the written files are what the tests ask for, so both have to change together.
 */
#include "graphicobjects/GraphicObjectKFM.h"

#include "FixtureTriangle.h"
#include "KfmCastTest.h"
#include "ai/codes/AnimCodes.h"
#include "engine/animation/NiAnimationLibrary.h"
#include "engine/animation/NiControllerSequence.h"
#include "engine/animation/controllers/NiBoneLODController.h"
#include "engine/animation/controllers/NiMultiTargetTransformController.h"
#include "engine/animation/controllers/NiTransformController.h"
#include "engine/animation/interp/NiTransformInterpolator.h"
#include "engine/main/extradata/NiStringExtraData.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/lod/NiRangeLODData.h"

#include <gtest/gtest.h>

namespace {
NiNodePtr MakeKfmNode(const char* name, NiAVObject* child = nullptr)
{
    NiNodePtr node = new NiNode;
    node->SetName(name);
    if (child)
    {
        node->AttachChild(child);
    }
    return node;
}

// A sequence of one second that holds Spine1 still.
NiRefPtr<NiControllerSequence> MakeHoldSequence(const char* name)
{
    NiRefPtr<NiTransformController> controller = new NiTransformController;
    NiQuatTransform pose;
    pose.SetTranslate(NiPoint3(0.0f, 0.0f, 1.0f));
    controller->SetInterpolator(NiInterpolatorPtr(new NiTransformInterpolator(pose)), 0);
    NiRefPtr<NiControllerSequence> sequence = new NiControllerSequence(name, 1, 1);
    sequence->AddController("Spine1", controller);
    sequence->SetKeyTimes(0.0f, 1.0f);
    return sequence;
}

// The code table of a test: fallbacks 8 -> 3, 9 -> 8, 10 -> 9 -> 8; kept
// for the test and given back after it.
class FallbackTable
{
public:
    // Swaps a global table for the lifetime of this object, so a test declares it before making
    // requests. Restoring in the destructor also covers a test that an ASSERT leaves early.
    FallbackTable() : m_kSaved(AnimCodes::FallbackCode)
    {
        AnimCodes::FallbackCode.assign(AnimCodes::kCount, AnimCode{});
        AnimCodes::FallbackCode[8] = static_cast<AnimCode>(3);
        AnimCodes::FallbackCode[9] = static_cast<AnimCode>(8);
        AnimCodes::FallbackCode[10] = static_cast<AnimCode>(9);
    }
    ~FallbackTable() { AnimCodes::FallbackCode = m_kSaved; }

private:
    std::vector<AnimCode> m_kSaved;
};

class GraphicObjectKFMTest : public KfmCastTest
{
protected:
    // people/body_x: Root > Spine1 > Spine2 (both targets of the root's bone
    // controller), lod2 > mesh, body_lod1 > mesh, body > mesh, other > mesh;
    // sequences 3 (idle), 5 (wave), 7 (nod).
    void WriteCast() override
    {
        NiNodePtr root = MakeKfmNode("Root");
        NiNodePtr spine2 = MakeKfmNode("Spine2");
        NiNodePtr spine1 = MakeKfmNode("Spine1", spine2);
        root->AttachChild(spine1);
        NiRefPtr<NiMultiTargetTransformController> bones = new NiMultiTargetTransformController;
        bones->AllocateInterpolators(2);
        // The order of these calls gives Spine1 index 0 and Spine2 index 1, which the bone scale
        // test relies on.
        bones->AddTarget(spine1);
        bones->AddTarget(spine2);
        root->PrependController(bones);
        for (const char* group : {"lod2", "body_lod1", "body", "other"})
        {
            root->AttachChild(MakeKfmNode(group, MakeFixtureTriangle("mesh")));
        }
        m_kFolder.WriteModel("people/body_x.nif", root);
        std::string kfm = ";Radavado KFM File Version 1.0\nMODEL#body_x.nif#Root\n";
        for (const auto& [id, name] : {std::pair{3, "idle"}, {5, "wave"}, {7, "nod"}})
        {
            NiSceneStream stream;
            stream.AddRoot(MakeHoldSequence(name));
            std::unique_ptr<char[]> data;
            uint32_t size = 0;
            ASSERT_TRUE(stream.SaveToBuffer(data, size));
            // The data is binary and may hold zero bytes, so the string is built with its size.
            m_kFolder.WriteFile(std::string("people/") + name + ".kf",
                                std::string(data.get(), size));
            // For id 5 this gives ANIMATION#EVENTCODE 5#wave#wave.kf#INDEX 0; the id is what
            // SetAnimation and the layered lists ask for.
            kfm += "ANIMATION#EVENTCODE " + std::to_string(id) + "#" + name + "#" + name +
                   ".kf#INDEX 0\n";
        }
        m_kFolder.WriteFile("people/body_x.kfm", kfm);
    }
    NiRefPtr<GraphicObjectKFM> LoadActor()
    {
        NiRefPtr<GraphicObjectKFM> actor = new GraphicObjectKFM(u"people", u"body_x");
        // EXPECT and not ASSERT, since ASSERT needs a function returning void; the caller gets the
        // actor even when loading failed.
        EXPECT_TRUE(actor->Load(u""));
        return actor;
    }
    static float WeightOf(const GraphicObjectKFM& actor, int32_t id)
    {
        return actor.GetAnimator()->GetSequence(id)->GetWeight();
    }
};
} // namespace

TEST_F(GraphicObjectKFMTest, LodGroupsJoinTheListAndOwnAlternatesHide)
{
    NiRefPtr<GraphicObjectKFM> actor = LoadActor();
    // Of the four meshes only the one below lod2 is listed; the one below other stays visible but
    // is not listed either.
    ASSERT_EQ(actor->GetGeometryList().size(), 1u);
    EXPECT_STREQ(actor->GetGeometryList()[0]->GetParent()->GetName(), "lod2");
    const GraphicObjectKFM::AlternateMap& alternates = actor->GetLodAlternates();
    ASSERT_EQ(alternates.size(), 1u) << "body_lod1 is an alternate of body";
    ASSERT_EQ(alternates.at("body").size(), 2u);
    for (NiAVObject* node : alternates.at("body"))
    {
        EXPECT_TRUE(node->GetAppCulled()) << node->GetName();
    }
    EXPECT_FALSE(actor->GetRoot()->FindChildByName("other")->GetAppCulled());
    EXPECT_EQ(actor->GetLodNode(), nullptr) << "no bone level-of-detail controller";
    EXPECT_EQ(actor->GetBoneLodCount(), 0);
    EXPECT_EQ(actor->GetBoneLodLevel(), 0);
    EXPECT_STREQ(actor->GetPassRoot(2)->GetName(), "mesh") << "no LOD node: first triangle";
}

TEST_F(GraphicObjectKFMTest, LayeredListStartsWithItsWeightsAndStopsWhatItDrops)
{
    NiRefPtr<GraphicObjectKFM> actor = LoadActor();
    // Weights pair with ids by position, and an id beyond the end of the weights gets 1: here 5
    // plays at 0.5 and 7 at 1.
    actor->SetLayeredAnimations({5, 7}, {0.5f});
    EXPECT_EQ(actor->GetLayeredIDs(), (std::set<int32_t>{5, 7}));
    EXPECT_EQ(WeightOf(*actor, 5), 0.5f);
    EXPECT_EQ(WeightOf(*actor, 7), 1.0f);
    for (float time : {0.0f, 0.5f})
    {
        actor->UpdateAnimation(time);
        actor->Update(time, nullptr, false);
    }

    actor->SetLayeredAnimations({7}, {-2.0f});
    EXPECT_EQ(actor->GetLayeredIDs(), (std::set<int32_t>{7}));
    EXPECT_EQ(WeightOf(*actor, 7), 0.0f) << "a negative weight counts as 0";
    EXPECT_EQ(actor->GetAnimator()->GetSequence(5)->GetState(),
              NiControllerSequence::SEQ_FADING_OUT);
    EXPECT_TRUE(actor->GetUnloadCandidates().contains(5));

    actor->SetLayeredAnimations({}, {});
    EXPECT_TRUE(actor->GetLayeredIDs().empty());
}

// Each try looks for the sequence of a code and goes on to its fallback if there is none. 9
// reaches 3 on the third try; 10 has spent its three tries on 10, 9 and 8 and gives up before 3.
// When nothing is found, the animator's target stays at -2 and the current animation at 0.
TEST_F(GraphicObjectKFMTest, MissingAnimationsFallBackAtMostThreeTimesElseKeepTheTarget)
{
    FallbackTable table;
    const struct
    {
        int32_t requested;
        int32_t played;
    } cases[] = {
        {3, 3},   {8, 3},    {9, 3},               // 9 -> 8 -> 3 on the third try
        {10, -2}, {900, -2}, {-5, -2}, {5000, -2}, // far outside the code table: missing, not read
    };
    for (const auto& c : cases)
    {
        NiRefPtr<GraphicObjectKFM> actor = LoadActor();
        actor->SetAnimation(c.requested, false, 0.0f, false);
        EXPECT_EQ(actor->GetAnimator()->GetTargetID(), c.played) << c.requested;
        EXPECT_EQ(actor->GetCurrentAnimation(), c.played == -2 ? 0 : c.played) << c.requested;
    }
}

// Only EXPECT is used here: the table is given back by hand in the last line, and an ASSERT
// returning early would leave it empty for the tests after it.
TEST_F(GraphicObjectKFMTest, AnimationRequestsWithoutCodeTableCountAsMissing)
{
    const std::vector<AnimCode> saved = AnimCodes::FallbackCode;
    AnimCodes::FallbackCode.clear();
    NiRefPtr<GraphicObjectKFM> actor = LoadActor();
    // 3 has a sequence and needs no fallback. 42 has none and finds no table to look in, so the
    // actor keeps 3.
    actor->SetAnimation(3, false, 0.0f, false);
    actor->SetAnimation(42, false, 0.0f, false);
    EXPECT_EQ(actor->GetCurrentAnimation(), 3);
    EXPECT_EQ(actor->GetAnimator()->GetTargetID(), 3);
    AnimCodes::FallbackCode = saved;
}

TEST_F(GraphicObjectKFMTest, SameAnimationAgainDoesNothingEvenAfterTheTargetMoved)
{
    NiRefPtr<GraphicObjectKFM> actor = LoadActor();
    actor->SetAnimation(3, false, 0.0f, false);
    // Moves the animator's target without the actor noticing: it still holds 3 as its current
    // animation, so asking for 3 again changes nothing and the target stays at 5.
    ASSERT_TRUE(actor->GetAnimator()->SetTargetSequenceID(5));
    actor->SetAnimation(3, false, 0.0f, false);
    EXPECT_EQ(actor->GetAnimator()->GetTargetID(), 5);
    actor->SetAnimation(7, true, 0.0f, false);
    EXPECT_EQ(actor->GetCurrentAnimation(), 7) << "direct requests start over";
}

TEST_F(GraphicObjectKFMTest, BendsShareTheirRotationAndSmallOnesAreIgnored)
{
    NiRefPtr<GraphicObjectKFM> actor = LoadActor();
    // 0.005 is too small to count, so no record is made, and the pose read after this update
    // serves as the unbent reference.
    actor->SetBend(NiPoint3(0.005f, 0.0f, 0.0f), {"Spine1"}, NiPoint3(), {});
    actor->Update(1.0f, nullptr, false);
    EXPECT_TRUE(actor->GetBendRecords().empty());
    const NiRotMatrix straight = actor->GetRoot()->FindChildByName("Spine2")->GetWorldRotate();

    // The first rotation is divided among its nodes, 0.02 / 2 = 0.01 each; the second has one node
    // and stays 0.04. Spine2 is in both lists and gets one record with x 0.01 and z 0.04.
    actor->SetBend(NiPoint3(0.02f, 0.0f, 0.0f), {"Spine1", "Spine2"}, NiPoint3(0.0f, 0.0f, 0.04f),
                   {"Spine2"});
    actor->Update(2.0f, nullptr, false);
    const std::vector<GraphicObjectKFM::BendRecord>& records = actor->GetBendRecords();
    ASSERT_EQ(records.size(), 2u) << "the head share joins Spine2's record";
    EXPECT_FLOAT_EQ(records[0].rotation.x, 0.01f);
    EXPECT_FLOAT_EQ(records[1].rotation.x, 0.01f);
    EXPECT_FLOAT_EQ(records[1].rotation.z, 0.04f);
    EXPECT_TRUE(records[0].matched && records[1].matched);
    NiRotMatrix expected;
    NiRotMatrix spine2;
    expected.SetFromAnglesXYZ(0.01f, 0.0f, 0.0f);
    spine2.SetFromAnglesXYZ(0.01f, 0.0f, 0.04f);
    const NiRotMatrix bent = actor->GetRoot()->FindChildByName("Spine2")->GetWorldRotate();
    // Spine2 also inherits the bend of its parent Spine1, held in expected. The order of the
    // factors matters: swapping the two bends would shift entries by about 0.01 * 0.04 = 0.0004,
    // far above the tolerance of 1e-5.
    const NiRotMatrix wanted = spine2 * expected * straight;
    for (uint32_t row = 0; row < 3; ++row)
    {
        for (uint32_t column = 0; column < 3; ++column)
        {
            EXPECT_NEAR(bent.GetEntry(row, column), wanted.GetEntry(row, column), 1e-5f);
        }
    }
}

namespace {
// A model of an attachment made for the listed bone levels.
NiNodePtr MakeLevelModel(const char* name, const char* levels)
{
    NiNodePtr model = MakeKfmNode(name, MakeFixtureTriangle("mesh"));
    // The levels follow the name Skin, separated by '#': NiBoneLOD#Skin#1#2 stands for levels 1
    // and 2. A model without this text is shown at every level.
    if (levels)
    {
        model->AddExtraData("UserPropBuffer", new NiStringExtraData(levels));
    }
    return model;
}

// people/deer: the actor with a bone level-of-detail controller of three
// levels on its root, ranges 0-1000, 1000-100000 and beyond.
class LodAttachmentTest : public GraphicObjectKFMTest
{
protected:
    void SetUp() override
    {
        GraphicObjectKFMTest::SetUp();
        NiNodePtr root = MakeKfmNode("Root", MakeKfmNode("Neck"));
        root->AttachChild(MakeKfmNode("lod", MakeFixtureTriangle("mesh")));
        NiRefPtr<NiBoneLODController> levels = new NiBoneLODController;
        levels->SetNumberOfBoneLODs(3);
        root->PrependController(levels);
        m_kFolder.WriteModel("people/deer.nif", root);
        m_kFolder.WriteFile("people/deer.kfm", ";Radavado KFM File Version 1.0\n"
                                               "MODEL#deer.nif#Root\n"
                                               "ANIMATION#EVENTCODE 3#idle#idle.kf#INDEX 0\n");
        // The deer's files are written after the base set-up, so the folder has to be scanned
        // before the load. deer.kfm shares idle.kf with body_x.
        m_kFolder.Scan();
        m_spDeer = new GraphicObjectKFM(u"people", u"deer");
        ASSERT_TRUE(m_spDeer->Load(u""));
        m_spDeer->SetStateBits(GraphicObject::STATE_ACTOR, true);
    }
    // The level chosen for a camera looking at the deer from that far away.
    int32_t ViewFrom(float distance)
    {
        NiCameraPtr camera = new NiCamera;
        camera->SetTranslate(NiPoint3(-distance, 0.0f, 0.0f));
        camera->Update(0.0f);
        // Time moves on by a second with each call, so no update repeats the time of the one
        // before.
        m_spDeer->Update(m_fTime += 1.0f, camera, false);
        return m_spDeer->GetLodLevel();
    }

    NiRefPtr<GraphicObjectKFM> m_spDeer;
    float m_fTime = 0.0f;
};
} // namespace

TEST_F(LodAttachmentTest, AttachmentsShowTheModelOfTheCurrentLevel)
{
    ASSERT_EQ(m_spDeer->GetBoneLodCount(), 3);
    NiNodePtr near = MakeLevelModel("saddle_hd", "NiBoneLOD#Skin#0");
    NiNodePtr far = MakeLevelModel("saddle_lo", "NiBoneLOD#Skin#1#2");
    NiNodePtr stray = MakeLevelModel("saddle_x", "NiBoneLOD#Other#0");
    ASSERT_TRUE(m_spDeer->AttachLodModels(4, "Neck", u"people", u"saddle", {near, far, stray}, {}));
    // near is already attached, so the refused calls must leave it where it is; its parent is
    // checked below.
    EXPECT_FALSE(m_spDeer->AttachLodModels(4, "Neck", u"people", u"saddle", {near}, {}))
        << "the key is taken";
    EXPECT_FALSE(m_spDeer->AttachLodModels(5, "Tail", u"people", u"saddle", {near}, {}))
        << "no such node";
    EXPECT_EQ(stray->GetParent(), nullptr) << "a model of no level stays out";
    ASSERT_EQ(near->GetParent(), far->GetParent());
    EXPECT_STREQ(near->GetParent()->GetName(), "Neck");

    const struct
    {
        float distance;
        int32_t level;
        NiNode* shown;
    } views[] = {{200000.0f, 2, far}, {500.0f, 0, near}, {5000.0f, 1, far}, {500.0f, 0, near}};
    // Level 0 ends at 1000 and level 1 at 100000, so 200000 gives 2 and 5000 gives 1. Each step
    // changes the model shown, and the last one returns to near.
    for (const auto& view : views)
    {
        SCOPED_TRACE(view.distance);
        EXPECT_EQ(ViewFrom(view.distance), view.level);
        for (NiNode* model : {near.Get(), far.Get()})
        {
            EXPECT_EQ(model->GetAppCulled(), model != view.shown) << model->GetName();
        }
        EXPECT_EQ(m_spDeer->FindAttachment(4)->graftedNode, view.shown);
    }

    // What AttachLodModels added has to be given up through DetachLodModels, which takes out the
    // hidden model as well as the shown one and leaves neither with ID data.
    EXPECT_FALSE(m_spDeer->DetachGraphic(4)) << "managed by the levels";
    EXPECT_TRUE(m_spDeer->DetachLodModels(4));
    EXPECT_FALSE(m_spDeer->DetachLodModels(4));
    EXPECT_EQ(m_spDeer->FindAttachment(4), nullptr);
    for (NiNode* model : {near.Get(), far.Get()})
    {
        EXPECT_EQ(model->GetParent(), nullptr);
        EXPECT_EQ(model->GetExtraData("ID"), nullptr);
    }
}

TEST_F(LodAttachmentTest, OneModelServesEveryLevelAndHidesItsGroupsUntilDetached)
{
    NiNodePtr hat = MakeLevelModel("hat", nullptr);
    // The wearer's geometry "hair:7" belongs to hide group 7.
    NiNode* neck = NiDynamicCast<NiNode>(m_spDeer->GetRoot()->FindChildByName("Neck"));
    ASSERT_NE(neck, nullptr);
    NiRefPtr<NiTriShape> hair = MakeFixtureTriangle("hair:7");
    neck->AttachChild(hair);
    // The hair was added after loading, so the hide groups have to be collected again; the number
    // behind the colon is the group.
    m_spDeer->RefreshHideGroups();

    ASSERT_TRUE(m_spDeer->AttachLodModels(9, "Neck", u"people", u"hat", {hat}, {7}));
    EXPECT_TRUE(hair->GetAppCulled());
    for (float distance : {200000.0f, 500.0f})
    {
        ViewFrom(distance);
        EXPECT_FALSE(hat->GetAppCulled()) << distance;
    }
    EXPECT_TRUE(m_spDeer->DetachLodModels(9));
    EXPECT_FALSE(hair->GetAppCulled()) << "the last hider left";
}

TEST_F(GraphicObjectKFMTest, BoneScalesGoToTheirNamedTargetsAndOthersGetOne)
{
    NiRefPtr<GraphicObjectKFM> actor = LoadActor();
    NiMultiTargetTransformController* bones = FindMultiTargetTransformController(actor->GetRoot());
    ASSERT_NE(bones, nullptr);
    // A factor other than 1 beforehand shows that targets not listed are reset and not skipped.
    bones->SetScaleFactor(0, 3.0f);
    actor->RequestBoneScales();
    // Scales pair with names by position. Head is no target and is passed over together with its
    // 2.0, so Spine2 still gets 1.5.
    actor->SetBoneScales({"Head", "Spine2"}, {2.0f, 1.5f});
    EXPECT_EQ(bones->GetScaleFactor(0), 1.0f) << "Spine1 is not listed";
    EXPECT_EQ(bones->GetScaleFactor(1), 1.5f);
    EXPECT_FALSE(actor->AreBoneScalesPending());
    actor->SetBoneScales({"Spine1"}, {});
    EXPECT_EQ(bones->GetScaleFactor(0), 1.0f) << "a name without a scale keeps 1";
}

TEST_F(GraphicObjectKFMTest, BoneLevelRangesSplitNearToFarEvenly)
{
    GraphicObjectKFM actor(u"people", u"body_x");
    NiRefPtr<NiRangeLODData> data = new NiRangeLODData;
    data->SetNumRanges(4);
    actor.SetLodRanges(*data);
    // The first range ends at 1000 and the last begins at 100000; those between share the 99000
    // evenly. Four ranges leave two of 49500, meeting at 50500; three leave a single one from 1000
    // to 100000, as in the deer tests. These values are exact in float, so EXPECT_EQ will do.
    const std::pair<float, float> expected[] = {
        {0.0f, 1000.0f}, {1000.0f, 50500.0f}, {50500.0f, 100000.0f}, {100000.0f, 1e9f}};
    for (uint32_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(data->GetRange(i).m_fNear, expected[i].first) << i;
        EXPECT_EQ(data->GetRange(i).m_fFar, expected[i].second) << i;
    }
}

TEST(FindMultiTargetTransformControllerTest, NodesControllersComeBeforeTheirChildren)
{
    NiMainLibrary::Startup();
    NiAnimationLibrary::Startup();
    // Root > [Arm > Hand, Leg]: Hand and Leg carry one each, Arm only another kind.
    NiNodePtr hand = MakeKfmNode("Hand");
    NiNodePtr arm = MakeKfmNode("Arm", hand);
    NiNodePtr leg = MakeKfmNode("Leg");
    NiNodePtr root = MakeKfmNode("Root", arm);
    root->AttachChild(leg);
    // A controller of another kind must not end the search, which goes on below Arm to Hand.
    arm->PrependController(new NiTransformController);
    NiRefPtr<NiMultiTargetTransformController> handBones = new NiMultiTargetTransformController;
    NiRefPtr<NiMultiTargetTransformController> legBones = new NiMultiTargetTransformController;
    hand->PrependController(handBones);
    leg->PrependController(legBones);
    // Arm's subtree is finished before Leg is looked at; a search level by level would return
    // legBones, as Leg lies above Hand.
    EXPECT_EQ(FindMultiTargetTransformController(root), handBones.Get()) << "depth first";
    EXPECT_EQ(FindMultiTargetTransformController(leg), legBones.Get());
    NiRefPtr<NiMultiTargetTransformController> rootBones = new NiMultiTargetTransformController;
    root->PrependController(rootBones);
    EXPECT_EQ(FindMultiTargetTransformController(root), rootBones.Get());
    EXPECT_EQ(FindMultiTargetTransformController(nullptr), nullptr);
}
