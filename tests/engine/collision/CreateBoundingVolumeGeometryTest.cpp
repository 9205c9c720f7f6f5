/*
 * Checks the meshes built to display bounding volumes, and ray picking on strip geometry. The
 * first test turns each kind of volume into a node and looks at its mesh, its collision settings
 * and its properties; vertex and triangle counts pin down the tessellation. The second builds a
 * small strip by hand and shoots one ray at a spot where the expected triangle, distance and
 * corners can be worked out on paper.
 */
#include "CollisionTestSupport.h"

#include "engine/collision/NiCollisionData.h"
#include "engine/collision/volumes/CreateBoundingVolumeGeometry.h"
#include "engine/collision/volumes/NiBoxBV.h"
#include "engine/collision/volumes/NiCapsuleBV.h"
#include "engine/collision/volumes/NiHalfSpaceBV.h"
#include "engine/collision/volumes/NiSphereBV.h"
#include "engine/collision/volumes/NiUnionBV.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTriStrips.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/properties/NiWireframeProperty.h"
#include "engine/main/scene/picking/NiRayPickRecord.h"
#include "engine/main/scene/picking/NiRayPicker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {
class CreateBoundingVolumeGeometryTest : public ::testing::Test
{
protected:
    void SetUp() override { EnsureCollisionStarted(); }
};

NiTriShape* OnlyMesh(NiNode& node)
{
    // EXPECT, not ASSERT, because the ASSERT macros return without a value and this function must
    // return one. The result is null when the child is not a NiTriShape, so callers that go on to
    // use it check first.
    EXPECT_EQ(node.GetChildCount(), 1u);
    return NiDynamicCast<NiTriShape>(node.GetAt(0));
}
} // namespace

TEST_F(CreateBoundingVolumeGeometryTest, MeshesOfEachKind)
{
    const NiColor red(1, 0, 0);
    // The temporary volume dies at the end of this statement, while the node is examined
    // afterwards. The geometry must therefore not refer back to the volume.
    NiNodePtr box = CreateBoundingVolumeGeometry(std::make_unique<NiBoxBV>().get(), red, 2.0f);
    ASSERT_NE(box, nullptr);
    NiTriShape* boxMesh = OnlyMesh(*box);
    ASSERT_NE(boxMesh, nullptr);
    EXPECT_EQ(boxMesh->GetVertexCount(), 8);
    EXPECT_EQ(boxMesh->GetData()->GetTriangleCount(), 12);
    for (uint16_t i = 0; i < 8; ++i)
    {
        const NiPoint3& v = boxMesh->GetVertices()[i];
        // A default box reaches 1 along each axis, and the scale of 2 puts its corners at (±2, ±2,
        // ±2), so the absolute coordinates add up to 6. These values are exact in floating point,
        // which permits an equality test.
        EXPECT_EQ(std::fabs(v.x) + std::fabs(v.y) + std::fabs(v.z), 6.0f) << i;
    }
    auto* data = NiDynamicCast<NiCollisionData>(box->GetCollisionObject());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetCollisionMode(), NiCollisionData::NOTEST);
    EXPECT_EQ(data->GetPropagationMode(), NiCollisionData::PROPAGATE_NEVER);
    auto* material = NiDynamicCast<NiMaterialProperty>(box->GetProperty(NiProperty::MATERIAL));
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetEmittance(), red);
    auto* wireframe = NiDynamicCast<NiWireframeProperty>(box->GetProperty(NiProperty::WIREFRAME));
    ASSERT_NE(wireframe, nullptr);
    EXPECT_TRUE(wireframe->GetWireframe());

    NiNodePtr sphere =
        CreateBoundingVolumeGeometry(std::make_unique<NiSphereBV>().get(), red, 1.0f);
    NiTriShape* sphereMesh = OnlyMesh(*sphere);
    ASSERT_NE(sphereMesh, nullptr);
    EXPECT_EQ(sphereMesh->GetVertexCount(), 72);
    EXPECT_EQ(sphereMesh->GetData()->GetTriangleCount(), 80);
    for (uint16_t i = 0; i < 72; ++i)
    {
        // The drawn sphere is 5% larger than the unit sphere it stands for.
        EXPECT_NEAR(sphereMesh->GetVertices()[i].Length(), 1.05f, 1e-5f) << i;
    }

    // A capsule of length 0 is drawn as its sphere; a long one with 66
    // vertices.
    NiNodePtr point =
        CreateBoundingVolumeGeometry(std::make_unique<NiCapsuleBV>().get(), red, 1.0f);
    // The enlargement is applied twice on this path: 1.05 * 1.05 = 1.1025.
    EXPECT_NEAR(OnlyMesh(*point)->GetVertices()[0].Length(), 1.1025f, 1e-5f);
    NiNodePtr capsule =
        CreateBoundingVolumeGeometry(std::make_unique<NiCapsuleBV>(1.0f, 3.0f).get(), red, 1.0f);
    EXPECT_EQ(OnlyMesh(*capsule)->GetVertexCount(), 66);
    // A closed mesh with shared vertices has 2V - 4 triangles, and 2 * 66 - 4 = 128.
    EXPECT_EQ(OnlyMesh(*capsule)->GetData()->GetTriangleCount(), 128);

    // A union of a box and a half-space draws the box.
    NiUnionBV group;
    group.AddBoundingVolume(std::make_unique<NiBoxBV>());
    group.AddBoundingVolume(std::make_unique<NiHalfSpaceBV>());
    // No size is passed, so the half-space adds no child and OnlyMesh still finds exactly one.
    NiNodePtr both = CreateBoundingVolumeGeometry(&group, red, 1.0f);
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(OnlyMesh(*both)->GetVertexCount(), 8);

    // A half-space is drawn only with a size.
    NiHalfSpaceBV half;
    EXPECT_EQ(CreateBoundingVolumeGeometry(&half, red, 1.0f), nullptr);
    NiNodePtr quad = CreateBoundingVolumeGeometry(&half, red, 1.0f, 10.0f);
    ASSERT_NE(quad, nullptr);
    EXPECT_EQ(OnlyMesh(*quad)->GetVertexCount(), 12);
    EXPECT_EQ(CreateBoundingVolumeGeometry(nullptr, red, 1.0f), nullptr);
}

TEST_F(CreateBoundingVolumeGeometryTest, PicksReachStripGeometry)
{
    // Two triangles as one strip over the square 0..1 at z = 0.
    auto vertices = std::make_unique<NiPoint3[]>(4);
    vertices[0] = NiPoint3(0, 0, 0);
    vertices[1] = NiPoint3(1, 0, 0);
    vertices[2] = NiPoint3(0, 1, 0);
    vertices[3] = NiPoint3(1, 1, 0);
    auto lengths = std::make_unique<uint16_t[]>(1);
    lengths[0] = 4;
    auto strip = std::make_unique<uint16_t[]>(4);
    for (uint16_t i = 0; i < 4; ++i)
    {
        strip[i] = i;
    }
    // Four indices in one strip give 4 - 2 = 2 triangles: (0, 1, 2) and (1, 2, 3).
    NiTriStripsPtr strips = new NiTriStrips(4, std::move(vertices), nullptr, nullptr, nullptr, 0, 0,
                                            2, 1, std::move(lengths), std::move(strip));
    strips->Update(0.0f);
    NiRayPicker picker;
    picker.m_spRoot = strips.Get();
    // Neighbouring triangles of a strip alternate in winding, so facing is left out of the test.
    picker.m_bFrontOnly = false;
    picker.m_bReturnColor = true;
    // The triangles share the diagonal x + y = 1. Here 0.8 + 0.7 = 1.5 lies beyond it, so the ray
    // meets triangle 1, and it falls from z = 5 to 0 for a distance of 5.
    ASSERT_TRUE(picker.Pick(NiPoint3(0.8f, 0.7f, 5.0f), NiPoint3(0, 0, -1)));
    ASSERT_EQ(picker.GetSize(), 1u);
    const NiRayPickRecord& record = *picker.GetAt(0);
    EXPECT_EQ(record.m_usTriangleIndex, 1);
    EXPECT_EQ(record.m_fDistance, 5.0f);
    EXPECT_TRUE(Near(record.m_kIntersection, NiPoint3(0.8f, 0.7f, 0.0f)));
    // The strip was built without vertex colours, and the pick then reports opaque white.
    EXPECT_EQ(record.m_kColor, NiColorA(1, 1, 1, 1));
    // A set, because the order in which the corners are recorded depends on the strip's winding
    // and is not what is tested.
    const std::set<uint16_t> corners(record.m_ausVertexIndex, record.m_ausVertexIndex + 3);
    EXPECT_EQ(corners, (std::set<uint16_t>{1, 2, 3}));
}
