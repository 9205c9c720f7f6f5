#pragma once
// The resource figures of the running game: the Direct3D resource manager's
// working set, the largest numbers of objects, meshes, triangles and texture
// bytes seen, and the loaded textures. Writes the memory report and the
// statistics report. Reads the game through PerformanceSources.

#include "core/Singleton.h"
#include "core/Strings.h"
#include "core/profile/Profiler.h"
#include "devtools/VideoMemoryRecord.h"
#include "graphics/system/GraphicStatistics.h"

#include <array>
#include <cstdint>
#include <memory>

class IDirect3DQuery9;
class PerformanceSources;

class CPerformanceStatistics
{
public:
    // How long Update waits for the resource manager's answer before it keeps
    // the last figures.
    static constexpr uint32_t kQueryWaitMilliseconds = 100;

    struct Maxima
    {
        uint32_t gameObjects = 0;
        uint32_t graphicObjects = 0;
        uint32_t graphic = 0;
        uint32_t meshes = 0;
        uint32_t triangles = 0;
        uint32_t vertices = 0;
        uint32_t textureBytesGraphic = 0;
        uint32_t textureBytesGui = 0;
        uint32_t textureBytesRenderTarget = 0;
        uint32_t loadedCasts = 0;
    };

    CPerformanceStatistics();
    ~CPerformanceStatistics();
    CPerformanceStatistics(const CPerformanceStatistics&) = delete;
    CPerformanceStatistics& operator=(const CPerformanceStatistics&) = delete;

    // The game's sources unless another is set; the statistics do not own it.
    void SetSources(PerformanceSources* sources);

    // False without a renderer or its device; otherwise makes the query and
    // the graphic statistics record and enables the statistics.
    bool Initialize();
    // Collects the figures; status receives the frame line and the counts.
    void Update(WString& status);
    // Clears the maxima (the video memory records stay), the timers and the
    // frame counters, and the time logs of the AI and event systems.
    void Reset();
    void DumpMemory(const WString& path);
    void DumpStatistics(const WString& path);
    // Around a device reset: the query goes before and is made anew after.
    void OnDeviceLost();
    void OnDeviceReset();
    void Release();

    bool IsEnabled() const { return m_bEnabled; }
    const Maxima& GetMaxima() const { return m_kMax; }
    const VideoMemoryRecord& GetCurrentVideoMemory() const { return m_kCurrentVideo; }
    const VideoMemoryRecord& GetMaxVideoMemory() const { return m_kMaxVideo; }
    uint32_t GetFailedTimeTracks() const { return m_uiFailedTimeTracks; }

private:
    void ReadVideoMemory();
    void CreateQuery();
    void ReleaseQuery();
    WString BuildStatistics() const;
    // Writes the text as the logs are written: Windows-1252, lines ending in
    // CR LF; nothing when the file cannot be written.
    static void WriteReport(const WString& path, const WString& text);

    PerformanceSources* m_pkSources = nullptr;
    IDirect3DQuery9* m_pkQuery = nullptr;
    VideoMemoryRecord m_kCurrentVideo;
    VideoMemoryRecord m_kMaxVideo;
    std::unique_ptr<GraphicStatistics::Record> m_spGraphicStatistics;
    std::array<ProfileTimer, Profiler::kTimerCount>* m_pkTimers = nullptr;
    Maxima m_kMax;
    uint32_t m_uiFailedTimeTracks = 0;
    bool m_bEnabled = false;
    bool m_bQueryFailureLogged = false;
};

inline CPerformanceStatistics& PERFORMANCESTATISTICS()
{
    return Singleton<CPerformanceStatistics>::Instance();
}
