/*
 * Checks where a mesh emitter places particles and which way it sends them, for triangles, lines,
 * skinned and empty meshes, and what a copied emitter emits from. Apart from the copy test, the
 * tests go through one helper that emits a single particle from a mesh and hands back its position
 * and velocity. The base emitter's +Z velocity stands unless the mesh emitter replaces it. As
 * picks are random, the tests repeat the draw or use data where any pick gives the same answer.
 */
#include "ParticleTestSupport.h"

#include "engine/main/GeometryTestSupport.h"
#include "engine/main/geometry/NiLines.h"
#include "engine/main/geometry/skin/NiSkinData.h"
#include "engine/main/geometry/skin/NiSkinInstance.h"
#include "engine/main/object/NiCloneContext.h"
#include "engine/main/scene/NiNode.h"
#include "engine/particle/emitters/NiPSysMeshEmitter.h"

#include <gtest/gtest.h>

namespace {
// One particle emitted from the mesh; its position and velocity.
struct Emitted
{
    NiPoint3 position;
    NiPoint3 velocity;
};

// Builds a fresh system and emitter on each call and returns copies of the values, since both are
// released when it ends. The axis (1, 0, 0) is what the USE_DIRECTION velocity type follows.
Emitted EmitOneFrom(NiGeometry* mesh, int32_t velocityType, int32_t emissionType)
{
    NiParticleSystemPtr system = MakeSystem(1);
    system->Update(0.0f);
    // The mesh's world transform must be current before Emit, because the particle is placed in
    // world terms.
    mesh->Update(0.0f);
    NiRefPtr<NiPSysMeshEmitter> emitter =
        new NiPSysMeshEmitter("mesh", 1, velocityType, emissionType, NiPoint3(1, 0, 0));
    emitter->AddEmitterMesh(mesh);
    emitter->SetSpeed(4.0f);
    emitter->SetLifeSpan(1.0f);
    system->AddModifier(emitter);
    // Marks the slot the particle will take: if the mesh gives no point, the marker is still there
    // afterwards.
    system->GetPSysData()->GetVertices()[0] = NiPoint3(-7.0f, -7.0f, -7.0f);
    const float age = 0.0f;
    emitter->Emit(0.0f, 1, &age);
    return {system->GetPSysData()->GetVertices()[0],
            system->GetPSysData()->GetParticleInfo()[0].m_kVelocity};
}

// Moves the mesh 5 up, so that an expected z of 5 shows the mesh's transform was applied. The move
// takes effect when EmitOneFrom updates the mesh.
NiRefPtr<NiTriShape> TriangleMesh(const std::vector<NiPoint3>& positions,
                                  const std::vector<uint16_t>& triangles)
{
    NiRefPtr<NiTriShape> mesh = new NiTriShape(MakeTriShapeData(positions, triangles));
    mesh->SetTranslate(NiPoint3(0.0f, 0.0f, 5.0f));
    return mesh;
}
} // namespace

TEST(NiPSysMeshEmitter, FaceCentresSkipDegenerateTrianglesAndFollowTheMesh)
{
    EnsureParticlesStarted();
    // The first triangle has two equal corners; the emitter moves on to the
    // next within its six tries.
    NiRefPtr<NiTriShape> mesh =
        TriangleMesh({NiPoint3(0, 0, 0), NiPoint3(3, 0, 0), NiPoint3(0, 3, 0)}, {0, 0, 1, 0, 1, 2});
    // Twenty rounds give the pick many chances to fall on the degenerate triangle, whose own
    // centre would be (1, 0, 5) and fail the check.
    for (int i = 0; i < 20; ++i)
    {
        const Emitted emitted = EmitOneFrom(mesh, NiPSysMeshEmitter::NI_VELOCITY_USE_NORMALS,
                                            NiPSysMeshEmitter::NI_EMIT_FROM_FACE_CENTER);
        EXPECT_TRUE(PointsNear(emitted.position, NiPoint3(1.0f, 1.0f, 5.0f), 1e-5f));
        // Without normals the base emitter's velocity stays: +Z at speed 4.
        EXPECT_TRUE(PointsNear(emitted.velocity, NiPoint3(0.0f, 0.0f, 4.0f), 1e-5f));
    }
}

TEST(NiPSysMeshEmitter, VelocityFollowsNormalsOrTheAxis)
{
    EnsureParticlesStarted();
    NiTriShapeData* data =
        MakeTriShapeData({NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)}, {0, 1, 2});
    data->CreateNormals(false);
    // The normals point along +Y, while the triangle's geometric normal and the base velocity both
    // point along +Z, so the result shows which one was used. All three are alike, so it doesn't
    // matter which vertex is picked.
    for (int i = 0; i < 3; ++i)
    {
        data->GetNormals()[i] = NiPoint3(0.0f, 1.0f, 0.0f);
    }
    NiRefPtr<NiTriShape> mesh = new NiTriShape(data);

    const Emitted normal = EmitOneFrom(mesh, NiPSysMeshEmitter::NI_VELOCITY_USE_NORMALS,
                                       NiPSysMeshEmitter::NI_EMIT_FROM_VERTICES);
    EXPECT_TRUE(PointsNear(normal.velocity, NiPoint3(0.0f, 4.0f, 0.0f), 1e-5f));

    const Emitted axis = EmitOneFrom(mesh, NiPSysMeshEmitter::NI_VELOCITY_USE_DIRECTION,
                                     NiPSysMeshEmitter::NI_EMIT_FROM_VERTICES);
    EXPECT_TRUE(PointsNear(axis.velocity, NiPoint3(4.0f, 0.0f, 0.0f), 1e-5f));

    const Emitted random = EmitOneFrom(mesh, NiPSysMeshEmitter::NI_VELOCITY_USE_RANDOM,
                                       NiPSysMeshEmitter::NI_EMIT_FROM_VERTICES);
    // The direction can't be predicted, but the speed of 4 must be kept.
    EXPECT_NEAR(random.velocity.Length(), 4.0f, 1e-4f);
}

TEST(NiPSysMeshEmitter, EdgesAndVerticesComeFromTheMesh)
{
    EnsureParticlesStarted();
    NiRefPtr<NiTriShape> triangle =
        TriangleMesh({NiPoint3(0, 0, 0), NiPoint3(2, 0, 0), NiPoint3(0, 2, 0)}, {0, 1, 2});
    // A flag of 1 joins a vertex to the next, which makes the edges 0-1 and 1-2. A closing edge
    // from 2 back to 0 would have its centre at (1, 1, 0), which the case below doesn't allow.
    NiRefPtr<NiLines> lines =
        new NiLines(3, ArrayOf<NiPoint3>({NiPoint3(0, 0, 0), NiPoint3(2, 0, 0), NiPoint3(2, 2, 0)}),
                    nullptr, nullptr, 0, 0, ArrayOf<uint8_t>({1, 1, 0}));
    struct Case
    {
        const char* name;
        // A plain pointer; the smart pointers above keep the meshes alive.
        NiGeometry* mesh;
        int32_t emission;
        std::vector<NiPoint3> allowed;
    };
    const Case cases[] = {
        {"edge centres of a triangle",
         triangle,
         NiPSysMeshEmitter::NI_EMIT_FROM_EDGE_CENTER,
         {NiPoint3(1, 0, 5), NiPoint3(1, 1, 5), NiPoint3(0, 1, 5)}},
        {"vertices",
         triangle,
         NiPSysMeshEmitter::NI_EMIT_FROM_VERTICES,
         {NiPoint3(0, 0, 5), NiPoint3(2, 0, 5), NiPoint3(0, 2, 5)}},
        {"faces of lines are their edges",
         lines,
         NiPSysMeshEmitter::NI_EMIT_FROM_FACE_CENTER,
         {NiPoint3(1, 0, 0), NiPoint3(2, 1, 0)}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 30; ++i)
        {
            const Emitted emitted =
                EmitOneFrom(c.mesh, NiPSysMeshEmitter::NI_VELOCITY_USE_NORMALS, c.emission);
            // Shows that no draw lands elsewhere; it doesn't demand that all allowed points come
            // up.
            EXPECT_TRUE(std::any_of(
                c.allowed.begin(), c.allowed.end(),
                [&](const NiPoint3& p) { return PointsNear(emitted.position, p, 1e-5f); }))
                << emitted.position.x << " " << emitted.position.y << " " << emitted.position.z;
        }
    }
}

TEST(NiPSysMeshEmitter, AMeshWithoutVerticesPlacesNothing)
{
    EnsureParticlesStarted();
    NiRefPtr<NiTriShape> empty = new NiTriShape(MakeTriShapeData({}, {}));
    const Emitted emitted = EmitOneFrom(empty, NiPSysMeshEmitter::NI_VELOCITY_USE_NORMALS,
                                        NiPSysMeshEmitter::NI_EMIT_FROM_FACE_SURFACE);
    // The marker set by EmitOneFrom is untouched, yet the velocity below shows that the particle
    // was still set up by the base emitter.
    EXPECT_EQ(emitted.position, NiPoint3(-7.0f, -7.0f, -7.0f));
    EXPECT_TRUE(PointsNear(emitted.velocity, NiPoint3(0.0f, 0.0f, 4.0f), 1e-5f));
}

TEST(NiPSysMeshEmitter, SkinnedMeshesEmitWhereTheirBonesPutThem)
{
    EnsureParticlesStarted();
    NiRefPtr<NiTriShape> mesh = new NiTriShape(
        MakeTriShapeData({NiPoint3(0, 0, 0), NiPoint3(2, 0, 0), NiPoint3(0, 2, 0)}, {0, 1, 2}));
    NiXform identity;
    identity.m_Translate = NiPoint3(0.0f, 0.0f, 0.0f);
    NiSkinData::BoneData bone;
    bone.m_kSkinToBone = identity;
    bone.m_kBound = NiSphereBound(NiPoint3(0.0f, 0.0f, 0.0f), 3.0f);
    // All three vertices follow the single bone with full weight, so the bone's offset of 3
    // carries the face centre from z 0 to 3.
    bone.m_kWeights = {{0, 1.0f}, {1, 1.0f}, {2, 1.0f}};
    NiRefPtr<NiNode> root = new NiNode;
    NiRefPtr<NiNode> boneNode = new NiNode;
    boneNode->SetTranslate(NiPoint3(0.0f, 0.0f, 3.0f));
    root->AttachChild(boneNode);
    // The bone isn't attached below the mesh, so the mesh update in EmitOneFrom doesn't reach it;
    // its world transform has to be worked out here.
    root->Update(0.0f);
    // No partition yet: the emitter makes one from the skin data.
    mesh->SetSkinInstance(new NiSkinInstance(new NiSkinData(identity, {bone}), root, {boneNode}));

    const Emitted emitted = EmitOneFrom(mesh, NiPSysMeshEmitter::NI_VELOCITY_USE_NORMALS,
                                        NiPSysMeshEmitter::NI_EMIT_FROM_FACE_CENTER);
    EXPECT_TRUE(PointsNear(emitted.position, NiPoint3(2.0f / 3.0f, 2.0f / 3.0f, 3.0f), 1e-5f));
}

TEST(NiPSysMeshEmitter, ACloneEmitsFromTheClonedMeshWhenItWasClonedToo)
{
    EnsureParticlesStarted();
    NiRefPtr<NiTriShape> mesh =
        TriangleMesh({NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)}, {0, 1, 2});
    NiRefPtr<NiPSysMeshEmitter> emitter =
        new NiPSysMeshEmitter("mesh", 1, NiPSysMeshEmitter::NI_VELOCITY_USE_RANDOM,
                              NiPSysMeshEmitter::NI_EMIT_FROM_EDGE_CENTER, NiPoint3(0, 1, 0));
    emitter->AddEmitterMesh(mesh);

    // Cloned alone, the copy emits from the same meshes.
    NiRefPtr<NiObject> alone = emitter->Clone();
    auto* aloneCopy = NiDynamicCast<NiPSysMeshEmitter>(alone);
    ASSERT_NE(aloneCopy, nullptr);
    ASSERT_EQ(aloneCopy->GetEmitterMeshCount(), 1u);
    EXPECT_EQ(aloneCopy->GetEmitterMesh(0), mesh.Get());
    EXPECT_EQ(aloneCopy->GetEmissionType(), NiPSysMeshEmitter::NI_EMIT_FROM_EDGE_CENTER);

    // Cloned with its mesh, the copy emits from the mesh's copy.
    NiCloneContext context;
    // Mesh and emitter are copied in one shared context. FinishCopy comes last, when both copies
    // exist and the emitter's copy can be pointed at the mesh's copy.
    NiRefPtr<NiObject> meshCopy = mesh->CreateCopy(context);
    NiRefPtr<NiObject> copy = emitter->CreateCopy(context);
    emitter->FinishCopy(context);
    auto* emitterCopy = NiDynamicCast<NiPSysMeshEmitter>(copy);
    ASSERT_NE(emitterCopy, nullptr);
    ASSERT_EQ(emitterCopy->GetEmitterMeshCount(), 1u);
    EXPECT_EQ(emitterCopy->GetEmitterMesh(0), meshCopy.Get());
}
