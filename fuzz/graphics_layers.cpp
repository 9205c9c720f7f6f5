// Loads arbitrary bytes as a NIF scene and lays the ground overlays over every
// accepted model: the projected focus layer (on the worker threads) and the
// terrain-cell area with every cell inside. Whatever the model holds (strips
// past their lists, indices past the vertices, no positions), collection must
// neither crash nor read past the data.
#include "EngineModules.h"

#include "core/ErrorImpl.h"
#include "core/SingletonRegistry.h"
#include "core/ThreadManager.h"
#include "engine/main/image/NiPixelData.h"
#include "engine/main/object/NiClassRecord.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "graphicobjects/GraphicData.h"
#include "graphics/AreaGeometry.h"
#include "graphics/LayerGeometry.h"

#include <cstdint>
#include <cstdlib>
#include <set>

namespace {
void LayOverlays(NiNode& root)
{
    root.Update(0.0f);
    const NiSphereBound& bound = root.GetWorldBound();
    LayerGeometryPtr layer = new LayerGeometry(4096);
    layer->SetTexture(NiSourceTexture::Create(new NiPixelData(4, 4, NiPixelLayout::RGBA32, 1)));
    layer->SetSceneRoot(&root, nullptr);
    layer->SetCentre(bound.m_kCenter);
    layer->SetBoundRadius(bound.m_fRadius > 1.0f ? bound.m_fRadius : 1.0f);
    layer->SetScale(0.01f, 0.01f);
    layer->Draw(nullptr);

    AreaGeometry area(1024, [](float, const NiPoint3&, std::set<int32_t>& cells) {
        for (int32_t cell = -1; cell < 64; ++cell)
        {
            cells.insert(cell);
        }
    });
    area.SetSceneRoot(&root, nullptr);
    area.AddArea(1.0e6f, bound.m_kCenter);
    area.SetGridSize(4);
    area.Draw(nullptr);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool started = [] {
        // The services the overlays use exist before the first input, the log
        // is quiet (the mask texture is missing), and they go at exit.
        const bool ready = fuzzing::StartEngineModules() && THREADMANAGER().Start(3);
        GRAPHICDATA();
        ERRORLOG().SetConsoleFlag(false);
        std::atexit([] { SingletonRegistry::Instance().DestroyAll(); });
        return ready;
    }();
    (void)started;
    if (size > 0xFFFFFFFFu)
    {
        return 0;
    }
    NiSceneStream stream;
    if (!stream.LoadFromBuffer(reinterpret_cast<const char*>(data), static_cast<uint32_t>(size)))
    {
        return 0;
    }
    for (uint32_t i = 0; i < stream.GetRootCount(); ++i)
    {
        if (auto* node = NiDynamicCast<NiNode>(stream.GetRootAt(i)))
        {
            LayOverlays(*node);
        }
    }
    return 0;
}
