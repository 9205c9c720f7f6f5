/*
 * Exercises the free functions that walk a scene graph, together with the plane test, the vector
 * and blur helpers and the texture holder. Most tests build a small tree from fixture triangles,
 * run one walk over it and look at what changed on the shapes that should and should not be
 * reached. The fixture installs a fake graphics core around each test, and the core's list of
 * precached geometry is what the preparation test reads. The stand-alone tests run without a core,
 * which the blur kernel test depends on.
 */
#include "graphicobjects/SceneGraphHelpers.h"

#include "FakeGraphicsCore.h"
#include "FixtureTriangle.h"
#include "engine/animation/controllers/NiGeomMorpherController.h"
#include "engine/animation/controllers/properties/NiVisController.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/scene/NiBillboardNode.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/lod/NiLODNode.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "graphicobjects/data/GraphicData.h"
#include "graphicobjects/data/GraphicDataTextureHolder.h"
#include "park/ParkServices.h"
#include "platform/win32/FileSystem.h"
#include "support/InstalledService.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace {
// The texturing property starts without a base map, so a base texture found later can only have
// come from the function under test.
NiRefPtr<NiTriShape> MakeHelperShape(const char* name)
{
    NiRefPtr<NiTriShape> shape = MakeFixtureTriangle(name);
    shape->AttachProperty(new NiTexturingProperty);
    return shape;
}

// Children may be nested calls of this function: such a temporary lives until the end of the full
// expression, and by then its parent has attached it and holds a reference.
NiNodePtr MakeHelperNode(const char* name, std::initializer_list<NiAVObject*> children)
{
    NiNodePtr node = new NiNode;
    node->SetName(name);
    for (NiAVObject* child : children)
    {
        node->AttachChild(child);
    }
    return node;
}

// Needs an object that carries a texturing property, as the shapes of MakeHelperShape do; the
// property is dereferenced unchecked. Null means that there is no base map.
NiTexture* HelperBaseTexture(const NiAVObject* object)
{
    const auto* texturing =
        static_cast<NiTexturingProperty*>(object->GetProperty(NiProperty::TEXTURING));
    const NiTexturingProperty::Map* map = texturing->GetMap(0);
    return map ? map->m_spTexture.Get() : nullptr;
}

class SceneGraphHelpersTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { NiMainLibrary::Startup(); }
    void SetUp() override { InstallGraphicsCore(&m_kCore); }
    void TearDown() override { InstallGraphicsCore(nullptr); }

    FakeGraphicsCore m_kCore;
    // Made with each fixture object, thus after SetUpTestSuite has started the library. The tests
    // compare it by pointer and do not look at its image.
    NiRefPtr<NiTexture> m_spTexture = NiSourceTexture::Create("wood.tga");
};
} // namespace

TEST_F(SceneGraphHelpersTest, TextureSkipsParticlePrefixedAndBillboardSubtrees)
{
    // The prefix includes the underscore: "particle_fire" shuts out its whole subtree, while
    // "particlecloud" is textured like an ordinary shape.
    NiRefPtr<NiTriShape> underPrefix = MakeHelperShape("spark");
    NiRefPtr<NiTriShape> almostPrefix = MakeHelperShape("particlecloud");
    NiRefPtr<NiTriShape> underBillboard = MakeHelperShape("leaf");
    NiRefPtr<NiTriShape> sibling = MakeHelperShape("trunk");
    NiNodePtr billboard = new NiBillboardNode;
    billboard->AttachChild(underBillboard);
    NiNodePtr root = MakeHelperNode(
        "Root", {MakeHelperNode("particle_fire", {underPrefix}), almostPrefix, billboard, sibling});
    SetTreeTexture(root, m_spTexture, false, 0, 0);
    EXPECT_EQ(HelperBaseTexture(underPrefix), nullptr);
    EXPECT_EQ(HelperBaseTexture(underBillboard), nullptr);
    EXPECT_EQ(HelperBaseTexture(almostPrefix), m_spTexture);
    EXPECT_EQ(HelperBaseTexture(sibling), m_spTexture);

    // A second shader map in the same slot replaces the first.
    NiRefPtr<NiTexture> other = NiSourceTexture::Create("stone.tga");
    SetTreeTexture(sibling, m_spTexture, true, 1, 4);
    SetTreeTexture(sibling, other, true, 1, 4);
    const auto* texturing =
        static_cast<NiTexturingProperty*>(sibling->GetProperty(NiProperty::TEXTURING));
    // Slot 4 is the fifth entry, so the count is 5 after both calls; had the second call appended
    // its map, it would be 6.
    EXPECT_EQ(texturing->GetShaderMapCount(), 5u);
    EXPECT_EQ(texturing->GetShaderMap(4)->m_spTexture, other);
    EXPECT_EQ(texturing->GetShaderMap(4)->m_uiIndex, 1u);
}

TEST_F(SceneGraphHelpersTest, PrepareVisitsAllGeometryAndMakesMorphedDataVolatile)
{
    NiRefPtr<NiTriShape> failing = MakeHelperShape("a");
    NiRefPtr<NiTriShape> morphed = MakeHelperShape("b");
    NiRefPtr<NiTriShape> hidden = MakeHelperShape("c");
    hidden->SetAppCulled(true);
    (new NiGeomMorpherController)->SetTarget(morphed);
    NiNodePtr root = MakeHelperNode("Root", {failing, morphed, hidden});
    // The first shape fails on purpose. The walk must still go on to the second one, and the
    // failure may show only in the final result.
    m_kCore.m_kFailingPrecache.insert(failing);
    EXPECT_FALSE(PrepareTreeForRenderer(root, false));
    ASSERT_EQ(m_kCore.m_kPrecached.size(), 2u) << "the hidden geometry is left out";
    EXPECT_EQ(m_kCore.m_kPrecached[1].first, morphed.Get());
    // The morpher rewrites vertices while it runs, so the data of its target must be marked as
    // changing; the shape without a controller stays static.
    EXPECT_EQ(morphed->GetModelData()->GetConsistency(), NiGeometryData::VOLATILE);
    EXPECT_EQ(failing->GetModelData()->GetConsistency(), NiGeometryData::STATIC);
    EXPECT_EQ(failing->GetModelData()->GetKeepFlags(), 0x1F);
    EXPECT_EQ(m_kCore.m_kPrecached[0].second, 0xFFu) << "wrap-only maps clear no set";
}

// The level is the child index below the LOD node. "near" is child 0; "far" sits in a group that
// is child 1 and inherits that index. Geometry outside an LOD node counts as level 0.
TEST_F(SceneGraphHelpersTest, GeometryByLevelFollowsTheInnermostLodNode)
{
    NiRefPtr<NiTriShape> outside = MakeHelperShape("outside");
    NiRefPtr<NiTriShape> near = MakeHelperShape("near");
    NiRefPtr<NiTriShape> far = MakeHelperShape("far");
    NiNodePtr lod = new NiLODNode;
    lod->AttachChild(near);
    lod->AttachChild(MakeHelperNode("group", {far}));
    NiNodePtr root = MakeHelperNode("Root", {outside, lod});
    GeometryByLevel levels;
    CollectTreeGeometryByLevel(root, levels, true, -1);
    EXPECT_EQ(levels[0], (std::vector<NiGeometry*>{outside, near}));
    EXPECT_EQ(levels[1], (std::vector<NiGeometry*>{far}));
}

TEST_F(SceneGraphHelpersTest, HidingCycleTypesColoursAndBox)
{
    NiRefPtr<NiTriShape> first = MakeHelperShape("door");
    NiRefPtr<NiTriShape> inner = MakeHelperShape("door");
    NiNodePtr match = MakeHelperNode("door", {inner});
    NiNodePtr root = MakeHelperNode("Root", {match, first});
    HideTreeNodeByName(root, "door");
    EXPECT_TRUE(match->GetAppCulled());
    EXPECT_FALSE(inner->GetAppCulled()) << "the walk stops at a match";
    EXPECT_TRUE(first->GetAppCulled());

    NiRefPtr<NiTimeController> controller = new NiVisController;
    controller->SetTarget(first);
    // The cycle type lives in bits 1 and 2 of the flags: type 2 becomes 2 << 1 = 0x4. The
    // remaining bits must come through unchanged.
    const uint16_t before = controller->GetFlags();
    SetTreeCycleType(root, 2);
    EXPECT_EQ(controller->GetFlags(), (before & ~0x6) | 0x4);

    auto* material = new NiMaterialProperty;
    first->AttachProperty(material);
    const uint32_t revision = material->GetRevisionID();
    // The shape was hidden above, yet its controller and its material are still reached: these
    // walks do not stop at culled objects. One change of colour raises the revision by exactly
    // one.
    SetTreeMaterialColor(root, NiColor(0.5f, 0.25f, 1.0f), 1);
    EXPECT_EQ(material->GetDiffuseColor(), NiColor(0.5f, 0.25f, 1.0f));
    EXPECT_EQ(material->GetRevisionID(), revision + 1);

    // The box is grown, not reset, so the starting point at the origin stays inside it. A limit of
    // 0 in the result can therefore come from the start as well as from a vertex.
    NiPoint3 minimum(0.0f, 0.0f, 0.0f);
    NiPoint3 maximum(0.0f, 0.0f, 0.0f);
    GrowBoxByTreeVertices(root, minimum, maximum);
    EXPECT_EQ(minimum, NiPoint3(-1.0f, 0.0f, -3.0f));
    EXPECT_EQ(maximum, NiPoint3(4.0f, 2.0f, 0.0f));
}

TEST(SceneGraphStandAlone, SphereTestsOnlyTheSidePlanes)
{
    // A point is in front of a plane when normal * point - constant is positive. The four side
    // planes thus bound x and y to -5 .. 5.
    NiPlaneEq planes[6];
    planes[0] = NiPlaneEq(NiPoint3(0, 0, 1), 10.0f);   // near
    planes[1] = NiPlaneEq(NiPoint3(0, 0, -1), -20.0f); // far
    planes[2] = NiPlaneEq(NiPoint3(1, 0, 0), -5.0f);
    planes[3] = NiPlaneEq(NiPoint3(-1, 0, 0), -5.0f);
    planes[4] = NiPlaneEq(NiPoint3(0, 1, 0), -5.0f);
    planes[5] = NiPlaneEq(NiPoint3(0, -1, 0), -5.0f);
    EXPECT_TRUE(SphereInsideSidePlanes(NiSphereBound(NiPoint3(0, 0, 0), 1.0f), planes))
        << "behind the near plane";
    EXPECT_TRUE(SphereInsideSidePlanes(NiSphereBound(NiPoint3(0, 0, 100), 1.0f), planes));
    // The left plane gives -6 + 5 = -1, exactly minus the radius, which counts as outside. At x =
    // -5.5 the distance is -0.5, so part of the sphere reaches in.
    EXPECT_FALSE(SphereInsideSidePlanes(NiSphereBound(NiPoint3(-6, 0, 15), 1.0f), planes))
        << "touching from outside";
    EXPECT_TRUE(SphereInsideSidePlanes(NiSphereBound(NiPoint3(-5.5f, 0, 15), 1.0f), planes));
}

TEST(SceneGraphStandAlone, FastUnitizeAndBlurKernel)
{
    NiPoint3 zero(0.0f, 0.0f, 0.0f);
    FastUnitize(zero);
    EXPECT_EQ(zero, NiPoint3(0.0f, 0.0f, 0.0f));
    // Both vectors have the direction (0.6, 0, 0.8), one with length 5 and one with 0.05, so
    // lengths above and below 1 are covered. The result is approximate, hence the tolerance of 1 /
    // 128 of each value.
    for (NiPoint3 vector : {NiPoint3(3.0f, 0.0f, 4.0f), NiPoint3(0.03f, 0.0f, 0.04f)})
    {
        FastUnitize(vector);
        EXPECT_NEAR(vector.x, 0.6f, 0.6f / 128);
        EXPECT_NEAR(vector.z, 0.8f, 0.8f / 128);
    }
    std::array<float, GaussianKernelTaps> offsets{};
    EXPECT_TRUE(BuildGaussianKernel(offsets)) << "no graphics core: size 128";
    // Taps lie one texel apart around tap 6: tap 0 is 6 texels before the centre and tap 12 is 6
    // after it.
    EXPECT_FLOAT_EQ(offsets[0], -6.0f / 128.0f);
    EXPECT_FLOAT_EQ(offsets[12], 6.0f / 128.0f);
    // The peak of a normal distribution with a deviation of 2: 1 / sqrt(2 * pi * 4), about 0.1995.
    // Taps at equal distance from the centre weigh the same.
    EXPECT_FLOAT_EQ(GaussianKernelWeights[6], 1.0f / std::sqrt(8.0f * 3.14159265f));
    EXPECT_FLOAT_EQ(GaussianKernelWeights[4], GaussianKernelWeights[8]);
}

TEST_F(SceneGraphHelpersTest, TextureHolderTakesOneReferenceHoweverOftenAsked)
{
    TempFolder root;
    // Built from a list of bytes because a string made from a literal would end at the first zero.
    std::string tga = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0, 32, 8};
    for (const char* name : {"ground/sand.tga", "ground/grass.tga"})
    {
        std::filesystem::create_directories(root.Path() / "ground");
        std::ofstream(root.Path() / name, std::ios::binary) << tga + std::string(16, '\x7f');
    }
    InstalledService<GraphicData, &ParkServices::graphicData> data;
    data.SetCastRoots({WString(platform::FromHostPath(root.Path().string()))});
    ASSERT_TRUE(data.Initialize(false));
    // The entry is dereferenced unchecked, so ask only for names that were written into the folder
    // above.
    auto count = [&data](const char16_t* name) {
        return data.LookupEntry(u"ground", name)->GetLoadCount();
    };
    {
        GraphicDataTextureHolder holder;
        NiRefPtr<NiTriShape> patch = MakeHelperShape("patch");
        for (int frame = 0; frame < 10; ++frame)
        {
            ASSERT_TRUE(ApplyGraphicDataTexture(holder, u"ground", u"sand", patch, false, 0, 0));
        }
        EXPECT_EQ(count(u"sand"), 1u);
        EXPECT_EQ(HelperBaseTexture(patch), data.LookupEntry(u"ground", u"sand")->GetTexture());
        EXPECT_NE(holder.Acquire(u"ground", u"grass"), nullptr);
        // Taking another texture gives back the one held before, even though the patch still has
        // sand as its base map.
        EXPECT_EQ(count(u"sand"), 0u);
        EXPECT_EQ(count(u"grass"), 1u);
        // A failed request also lets go of the held texture: the holder ends up empty and does not
        // keep grass.
        EXPECT_EQ(holder.Acquire(u"ground", u"mud"), nullptr);
        EXPECT_EQ(count(u"grass"), 0u);
        // Taken once more so that the holder has something to give back when the scope ends.
        holder.Acquire(u"ground", u"grass");
    }
    EXPECT_EQ(count(u"grass"), 0u) << "given back when the holder goes";
}
