/*
 * Checks skinning on the processor with small hand-made rigs, and the links between a skin, its
 * bones and their root. A test usually moves bones, updates the root so that world transforms are
 * current, and then skins a few vertices or merges the bone bounds. Bones are matched with their
 * weight lists by index. The later tests follow the bone links through cloning and streaming,
 * where a bone that cannot be resolved makes the file unusable.
 */
#include "engine/main/GeometryTestSupport.h"

#include "engine/main/geometry/skin/NiSkinInstance.h"
#include "engine/main/object/NiCloneContext.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/stream/NiSceneStream.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
// Each weight pairs a vertex index with that bone's share of it. The bound is a unit sphere around
// the bone's origin.
NiSkinData::BoneData Bone(std::vector<NiSkinData::BoneVertData> weights)
{
    NiSkinData::BoneData bone;
    bone.m_kBound = NiSphereBound(NiPoint3::ZERO, 1.0f);
    bone.m_kWeights = std::move(weights);
    return bone;
}

// A root with bones as its children; the bones start at rest.
struct Rig
{
    // The bone nodes are created in the order of the weight lists, because entry b of one belongs
    // to entry b of the other.
    explicit Rig(std::vector<NiSkinData::BoneData> bones)
    {
        root = new NiNode;
        std::vector<NiAVObject*> boneObjects;
        for (size_t b = 0; b < bones.size(); ++b)
        {
            NiNode* bone = new NiNode;
            // Names count down while indices count up: of two bones, index 0 is "bone2" and index
            // 1 is "bone1". Sorting by name therefore differs from index order.
            bone->SetName(("bone" + std::to_string(bones.size() - b)).c_str());
            // The root takes hold of the new node here; the list below keeps only plain pointers.
            root->AttachChild(bone);
            boneObjects.push_back(bone);
        }
        skin = new NiSkinInstance(new NiSkinData(NiXform(), std::move(bones)), root,
                                  std::move(boneObjects));
    }
    NiAVObject* BoneAt(size_t b) const { return skin->GetBones()[b]; }
    // Has to run after a bone or the root is moved and before skinning, which works from world
    // transforms.
    void Update() { root->Update(0.0f); }

    NiRefPtr<NiNode> root;
    NiSkinInstancePtr skin;
};
} // namespace

TEST(NiSkinInstanceTest, HalfWeightsFollowHalfTheMove)
{
    Rig rig({Bone({{0, 0.5f}, {1, 1.0f}}), Bone({{0, 0.5f}})});
    rig.BoneAt(0)->SetTranslate(NiPoint3(2, 0, 0));
    rig.Update();
    const NiPoint3 source[3] = {{1, 1, 1}, {0, 0, 0}, {5, 5, 5}};
    const NiPoint3 normals[3] = {{0, 0, 2}, {0, 3, 0}, {1, 0, 0}};
    NiPoint3 out[3];
    NiPoint3 outNormals[3];
    // Binormals and tangents are skipped by passing null for both outputs.
    ASSERT_TRUE(rig.skin->SkinVertices(source, normals, 3, out, outNormals, nullptr, nullptr,
                                       sizeof(NiPoint3)));
    // Bone 0 moves the vertex to (3, 1, 1) and bone 1 leaves it at (1, 1, 1); half of each gives
    // (2, 1, 1). Vertex 1 follows bone 0 alone.
    EXPECT_EQ(out[0], NiPoint3(2, 1, 1));
    EXPECT_EQ(out[1], NiPoint3(2, 0, 0));
    // The source normals have lengths 2 and 3 and come out with length 1, unaffected by the bone's
    // translation.
    EXPECT_TRUE(PointsNear(outNormals[0], NiPoint3(0, 0, 1)));
    EXPECT_TRUE(PointsNear(outNormals[1], NiPoint3(0, 1, 0)));
    // Vertex 2 has no weight at all.
    EXPECT_EQ(out[2], NiPoint3::ZERO);
    // A zero vector cannot be brought to unit length; it has to stay zero instead of turning into
    // a division by zero.
    EXPECT_EQ(outNormals[2], NiPoint3::ZERO);
}

TEST(NiSkinInstanceTest, ScaledBoneDoublesDistancesAndKeepsUnitNormals)
{
    Rig rig({Bone({{0, 1.0f}})});
    rig.BoneAt(0)->SetScale(2.0f);
    rig.Update();
    const NiPoint3 source[3] = {{1, 2, 3}, {0, 1, 0}, {1, 0, 0}};
    // For one vertex the three blocks hold one entry each: normal, binormal, tangent.
    const NiPoint3 normals[3] = {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}};
    NiPoint3 out[1];
    NiPoint3 n[1];
    NiPoint3 b[1];
    NiPoint3 t[1];
    ASSERT_TRUE(rig.skin->SkinVertices(source, normals, 1, out, n, b, t, sizeof(NiPoint3)));
    // Positions take on the bone's scale of 2, while the direction vectors below keep unit length.
    EXPECT_EQ(out[0], NiPoint3(2, 4, 6));
    EXPECT_TRUE(PointsNear(n[0], NiPoint3(0, 1, 0)));
    // Binormals and tangents come from the second and third blocks.
    EXPECT_TRUE(PointsNear(b[0], NiPoint3(0, 0, 1)));
    EXPECT_TRUE(PointsNear(t[0], NiPoint3(1, 0, 0)));
}

TEST(NiSkinInstanceTest, StridedOutputLeavesTheGapsUntouched)
{
    Rig rig({Bone({{0, 1.0f}, {1, 1.0f}})});
    rig.Update();
    const NiPoint3 source[2] = {{1, 2, 3}, {4, 5, 6}};
    const NiPoint3 normals[2] = {{0, 0, 4}, {3, 0, 0}};
    constexpr uint32_t Stride = 32;
    // Each 32-byte vertex holds a position in bytes 0 to 11, a normal in bytes 12 to 23 and 8
    // bytes that belong to neither.
    alignas(4) unsigned char buffer[2 * Stride];
    // A recognisable pattern, so that any stray write into the gaps shows up.
    std::memset(buffer, 0xAB, sizeof(buffer));
    auto* positions = reinterpret_cast<NiPoint3*>(buffer);
    auto* outNormals = reinterpret_cast<NiPoint3*>(buffer + 12);
    ASSERT_TRUE(rig.skin->SkinVertices(source, normals, 2, positions, outNormals, nullptr, nullptr,
                                       Stride));
    NiPoint3 second;
    // Vertex 1 begins one stride into the buffer; the bone is at rest, so the position comes out
    // unchanged.
    std::memcpy(&second, buffer + Stride, sizeof(second));
    EXPECT_EQ(second, NiPoint3(4, 5, 6));
    std::memcpy(&second, buffer + Stride + 12, sizeof(second));
    EXPECT_TRUE(PointsNear(second, NiPoint3(1, 0, 0)));
    for (uint32_t v = 0; v < 2; ++v)
    {
        for (uint32_t byte = 24; byte < Stride; ++byte)
        {
            EXPECT_EQ(buffer[v * Stride + byte], 0xAB);
        }
    }
}

TEST(NiSkinInstanceTest, WeightsOfMissingVerticesAreSkipped)
{
    // The second weight names vertex 7 while a single vertex is skinned. Applying it would write
    // past the end of the output array.
    Rig rig({Bone({{0, 1.0f}, {7, 1.0f}})});
    rig.Update();
    const NiPoint3 source[1] = {{1, 0, 0}};
    NiPoint3 out[1];
    ASSERT_TRUE(rig.skin->SkinVertices(source, nullptr, 1, out, nullptr, nullptr, nullptr, 12));
    EXPECT_EQ(out[0], NiPoint3(1, 0, 0));
}

TEST(NiSkinInstanceTest, ModelBoundMergesTheBoneBounds)
{
    Rig rig({Bone({}), Bone({})});
    rig.BoneAt(0)->SetTranslate(NiPoint3(-4, 0, 0));
    rig.BoneAt(1)->SetTranslate(NiPoint3(4, 0, 0));
    // Moves root and bones together. The bound is relative to the skin's root, so y must stay 0.
    rig.root->SetTranslate(NiPoint3(0, 10, 0));
    rig.Update();
    NiSphereBound bound;
    ASSERT_TRUE(rig.skin->UpdateModelBound(bound));
    EXPECT_NEAR(bound.m_kCenter.x, 0.0f, 1e-4f);
    EXPECT_NEAR(bound.m_kCenter.y, 0.0f, 1e-4f);
    // Unit spheres at x = -4 and x = 4 reach from -5 to 5, which gives a radius of 5 around the
    // origin.
    EXPECT_NEAR(bound.m_fRadius, 5.0f, 1e-4f);
}

TEST(NiSkinInstanceTest, CloneSharesUnlessBonesAreCloned)
{
    Rig rig({Bone({{0, 1.0f}})});
    NiCloneContext outside;
    // This context has cloned none of the bones, so the instance itself is returned and goes on
    // using the same skeleton.
    EXPECT_EQ(rig.skin->CreateCopy(outside), rig.skin.Get());

    // Cloning the rig's root clones the bones; a geometry under the root
    // gets a new instance pointing at the cloned bones.
    NiCloneContext inside;
    // The root must be copied first with the same context: the skin's copy looks up there which
    // new bones replace the old ones.
    NiRefPtr<NiObject> copiedRoot = rig.root->CreateCopy(inside);
    NiRefPtr<NiObject> copy = rig.skin->CreateCopy(inside);
    ASSERT_NE(copy.Get(), rig.skin.Get());
    auto* skinCopy = static_cast<NiSkinInstance*>(copy.Get());
    EXPECT_EQ(skinCopy->GetRootParent(), copiedRoot.Get());
    EXPECT_EQ(skinCopy->GetBones()[0], static_cast<NiNode*>(copiedRoot.Get())->GetAt(0));
    // The weights and bounds do not depend on which skeleton is used, so both instances share
    // them.
    EXPECT_EQ(skinCopy->GetSkinData(), rig.skin->GetSkinData());
}

TEST(NiSkinInstanceTest, SkinnedShapeRoundTripsAndDebugListsBonesByName)
{
    EnsureGeometryClassesRegistered();
    Rig rig({Bone({{0, 1.0f}, {1, 0.5f}}), Bone({{1, 0.5f}, {2, 1.0f}})});
    NiTriShapePtr shape =
        new NiTriShape(MakeTriShapeData({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}));
    shape->SetSkinInstance(rig.skin);
    // Attached after the two bones, so the shape is child 2 of the root. Its skin points back at
    // that root, a cycle the stream has to restore.
    rig.root->AttachChild(shape);
    NiObjectPtr loaded = RoundTrip(rig.root);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->IsEqual(rig.root));
    auto* loadedShape = static_cast<NiTriShape*>(static_cast<NiNode*>(loaded.Get())->GetAt(2));
    ASSERT_TRUE(loadedShape->GetSkinInstance());
    // The link must lead to the loaded root, not to a second copy of it.
    EXPECT_EQ(loadedShape->GetSkinInstance()->GetRootParent(), loaded.Get());

    NiDebugStrings strings;
    rig.skin->GetDebugStrings(strings);
    const auto bone1 = std::find_if(strings.begin(), strings.end(), [](const std::string& s) {
        return s.find("bone1") != std::string::npos;
    });
    const auto bone2 = std::find_if(strings.begin(), strings.end(), [](const std::string& s) {
        return s.find("bone2") != std::string::npos;
    });
    ASSERT_NE(bone1, strings.end());
    // Index order would list bone2 first, so this order shows that the names decide.
    EXPECT_LT(bone1, bone2);
    EXPECT_NE(bone1->find("  0"), std::string::npos);
}

TEST(NiSkinInstanceTest, UnresolvedBonesRefuseTheFile)
{
    EnsureGeometryClassesRegistered();
    Rig rig({Bone({{0, 1.0f}}), Bone({{0, 1.0f}})});
    // The second bone is lost: its link is written as none.
    NiRefPtr<NiSkinInstance> broken =
        new NiSkinInstance(rig.skin->GetSkinData(), rig.root, {rig.BoneAt(0), nullptr});
    EXPECT_EQ(LoadErrorOf(SaveBytes(broken)), NiSceneStream::DAMAGED_FILE);
    // Saved on its own, the instance's bones belong to no scene the file
    // keeps: they would be gone once the load ends.
    EXPECT_EQ(LoadErrorOf(SaveBytes(rig.skin)), NiSceneStream::DAMAGED_FILE);
    NiTriShapePtr shape =
        new NiTriShape(MakeTriShapeData({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}));
    shape->SetSkinInstance(rig.skin);
    rig.root->AttachChild(shape);
    // The same skin loads once its shape and bones hang under the saved root, because the scene
    // then keeps the bones.
    EXPECT_EQ(LoadErrorOf(SaveBytes(rig.root)), NiSceneStream::NO_ERROR);
}

TEST(NiSkinDataTest, NoBonesWritesNoWeightsFlag)
{
    EnsureGeometryClassesRegistered();
    // Without bones there are no weights to store, and the reader must still accept the data.
    NiRefPtr<NiSkinData> empty = new NiSkinData(NiXform(), {});
    NiObjectPtr loaded = RoundTrip(empty);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->IsEqual(empty));
    std::vector<NiSkinData::BoneData> bones;
    // Skin data stands alone here, so vertex index 3 needs no geometry with that many vertices.
    bones.push_back(Bone({{3, 0.25f}}));
    NiRefPtr<NiSkinData> one = new NiSkinData(NiXform(), std::move(bones));
    loaded = RoundTrip(one);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->IsEqual(one));
    // Makes sure that the equality used above can tell different bone counts apart.
    EXPECT_FALSE(loaded->IsEqual(empty));
}
