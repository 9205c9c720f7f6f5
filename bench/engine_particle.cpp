// Particle module hot paths: 500 mesh particles born and killed each round,
// their meshes taken from generation pools or cloned from the template each
// time; the pools exist so steady emission stops paying for the clones.

#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/scene/NiNode.h"
#include "engine/particle/NiMeshPSysData.h"
#include "engine/particle/NiMeshParticleSystem.h"
#include "engine/particle/NiParticleLibrary.h"
#include "engine/particle/modifiers/NiPSysMeshUpdateModifier.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {
constexpr uint16_t kParticles = 500;

// Mesh data with one pool of room for every particle, as a loaded file
// with pools gives it.
class BenchPooledMeshData : public NiMeshPSysData
{
public:
    explicit BenchPooledMeshData(uint16_t count) : NiMeshPSysData(count)
    {
        m_uiDefaultPoolSize = count;
        SetGenerationCount(1);
    }
};

// A node holding a small box-like mesh: the kind of scene graph a mesh
// particle draws.
NiNodePtr MakeBenchTemplate()
{
    constexpr uint16_t vertices = 8;
    auto positions = std::make_unique<NiPoint3[]>(vertices);
    for (uint16_t i = 0; i < vertices; ++i)
    {
        positions[i] = NiPoint3(float(i & 1), float((i >> 1) & 1), float((i >> 2) & 1));
    }
    constexpr uint16_t triangles = 12;
    auto indices = std::make_unique<uint16_t[]>(3u * triangles);
    for (uint16_t i = 0; i < 3u * triangles; ++i)
    {
        indices[i] = static_cast<uint16_t>((i * 5) % vertices);
    }
    NiNodePtr node = new NiNode;
    node->AttachChild(
        new NiTriShape(new NiTriShapeData(vertices, std::move(positions), nullptr, nullptr, nullptr,
                                          0, 0, triangles, std::move(indices))));
    return node;
}

void MeshParticleRounds(benchmark::State& state)
{
    NiMainLibrary::Startup();
    NiParticleLibrary::Startup();
    const bool pooled = state.range(0) != 0;
    NiRefPtr<NiMeshPSysData> data =
        pooled ? new BenchPooledMeshData(kParticles) : new NiMeshPSysData(kParticles);
    NiRefPtr<NiMeshParticleSystem> system = new NiMeshParticleSystem(data);
    NiRefPtr<NiPSysMeshUpdateModifier> update = new NiPSysMeshUpdateModifier("meshes");
    update->AddMesh(MakeBenchTemplate());
    system->AddModifier(update);
    float time = 0.0f;
    for (auto _ : state)
    {
        for (uint16_t i = 0; i < kParticles; ++i)
        {
            system->InitializeNewParticle(data->AddParticle());
        }
        time += 0.1f;
        system->UpdateParticles(time);
        while (data->GetActiveVertexCount() > 0)
        {
            data->RemoveParticle(static_cast<uint16_t>(data->GetActiveVertexCount() - 1));
        }
    }
    state.SetItemsProcessed(state.iterations() * kParticles);
}
} // namespace

BENCHMARK(MeshParticleRounds)->ArgName("pooled")->Arg(0)->Arg(1);
