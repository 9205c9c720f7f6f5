/*
 * Exercises bone level of detail on a small scene of three bones and three shapes below one root,
 * with one bone and one shape per level. Levels are set directly with SetBoneLOD or through Update
 * and the global override, and the effect is read back from the bones' selective update flags and
 * the shapes' cull flags. The global override is static and shared by the controllers, so a test
 * that raises it has to reset it. Equality, saving and cloning are checked on the same scene.
 */
#include "engine/animation/AnimationTestSupport.h"

#include "engine/animation/controllers/NiBoneLODController.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/skin/NiSkinData.h"
#include "engine/main/geometry/skin/NiSkinInstance.h"
#include "engine/main/scene/NiNode.h"

#include <gtest/gtest.h>

namespace {
// Three levels: bone list i holds bone i, skin list i shows shape i.
struct BoneLODScene
{
    // A stream needs complete skin instances; the stream test goes without.
    explicit BoneLODScene(bool withSkins = true)
    {
        root = new NiNode;
        controller = new NiBoneLODController;
        controller->SetNumberOfBoneLODs(3);
        for (uint32_t i = 0; i < 3; ++i)
        {
            bones[i] = new NiNode;
            shapes[i] = AnimTriShape(3);
            skins[i] = withSkins ? new NiSkinInstance : nullptr;
            // Bones and shapes alternate as children: bone i is child 2i and shape i is child 2i +
            // 1. The stream test finds shape 1 at index 3 this way.
            root->AttachChild(bones[i]);
            root->AttachChild(shapes[i]);
            controller->SetBoneList(i, {bones[i]});
            controller->AddSkinPair(i, shapes[i], skins[i]);
            controller->AddShape(shapes[i]);
        }
        controller->SetTarget(root);
    }

    NiRefPtr<NiNode> root;
    NiBoneLODControllerPtr controller;
    // Raw pointers are enough here because root holds the bones as its children.
    NiNode* bones[3] = {};
    NiRefPtr<NiTriShape> shapes[3];
    NiRefPtr<NiSkinInstance> skins[3];
};
} // namespace

TEST(BoneLODControllerTest, LevelEnablesItsBonesAndCoarserAndShowsItsSkins)
{
    BoneLODScene scene;
    // Level 1 of 3 switches bone 0 off and leaves bones 1 and 2 on.
    ASSERT_TRUE(scene.controller->SetBoneLOD(1));
    EXPECT_FALSE(scene.bones[0]->GetSelectiveUpdate());
    EXPECT_TRUE(scene.bones[1]->GetSelectiveUpdate());
    EXPECT_TRUE(scene.bones[2]->GetSelectiveUpdate());
    EXPECT_TRUE(scene.shapes[0]->GetAppCulled());
    EXPECT_FALSE(scene.shapes[1]->GetAppCulled());
    EXPECT_TRUE(scene.shapes[2]->GetAppCulled());
    EXPECT_EQ(scene.shapes[1]->GetSkinInstance(), scene.skins[1]);
    // False means that nothing was changed: 1 is already the level, 3 is one past the last, and -2
    // lies below -1, the lowest value accepted.
    EXPECT_FALSE(scene.controller->SetBoneLOD(1));
    EXPECT_FALSE(scene.controller->SetBoneLOD(3));
    EXPECT_FALSE(scene.controller->SetBoneLOD(-2));

    // -1 is a valid choice that stops the bones and hides the shapes of every level.
    ASSERT_TRUE(scene.controller->SetBoneLOD(-1));
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_FALSE(scene.bones[i]->GetSelectiveUpdate()) << i;
        EXPECT_TRUE(scene.shapes[i]->GetAppCulled()) << i;
    }
    std::vector<NiGeometry*> geometries;
    std::vector<NiSkinInstance*> skins;
    // The pairs are collected in level order, even though each shape is culled at this point.
    scene.controller->CollectSkinGeometry(geometries, skins);
    ASSERT_EQ(geometries.size(), 3u);
    EXPECT_EQ(skins[2], scene.skins[2]);
}

TEST(BoneLODControllerTest, ControllersDifferingInOneListAreNotEqual)
{
    struct Case
    {
        const char* name;
        void (*change)(BoneLODScene& scene);
    };
    const Case cases[] = {
        {"a longer bone list",
         [](BoneLODScene& s) {
             s.controller->SetBoneList(1, {s.bones[1], s.bones[0]});
         }},
        {"a bone of its own", [](BoneLODScene& s) { s.bones[2]->SetName("other"); }},
        {"a longer skin list",
         [](BoneLODScene& s) { s.controller->AddSkinPair(0, s.shapes[1], s.skins[1]); }},
        {"a skin shape of its own", [](BoneLODScene& s) { s.shapes[0]->SetName("other"); }},
    };
    for (const Case& c : cases)
    {
        BoneLODScene same;
        BoneLODScene changed;
        EXPECT_TRUE(same.controller->IsEqual(changed.controller)) << c.name;
        c.change(changed);
        EXPECT_FALSE(same.controller->IsEqual(changed.controller)) << c.name;
        // Equality is asked from both sides, so a comparison that walks just its own, shorter list
        // would be caught.
        EXPECT_FALSE(changed.controller->IsEqual(same.controller)) << c.name;
    }
    // One has skins where the other has none.
    BoneLODScene withSkins;
    BoneLODScene withoutSkins(false);
    EXPECT_FALSE(withSkins.controller->IsEqual(withoutSkins.controller));
}

TEST(BoneLODControllerTest, OverrideBeyondTheLevelsAppliesTheLast)
{
    for (int32_t steps : {6, 4, 1})
    {
        BoneLODScene scene;
        for (int32_t i = 0; i < steps; ++i)
        {
            NiBoneLODController::IncrementGlobalOverride();
        }
        scene.controller->Update(0.0f);
        // The override counts up from -1, so n steps ask for level n - 1: 6 steps give 5 and 4
        // give 3, both cut to 2, while 1 step gives 0.
        EXPECT_EQ(scene.controller->GetBoneLOD(), std::min(steps - 1, 2)) << steps;
        NiBoneLODController::ResetGlobalOverride();
    }
    // Another step down from the reset value stays at -1, and an update then chooses no level.
    NiBoneLODController::DecrementGlobalOverride();
    EXPECT_EQ(NiBoneLODController::GetGlobalOverride(), -1);
    BoneLODScene untouched;
    untouched.controller->Update(0.0f);
    EXPECT_EQ(untouched.controller->GetBoneLOD(), -1);
}

TEST(BoneLODControllerTest, LoadedControllerShowsItsStoredLevel)
{
    EnsureAnimationStarted();
    BoneLODScene scene(false);
    ASSERT_TRUE(scene.controller->SetBoneLOD(1));
    NiObjectPtr loaded = AnimationRoundTrip(scene.root);
    auto* root = NiDynamicCast<NiNode>(loaded.Get());
    ASSERT_NE(root, nullptr);
    auto* controller = NiDynamicCast<NiBoneLODController>(root->GetControllers());
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GetBoneLOD(), 1);
    EXPECT_TRUE(controller->IsEqual(scene.controller));
    auto* shape = NiDynamicCast<NiGeometry>(root->GetAt(3));
    ASSERT_NE(shape, nullptr);
    // Shape 1 belongs to the stored level, so it must be visible without another SetBoneLOD call.
    EXPECT_FALSE(shape->GetAppCulled());

    NiObjectPtr copyRoot = scene.root->Clone();
    auto* copy =
        NiDynamicCast<NiBoneLODController>(NiDynamicCast<NiNode>(copyRoot.Get())->GetControllers());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetBoneLOD(), 1);
}
