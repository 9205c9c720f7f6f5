// The default shader's passes per second on the recording device for a base
// map; base, dark map and two projected lights; base, two decals and fog:
// building the passes for the geometry and running each one's set-up. The
// counter "allocations" is the number of heap allocations per pass build,
// which must be 0 once pools and lists have grown. Then packing 1,000 and
// 65,000 vertices through a shader declaration with 1 or 8 texture sets, with
// and without skinning (four weights and indices per vertex).
#include "engine/main/properties/NiFogProperty.h"
#include "engine/main/properties/NiPropertySet.h"
#include "engine/main/scene/lights/NiEffectStateSet.h"
#include "engine/main/scene/lights/NiTextureEffect.h"
#include "engine/renderer/D3DShaderTestRenderer.h"
#include "engine/renderer/NiD3DDefaultShader.h"
#include "engine/renderer/NiD3DShaderDeclaration.h"
#include "engine/renderer/dx9/buffers/NiDX9VertexBufferManager.h"
#include "platform/d3d9/recording/RecordingDevice9.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {
// The namespace is closed again right after this because replacement allocation operators must be
// global. The counter is constant-initialized, so allocations made by other static initializers
// before main can already use it.
std::atomic<size_t> g_uiPassBenchAllocations{0};
} // namespace

// Every heap allocation of the program is counted.
void* operator new(std::size_t size)
{
    // Relaxed order is enough, as only the total matters and no other data is published through
    // the counter.
    g_uiPassBenchAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may answer null for 0 bytes, which would look like a failure here, while operator new
    // must return a real pointer even then. A request for 0 bytes therefore takes 1.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

// Memory from the operator new above comes from malloc, so it has to go back through free. The
// standard array forms forward to these operators and are counted too.
void operator delete(void* memory) noexcept
{
    std::free(memory);
}

// The sized form is replaced along with the plain one, so both release memory the same way; free
// does not need the size.
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace {

using Texturing = NiTexturingProperty;

// The values double as the benchmark's arguments, which are cast back to this type, and they
// appear as the scene number in the results.
enum PassScene
{
    SCENE_BASE,
    SCENE_BASE_DARK_LIGHTS,
    SCENE_DECALS_FOG
};

// One geometry's draw state for the default shader on a device with four
// textures a pass.
struct PassBench
{
    // The members have initializers of their own, so the shader, the property set and the effect
    // set already exist when this body starts to fill them.
    explicit PassBench(PassScene scene) : renderer(4, 0)
    {
        shader->Initialize(renderer.Get());
        properties->SetProperty(texturing);
        AddMap(Texturing::BASE_INDEX);
        if (scene == SCENE_BASE_DARK_LIGHTS)
        {
            AddMap(Texturing::DARK_INDEX);
            for (int i = 0; i < 2; ++i)
            {
                NiRefPtr<NiTextureEffect> light = new NiTextureEffect;
                light->SetTextureType(NiTextureEffect::PROJECTED_LIGHT);
                light->SetEffectTexture(D3DShaderTestRenderer::MakeTexture());
                effects->AddEffect(light);
                // The list keeps a reference to each light for as long as the bench lives.
                lights.push_back(light);
            }
        }
        if (scene == SCENE_DECALS_FOG)
        {
            AddMap(Texturing::DECAL_BASE);
            AddMap(Texturing::DECAL_BASE + 1);
            NiRefPtr<NiFogProperty> fog = new NiFogProperty;
            fog->SetFog(true);
            properties->SetProperty(fog);
        }
        context.m_pkBuffers = renderer.Buffers();
        context.m_pkProperties = properties;
        context.m_pkEffects = effects;
    }
    // This body runs before any member is destroyed, so the passes are let go while the renderer,
    // textures and properties they were built from still exist.
    ~PassBench() { shader->ClearPasses(); }

    void AddMap(uint32_t slot)
    {
        texturing->SetMap(
            slot, std::make_unique<Texturing::Map>(D3DShaderTestRenderer::MakeTexture(), 0));
    }

    // Builds and sets up every pass; answers the pass count.
    uint32_t Draw(size_t& allocations)
    {
        // The counter is read right around ConstructPasses, so only the pass build adds to
        // allocations. What the set-up below allocates, including growth of the device's call
        // list, is left out. The counter is global, so allocations on another thread during the
        // build would be included.
        const size_t before = g_uiPassBenchAllocations.load(std::memory_order_relaxed);
        shader->ConstructPasses(context);
        allocations += g_uiPassBenchAllocations.load(std::memory_order_relaxed) - before;
        shader->UpdatePipeline(context);
        // FirstPass moves to the first pass and also answers the number of passes. The loop tests
        // NextPass only at its end, so it relies on the build having made at least one pass.
        const uint32_t passes = shader->FirstPass();
        do
        {
            // Each pass goes through the steps around a draw in their order, but no primitive is
            // drawn between set-up and PostRender.
            shader->SetupRenderingPass(context);
            shader->SetupShaderPrograms(context);
            shader->PostRender(context);
        } while (shader->NextPass());
        return passes;
    }

    // The renderer is declared first and so destroyed last, after the shader that was initialized
    // with it.
    D3DShaderTestRenderer renderer;
    NiRefPtr<NiD3DDefaultShader> shader = new NiD3DDefaultShader;
    NiRefPtr<Texturing> texturing = new Texturing;
    NiRefPtr<NiPropertySet> properties = new NiPropertySet;
    NiRefPtr<NiEffectStateSet> effects = new NiEffectStateSet;
    std::vector<NiRefPtr<NiTextureEffect>> lights;
    NiD3DDrawContext context;
};

constexpr int kPassBenchClearEvery = 1024;

void BM_DefaultShaderPasses(benchmark::State& state)
{
    PassBench bench(static_cast<PassScene>(state.range(0)));
    // The cast relies on the test renderer running on the recording device; the log is reached
    // through it.
    auto* device = static_cast<RecordingDevice9*>(bench.renderer->GetD3DDevice());
    size_t warmUp = 0;
    // The first draw grows the pools and lists. Its allocations go into warmUp, which is not
    // reported, so the counter below shows the steady state.
    bench.Draw(warmUp);
    size_t allocations = 0;
    size_t passes = 0;
    int draws = 0;
    for (auto _ : state)
    {
        passes += bench.Draw(allocations);
        // The list would otherwise grow with every iteration. Pausing the timer has a cost of its
        // own, so the list is emptied only once in 1,024 draws.
        if (++draws % kPassBenchClearEvery == 0)
        {
            state.PauseTiming();
            device->GetLog().ClearCalls();
            state.ResumeTiming();
        }
    }
    // Items are passes, not draws: 1,000 draws of a scene with two passes count as 2,000.
    state.SetItemsProcessed(static_cast<int64_t>(passes));
    state.counters["passes"] = static_cast<double>(passes) / static_cast<double>(draws);
    // This is an average, so a rare allocation shows up as a small fraction: one in 1,000 draws
    // gives 0.001, not 0.
    state.counters["allocations"] = static_cast<double>(allocations) / static_cast<double>(draws);
}
BENCHMARK(BM_DefaultShaderPasses)
    ->Arg(SCENE_BASE)
    ->Arg(SCENE_BASE_DARK_LIGHTS)
    ->Arg(SCENE_DECALS_FOG)
    ->ArgName("scene");

// vertices vertices with sets texture sets, normals and colours.
NiRefPtr<NiTriShapeData> MakePackBenchShape(uint16_t vertices, uint16_t sets)
{
    auto positions = std::make_unique<NiPoint3[]>(vertices);
    auto normals = std::make_unique<NiPoint3[]>(vertices);
    auto colors = std::make_unique<NiColorA[]>(vertices);
    auto uv = std::make_unique<NiTexCoordPair[]>(size_t{vertices} * sets);
    for (uint32_t i = 0; i < vertices; ++i)
    {
        // Positions differ from vertex to vertex: vertex 4 is at (4, 2, 1).
        positions[i] = NiPoint3(i, 0.5f * i, 0.25f * i);
        normals[i] = NiPoint3(0, 0, 1);
        colors[i] = NiColorA(1, 0.5f, 0.25f, 1);
    }
    for (size_t i = 0; i < size_t{vertices} * sets; ++i)
        uv[i] = NiTexCoordPair(0.5f, static_cast<float>(i % 7));
    return new NiTriShapeData(vertices, std::move(positions), std::move(normals), std::move(colors),
                              std::move(uv), sets, 0, 1, std::make_unique<uint16_t[]>(3));
}

void BM_PackThroughDeclaration(benchmark::State& state)
{
    const auto vertices = static_cast<uint16_t>(state.range(0));
    const auto sets = static_cast<uint16_t>(state.range(1));
    const bool skinned = state.range(2) != 0;
    D3DShaderTestRenderer renderer;
    NiRefPtr<NiD3DShaderDeclaration> declaration =
        NiD3DShaderDeclaration::Create(renderer.Get(), 16, 1);
    // The entry number runs on through the optional parts, so there are no gaps: eight sets with
    // skinning use entries 0 to 12, one set without skinning 0 to 3.
    uint32_t entry = 0;
    declaration->SetEntry(entry++, NiD3DShaderDeclaration::SHADERPARAM_NI_POSITION,
                          D3DDECLTYPE_FLOAT3);
    declaration->SetEntry(entry++, NiD3DShaderDeclaration::SHADERPARAM_NI_NORMAL,
                          D3DDECLTYPE_FLOAT3);
    declaration->SetEntry(entry++, NiD3DShaderDeclaration::SHADERPARAM_NI_COLOR,
                          D3DDECLTYPE_D3DCOLOR);
    // Adding set to the first texture parameter relies on the parameters for the sets being
    // numbered consecutively.
    for (uint32_t set = 0; set < sets; ++set)
        declaration->SetEntry(entry++, NiD3DShaderDeclaration::SHADERPARAM_NI_TEXCOORD0 + set,
                              D3DDECLTYPE_FLOAT2);
    NiSkinPartition::PartitionRecord partition;
    if (skinned)
    {
        // Only three of the four weights go into the vertex. By Direct3D's convention the last one
        // is what remains to 1, here 1 - 0.75 = 0.25.
        declaration->SetEntry(entry++, NiD3DShaderDeclaration::SHADERPARAM_NI_BLENDWEIGHT,
                              D3DDECLTYPE_FLOAT3);
        declaration->SetEntry(entry++, NiD3DShaderDeclaration::SHADERPARAM_NI_BLENDINDICES,
                              D3DDECLTYPE_UBYTE4);
        partition.m_usVertices = vertices;
        partition.m_usBonesPerVertex = 4;
        partition.m_pusVertexMap.resize(vertices);
        partition.m_pfWeights.assign(size_t{vertices} * 4, 0.25f);
        // All four indices of every vertex name palette entry 1, so the values are uniform and
        // only the amount of data matters.
        partition.m_pucBonePalette.assign(size_t{vertices} * 4, 1);
        for (uint32_t i = 0; i < vertices; ++i)
            partition.m_pusVertexMap[i] = static_cast<uint16_t>(vertices - 1 - i);
    }
    NiRefPtr<NiTriShapeData> shape = MakePackBenchShape(vertices, sets);
    // The stride is read after the last entry is set, since each entry adds to it: position,
    // normal, colour and one texture set take 36 bytes, eight sets 92, and skinning adds 16. The
    // target is ordinary memory, reused by every iteration, so no buffer creation or locking is
    // timed.
    std::vector<uint8_t> stream(size_t{vertices} * declaration->GetVertexStride(0));
    for (auto _ : state)
    {
        // The partition is filled in only for skinned runs, so the others pass null instead of an
        // empty record.
        declaration->PackUntransformedVB(shape, nullptr, skinned ? &partition : nullptr,
                                         NiDX9VertexBufferManager::CHANGE_ALL, renderer.Buffers(),
                                         0, nullptr, 0, stream.data());
        benchmark::DoNotOptimize(stream.data());
    }
    state.SetItemsProcessed(state.iterations() * vertices);
}
BENCHMARK(BM_PackThroughDeclaration)
    ->ArgsProduct({{1000, 65000}, {1, 8}, {0, 1}})
    ->ArgNames({"vertices", "sets", "skinned"});

} // namespace
