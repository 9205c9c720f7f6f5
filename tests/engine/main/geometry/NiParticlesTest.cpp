/*
 * Checks particle data as a packed array: removing a particle fills its slot from the last active
 * one, and the active count marks the part in use. The same rule is followed through to particle
 * meshes, where each child of a container node belongs to the particle of the same index. Further
 * tests cover streaming, older class names that still create objects, and the filtering of texture
 * effects out of the effect state.
 */
#include "engine/main/GeometryTestSupport.h"

#include "engine/main/geometry/particles/NiParticleMeshes.h"
#include "engine/main/scene/lights/NiPointLight.h"
#include "engine/main/scene/lights/NiTextureEffect.h"
#include "engine/main/stream/NiSceneStream.h"

#include <gtest/gtest.h>

namespace {
// Particle i sits at x = i with radius i + 0.5, so a value identifies the particle after it has
// moved to another slot.
NiRefPtr<NiParticlesData> MakeParticles(uint16_t count)
{
    std::vector<NiPoint3> centres;
    std::vector<float> radii;
    for (uint16_t i = 0; i < count; ++i)
    {
        centres.emplace_back(static_cast<float>(i), 0.0f, 0.0f);
        radii.push_back(0.5f + i);
    }
    return new NiParticlesData(count, ArrayOf(centres), nullptr, nullptr, ArrayOf(radii), nullptr,
                               nullptr);
}
} // namespace

TEST(NiParticlesDataTest, RemovalMovesTheLastActiveParticle)
{
    NiRefPtr<NiParticlesData> data = MakeParticles(4);
    EXPECT_EQ(data->GetConsistency(), NiGeometryData::VOLATILE);
    // No sizes were passed in, and the last entry still reads 1.
    EXPECT_EQ(data->GetSizes()[3], 1.0f);
    // Particle 3 is copied into slot 1, which therefore shows x = 3 and radius 3.5, and the count
    // drops from 4 to 3.
    ASSERT_TRUE(data->RemoveParticle(1));
    EXPECT_EQ(data->GetActiveVertexCount(), 3);
    EXPECT_EQ(data->GetVertices()[1], NiPoint3(3, 0, 0));
    EXPECT_EQ(data->GetRadii()[1], 3.5f);
    // The last active particle only shortens the count.
    ASSERT_TRUE(data->RemoveParticle(2));
    EXPECT_EQ(data->GetVertices()[2], NiPoint3(2, 0, 0));
    EXPECT_EQ(data->GetActiveVertexCount(), 2);
    // Two particles remain active, so index 2 is now past the end and is refused, although its old
    // data is still in the array.
    EXPECT_FALSE(data->RemoveParticle(2));
    // The count is limited to the 4 particles the arrays were made for.
    data->SetActiveVertexCount(9);
    EXPECT_EQ(data->GetActiveVertexCount(), 4);
}

TEST(NiParticlesDataTest, RoundTripAndLegacyNames)
{
    EnsureGeometryClassesRegistered();
    NiRefPtr<NiParticlesData> data = MakeParticles(3);
    // Fewer active than allocated, so both numbers have to survive the stream.
    data->SetActiveVertexCount(2);
    auto rotations = std::make_unique<NiRotQuat[]>(3);
    rotations[1] = NiRotQuat(0.0f, 1.0f, 0.0f, 0.0f);
    data->SetRotations(std::move(rotations));
    NiRefPtr<NiParticles> particles = new NiParticles(data);
    NiObjectPtr loaded = RoundTrip(particles);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->IsEqual(particles));

    // The older name yields an object of the current class; what the name said about rotations is
    // kept as a flag.
    NiObjectPtr rotating = NiSceneStream::CreateObjectByClassName("NiRotatingParticlesData");
    ASSERT_TRUE(rotating);
    EXPECT_STREQ(rotating->GetClassName(), "NiParticlesData");
    EXPECT_TRUE(static_cast<NiParticlesData*>(rotating.Get())->GetRotationsExpected());
    NiObjectPtr autoNormal = NiSceneStream::CreateObjectByClassName("NiAutoNormalParticles");
    EXPECT_STREQ(autoNormal->GetClassName(), "NiParticles");
}

TEST(NiParticlesTest, TextureEffectsReachParticlesAsLightsOnly)
{
    NiRefPtr<NiParticles> particles = new NiParticles(MakeParticles(1));
    NiRefPtr<NiPointLight> light = new NiPointLight;
    NiRefPtr<NiTextureEffect> projector = new NiTextureEffect;
    NiEffectStateSetPtr lightsOnly = new NiEffectStateSet;
    lightsOnly->AddEffect(light);
    particles->PushEffectsDown(lightsOnly);
    // A set without texture effects is stored as it is, without a copy.
    EXPECT_EQ(particles->GetEffectState(), lightsOnly.Get());

    NiEffectStateSetPtr both = new NiEffectStateSet;
    both->AddEffect(light);
    both->AddEffect(projector);
    particles->PushEffectsDown(both);
    NiEffectStateSet* state = particles->GetEffectState();
    // The projector must be dropped, so the particles hold another set with just the light, and
    // the set passed in is not the one stored.
    ASSERT_NE(state, both.Get());
    EXPECT_EQ(state->GetLights(), (NiEffectStateSet::EffectList{light.Get()}));
    EXPECT_FALSE(state->HasTextureEffects());

    // No controller or skin is attached, yet particle data stays volatile.
    particles->UpdateConsistency(false);
    EXPECT_EQ(particles->GetModelData()->GetConsistency(), NiGeometryData::VOLATILE);
}

TEST(NiParticleMeshesTest, MeshesFollowTheirParticles)
{
    // The negative radius of the second particle is deliberate: its mesh must be scaled by the
    // absolute value, 2.
    NiRefPtr<NiParticleMeshesData> data =
        new NiParticleMeshesData(3, ArrayOf<NiPoint3>({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}), nullptr,
                                 nullptr, ArrayOf<float>({1.0f, -2.0f, 3.0f}), nullptr, nullptr);
    // These references keep the meshes alive after the container drops them, so the pointer
    // comparisons below stay valid.
    NiRefPtr<NiAVObject> meshes[3];
    for (int i = 0; i < 3; ++i)
    {
        meshes[i] = new NiNode;
        data->GetContainerNode()->AttachChild(meshes[i]);
    }
    NiRefPtr<NiParticleMeshes> particles = new NiParticleMeshes(data);
    particles->SetTranslate(NiPoint3(0, 10, 0));
    particles->Update(1.0f);
    // The particle's own position (2, 0, 0) plus the translation (0, 10, 0) of the particles
    // object.
    EXPECT_EQ(meshes[1]->GetWorldTranslate(), NiPoint3(2, 10, 0));
    EXPECT_EQ(meshes[1]->GetScale(), 2.0f);

    // The meshes follow the data: mesh 2 moves into slot 0 and its old slot becomes empty, while
    // slot 1 keeps its mesh.
    ASSERT_TRUE(data->RemoveParticle(0));
    EXPECT_EQ(data->GetContainerNode()->GetAt(0), meshes[2].Get());
    EXPECT_EQ(data->GetContainerNode()->GetAt(2), nullptr);
    // Lowering the count also empties the container slots beyond it, here slot 1.
    data->SetActiveVertexCount(1);
    EXPECT_EQ(data->GetContainerNode()->GetAt(1), nullptr);
    EXPECT_EQ(data->GetContainerNode()->GetAt(0), meshes[2].Get());
}
