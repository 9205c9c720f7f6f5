/*
 * Checks how mesh particles get, move and give back their meshes. A new particle takes its mesh
 * when InitializeNewParticle reaches the mesh update modifier, which picks a template by
 * generation. The mesh sits in the container node at the particle's index and stays hidden until
 * the particle is active. Removal keeps the container in step with the particle arrays and feeds
 * the pools from which later particles draw.
 */
#include "ParticleTestSupport.h"

#include "engine/main/scene/NiNode.h"
#include "engine/particle/NiMeshPSysData.h"
#include "engine/particle/NiMeshParticleSystem.h"
#include "engine/particle/modifiers/NiPSysMeshUpdateModifier.h"

#include <gtest/gtest.h>

namespace {
// Mesh data whose pools hold poolSize meshes, as loading would give it.
class PooledMeshData : public NiMeshPSysData
{
public:
    PooledMeshData(uint16_t maxCount, uint32_t poolSize, uint32_t generations)
        : NiMeshPSysData(maxCount)
    {
        // Set ahead of the generation count, so the size is already in place when the generations
        // are set up.
        m_uiDefaultPoolSize = poolSize;
        SetGenerationCount(generations);
    }
};

// A template mesh told apart by its number of children.
NiRefPtr<NiNode> TemplateWithChildren(uint32_t children)
{
    NiRefPtr<NiNode> node = new NiNode;
    for (uint32_t i = 0; i < children; ++i)
    {
        node->AttachChild(new NiNode);
    }
    return node;
}

struct MeshScene
{
    NiRefPtr<NiMeshPSysData> data;
    NiRefPtr<NiMeshParticleSystem> system;
    NiRefPtr<NiPSysMeshUpdateModifier> update;
};

MeshScene MakeMeshScene(NiMeshPSysData* data)
{
    // Braced initialisers run left to right, so the scene already holds a reference to data when
    // the system is built from it.
    MeshScene scene{data, new NiMeshParticleSystem(data), new NiPSysMeshUpdateModifier("meshes")};
    // One child marks template 0 and two children mark template 1, so a copy can be traced back to
    // its template.
    scene.update->AddMesh(TemplateWithChildren(1));
    scene.update->AddMesh(TemplateWithChildren(2));
    scene.system->AddModifier(scene.update);
    return scene;
}

// Adds a particle of the generation and gives it its mesh.
uint16_t AddParticleOf(MeshScene& scene, uint16_t generation)
{
    const uint16_t index = scene.data->AddParticle();
    // Has to be written before InitializeNewParticle, because the generation decides which
    // template the mesh is copied from.
    scene.data->GetParticleInfo()[index].m_usGeneration = generation;
    scene.system->InitializeNewParticle(index);
    return index;
}
} // namespace

TEST(NiMeshParticleSystem, EachGenerationGetsACopyOfItsTemplateHiddenUntilActive)
{
    MeshScene scene = MakeMeshScene(new NiMeshPSysData(4));
    const uint16_t first = AddParticleOf(scene, 0);
    const uint16_t third = AddParticleOf(scene, 3);

    NiNode* container = scene.data->GetContainerNode();
    auto* mesh0 = NiDynamicCast<NiNode>(container->GetAt(first));
    auto* mesh3 = NiDynamicCast<NiNode>(container->GetAt(third));
    ASSERT_NE(mesh0, nullptr);
    ASSERT_NE(mesh3, nullptr);
    EXPECT_EQ(mesh0->GetChildCount(), 1u);
    EXPECT_EQ(mesh3->GetChildCount(), 2u) << "higher generations use the last template";
    EXPECT_NE(mesh3, scene.update->GetMeshAt(1)) << "a copy, never the template";
    EXPECT_TRUE(mesh0->GetAppCulled());

    // Activates the added particles, which brings their meshes into view.
    scene.system->UpdateParticles(0.0f);
    EXPECT_FALSE(mesh0->GetAppCulled());
    EXPECT_FALSE(mesh3->GetAppCulled());
}

TEST(NiMeshParticleSystem, UpdatePlacesAndScalesTheMeshes)
{
    MeshScene scene = MakeMeshScene(new NiMeshPSysData(2));
    const uint16_t index = AddParticleOf(scene, 0);
    scene.data->GetVertices()[index] = NiPoint3(1.0f, 2.0f, 3.0f);
    // A negative radius still has to give a positive scale: 2 * 1.5 = 3.
    scene.data->GetRadii()[index] = -2.0f;
    scene.data->GetSizes()[index] = 1.5f;
    scene.system->SetTranslate(NiPoint3(0.0f, 0.0f, 10.0f));
    scene.system->SetWorldSpace(false);

    scene.system->UpdateParticles(0.0f);
    scene.system->Update(0.0f);
    // Runs after system->Update, so the mesh is placed with the system's translation worked out: 3
    // + 10 = 13 on world z.
    scene.update->Update(0.0f, scene.data);

    NiAVObject* mesh = scene.data->GetContainerNode()->GetAt(index);
    EXPECT_EQ(mesh->GetTranslate(), NiPoint3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(mesh->GetScale(), 3.0f);
    EXPECT_EQ(mesh->GetWorldTranslate(), NiPoint3(1.0f, 2.0f, 13.0f))
        << "the container follows the system";
}

TEST(NiMeshPSysData, RemovalMovesMeshesAndReturnsThemToTheirPool)
{
    // The pool has room for two meshes, against three removals below, so the third finds it full.
    MeshScene scene = MakeMeshScene(new PooledMeshData(8, 2, 1));
    for (int i = 0; i < 5; ++i)
    {
        AddParticleOf(scene, 0);
    }
    scene.data->ActivateAddedParticles();
    NiNode* container = scene.data->GetContainerNode();
    // These references keep the meshes alive, so the pointer comparisons further down stay
    // meaningful.
    const NiAVObjectPtr last = container->GetAt(4);
    const NiAVObjectPtr second = container->GetAt(1);

    scene.data->RemoveParticle(4);
    EXPECT_EQ(container->GetAt(4), nullptr) << "removing the last detaches only its mesh";

    const NiAVObjectPtr nowLast = container->GetAt(3);
    scene.data->RemoveParticle(1);
    EXPECT_EQ(container->GetAt(1), nowLast.Get()) << "the last mesh moves into the hole";
    EXPECT_EQ(container->GetAt(3), nullptr);
    EXPECT_EQ(scene.data->GetPooledMeshCount(0), 2u);

    // Slot 0's mesh is the third to be removed. As the pool is full by then, this pointer ends up
    // holding the last reference.
    const NiAVObjectPtr third = container->GetAt(0);
    scene.data->RemoveParticle(0);
    EXPECT_EQ(scene.data->GetPooledMeshCount(0), 2u) << "a full pool keeps no more";
    EXPECT_EQ(third->GetRefCount(), 1u) << "the third mesh was let go";

    // The next particle reuses a pooled mesh instead of a new copy.
    const uint16_t reused = AddParticleOf(scene, 0);
    EXPECT_TRUE(container->GetAt(reused) == last.Get() || container->GetAt(reused) == second.Get());
    EXPECT_EQ(scene.data->GetPooledMeshCount(0), 1u);
}

TEST(NiMeshPSysData, ResetDetachesEveryMeshWithoutPoolingIt)
{
    // The pool has room for four meshes, so a count of zero shows that reset passes it by, not
    // that it was full.
    MeshScene scene = MakeMeshScene(new PooledMeshData(4, 4, 1));
    AddParticleOf(scene, 0);
    AddParticleOf(scene, 0);
    scene.system->UpdateParticles(1.0f);
    scene.system->ResetParticles();
    EXPECT_EQ(scene.data->GetContainerNode()->GetAt(0), nullptr);
    EXPECT_EQ(scene.data->GetContainerNode()->GetAt(1), nullptr);
    EXPECT_EQ(scene.data->GetPooledMeshCount(0), 0u);
}
