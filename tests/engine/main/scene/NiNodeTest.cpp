/*
 * Checks the basic scene node: its child slots, bounds, culling, selective updates, effect links,
 * streaming, cloning and transform hand-down. Children live in numbered slots that can be empty,
 * so many checks look at slot positions and at the count separately. A child is owned by its
 * parent, while effects are linked to nodes without a reference, which decides what the tests must
 * hold on to themselves. Culling and update tests run a full Update first, so that world data
 * exists before it is read or partly refreshed.
 */
#include "engine/main/scene/NiNode.h"
#include "engine/main/SceneTestSupport.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/lights/NiPointLight.h"

#include <gtest/gtest.h>

namespace {
class NiNodeTest : public testing::Test
{
protected:
    void SetUp() override { EnsureSceneClassesRegistered(); }
};

} // namespace

TEST_F(NiNodeTest, AttachingMovesAChildBetweenParents)
{
    NiNodePtr first = new NiNode;
    NiNodePtr second = new NiNode;
    NiRefPtr<TestLeaf> a = Leaf("a");
    NiRefPtr<TestLeaf> b = Leaf("b");
    first->AttachChild(a);
    first->AttachChild(b);

    // No detach is needed first: attaching takes the child out of its old parent, since a child
    // has one parent at a time.
    second->AttachChild(a);
    EXPECT_EQ(a->GetParent(), second.Get());
    EXPECT_EQ(first->GetAt(0), nullptr);
    EXPECT_EQ(first->GetChildCount(), 2u); // the emptied slot was not the last

    // Both slots of first are now empty, yet its count is 1. The count covers slots, not children,
    // so a loop up to GetChildCount has to expect null from GetAt.
    second->AttachChild(b);
    EXPECT_EQ(first->GetChildCount(), 1u); // only the last slot is cut off
    EXPECT_EQ(second->GetChildCount(), 2u);
}

TEST_F(NiNodeTest, DetachKeepsTheChildAliveForTheCaller)
{
    NiNodePtr node = new NiNode;
    node->AttachChild(new TestLeaf);
    // The node held the only reference, so the returned one has to be kept or the child would be
    // destroyed. The count of 1 below shows that the node has let go.
    NiAVObjectPtr child = node->DetachChildAt(0);
    ASSERT_TRUE(child);
    EXPECT_EQ(child->GetRefCount(), 1u);
    EXPECT_EQ(child->GetParent(), nullptr);
    // Detaching from an emptied slot, or detaching an object that is not a child, returns null and
    // is not an error.
    EXPECT_EQ(node->DetachChildAt(0), nullptr);
    EXPECT_EQ(node->DetachChild(child), nullptr);
}

TEST_F(NiNodeTest, FirstEmptySlotIsReused)
{
    NiNodePtr node = new NiNode;
    node->AttachChild(Leaf("a"));
    node->AttachChild(Leaf("b"));
    node->AttachChild(Leaf("c"));
    node->DetachChildAt(0);
    NiRefPtr<TestLeaf> d = Leaf("d");
    // The second argument asks for the first empty slot, here 0. Without it a child goes to the
    // end, so e lands in slot 3.
    node->AttachChild(d, true);
    EXPECT_EQ(node->GetAt(0), d.Get());
    NiRefPtr<TestLeaf> e = Leaf("e");
    node->AttachChild(e);
    EXPECT_EQ(node->GetAt(3), e.Get());
}

TEST_F(NiNodeTest, SetAtBeyondTheCapacityGrows)
{
    NiNodePtr node = new NiNode(2);
    NiRefPtr<TestLeaf> child = Leaf("child");
    // Slot 5 needs room for six entries, so both capacity and count become 6 and the slots before
    // it stay empty. The null result means that the slot held no child before.
    EXPECT_EQ(node->SetAt(5, child), nullptr);
    EXPECT_EQ(node->GetChildCapacity(), 6u);
    EXPECT_EQ(node->GetChildCount(), 6u);
    EXPECT_EQ(child->GetParent(), node.Get());

    // A slot no array can hold is refused and changes nothing.
    NiRefPtr<TestLeaf> stray = Leaf("stray");
    // The size needed would be the index plus one, which wraps to 0 in 32 bits.
    EXPECT_EQ(node->SetAt(0xFFFFFFFF, stray), nullptr);
    EXPECT_EQ(stray->GetParent(), nullptr);
    EXPECT_EQ(node->GetChildCount(), 6u);

    NiRefPtr<TestLeaf> other = Leaf("other");
    // Replacing a child returns the old one and clears its parent. Holding the result keeps it
    // alive beyond the node's reference.
    NiAVObjectPtr previous = node->SetAt(5, other);
    EXPECT_EQ(previous.Get(), child.Get());
    EXPECT_EQ(child->GetParent(), nullptr);
}

TEST_F(NiNodeTest, BoundsMergeAndEmptyNodesDrawNothing)
{
    NiNodePtr root = new NiNode;
    root->AttachChild(Leaf("a", NiPoint3(-2, 0, 0)));
    root->AttachChild(Leaf("b", NiPoint3(2, 0, 0)));
    NiNodePtr empty = new NiNode;
    root->AttachChild(empty);
    root->Update(0.0f);
    // The leaves reach from -3 to 3 along x, so the merged sphere has its center at 0 and radius
    // 3.
    EXPECT_NEAR(root->GetWorldBound().m_fRadius, 3.0f, 1e-5f);
    EXPECT_NEAR(root->GetWorldBound().m_kCenter.x, 0.0f, 1e-5f);
    EXPECT_EQ(empty->GetWorldBound().m_fRadius, 0.0f);

    NiRefPtr<SceneRecordingRenderer> renderer = new SceneRecordingRenderer;
    NiCameraPtr camera = new NiCamera;
    camera->SetRenderer(renderer);
    // The leaf lies at 1.5, between the camera's near distance of 1 and far distance of 2. Its
    // position therefore does not explain why nothing is drawn; the radius of zero does.
    empty->AttachChild(Leaf("zero", NiPoint3(1.5f, 0, 0), 0.0f));
    empty->Update(0.0f);
    empty->Cull(*camera);
    EXPECT_TRUE(renderer->m_calls.empty());
}

TEST_F(NiNodeTest, CullSkipsOutsideChildrenAndKeepsTheReducedMask)
{
    NiRefPtr<SceneRecordingRenderer> renderer = new SceneRecordingRenderer;
    NiCameraPtr camera = new NiCamera; // looks along +x, near 1, far 2
    camera->SetRenderer(renderer);
    NiNodePtr root = new NiNode;
    NiRefPtr<TestLeaf> behind = Leaf("behind", NiPoint3(-3, 0, 0), 0.1f);
    NiRefPtr<TestLeaf> inside = Leaf("inside", NiPoint3(1.5f, 0, 0), 0.1f);
    root->AttachChild(behind);
    root->AttachChild(inside);
    root->Update(0.0f);

    // The root's bound runs from -3.1 to 1.6 along x and crosses the near plane, so the root
    // cannot be rejected or accepted as a whole and its children are tested on their own.
    root->Cull(*camera);
    EXPECT_EQ(renderer->m_calls, (std::vector<std::string>{"Visible inside"}));
    // The root's bound straddles the near plane; the leaf is wholly inside
    // every plane by the time it is reached.
    EXPECT_EQ(inside->m_uiMaskAtVisible, 0u);
    // The mask reduced on the way down is restored afterwards; otherwise the next Cull with this
    // camera would skip planes.
    EXPECT_EQ(camera->GetActivePlaneMask(), NiCamera::ALL_PLANES);
}

TEST_F(NiNodeTest, FindChildByNameIsDepthFirst)
{
    NiNodePtr root = new NiNode;
    NiNodePtr branch = new NiNode;
    NiRefPtr<TestLeaf> deep = Leaf("target");
    NiRefPtr<TestLeaf> shallow = Leaf("target");
    branch->AttachChild(deep);
    root->AttachChild(branch);
    root->AttachChild(shallow);
    // The branch comes before shallow, and its whole subtree is searched first, so the deeper
    // match wins over the direct child.
    EXPECT_EQ(root->FindChildByName("target"), deep.Get());
    EXPECT_EQ(root->FindChildByName("missing"), nullptr);
    EXPECT_EQ(root->FindChildByName(nullptr), nullptr);
}

TEST_F(NiNodeTest, PartialUpdateFlagsOfANodeAboveATransformController)
{
    NiNodePtr node = new NiNode;
    NiRefPtr<TestLeaf> child = Leaf("child");
    child->PrependController(new CountingController(true));
    node->AttachChild(child);
    // Both variables are passed in and changed by the call: selected turns true because of the
    // controller below, and rigid turns false.
    bool selected = false;
    bool rigid = true;
    node->SetPartialUpdateFlags(selected, false, rigid);
    EXPECT_TRUE(selected);
    EXPECT_FALSE(rigid);
    // The node is selected so that an update can pass through it to the child. Its own transform
    // has no controller, hence no transform flag, and it is not rigid because something beneath it
    // can move.
    EXPECT_TRUE(node->GetSelectiveUpdate());
    EXPECT_FALSE(node->GetSelectiveUpdateTransforms());
    EXPECT_FALSE(node->GetSelectiveUpdateRigid());
}

TEST_F(NiNodeTest, SelectedUpdateMovesOnlySelectedBranches)
{
    NiNodePtr root = new NiNode;
    NiRefPtr<TestLeaf> animated = Leaf("animated", NiPoint3(1, 0, 0));
    auto* controller = new CountingController(true);
    animated->PrependController(controller);
    NiRefPtr<TestLeaf> still = Leaf("still", NiPoint3(-1, 0, 0));
    root->AttachChild(animated);
    root->AttachChild(still);
    // Gives both leaves their first world positions and runs the controller once, which is why the
    // count below is 2 and not 1.
    root->Update(0.0f);
    bool selected = false;
    bool rigid = true;
    // UpdateSelected follows the flags set here, so they must be in place before it is called.
    root->SetPartialUpdateFlags(selected, false, rigid);

    animated->SetTranslate(NiPoint3(5, 0, 0));
    still->SetTranslate(NiPoint3(-5, 0, 0));
    root->UpdateSelected(1.0f);
    EXPECT_EQ(controller->m_iUpdates, 2);
    EXPECT_EQ(animated->GetWorldTranslate(), NiPoint3(5, 0, 0));
    // The leaf without a controller keeps its old world position, although its local one is
    // already -5, because its branch was not selected.
    EXPECT_EQ(still->GetWorldTranslate(), NiPoint3(-1, 0, 0));
}

TEST_F(NiNodeTest, EffectsAttachOnceAndReachTheLeaves)
{
    NiNodePtr root = new NiNode;
    NiRefPtr<NiPointLight> light = new NiPointLight;
    root->AttachEffect(light);
    // The second attach must change nothing on either side.
    root->AttachEffect(light);
    EXPECT_EQ(root->GetEffectList().GetSize(), 1u);
    EXPECT_EQ(light->GetAffectedNodeList().GetSize(), 1u);

    NiNodePtr excluded = new NiNode;
    light->AttachUnaffectedNode(excluded);
    NiRefPtr<TestLeaf> lit = Leaf("lit");
    NiRefPtr<TestLeaf> dark = Leaf("dark");
    root->AttachChild(lit);
    root->AttachChild(excluded);
    excluded->AttachChild(dark);
    // Carries the effects from the root down to the leaves, whose stored state is read next.
    root->RefreshEffectLists();
    ASSERT_TRUE(lit->m_spEffectState);
    EXPECT_EQ(lit->m_spEffectState->GetLights().size(), 1u);
    ASSERT_TRUE(dark->m_spEffectState);
    // Under the excluded node the leaf still gets a state object, only without the light in it.
    EXPECT_TRUE(dark->m_spEffectState->GetLights().empty());

    root->DetachEffect(light);
    EXPECT_TRUE(light->GetAffectedNodeList().IsEmpty());
    // With no effect left above it, the leaf's state becomes null, not an empty set as for dark.
    lit->RefreshEffectLists();
    EXPECT_EQ(lit->m_spEffectState, nullptr);
}

TEST_F(NiNodeTest, DestroyingAnEffectDetachesItFromItsNodes)
{
    NiNodePtr root = new NiNode;
    {
        NiRefPtr<NiPointLight> light = new NiPointLight;
        // The root's list does not keep the light alive, so it dies with the block. It has to
        // remove itself from the list, or the root would be left with a dangling pointer.
        root->AttachEffect(light);
    }
    EXPECT_TRUE(root->GetEffectList().IsEmpty());
}

TEST_F(NiNodeTest, StreamRoundTripKeepsSlotsParentsAndEffects)
{
    NiNodePtr root = new NiNode;
    root->SetName("root");
    root->AttachChild(Leaf("a", NiPoint3(1, 0, 0)));
    root->AttachChild(Leaf("b"));
    // Leaves slot 0 empty in front of b. The gap has to survive the file: slots 0 to 4 are then
    // empty, b, branch, first and second, giving the count of 5.
    root->DetachChildAt(0);
    NiNodePtr branch = new NiNode;
    branch->AttachChild(Leaf("c"));
    root->AttachChild(branch);
    NiRefPtr<NiPointLight> first = new NiPointLight;
    NiRefPtr<NiPointLight> second = new NiPointLight;
    second->SetDimmer(0.5f);
    // The node's effect list holds no references: lights live as children.
    root->AttachChild(first);
    root->AttachChild(second);
    root->AttachEffect(first);
    root->AttachEffect(second);

    NiObjectPtr loaded = RoundTrip(root);
    auto* copy = NiDynamicCast<NiNode>(loaded);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetChildCount(), 5u);
    EXPECT_EQ(copy->GetAt(0), nullptr);
    EXPECT_EQ(copy->GetAt(1)->GetParent(), copy);
    ASSERT_EQ(copy->GetEffectList().GetSize(), 2u);
    // Written from the head and read back at the head: the order turns.
    EXPECT_EQ(static_cast<NiPointLight*>(copy->GetEffectList().GetTail())->GetDimmer(), 0.5f);
    // The links from light to node are restored too and lead to the loaded node.
    EXPECT_EQ(copy->GetEffectList().GetHead()->GetAffectedNodeList().GetHead(), copy);
    NiObjectPtr again = RoundTrip(copy);
    // Each trip reverses the effect list, so the second brings back the original order. That is
    // why again, and not loaded, is compared with root.
    EXPECT_TRUE(again && again->IsEqual(root));
}

TEST_F(NiNodeTest, CloneCopiesChildrenAndSharesUncopiedEffects)
{
    NiNodePtr root = new NiNode;
    NiNodePtr branch = new NiNode;
    root->AttachChild(branch);
    branch->AttachChild(Leaf("leaf", NiPoint3(0, 1, 0)));
    // Not a child of the branch, so cloning the branch does not copy it. The clone links the same
    // light, whose node list then grows to 2, while children are copied as new objects.
    NiRefPtr<NiPointLight> outside = new NiPointLight;
    branch->AttachEffect(outside);

    NiObjectPtr clone = branch->Clone();
    auto* copy = NiDynamicCast<NiNode>(clone);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->GetChildCount(), 1u);
    EXPECT_NE(copy->GetAt(0), branch->GetAt(0));
    EXPECT_EQ(copy->GetAt(0)->GetParent(), copy);
    EXPECT_EQ(copy->GetAt(0)->GetTranslate(), NiPoint3(0, 1, 0));
    ASSERT_EQ(copy->GetEffectList().GetSize(), 1u);
    EXPECT_EQ(copy->GetEffectList().GetHead(), outside.Get());
    EXPECT_EQ(outside->GetAffectedNodeList().GetSize(), 2u);
}

TEST_F(NiNodeTest, ApplyXformReachesChildrenInTheNodeFrame)
{
    // A node turned a quarter about z hands a translation along world x to
    // its children as a translation along its own -y.
    class Recorder : public TestLeaf
    {
    public:
        // Records the arguments and passes nothing on, so the child's own transform stays as it
        // was between the calls.
        void ApplyXform(const NiRotMatrix&, const NiPoint3& t, bool toLocal) override
        {
            m_kApplied = t;
            m_bToLocal = toLocal;
        }
        NiPoint3 m_kApplied;
        bool m_bToLocal = false;
    };
    NiNodePtr node = new NiNode;
    NiRotMatrix quarter;
    quarter.SetRotationZ(-1.5707964f);
    node->SetRotate(quarter);
    NiRefPtr<Recorder> child = new Recorder;
    node->AttachChild(child);
    // The translation passed in is x turned by the node's rotation. Undoing that rotation must
    // hand the child (1, 0, 0) again.
    node->ApplyXform(NiRotMatrix::IDENTITY, quarter * NiPoint3(1, 0, 0), true);
    EXPECT_TRUE(child->m_bToLocal);
    EXPECT_NEAR(child->m_kApplied.x, 1.0f, 1e-5f);
    EXPECT_NEAR(child->m_kApplied.y, 0.0f, 1e-5f);

    // A node of scale 2 halves the translation; one of scale 0 has no
    // inverse and hands on none rather than an infinite one.
    node->SetRotate(NiRotMatrix::IDENTITY);
    // With the rotation back at identity, the scale alone acts on the translation: 4 / 2 = 2.
    node->SetScale(2.0f);
    node->ApplyXform(NiRotMatrix::IDENTITY, NiPoint3(4, 0, 0), true);
    EXPECT_EQ(child->m_kApplied, NiPoint3(2, 0, 0));
    node->SetScale(0.0f);
    node->ApplyXform(NiRotMatrix::IDENTITY, NiPoint3(4, 0, 0), true);
    // The recorded value was (2, 0, 0) before this call, so reading zero shows that the child was
    // still reached, with no translation.
    EXPECT_EQ(child->m_kApplied, NiPoint3(0, 0, 0));
}
