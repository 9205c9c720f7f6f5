/*
 * Answers each statistics query by asking the running game's services at the moment of the call;
 * the class holds no figures of its own. The renderer, the graphic system and the graphic data
 * registry may be absent, and their queries then fall back to null, zero or default figures. The
 * object manager and the collision and event systems are reached by reference, without such a
 * fallback.
 */
#include "devtools/GamePerformanceSources.h"

#include "ai/collision/CollisionSystemImpl.h"
#include "app/Application.h"
#include "app/events/EventSystem.h"
#include "audio/AudioSystem.h"
#include "core/StringConvert.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "graphicobjects/data/InstalledGraphicData.h"
#include "graphics/GraphicsServices.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "objects/GameObjectManager.h"

#include <algorithm>

namespace {
constexpr char16_t kPerformanceSource[] = u"Source\\GamePerformanceSources";
} // namespace

GamePerformanceSources& GamePerformanceSources::Instance()
{
    // Built on the first call; the language guarantees a single construction even when several
    // threads arrive together.
    static GamePerformanceSources sources;
    return sources;
}

IDirect3DDevice9* GamePerformanceSources::GetDevice()
{
    const Application* application = GetApplication();
    NiDX9Renderer* renderer = application ? application->GetRenderer() : nullptr;
    return renderer ? renderer->GetD3DDevice() : nullptr;
}

uint32_t GamePerformanceSources::GetGameObjectCount()
{
    return static_cast<uint32_t>(GAMEOBJECTMANAGER().GetObjectCount());
}

uint32_t GamePerformanceSources::GetGraphicObjectCount()
{
    const GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
    return graphics ? graphics->GetRegisteredCount() : 0;
}

uint32_t GamePerformanceSources::GetLoadedCount(GraphicFileKind kind)
{
    const GraphicDataLink* data = InstalledGraphicData(kPerformanceSource, __LINE__);
    return data ? data->CountAllLoaded(kind) : 0;
}

void GamePerformanceSources::CollectGraphicStatistics(GraphicStatistics::Record& record)
{
    // Without a graphic system the record keeps whatever the caller had in it; it is not cleared
    // here.
    if (const GraphicSystemImpl* graphics = GRAPHICSSERVICES().system)
    {
        GraphicStatistics::CollectStatistics(*graphics, record);
    }
}

WString GamePerformanceSources::GetFrameInfoText()
{
    const GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
    // Without a graphic system, default frame times go through the same conversion, so the line
    // has its three figures either way.
    GraphicStatistics::Record rates;
    GraphicStatistics::SetRates(
        graphics ? graphics->GetFrameTimes() : GraphicStatistics::FrameTimes(), rates);
    return u"FPS min/avg/max: " + FloatToWString(rates.slowestRate) + u" / " +
           FloatToWString(rates.averageRate) + u" / " + FloatToWString(rates.fastestRate);
}

uint64_t GamePerformanceSources::GetCollisionMemory()
{
    // A negative figure is held at 0 before the cast; as an unsigned 64-bit number, -1 would read
    // 18446744073709551615.
    return static_cast<uint64_t>(std::max(COLLISIONSYSTEM().GetMemoryUsage(), 0));
}

uint64_t GamePerformanceSources::GetGraphicSystemMemory()
{
    const GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
    return graphics ? graphics->GetMemoryUsage() : 0;
}

uint64_t GamePerformanceSources::GetGameObjectMemory()
{
    return GAMEOBJECTMANAGER().GetMemoryUsage();
}

uint64_t GamePerformanceSources::GetAudioSystemSize()
{
    // The size of the class itself, fixed at compile time; buffers it allocates while running are
    // not counted.
    return sizeof(AudioSystem);
}

uint64_t GamePerformanceSources::GetGraphicDataMemory()
{
    const GraphicDataLink* data = InstalledGraphicData(kPerformanceSource, __LINE__);
    return data ? data->GetTextureMemoryUsage(nullptr) : 0;
}

WString GamePerformanceSources::GetCallbackTimeList(int32_t eventType)
{
    // This report comes as narrow text and is widened here, while the summary below is passed on
    // as it comes.
    return NarrowToWide(EVENTSYSTEM().GetCallbackTimeReport(eventType));
}

WString GamePerformanceSources::GetCallbackTimeSummary(int32_t eventType)
{
    return EVENTSYSTEM().GetCallbackTimeSummary(eventType);
}

void GamePerformanceSources::ResetCallbackTimes()
{
    EVENTSYSTEM().ResetCallbackTimes();
}
