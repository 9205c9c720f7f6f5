#include "engine/main/SceneTestSupport.h"
#include "engine/main/math/NiMath.h"
#include "engine/main/properties/NiAlphaProperty.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/stream/NiSceneStream.h"

#include <gtest/gtest.h>

namespace {
class NiAVObjectTest : public testing::Test
{
protected:
    void SetUp() override { EnsureSceneClassesRegistered(); }
};

} // namespace

TEST_F(NiAVObjectTest, NewObjectDefaults)
{
    NiRefPtr<TestLeaf> leaf = new TestLeaf;
    EXPECT_EQ(leaf->GetFlags(), 0x10);
    EXPECT_EQ(leaf->GetRotate(), NiRotMatrix::IDENTITY);
    EXPECT_EQ(leaf->GetTranslate(), NiPoint3::ZERO);
    EXPECT_EQ(leaf->GetScale(), 1.0f);
    EXPECT_EQ(leaf->GetWorldRotate(), NiRotMatrix::IDENTITY);
    EXPECT_EQ(leaf->GetWorldBound(), NiSphereBound());
    EXPECT_EQ(leaf->GetParent(), nullptr);
    EXPECT_EQ(leaf->GetCollisionObject(), nullptr);
}

TEST_F(NiAVObjectTest, UpdateUsesTheStaleParentAndMergesBoundsUpward)
{
    NiNodePtr root = new NiNode;
    NiNodePtr parent = new NiNode;
    root->AttachChild(parent);
    NiRefPtr<TestLeaf> child = Leaf("child", NiPoint3(1, 0, 0));
    parent->AttachChild(child);
    parent->SetTranslate(NiPoint3(10, 0, 0)); // not brought up to date

    child->Update(0.0f);
    EXPECT_EQ(child->GetWorldTranslate(), NiPoint3(1, 0, 0));
    EXPECT_EQ(parent->GetWorldBound(), NiSphereBound(NiPoint3(1, 0, 0), 1.0f));
    EXPECT_EQ(root->GetWorldBound(), NiSphereBound(NiPoint3(1, 0, 0), 1.0f));

    root->Update(0.0f);
    EXPECT_EQ(child->GetWorldTranslate(), NiPoint3(11, 0, 0));
}

TEST_F(NiAVObjectTest, WorldTransformComposesParentScaleAndRotation)
{
    NiNodePtr parent = new NiNode;
    NiRotMatrix quarter;
    quarter.SetRotationZ(NI_HALF_PI);
    parent->SetRotate(quarter);
    parent->SetScale(2.0f);
    parent->SetTranslate(NiPoint3(5, 0, 0));
    NiRefPtr<TestLeaf> child = Leaf("child", NiPoint3(1, 0, 0));
    parent->AttachChild(child);
    parent->Update(0.0f);
    const NiPoint3 expected = NiPoint3(5, 0, 0) + (quarter * NiPoint3(1, 0, 0)) * 2.0f;
    EXPECT_NEAR(child->GetWorldTranslate().x, expected.x, 1e-5f);
    EXPECT_NEAR(child->GetWorldTranslate().y, expected.y, 1e-5f);
    EXPECT_EQ(child->GetWorldScale(), 2.0f);
    EXPECT_EQ(child->GetWorldBound().m_fRadius, 2.0f);
}

TEST_F(NiAVObjectTest, GetPropertyTakesTheFirstAndTheStateTheLast)
{
    NiRefPtr<NiAlphaProperty> first = new NiAlphaProperty;
    NiRefPtr<NiAlphaProperty> second = new NiAlphaProperty;
    NiNodePtr root = new NiNode;
    NiRefPtr<TestLeaf> leaf = Leaf("leaf", NiPoint3::ZERO);
    root->AttachChild(leaf);
    leaf->AttachProperty(first);
    leaf->AttachProperty(second);

    EXPECT_EQ(leaf->GetProperty(NiProperty::ALPHA), first.Get());
    EXPECT_EQ(leaf->GetProperty(NiProperty::FOG), nullptr);

    root->RefreshPropertyStates();
    ASSERT_TRUE(leaf->m_spPropertyState);
    EXPECT_EQ(leaf->m_spPropertyState->GetProperty(NiProperty::ALPHA), second.Get());
    EXPECT_EQ(leaf->m_spPropertyState->GetProperty(NiProperty::FOG),
              NiProperty::GetDefaultProperty(NiProperty::FOG));
}

TEST_F(NiAVObjectTest, PropertyStatesInheritAndChildrenOverride)
{
    NiRefPtr<NiAlphaProperty> rootAlpha = new NiAlphaProperty;
    NiRefPtr<NiAlphaProperty> leafAlpha = new NiAlphaProperty;
    NiRefPtr<NiMaterialProperty> material = new NiMaterialProperty;
    NiNodePtr root = new NiNode;
    root->AttachProperty(rootAlpha);
    root->AttachProperty(material);
    NiRefPtr<TestLeaf> plain = Leaf("plain", NiPoint3::ZERO);
    NiRefPtr<TestLeaf> own = Leaf("own", NiPoint3::ZERO);
    own->AttachProperty(leafAlpha);
    root->AttachChild(plain);
    root->AttachChild(own);

    root->RefreshPropertyStates();
    EXPECT_EQ(plain->m_spPropertyState->GetProperty(NiProperty::ALPHA), rootAlpha.Get());
    EXPECT_EQ(own->m_spPropertyState->GetProperty(NiProperty::ALPHA), leafAlpha.Get());
    EXPECT_EQ(own->m_spPropertyState->GetProperty(NiProperty::MATERIAL), material.Get());

    // Refreshing from the leaf builds the ancestors' state on the way down.
    own->m_spPropertyState = nullptr;
    own->RefreshPropertyStates();
    EXPECT_EQ(own->m_spPropertyState->GetProperty(NiProperty::MATERIAL), material.Get());
}

TEST_F(NiAVObjectTest, CullingAgainstPlanes)
{
    NiRefPtr<SceneRecordingRenderer> renderer = new SceneRecordingRenderer;
    NiCameraPtr camera = new NiCamera; // at the origin looking along +x, near 1
    camera->SetRenderer(renderer);

    // Touching the near plane from inside drops that plane for the subtree.
    NiRefPtr<TestLeaf> touching = Leaf("touching", NiPoint3(1.5f, 0, 0), 0.5f);
    touching->Update(0.0f);
    touching->Cull(*camera);
    EXPECT_EQ(touching->m_uiMaskAtVisible & 1u, 0u);
    EXPECT_EQ(camera->GetActivePlaneMask(), NiCamera::ALL_PLANES);

    // Touching it from outside culls.
    NiRefPtr<TestLeaf> outside = Leaf("outside", NiPoint3(0.5f, 0, 0), 0.5f);
    outside->Update(0.0f);
    outside->Cull(*camera);
    EXPECT_EQ(outside->m_uiMaskAtVisible, 0xFFFFFFFF);
    EXPECT_EQ(camera->GetActivePlaneMask(), NiCamera::ALL_PLANES);

    // With no plane left to test, the object is visible without a test.
    camera->SetActivePlaneMask(0);
    outside->Cull(*camera);
    EXPECT_EQ(outside->m_uiMaskAtVisible, 0u);
    EXPECT_EQ(camera->GetActivePlaneMask(), 0u);
}

TEST_F(NiAVObjectTest, AppCulledSubtreeIsSkipped)
{
    NiRefPtr<SceneRecordingRenderer> renderer = new SceneRecordingRenderer;
    NiCameraPtr camera = new NiCamera;
    camera->SetRenderer(renderer);
    NiNodePtr root = new NiNode;
    NiNodePtr hidden = new NiNode;
    hidden->SetAppCulled(true);
    root->AttachChild(Leaf("a", NiPoint3(1.5f, 0, 0), 0.1f));
    root->AttachChild(hidden);
    hidden->AttachChild(Leaf("b", NiPoint3(1.5f, 0, 0), 0.1f));
    NiRefPtr<TestLeaf> culledLeaf = Leaf("c", NiPoint3(1.5f, 0, 0), 0.1f);
    culledLeaf->SetAppCulled(true);
    root->AttachChild(culledLeaf);
    root->Update(0.0f);

    root->Cull(*camera);
    EXPECT_EQ(renderer->m_calls, (std::vector<std::string>{"Visible a"}));
}

TEST_F(NiAVObjectTest, PartialUpdateFlagsOfALeaf)
{
    NiRefPtr<TestLeaf> leaf = new TestLeaf;
    leaf->SetFlags(0x001F);
    bool selected = true;
    bool rigid = false;
    leaf->SetPartialUpdateFlags(selected, false, rigid);
    EXPECT_FALSE(selected);
    EXPECT_TRUE(rigid);
    EXPECT_FALSE(leaf->GetSelectiveUpdate());
    EXPECT_FALSE(leaf->GetSelectiveUpdateTransforms());
    EXPECT_TRUE(leaf->GetSelectiveUpdateRigid());
    EXPECT_TRUE(leaf->GetAppCulled());

    leaf->PrependController(new CountingController(true));
    leaf->SetPartialUpdateFlags(selected, false, rigid);
    EXPECT_TRUE(selected);
    EXPECT_FALSE(rigid);
    EXPECT_TRUE(leaf->GetSelectiveUpdateTransforms());
}

TEST_F(NiAVObjectTest, ControllersRunOnUpdate)
{
    NiRefPtr<TestLeaf> leaf = new TestLeaf;
    auto* own = new CountingController;
    leaf->PrependController(own);
    NiRefPtr<NiAlphaProperty> alpha = new NiAlphaProperty;
    auto* propertyController = new CountingController;
    alpha->PrependController(propertyController);
    leaf->AttachProperty(alpha);

    leaf->Update(2.0f, false);
    EXPECT_EQ(own->m_iUpdates, 0);
    leaf->Update(2.0f);
    EXPECT_EQ(own->m_iUpdates, 1);
    EXPECT_EQ(propertyController->m_iUpdates, 1);
    EXPECT_EQ(own->m_fLastTime, 2.0f);
    EXPECT_TRUE(leaf->HasPropertyControllers());
    EXPECT_FALSE(leaf->HasTransformControllers());
}

TEST_F(NiAVObjectTest, LegacyFlagConversion)
{
    const struct
    {
        uint32_t version;
        uint16_t flags;
        uint16_t expected;
    } cases[] = {
        {NiSceneStream::GetVersion(4, 1, 0, 11), 0x000F, 0x007F},
        {NiSceneStream::GetVersion(4, 1, 0, 10), 0x000F, 0x0277},
        {NiSceneStream::GetVersion(4, 1, 0, 12), 0x0123, 0x0223},
        {NiSceneStream::GetVersion(5, 0, 0, 1), 0x1234, 0x1234},
    };
    for (const auto& entry : cases)
    {
        EXPECT_EQ(NiAVObject::ConvertLegacyFlags(entry.flags, entry.version), entry.expected)
            << std::hex << entry.version;
    }
}

TEST_F(NiAVObjectTest, StreamRoundTripReversesTheProperties)
{
    NiRefPtr<TestLeaf> leaf = Leaf("leaf", NiPoint3(1, 2, 3));
    leaf->SetScale(0.5f);
    leaf->SetAppCulled(true);
    NiRefPtr<NiAlphaProperty> a = new NiAlphaProperty;
    NiRefPtr<NiMaterialProperty> b = new NiMaterialProperty;
    leaf->AttachProperty(a);
    leaf->AttachProperty(b);

    NiObjectPtr loaded = RoundTrip(leaf);
    auto* copy = NiDynamicCast<TestLeaf>(loaded);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTranslate(), NiPoint3(1, 2, 3));
    EXPECT_EQ(copy->GetScale(), 0.5f);
    EXPECT_EQ(copy->GetFlags(), leaf->GetFlags());
    EXPECT_STREQ(copy->GetName(), "leaf");
    ASSERT_EQ(copy->GetPropertyList().GetSize(), 2u);
    EXPECT_EQ(copy->GetPropertyList().GetHead()->Type(), NiProperty::MATERIAL);
    EXPECT_EQ(copy->GetPropertyList().GetTail()->Type(), NiProperty::ALPHA);
    EXPECT_FALSE(copy->IsEqual(leaf));
    // Saved once more, the order turns back.
    NiObjectPtr again = RoundTrip(copy);
    EXPECT_TRUE(again && again->IsEqual(leaf));
}

TEST_F(NiAVObjectTest, CloneCopiesLocalDataAndProperties)
{
    NiRefPtr<TestLeaf> leaf = Leaf("leaf", NiPoint3(4, 5, 6));
    NiRefPtr<NiAlphaProperty> a = new NiAlphaProperty;
    leaf->AttachProperty(a);
    leaf->Update(0.0f);
    NiObjectPtr clone = leaf->Clone();
    auto* copy = NiDynamicCast<TestLeaf>(clone);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTranslate(), NiPoint3(4, 5, 6));
    EXPECT_EQ(copy->GetWorldTranslate(), NiPoint3::ZERO);
    EXPECT_EQ(copy->GetPropertyList().GetSize(), 1u);
}

TEST_F(NiAVObjectTest, PurgeAsksTheRendererAboutTheMaterial)
{
    NiRefPtr<SceneRecordingRenderer> renderer = new SceneRecordingRenderer;
    NiRefPtr<TestLeaf> leaf = new TestLeaf;
    leaf->PurgeRendererData(renderer);
    EXPECT_TRUE(renderer->m_calls.empty());
    leaf->AttachProperty(new NiMaterialProperty);
    leaf->PurgeRendererData(renderer);
    EXPECT_EQ(renderer->m_calls, (std::vector<std::string>{"PurgeMaterialData"}));
}
