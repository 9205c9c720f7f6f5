// Loads arbitrary bytes as a NIF scene and lays the ground overlays over every
// accepted model: the projected focus layer (on the worker threads), the
// terrain-cell area with every cell inside and the water mirror's search for
// low ground. The accepted file is then loaded as a park model whose copies
// are batched and welded, before and after one of them is hidden. Whatever
// the model holds (strips past their lists, indices past the vertices, no
// positions), collection and welding must neither crash nor read past the data.
#include "EngineModules.h"

#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "core/SingletonRegistry.h"
#include "core/records/DataImpl.h"
#include "core/threads/ThreadManager.h"
#include "engine/main/image/NiPixelData.h"
#include "engine/main/object/NiClassRecord.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "graphicobjects/GraphicObjectNIF.h"
#include "graphicobjects/data/GraphicData.h"
#include "graphics/batch/BatchEntry.h"
#include "graphics/batch/BatchGroup.h"
#include "graphics/device/DeviceCaps.h"
#include "graphics/focus/AreaGeometry.h"
#include "graphics/focus/LayerGeometry.h"
#include "graphics/shaders/CShaderSystem.h"
#include "graphics/water/MirrorWater.h"
#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"
#include "park/ParkServices.h"
#include "platform/win32/FileSystem.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
// The run's graphic data registry, in its park slot from the first input on.
GraphicData& Registry()
{
    static GraphicData registry;
    return registry;
}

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

    // The mirror looks up from below the water at the model as its ground.
    MirrorWater mirror;
    mirror.SetGround(&root, 256);
    mirror.SetWaterLevel(bound.m_kCenter.z);
    NiCameraPtr camera = new NiCamera;
    camera->SetTranslate(bound.m_kCenter + NiPoint3(0.0f, 0.0f, bound.m_fRadius + 10.0f));
    camera->Update(0.0f);
    GameObjectPtr view = new GameObject(u"cam", u"camera");
    view->AddVariable<NiPoint3>("heading", NiPoint3(0.0f, -1.5707964f, 0.0f));
    view->AddVariable<NiPoint3>("rotation", NiPoint3(0.0f, 0.0f, 0.0f));
    view->AddVariable<float>("zoom", 1.0f);
    view->AddVariable<float>("nearplane", 1.0f);
    view->AddVariable<float>("farplane", 1.0e6f);
    mirror.BuildMirrorCameras(*camera, *view, false);
    mirror.SearchRectangle(1.0f, 1.0f, 1.0e6f);
}

// The input as the only model of a cast folder of its own, "fuzz/model.nif".
class WeldFuzzCast
{
public:
    WeldFuzzCast()
        : m_kRoot(std::filesystem::temp_directory_path() /
                  ("tolvenar_fuzz_weld_" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(m_kRoot / "fuzz");
    }
    ~WeldFuzzCast()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_kRoot, ignored);
    }

    bool Publish(const uint8_t* data, size_t size)
    {
        std::ofstream file(m_kRoot / "fuzz" / "model.nif", std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!file.flush())
        {
            return false;
        }
        GraphicData& registry = Registry();
        registry.Clear();
        registry.SetCastRoots({WString(platform::FromHostPath(m_kRoot.string()))});
        return registry.Initialize(false);
    }

private:
    std::filesystem::path m_kRoot;
};

// Enough copies of the model side by side to be welded, batched and welded;
// then one is hidden and the weld is built again without it.
void WeldCopies()
{
    constexpr uint32_t kCopies = 8;
    std::vector<std::unique_ptr<GraphicObjectNIF>> copies;
    BatchGroup group;
    for (uint32_t i = 0; i < kCopies; ++i)
    {
        auto graphic = std::make_unique<GraphicObjectNIF>(u"fuzz", u"model");
        if (!graphic->Load(u"") || !graphic->GetRoot())
        {
            return;
        }
        graphic->SetOwnerId(i + 1);
        graphic->SetPassMask(0xFF);
        graphic->GetRoot()->SetTranslate(NiPoint3(float(i) * 100.0f, 0.0f, 0.0f));
        graphic->GetRoot()->Update(0.0f);
        if (BatchGroup::IsBatchable(graphic.get()))
        {
            group.AddObject(graphic.get());
        }
        copies.push_back(std::move(graphic));
    }
    group.Refresh(true, 1, true);
    copies[2]->SetStateBits(BatchEntry::kHidden, true);
    for (int16_t frame = 0; frame <= StateBatch::kRebuildFrames; ++frame)
    {
        group.Refresh(true, 1, true);
    }
    for (const auto& graphic : copies)
    {
        group.RemoveObject(graphic.get());
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool started = [] {
        // The services the overlays and the welding use exist before the
        // first input, the log is quiet (the mask texture and the shaders are
        // missing), and they go at exit.
        const bool ready = fuzzing::StartEngineModules() && THREADMANAGER().Start(3);
        PARKSERVICES().graphicData = &Registry();
        SHADERSYSTEM();
        DEVICECAPS();
        DATA();
        LANGUAGE();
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
    static WeldFuzzCast cast;
    if (cast.Publish(data, size))
    {
        WeldCopies();
    }
    Registry().Clear();
    return 0;
}
