// Building one 1024 x 1024 atlas page of 64 icons of 128 pixels (placing,
// DXT3 compression, mip filtering and the DDS file), and filling one
// billboard batch with its 2,048 upright quads for a frame.

#include "core/SingletonRegistry.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/renderer/NiDX9RendererMachine.h"
#include "graphicobjects/FakeGraphicsCore.h"
#include "graphicobjects/data/GraphicData.h"
#include "graphicobjects/sprites/BillboardSystem.h"
#include "graphicobjects/sprites/SpriteRepository.h"
#include "park/ParkServices.h"
#include "platform/win32/FileSystem.h"
#include "support/InstalledService.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {
constexpr uint32_t kBenchIcons = 64;
constexpr uint32_t kBenchIconSize = 128;

// A renderer, a cast root of 64 icons and a user folder for the atlases.
struct SpriteBenchWorld
{
    SpriteBenchWorld()
    {
        NiMainLibrary::Startup();
        machine.m_kExtraTextureFormats = {{D3DRTYPE_TEXTURE, D3DFMT_A8R8G8B8},
                                          {D3DRTYPE_TEXTURE, D3DFMT_DXT3}};
        renderer = machine.Create();
        for (uint32_t i = 0; i < kBenchIcons; ++i)
        {
            castRoot.Write("icons/" + std::to_string(i) + ".tga",
                           SolidTga(kBenchIconSize, 0xFF000000 | (i * 0x030507)));
        }
        registry.SetCastRoots({castRoot.Wide()});
        registry.Initialize(false);
        // The services go at exit, after the world: registered while it is made.
        std::atexit([] { SingletonRegistry::Instance().DestroyAll(); });
    }

    // A repository with the icons built into set 0.
    std::unique_ptr<SpriteRepository> BuildIcons()
    {
        auto repository = std::make_unique<SpriteRepository>(renderer, &core, user.Wide() + u"\\");
        const uint16_t set = repository->AddTextureSet(0, u"Billboard", kBenchIconSize, 1024, 1024);
        repository->AddFolder(set, u"icons");
        repository->BuildSet(set);
        return repository;
    }

    NiDX9RendererMachine machine;
    NiDX9RendererPtr renderer;
    TempFolder castRoot;
    TempFolder user;
    FakeGraphicsCore core;
    InstalledService<GraphicData, &ParkServices::graphicData> registry;
};

SpriteBenchWorld& SpriteWorld()
{
    static SpriteBenchWorld world;
    return world;
}

void BM_SpriteAtlasBuild(benchmark::State& state)
{
    SpriteBenchWorld& world = SpriteWorld();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(world.BuildIcons());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kBenchIcons);
}
BENCHMARK(BM_SpriteAtlasBuild)->Unit(benchmark::kMillisecond);

void BM_BillboardQuadFill(benchmark::State& state)
{
    SpriteBenchWorld& world = SpriteWorld();
    const std::unique_ptr<SpriteRepository> repository = world.BuildIcons();
    BillboardSystem billboards(*repository, world.core);
    billboards.Initialize(nullptr);
    billboards.RegisterObjectSprite(1, u"0", u"icons");
    NiRefPtr<NiCamera> camera = new NiCamera;
    for (auto _ : state)
    {
        billboards.BeginFrame();
        for (uint32_t quad = 0; quad < BillboardBatch::kMaxQuads; ++quad)
        {
            const NiPoint3 position(float(quad % 64) * 4.0f, float(quad / 64) * 4.0f, 0.0f);
            billboards.AddUprightBillboard(NiPoint3(0.0f, -50.0f, 10.0f), 1, position, 0,
                                           NiColorA(1.0f, 1.0f, 1.0f, 1.0f));
        }
        billboards.Update(*camera);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * BillboardBatch::kMaxQuads);
}
BENCHMARK(BM_BillboardQuadFill);
} // namespace
