/*
 * Gathers resource figures from Direct3D and the game, keeps the highest values seen and writes
 * them out as text reports. Initialize picks the sources and makes the query, the graphic record
 * and the timer pointer; until it succeeds, Update and Reset return without doing anything. Update
 * then refreshes the video memory figures and the graphic record and raises the maxima, which
 * DumpStatistics later prints. DumpMemory stands apart: it asks the sources directly and works
 * without Initialize. Both reports leave through WriteReport.
 */
#include "devtools/CPerformanceStatistics.h"

#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/files/FileAccess.h"
#include "devtools/GamePerformanceSources.h"
#include "platform/d3d9/D3D9.h"
#include "platform/win32/Timing.h"

#include <algorithm>
#include <chrono>
#include <map>

namespace {
constexpr const char16_t* kStatisticsDashLine =
    u"----------------------------------------------------------------------";

ErrorImpl& StatisticsLog(uint32_t line)
{
    return ERRORLOG().At(u"Source\\CPerformanceStatistics", line);
}

// Saturates instead of wrapping: a value of 5,000,000,000 is stored as 4,294,967,295, where a
// plain conversion to 32 bits would leave 705,032,704. The parameter is 64 bits wide so that the
// clamp sees the full value.
void RaiseMaximum(uint32_t& maximum, uint64_t value)
{
    maximum = std::max<uint64_t>(maximum, std::min<uint64_t>(value, UINT32_MAX));
}
} // namespace

CPerformanceStatistics::CPerformanceStatistics() = default;

CPerformanceStatistics::~CPerformanceStatistics()
{
    Release();
}

// Call this before Initialize, which falls back to the game's sources only when none are set and
// asks them for the device. The object must outlive its use here, and while the statistics are
// enabled the pointer must not be null, because Update and Reset dereference it unchecked.
void CPerformanceStatistics::SetSources(PerformanceSources* sources)
{
    m_pkSources = sources;
}

bool CPerformanceStatistics::Initialize()
{
    if (!m_pkSources)
    {
        m_pkSources = &GamePerformanceSources::Instance();
    }
    if (!m_pkSources->GetDevice())
    {
        return false;
    }
    // A query that cannot be made does not fail Initialize. The pointer stays null,
    // ReadVideoMemory returns at once, and the other figures are still collected.
    CreateQuery();
    m_spGraphicStatistics = std::make_unique<GraphicStatistics::Record>();
    m_pkTimers = &Profiler::Timers();
    m_bEnabled = true;
    return true;
}

void CPerformanceStatistics::CreateQuery()
{
    IDirect3DDevice9* device = m_pkSources ? m_pkSources->GetDevice() : nullptr;
    // The resource manager query is answered by the debug runtime of Direct3D 9, so failure here
    // is an ordinary case and is not logged.
    if (device && device->CreateQuery(D3DQUERYTYPE_RESOURCEMANAGER, &m_pkQuery) != D3D_OK)
    {
        m_pkQuery = nullptr;
    }
}

void CPerformanceStatistics::ReleaseQuery()
{
    if (m_pkQuery)
    {
        m_pkQuery->Release();
        m_pkQuery = nullptr;
    }
}

void CPerformanceStatistics::OnDeviceLost()
{
    ReleaseQuery();
}

void CPerformanceStatistics::OnDeviceReset()
{
    // Releasing first keeps a reset that was not announced by OnDeviceLost from overwriting a live
    // pointer and leaking its reference. After OnDeviceLost the pointer is already null and this
    // does nothing.
    ReleaseQuery();
    CreateQuery();
}

// Leaves the maxima, the video memory records and the sources in place, so the getters still
// answer and a later Initialize uses the same sources. DumpStatistics writes nothing afterwards,
// since the record and the timers are gone.
void CPerformanceStatistics::Release()
{
    if (!m_bEnabled)
    {
        return;
    }
    ReleaseQuery();
    m_spGraphicStatistics.reset();
    m_pkTimers = nullptr;
    m_bEnabled = false;
}

void CPerformanceStatistics::ReadVideoMemory()
{
    if (!m_pkQuery)
    {
        return;
    }
    m_pkQuery->Issue(D3DISSUE_END);
    D3DDEVINFO_RESOURCEMANAGER info;
    // A lost device never answers: wait a bounded time, then keep the last figures.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kQueryWaitMilliseconds);
    // S_FALSE means the answer is not ready yet. The flush flag pushes the issued query to the
    // driver; without it the loop could wait for work that was never submitted. Polling once
    // before the loop means a ready answer costs no wait.
    HRESULT result = m_pkQuery->GetData(&info, sizeof(info), D3DGETDATA_FLUSH);
    while (result == S_FALSE && std::chrono::steady_clock::now() < deadline)
    {
        Sleep(0);
        result = m_pkQuery->GetData(&info, sizeof(info), D3DGETDATA_FLUSH);
    }
    // Catches both the timeout, where the result is still S_FALSE, and real errors. Nothing has
    // been written to the records yet, so the last figures survive. The flag limits the condition
    // to the first failure; neither Reset nor OnDeviceReset clears it.
    if (result != D3D_OK)
    {
        StatisticsLog(__LINE__).Error(
            !m_bQueryFailureLogged,
            "The resource manager did not answer; the video memory figures stay as they were");
        m_bQueryFailureLogged = true;
        return;
    }
    const D3DRESOURCESTATS* stats = info.stats;
    VideoMemoryRecord& current = m_kCurrentVideo;
    current.textureCount = stats[D3DRTYPE_TEXTURE].WorkingSet +
                           stats[D3DRTYPE_VOLUMETEXTURE].WorkingSet +
                           stats[D3DRTYPE_CUBETEXTURE].WorkingSet;
    current.textureBytes = stats[D3DRTYPE_TEXTURE].WorkingSetBytes +
                           stats[D3DRTYPE_VOLUMETEXTURE].WorkingSetBytes +
                           stats[D3DRTYPE_CUBETEXTURE].WorkingSetBytes;
    current.vertexBufferCount = stats[D3DRTYPE_VERTEXBUFFER].WorkingSet;
    current.vertexBufferBytes = stats[D3DRTYPE_VERTEXBUFFER].WorkingSetBytes;
    current.indexBufferCount = stats[D3DRTYPE_INDEXBUFFER].WorkingSet;
    current.indexBufferBytes = stats[D3DRTYPE_INDEXBUFFER].WorkingSetBytes;
    // The record still holds the previous Update's total, so it has to start from zero before the
    // loop adds to it.
    current.totalBytes = 0;
    // Runs over the resource types 1 to 7, which takes in plain surfaces and volumes as well. The
    // total can therefore exceed the sum of the texture, vertex buffer and index buffer bytes
    // above.
    for (DWORD type = D3DRTYPE_SURFACE; type <= D3DRTYPE_INDEXBUFFER; ++type)
    {
        current.totalBytes += stats[type].WorkingSetBytes;
    }
    current.valid = true;
    m_kMaxVideo.RaiseTo(current);
}

void CPerformanceStatistics::Update(WString& status)
{
    if (!m_bEnabled)
    {
        return;
    }
    ReadVideoMemory();
    GraphicStatistics::Record& record = *m_spGraphicStatistics;
    // The record stays filled after Update, so the texture list and frame rates in the statistics
    // report are those of the last Update.
    m_pkSources->CollectGraphicStatistics(record);
    const uint32_t gameObjects = m_pkSources->GetGameObjectCount();
    const uint32_t graphicObjects = m_pkSources->GetGraphicObjectCount();
    RaiseMaximum(m_kMax.gameObjects, gameObjects);
    RaiseMaximum(m_kMax.loadedCasts, m_pkSources->GetLoadedCount(GRAPHIC_NONE));
    // This maximum follows the record's registered count, while the status text shows
    // GetGraphicObjectCount, so the two need not agree.
    RaiseMaximum(m_kMax.graphicObjects, record.registered);
    RaiseMaximum(m_kMax.graphic, record.withModel);
    RaiseMaximum(m_kMax.meshes, record.geometryObjects);
    RaiseMaximum(m_kMax.triangles, record.triangles);
    RaiseMaximum(m_kMax.vertices, record.vertices);
    RaiseMaximum(m_kMax.textureBytesGraphic, record.textureMemory);
    RaiseMaximum(m_kMax.textureBytesGui, record.renderTextureMemory);
    RaiseMaximum(m_kMax.textureBytesRenderTarget, record.renderTargetMemory);
    status = m_pkSources->GetFrameInfoText() + u"\nGameObjs(" + ToWString(gameObjects) +
             u") GraphicObjs(" + ToWString(graphicObjects) + u") ";
}

void CPerformanceStatistics::Reset()
{
    if (!m_bEnabled)
    {
        return;
    }
    m_kMax = Maxima();
    m_uiFailedTimeTracks = 0;
    *m_spGraphicStatistics = GraphicStatistics::Record();
    Profiler::ClearTimers();
    m_pkSources->ResetAIStatistics();
    m_pkSources->ResetCallbackTimes();
    Profiler::ResetProfiler();
}

void CPerformanceStatistics::DumpMemory(const WString& path)
{
    PerformanceSources& sources = m_pkSources ? *m_pkSources : GamePerformanceSources::Instance();
    // The map sorts by name, so the report runs from AudioSystem to GraphicSystem whatever the
    // order written here.
    const std::map<WString, uint64_t> sizes = {
        {u"CollisionSystem", sources.GetCollisionMemory()},
        {u"CellPartitionSystem", 0},
        {u"GraphicSystem", sources.GetGraphicSystemMemory()},
        {u"GameObjectManager", sources.GetGameObjectMemory()},
        {u"AudioSystem", sources.GetAudioSystemSize()},
        {u"GraphicData", sources.GetGraphicDataMemory()},
    };
    WString text = u"\nCurrent memory usage:\n";
    text += kStatisticsDashLine;
    text += u"\nNum GameObjects   : " + ToWString(sources.GetGameObjectCount());
    text += u"\nNum GraphicObjects: " + ToWString(sources.GetGraphicObjectCount());
    text += u"\nNum Casts         : " + ToWString(sources.GetLoadedCount(GRAPHIC_NONE));
    text += u"\n-> Num NIF        : " + ToWString(sources.GetLoadedCount(GRAPHIC_NIF));
    text += u"\n-> Num KFM        : " + ToWString(sources.GetLoadedCount(GRAPHIC_KFM));
    text += u"\n-> Num Tex (dds)  : " + ToWString(sources.GetLoadedCount(GRAPHIC_DDS));
    text += u"\n";
    text += kStatisticsDashLine;
    text += u"\n\n";
    uint64_t total = 0;
    for (const auto& [name, bytes] : sizes)
    {
        text += name + u":\n\t\t\t" + ToWString(bytes / 1024) + u" kB\n";
        // Adds bytes, not the rounded kB: two entries of 1,536 bytes print as 1 kB each but add 3
        // kB to the total.
        total += bytes;
    }
    text += u"\n";
    text += kStatisticsDashLine;
    text += u"\n\nComplete:\t\t" + ToWString(total / 1024) + u" kB\n";
    WriteReport(path, text);
}

void CPerformanceStatistics::DumpStatistics(const WString& path)
{
    if (!m_spGraphicStatistics || !m_pkTimers)
    {
        return;
    }
    WriteReport(path, BuildStatistics());
}

void CPerformanceStatistics::WriteReport(const WString& path, const WString& text)
{
    const String narrow = WideToNarrow(text);
    String bytes;
    bytes.reserve(narrow.size() + narrow.size() / 16);
    for (const char c : narrow)
    {
        // Expects bare line feeds. Text that already held CR LF would come out as CR CR LF.
        if (c == '\n')
        {
            bytes += '\r';
        }
        bytes += c;
    }
    WriteFileReplacing(path, {std::string_view(bytes)}, FileBackup::None);
}
