/*
 * Checks node classes that change how their children are updated, ordered or drawn: switch, LOD,
 * billboard, BSP and sort-adjust nodes. The fixture pairs a camera at the origin with a renderer
 * that records a line for each visible leaf, so a test can read from the recorded calls what was
 * drawn and in which order. Most tests build a small tree, run Update to derive world transforms
 * and bounds, and then Cull, where choices that depend on the camera are made. The last test
 * streams and clones one node of each kind.
 */
#include "engine/main/SceneTestSupport.h"
#include "engine/main/math/NiMath.h"
#include "engine/main/object/NiCloneContext.h"
#include "engine/main/scene/NiBSPNode.h"
#include "engine/main/scene/NiBillboardNode.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/NiSortAdjustNode.h"
#include "engine/main/scene/NiSwitchNode.h"
#include "engine/main/scene/lod/NiLODNode.h"
#include "engine/main/scene/lod/NiRangeLODData.h"

#include <gtest/gtest.h>

namespace {
class NiNodeKindsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        EnsureSceneClassesRegistered();
        m_spRenderer = new SceneRecordingRenderer;
        m_spCamera = new NiCamera; // at the origin looking along +x
        // Looks from 1 to 1000 along +x, deep enough for the nodes at x = 10 to 100 used below.
        m_spCamera->SetViewFrustum(NiViewFrustum(-0.5f, 0.5f, 0.5f, -0.5f, 1.0f, 1000.0f, false));
        m_spCamera->SetRenderer(m_spRenderer);
        m_spCamera->Update(0.0f);
    }

    // Makes a leaf of radius 0.5 on the camera's axis; its name is what appears in the recorded
    // calls. The position is relative to the parent, so tests that move the node itself pass 0
    // here.
    NiRefPtr<TestLeaf> Leaf(const char* name, float x = 10.0f)
    {
        NiRefPtr<TestLeaf> leaf = new TestLeaf(0.5f);
        leaf->SetName(name);
        leaf->SetTranslate(NiPoint3(x, 0, 0));
        return leaf;
    }

    NiRefPtr<SceneRecordingRenderer> m_spRenderer;
    NiCameraPtr m_spCamera;
};
} // namespace

TEST_F(NiNodeKindsTest, SwitchShowsOnlyTheActiveChild)
{
    NiSwitchNodePtr node = new NiSwitchNode;
    NiRefPtr<TestLeaf> a = Leaf("a");
    NiRefPtr<TestLeaf> b = Leaf("b");
    node->AttachChild(a);
    node->AttachChild(b);
    node->Update(1.0f);
    // Attaching children does not activate one. Until SetIndex is called the node has an empty
    // bound and draws nothing.
    EXPECT_EQ(node->GetWorldBound().m_fRadius, 0.0f);
    node->Cull(*m_spCamera);
    EXPECT_TRUE(m_spRenderer->m_calls.empty());

    node->SetIndex(1);
    node->Update(1.0f);
    EXPECT_EQ(node->GetWorldBound(), b->GetWorldBound());
    node->Cull(*m_spCamera);
    EXPECT_EQ(m_spRenderer->m_calls, (std::vector<std::string>{"Visible b"}));

    node->DetachChild(b);
    // Detaching the active child resets the index to -1, so it does not go on naming an emptied
    // slot.
    EXPECT_EQ(node->GetIndex(), -1);
}

TEST_F(NiNodeKindsTest, NewlyActiveChildIsBroughtUpToDateBeforeItIsDrawn)
{
    NiSwitchNodePtr node = new NiSwitchNode;
    NiRefPtr<TestLeaf> a = Leaf("a");
    NiRefPtr<TestLeaf> b = Leaf("b", 20.0f);
    // Read through a raw pointer below, which works because b, held for the whole test, keeps its
    // controllers.
    auto* controller = new CountingController;
    b->PrependController(controller);
    node->AttachChild(a);
    node->AttachChild(b);
    node->SetIndex(0);
    node->Update(3.0f);
    // Update skips the inactive child: its controller has not run and its world position is still
    // the initial zero.
    EXPECT_EQ(controller->m_iUpdates, 0);
    EXPECT_EQ(b->GetWorldTranslate(), NiPoint3::ZERO);

    node->SetIndex(1);
    // No Update between SetIndex and Cull, so Cull itself has to catch the child up. It uses the
    // node's last update time, 3.0, which the controller then reports.
    node->Cull(*m_spCamera);
    EXPECT_EQ(controller->m_iUpdates, 1);
    EXPECT_EQ(controller->m_fLastTime, 3.0f);
    EXPECT_EQ(b->GetWorldTranslate(), NiPoint3(20, 0, 0));
    // Up to date now: culling again runs no update.
    node->Cull(*m_spCamera);
    EXPECT_EQ(controller->m_iUpdates, 1);
}

TEST_F(NiNodeKindsTest, LODNodeSwitchesAtItsRanges)
{
    NiLODNodePtr node = new NiLODNode;
    NiRefPtr<NiRangeLODData> data = new NiRangeLODData;
    data->SetNumRanges(2);
    data->SetRange(0, 0, 50);
    data->SetRange(1, 50, 500);
    node->SetLODData(data);
    node->AttachChild(Leaf("near", 0.0f));
    node->AttachChild(Leaf("far", 0.0f));
    node->SetTranslate(NiPoint3(20, 0, 0));
    node->Update(0.0f);
    node->Cull(*m_spCamera);
    EXPECT_EQ(node->GetIndex(), 0);

    // At depth 20 the range 0 to 50 applied; at depth 100 the range 50 to 500 does, so the index
    // moves to 1. The recorded calls are not cleared in between, which is why both names are
    // expected below.
    node->SetTranslate(NiPoint3(100, 0, 0));
    node->Update(0.0f);
    node->Cull(*m_spCamera);
    EXPECT_EQ(node->GetIndex(), 1);
    EXPECT_EQ(m_spRenderer->m_calls, (std::vector<std::string>{"Visible near", "Visible far"}));

    // A global level overrides the distance: the node is still at depth 100, yet child 0 is
    // chosen.
    NiLODNode::SetGlobalLOD(0);
    node->Cull(*m_spCamera);
    EXPECT_EQ(node->GetIndex(), 0);
    // The first call takes the level from 0 to -1 and the second must stay there. The value is
    // static, so leaving it at 0 would also force the level in tests that run later and choose by
    // distance.
    NiLODNode::DecrementGlobalLOD();
    NiLODNode::DecrementGlobalLOD();
    EXPECT_EQ(NiLODNode::GetGlobalLOD(), -1);
}

TEST_F(NiNodeKindsTest, LODLevelPastTheChildrenWalksDown)
{
    NiLODNodePtr node = new NiLODNode;
    NiRefPtr<NiRangeLODData> data = new NiRangeLODData;
    data->SetNumRanges(4);
    for (uint32_t i = 0; i < 4; ++i)
    {
        data->SetRange(i, 10.0f * i, 10.0f * (i + 1));
    }
    node->SetLODData(data);
    node->AttachChild(Leaf("zero", 0.0f));
    node->AttachChild(Leaf("one", 0.0f));
    node->SetTranslate(NiPoint3(35, 0, 0)); // level 3
    node->Update(0.0f);
    node->Cull(*m_spCamera);
    // Depth 35 gives level 3, but there are children in slots 0 and 1 only, so the choice steps
    // down from 3 to 1.
    EXPECT_EQ(node->GetIndex(), 1);

    // Emptying slot 0 does not shift the other child, so the second call still addresses it as
    // slot 1. With no child left to step down to, the index becomes -1.
    node->DetachChildAt(0);
    node->DetachChildAt(1);
    node->Cull(*m_spCamera);
    EXPECT_EQ(node->GetIndex(), -1);
}

TEST_F(NiNodeKindsTest, BillboardRotatingAboutUpFacesTheCamera)
{
    NiRefPtr<NiBillboardNode> node = new NiBillboardNode;
    node->SetMode(NiBillboardNode::ROTATE_ABOUT_UP);
    // Gives the node a bound; a node without one would be culled before it could turn.
    node->AttachChild(Leaf("child", 0.0f));
    node->SetTranslate(NiPoint3(10, 0, 0));
    node->Update(0.0f);
    // The turn depends on the camera, so the rotation is read after Cull and not after Update.
    node->Cull(*m_spCamera);
    // The node's z axis turns toward the camera about its own y axis.
    const NiPoint3 z = node->GetWorldRotate() * NiPoint3(0, 0, 1);
    EXPECT_NEAR(z.x, -1.0f, 1e-5f);
    EXPECT_NEAR(z.z, 0.0f, 1e-5f);
    EXPECT_EQ(node->GetWorldBound().m_kCenter, NiPoint3(10, 0, 0));

    // The camera straight above the origin: the rotation stays.
    NiRefPtr<NiBillboardNode> above = new NiBillboardNode;
    above->SetMode(NiBillboardNode::ROTATE_ABOUT_UP);
    above->AttachChild(Leaf("child", 0.0f));
    above->SetTranslate(NiPoint3(0, -10, 0));
    above->Update(0.0f);
    NiCameraPtr overhead = new NiCamera;
    overhead->SetRenderer(m_spRenderer);
    overhead->Update(0.0f);
    // Called directly because a camera looking along +x would cull a node at (0, -10, 0). The
    // direction to the camera lies along the y axis the node turns about, so it gives no angle to
    // turn to.
    above->OnVisible(*overhead);
    EXPECT_EQ(above->GetWorldRotate(), NiRotMatrix::IDENTITY);
}

TEST_F(NiNodeKindsTest, BillboardBoundIsCentredOnTheNode)
{
    NiRefPtr<NiBillboardNode> node = new NiBillboardNode;
    NiRefPtr<TestLeaf> child = Leaf("child", 3.0f);
    node->AttachChild(child);
    node->SetTranslate(NiPoint3(0, 0, 7));
    node->Update(0.0f);
    EXPECT_EQ(node->GetWorldBound().m_kCenter, NiPoint3(0, 0, 7));
    // The sphere is centred on the node and reaches the far side of the child, 3 + 0.5, so it
    // stays valid however the node turns toward a camera.
    EXPECT_NEAR(node->GetWorldBound().m_fRadius, 0.5f + 3.0f, 1e-5f);
}

TEST_F(NiNodeKindsTest, BSPOrderFollowsTheCameraSide)
{
    NiRefPtr<NiBSPNode> node = new NiBSPNode;
    node->SetModelPlane(NiPlaneEq(NiPoint3(-1, 0, 0), -5.0f)); // x = 5, positive toward -x
    // Slot 0 is the child on the positive side of the plane and slot 1 the one on the negative
    // side. The child on the camera's side comes first.
    node->SetAt(0, Leaf("zero"));
    node->SetAt(1, Leaf("one"));
    node->Update(0.0f);
    node->Cull(*m_spCamera); // the camera at x = 0 is on the positive side
    EXPECT_EQ(m_spRenderer->m_calls, (std::vector<std::string>{"Visible zero", "Visible one"}));

    m_spRenderer->m_calls.clear();
    // The same plane at x = 5 with its normal reversed. The camera now has the value 0 - 5 = -5,
    // on the negative side, and the order flips.
    node->SetModelPlane(NiPlaneEq(NiPoint3(1, 0, 0), 5.0f));
    node->Update(0.0f);
    node->Cull(*m_spCamera);
    EXPECT_EQ(m_spRenderer->m_calls, (std::vector<std::string>{"Visible one", "Visible zero"}));
}

TEST_F(NiNodeKindsTest, SortAdjustChangesTheAccumulatorForItsSubtree)
{
    NiRefPtr<CountingAccumulator> frame = new CountingAccumulator;
    NiRefPtr<CountingAccumulator> own = new CountingAccumulator;
    // The renderer starts with the frame's sorter. During the subtree's Cull the node puts its own
    // accumulator in place, finishes it once, and must then give the frame's sorter back.
    m_spRenderer->SetSorter(frame);
    NiRefPtr<NiSortAdjustNode> node = new NiSortAdjustNode;
    node->AttachChild(Leaf("child"));
    node->SetAccumulator(own);
    node->SetSortingMode(NiSortAdjustNode::SORTING_SUBSORT);
    node->Update(0.0f);
    node->Cull(*m_spCamera);
    EXPECT_EQ(own->m_iFinished, 1);
    EXPECT_EQ(m_spRenderer->GetSorter(), frame.Get());
    EXPECT_EQ(m_spRenderer->m_calls, (std::vector<std::string>{"Visible child"}));
}

TEST_F(NiNodeKindsTest, StreamRoundTrips)
{
    NiSwitchNodePtr switchNode = new NiSwitchNode;
    switchNode->AttachChild(Leaf("a"));
    switchNode->SetIndex(0);
    NiLODNodePtr lodNode = new NiLODNode;
    NiRefPtr<NiRangeLODData> data = new NiRangeLODData;
    data->SetNumRanges(1);
    data->SetRange(0, 1, 2);
    lodNode->SetLODData(data);
    NiRefPtr<NiBillboardNode> billboard = new NiBillboardNode;
    billboard->SetMode(NiBillboardNode::RIGID_FACE_CENTER);
    NiRefPtr<NiBSPNode> bsp = new NiBSPNode;
    bsp->SetModelPlane(NiPlaneEq(NiPoint3(0, 1, 0), 3.0f));
    NiRefPtr<NiSortAdjustNode> sortAdjust = new NiSortAdjustNode;
    sortAdjust->SetSortingMode(NiSortAdjustNode::SORTING_OFF);
    NiObject* nodes[] = {switchNode, lodNode, billboard, bsp, sortAdjust};
    for (NiObject* node : nodes)
    {
        NiObjectPtr loaded = RoundTrip(node);
        ASSERT_TRUE(loaded) << node->GetClassName();
        EXPECT_STREQ(loaded->GetClassName(), node->GetClassName());
        EXPECT_TRUE(loaded->IsEqual(node)) << node->GetClassName();
        // Exact name copying keeps names such as the "a" of the switch node's child equal, so the
        // comparison with the source can include them.
        NiCloneContext exactNames;
        exactNames.m_eNameCopyMode = NiCloneContext::COPY_EXACT;
        NiObjectPtr clone = node->Clone(exactNames);
        EXPECT_TRUE(clone->IsEqual(node)) << node->GetClassName();
    }
}
