/*
 * Checks how a geometry object reacts to what is attached to it: controllers, a skin, a transform,
 * a camera and a renderer. The consistency tests change one attachment after another on the same
 * shape and read the flags on its model data after each UpdateConsistency call. The remaining
 * tests cover update flags, baking a transform into the vertices, immediate drawing and a world
 * bound taken from bones. A renderer that records its calls stands in for real drawing.
 */
#include "engine/main/GeometryTestSupport.h"

#include "engine/main/geometry/skin/NiSkinInstance.h"
#include "engine/main/math/NiMath.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/NiNode.h"

#include <gtest/gtest.h>

namespace {
// Does nothing on update; it exists to answer true to IsVertexController, which is enough for
// UpdateConsistency to treat the vertices as changing. It accepts any target.
class VertexController : public NiTimeController
{
public:
    void Update(float) override {}
    bool TargetIsRequiredType() const override { return true; }
    bool IsVertexController() const override { return true; }
};

NiTriShapePtr Triangle()
{
    return new NiTriShape(MakeTriShapeData({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}));
}
} // namespace

TEST(NiGeometryTest, ConsistencyFollowsControllersAndSkinning)
{
    NiTriShapePtr shape = Triangle();
    shape->UpdateConsistency(false);
    // With neither a skin nor a vertex controller nothing rewrites the vertices, so the data is
    // static.
    EXPECT_EQ(shape->GetModelData()->GetConsistency(), NiGeometryData::STATIC);

    NiRefPtr<NiNode> root = new NiNode;
    std::vector<NiSkinData::BoneData> bones(1);
    NiSkinInstancePtr skin =
        new NiSkinInstance(new NiSkinData(NiXform(), std::move(bones)), root, {root.Get()});
    shape->SetSkinInstance(skin);
    // Without a partition skinning runs on the processor.
    shape->UpdateConsistency(true);
    EXPECT_EQ(shape->GetModelData()->GetConsistency(), NiGeometryData::VOLATILE);
    // A partition makes hardware skinning possible, so the vertices need not be rewritten and the
    // data becomes static again.
    skin->SetSkinPartition(new NiSkinPartition);
    shape->UpdateConsistency(true);
    EXPECT_EQ(shape->GetModelData()->GetConsistency(), NiGeometryData::STATIC);
    // The recording renderer cannot skin in hardware.
    NiRefPtr<SceneRecordingRenderer> renderer = new SceneRecordingRenderer;
    shape->UpdateConsistency(false);
    EXPECT_EQ(shape->GetModelData()->GetConsistency(), NiGeometryData::VOLATILE);

    NiTriShapePtr morphing = Triangle();
    NiRefPtr<VertexController> controller = new VertexController;
    controller->SetTarget(morphing);
    // Change bits set beforehand must survive: UpdateConsistency replaces the consistency part of
    // the flags and leaves the rest.
    morphing->GetModelData()->SetDirtyFlags(NiGeometryData::NORMAL_MASK);
    morphing->UpdateConsistency(false);
    EXPECT_EQ(morphing->GetModelData()->GetDirtyFlags(),
              NiGeometryData::VOLATILE | NiGeometryData::NORMAL_MASK);
}

TEST(NiGeometryTest, SkinnedGeometryIsAlwaysSelectedAndNotRigid)
{
    NiTriShapePtr shape = Triangle();
    NiRefPtr<NiNode> root = new NiNode;
    std::vector<NiSkinData::BoneData> bones(1);
    shape->SetSkinInstance(
        new NiSkinInstance(new NiSkinData(NiXform(), std::move(bones)), root, {root.Get()}));
    // Both start at the opposite of the expected result, so the test fails if the call leaves
    // either one unwritten.
    bool selected = false;
    bool rigid = true;
    shape->SetPartialUpdateFlags(selected, false, rigid);
    EXPECT_TRUE(selected);
    EXPECT_FALSE(rigid);
    EXPECT_TRUE(shape->GetSelectiveUpdate());
    EXPECT_TRUE(shape->GetSelectiveUpdateTransforms());
}

TEST(NiGeometryTest, ApplyXformMovesVerticesAndNormals)
{
    NiTriShapePtr shape = Triangle();
    shape->GetModelData()->CreateNormals(true);
    // The normal lies along x because a rotation about z would not change one that points along z.
    shape->GetModelData()->GetNormals()[0] = NiPoint3(1, 0, 0);
    NiRotMatrix quarter;
    quarter.SetRotationZ(NI_HALF_PI);
    shape->ApplyXform(quarter, NiPoint3(0, 0, 5), false);
    // The expected direction comes from the same matrix, so the test does not depend on which way
    // a positive angle turns.
    const NiPoint3 rotatedX = quarter * NiPoint3(1, 0, 0);
    EXPECT_TRUE(PointsNear(shape->GetVertices()[1], rotatedX + NiPoint3(0, 0, 5)));
    // Normals are only rotated; the offset of 5 must not reach them.
    EXPECT_TRUE(PointsNear(shape->GetModelData()->GetNormals()[0], rotatedX));
    // All vertices had z = 0 and the rotation keeps it, so a centre at 5 shows that the bound was
    // recomputed after the move.
    EXPECT_NEAR(shape->GetModelBound().m_kCenter.z, 5.0f, 1e-5f);
}

TEST(NiGeometryTest, VisibleGeometryWithoutAccumulatorIsDrawnAtOnce)
{
    NiRefPtr<SceneRecordingRenderer> renderer = new SceneRecordingRenderer;
    NiRefPtr<NiCamera> camera = new NiCamera;
    camera->SetRenderer(renderer);
    // An arbitrary value that the shape must take over from the camera when it is found visible.
    camera->SetActivePlaneMask(5);
    NiTriShapePtr shape = Triangle();
    shape->PushPropertiesDown(nullptr);
    shape->OnVisible(*camera);
    EXPECT_EQ(renderer->m_calls.back(), "DrawTriShape");
    EXPECT_EQ(shape->GetActivePlaneMask(), 5u);
}

TEST(NiGeometryTest, SkinnedWorldBoundComesFromTheBones)
{
    NiRefPtr<NiNode> root = new NiNode;
    NiRefPtr<NiNode> bone = new NiNode;
    root->AttachChild(bone);
    // The bone's sphere of radius 2 moves to (0, 0, 7), far from the triangle itself, so the
    // bound's source is unmistakable.
    bone->SetTranslate(NiPoint3(0, 0, 7));
    std::vector<NiSkinData::BoneData> bones(1);
    bones[0].m_kBound = NiSphereBound(NiPoint3::ZERO, 2.0f);
    NiTriShapePtr shape = Triangle();
    shape->SetSkinInstance(
        new NiSkinInstance(new NiSkinData(NiXform(), std::move(bones)), root, {bone.Get()}));
    root->AttachChild(shape);
    // Runs from the common root because the shape's bound depends on the bone's world transform.
    root->Update(0.0f);
    EXPECT_TRUE(PointsNear(shape->GetWorldBound().m_kCenter, NiPoint3(0, 0, 7)));
    EXPECT_FLOAT_EQ(shape->GetWorldBound().m_fRadius, 2.0f);
}
