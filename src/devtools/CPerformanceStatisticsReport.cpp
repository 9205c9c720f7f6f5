// The statistics report: frame timings, timer sections, the AI and event
// time logs, the maxima, the video memory, the loaded textures and the
// profiling results.
#include "devtools/CPerformanceStatistics.h"

#include "app/events/EventData.h"
#include "core/StringConvert.h"
#include "devtools/PerformanceSources.h"

#include <initializer_list>
#include <iomanip>

namespace {
// The parentheses matter: with braces the string would be built from the two characters 70 and
// '-', giving "F-" instead of seventy dashes.
const String kReportDashLine(70, '-');
const String kReportEqualsLine(70, '=');

// One figure of the report: the text written in front of it and the index of its timer. The index
// goes unchecked into the timer array, so it must stay below Profiler::kTimerCount.
struct TimerRow
{
    const char* literal;
    uint32_t timer;
};

// Each literal closes the previous row with " ms" and opens its own.
constexpr TimerRow kFrameTimingRows[] = {
    {" ms\nUpdateTimer               ", 126},   {" ms \n\nUpdateGraphic             ", 110},
    {" ms\n  UpdateGround            ", 42},    {" ms\n  UpdDrawMirrorTex        ", 113},
    {" ms\n    GSysUpdateMirror      ", 1},     {" ms\n    GSysDrawMirror        ", 2},
    {" ms\n  UpdateShadowMap         ", 116},   {" ms\n    UpdateLightCamera     ", 117},
    {" ms\n    GSysUpdateShadowMap   ", 118},   {" ms\n    GSysDrawShadowMap     ", 119},
    {" ms\n  UpdateDepthMap          ", 120},   {" ms\n    PrepareRenderTarget   ", 121},
    {" ms\n    ClearDepthMap         ", 122},   {" ms\n    GSysDrawDepthMap      ", 123},
    {" ms\n    SwapDepthMap          ", 124},   {" ms\n  GSysUpdateStd           ", 0},
    {" ms\n  UpdateShadowTex         ", 12},    {" ms\n    UpdateSingleShadow    ", 21},
    {" ms\n\nUpdateNetwork:            ", 111}, {" ms\nAppSyncTime:              ", 112},
    {" ms\nAppDrawTime:              ", 108},   {" ms\n\nOnIdleTime (frame time):  ", 127},
};

// The first literal has no " ms" because no figure is open before it; the last row's figure is
// closed by the text after the loop. A row put in front of the first one needs the literals
// adjusted to match.
constexpr TimerRow kAIRows[] = {
    {"\nPlantSystemUpdateTime:\n\t\t\t\t", 100},
    {" ms\nTerraformSysUpdateIntegrationTime:\n\t\t\t\t", 98},
    {" ms\nTerrainUpdateIntegrationTime:\n\t\t\t\t", 99},
    {" ms\nStatisticsDayUpdate:\n\t\t\t\t", 103},
    {" ms\nEcoSimUpdate:\n\t\t\t\t", 104},
    {" ms\nGameObjectivesUpdate:\n\t\t\t\t", 105},
    {" ms\nAIControllerBasicUpdateTime:\n\t\t\t\t", 101},
};

// A timer section: plain timers, then those written with a tab in front.
struct TimerSection
{
    const char* heading;
    // An initializer_list only points to its elements. Here the arrays live as long as
    // kTimerSections, which is brace-initialised at namespace scope; a section filled inside a
    // function and copied out would point to dead arrays.
    std::initializer_list<uint32_t> timers;
    std::initializer_list<uint32_t> tabbed;
};

// The order of sections and of indices is the order of printing. An empty tabbed list simply
// writes no indented lines. The table ends with timer 183; BuildStatistics prints 184 to 193
// itself.
const TimerSection kTimerSections[] = {
    {"\nApplication::Draw (Max/Avg):\n", {33, 13, 3, 6, 5, 35, 78, 10, 11}, {4, 7, 9, 8}},
    {"\nGraphicSystem::Draw (Max/Avg):\n",
     {40, 36, 76, 37, 16, 52, 39, 27, 38, 19, 23, 24, 41, 18, 32, 17, 29, 53, 54, 22, 25},
     {14, 15, 60, 61, 58, 59, 64, 65, 62, 63, 20, 66, 67, 68, 69}},
    {"\nGraphicSystem::Update (Max/Avg):\n",
     {55, 43, 44, 45, 46, 47, 48, 49, 50, 51, 56, 57, 73, 74, 75, 70, 71, 72, 28},
     {}},
    {"\nGraphicSystem::Add (Max/Avg):\n", {77}, {}},
    {"\nFont Stuff (Max/Avg):\n", {142, 143, 144}, {}},
    {"\nObjectAction (Max/Avg):\n", {145}, {}},
    {"\nCollisionSystem (Max/Avg):\n",
     {80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95},
     {}},
    {"\nOnMouseLPress (Max/Avg):\n", {128, 129, 130, 131, 132, 133, 134}, {}},
    {"\nSelectObject (Max/Avg):\n", {135, 136, 137, 138, 139, 140, 141}, {}},
    {"\nAppGameObject (Max/Avg):\n", {150, 151, 152, 153}, {}},
    {"\nInventory (Max/Avg):\n", {146, 147, 148, 149}, {}},
    {"\nNetwork (Max/Avg):\n", {154, 155}, {}},
    {"\nObjectDatabase (Max/Avg):\n", {156, 157, 158, 159, 160, 161, 162, 163, 164, 165}, {}},
    {"\nObjectService (Max/Avg):\n",
     {166, 167, 168, 169, 170, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180, 181},
     {}},
    {"\nLoginService (Max/Avg):\n", {182, 183}, {}},
};

// Pairs an event type, handed to the sources to fetch its time log, with the text printed before
// that log.
struct EventLogLabel
{
    int32_t type;
    const char* label;
};

constexpr EventLogLabel kEventLogLabels[] = {
    {evtTimer, "\nEventSystem CallbackTimeLog (evtTimer):       "},
    {evtMouseMove, "\n\nEventSystem CallbackTimeLog (evtMouseMove): "},
    {evtKeyPress, "\nEventSystem CallbackTimeLog (evtKeyPress):    "},
    {evtKeyRepeat, "\nEventSystem CallbackTimeLog (evtKeyRepeat):   "},
    {evtKeyRelease, "\nEventSystem CallbackTimeLog (evtKeyRelease):  "},
    {evtDoubleClick, "\nEventSystem CallbackTimeLog (evtDoubleClick): "},
    {evtChar, "\nEventSystem CallbackTimeLog (evtChar):        "},
    {evtMouseWheel, "\nEventSystem CallbackTimeLog (evtMouseWheel):  "},
};

// The part of a texture name from "\cast" on, or the whole name.
std::u16string_view ShownTextureName(std::u16string_view name)
{
    // The first match counts and case matters: "data\cast\tree.dds" is shown as "\cast\tree.dds",
    // while a name with "\Cast" stays whole. The result is a view into the caller's string and
    // must not outlive it.
    const size_t cast = name.find(u"\\cast");
    return cast == std::u16string_view::npos ? name : name.substr(cast);
}
} // namespace

// Needs the record, the timers and the sources; DumpStatistics checks the first two before
// calling. The text grows in one narrow stream, so wide parts pass through WideToNarrow on the way
// in. The MaxBytesTexture line adds three 32-bit maxima in 64 bits, so 3,000,000,000 and
// 2,000,000,000 give 5,000,000,000 without wrapping. Those maxima may come from different moments,
// which makes their sum an upper bound rather than a measured peak.
WString CPerformanceStatistics::BuildStatistics() const
{
    const auto& timers = *m_pkTimers;
    // Scales by 1000 for the millisecond figures, so a maximum of 0.0165 prints as 16.5. It writes
    // no unit; the text that follows has to bring the " ms".
    const auto maxAvg = [&timers](OStringStream& out, uint32_t index) {
        out << timers[index].max * 1000.0f << " / " << timers[index].Average() * 1000.0f;
    };
    const GraphicStatistics::Record& record = *m_spGraphicStatistics;
    OStringStream out;

    // 1. Frame timings. Without frames the event updates per frame read 0.
    const uint32_t frames = Profiler::GetFrameCount();
    // The cast makes this a floating-point division: 5 event updates in 2 frames read 2.5.
    out << "\n\n"
        << kReportEqualsLine << "\nUpdateEventSys (# "
        << (frames == 0 ? 0.0f : static_cast<float>(Profiler::GetEventUpdates()) / frames)
        << "/Frame)\t\t";
    maxAvg(out, Profiler::kEventSysUpdate);
    for (const TimerRow& row : kFrameTimingRows)
    {
        out << row.literal;
        maxAvg(out, row.timer);
    }
    // Unlike maxAvg this returns the unscaled average, so the sums below multiply by 1000 once at
    // the end.
    const auto avg = [&timers](uint32_t index) { return timers[index].Average(); };
    // Timer 1 counts half in the average but fully in the maximum. With averages of 4, 1 and 2 ms
    // for timers 1, 118 and 0 the second figure is 0.5 * 4 + 1 + 2 = 5 ms. The first figure adds
    // separate maxima, which need not have occurred in the same frame.
    out << " ms\n\nSum GSysUpdates           "
        << (timers[118].max + timers[1].max + timers[0].max) * 1000.0f << " / "
        << (0.5f * avg(1) + avg(118) + avg(0)) * 1000.0f;
    // The same weighting as above: of the five averages only that of timer 2 is halved.
    out << " ms\nSum GSysDraws             "
        << (timers[119].max + timers[2].max + timers[123].max + timers[12].max + timers[3].max) *
               1000.0f
        << " / " << (0.5f * avg(2) + avg(119) + avg(123) + avg(12) + avg(3)) * 1000.0f;
    out << " ms\n" << kReportEqualsLine << "\n\nCallbackTime:             ";
    maxAvg(out, Profiler::kEventSysCallback);
    out << " ms\nMaxTerrainNotifyTime:     ";
    maxAvg(out, 125);
    out << " ms\n"
        << kReportEqualsLine << "\n\nTrackApplicationTimeFailedCount:" << m_uiFailedTimeTracks
        << "\n"
        << kReportEqualsLine << "\n"
        << kReportDashLine << "\n";

    // 2. Timer sections.
    for (const TimerSection& section : kTimerSections)
    {
        out << section.heading << kReportDashLine << "\n";
        for (const uint32_t timer : section.timers)
        {
            Profiler::WriteTimerLine(out, timers[timer]);
        }
        for (const uint32_t timer : section.tabbed)
        {
            out << '\t';
            Profiler::WriteTimerLine(out, timers[timer]);
        }
    }
    out << "\nTempVals (Max/Avg):\n" << kReportDashLine << "\n";
    // Both bounds are inclusive, so this prints the six timers 184 to 189, and the next loop the
    // four timers 190 to 193.
    for (uint32_t timer = 184; timer <= 189; ++timer)
    {
        Profiler::WriteTimerLine(out, timers[timer]);
    }
    out << "GuiDayChangeTime: ";
    for (uint32_t timer = 190; timer <= 193; ++timer)
    {
        Profiler::WriteTimerLine(out, timers[timer]);
    }

    // 3. and 4. The AI system.
    out << "\n\nAISystem subsystems (Max/Avg): \n" << kReportDashLine << "\n";
    for (const TimerRow& row : kAIRows)
    {
        out << row.literal;
        maxAvg(out, row.timer);
    }
    // The leading " ms" closes the last row of kAIRows.
    out << " ms\n\nAISystem AIController (OnBasicUpdate) (Max/Avg): \n"
        << kReportDashLine << "\n\n"
        << WideToNarrow(m_pkSources->GetAIBasicUpdateTimeText())
        << "\n\n\nAISystem AIController (OnUpdate) (Max/Avg): \n"
        << kReportDashLine << "\n\n"
        << WideToNarrow(m_pkSources->GetAIUpdateTimeText());

    // 5. Event callbacks.
    for (const EventLogLabel& log : kEventLogLabels)
    {
        // Each event type gives its list, a dash line and then its summary. The label starts with
        // its own line break, so nothing has to end the summary before it.
        out << log.label << WideToNarrow(m_pkSources->GetCallbackTimeList(log.type)) << "\n"
            << kReportDashLine << "\n"
            << WideToNarrow(m_pkSources->GetCallbackTimeSummary(log.type));
    }

    // 6. and 7. Maxima and video memory.
    out << "\n\nStatistics (Max/Avg):\n"
        << kReportDashLine << "\nMinFPS:                 " << record.slowestRate
        << "\nFPS:                    " << record.fastestRate << " / " << record.averageRate
        << "\nMaxNumGameObjs:         " << m_kMax.gameObjects
        << "\nMaxNumGraphObjs:        " << m_kMax.graphicObjects
        << "\nMaxNumGraphic:          " << m_kMax.graphic
        << "\nMaxNumMeshes:           " << m_kMax.meshes
        << "\nMaxNumTris:             " << m_kMax.triangles
        << "\nMaxNumVerts:            " << m_kMax.vertices
        << "\nMaxBytesTextureGraphic: " << m_kMax.textureBytesGraphic
        << "\nMaxBytesTextureGUI:     " << m_kMax.textureBytesGui
        << "\nMaxBytesTextureRT:      " << m_kMax.textureBytesRenderTarget
        << "\nMaxBytesTexture:        "
        << uint64_t{m_kMax.textureBytesGraphic} + m_kMax.textureBytesGui +
               m_kMax.textureBytesRenderTarget;
    // These lines read the highest video memory figures, which move only when the resource manager
    // has answered. MaxNumLoadedCasts is the exception: it comes from m_kMax and starts again
    // after Reset.
    out << "\n"
        << kReportDashLine << "\n\nVIDEORAM (only in debug mode):\n"
        << kReportDashLine << "\nMaxNumTex:              " << m_kMaxVideo.textureCount
        << "\nMaxNumTexBytes:         " << m_kMaxVideo.textureBytes
        << "\nMaxNumVBuf:             " << m_kMaxVideo.vertexBufferCount
        << "\nMaxNumVBufBytes:        " << m_kMaxVideo.vertexBufferBytes
        << "\nMaxNumIBuf:             " << m_kMaxVideo.indexBufferCount
        << "\nMaxNumIBufBytes:        " << m_kMaxVideo.indexBufferBytes
        << "\nMaxNumLoadedCasts:      " << m_kMax.loadedCasts
        << "\nMaxTotalBytes:          " << m_kMaxVideo.totalBytes;

    // 8. Loaded textures: the first counter is the most references a texture
    // had, the second and the loaded counter how often the file was counted.
    out << "\n\n"
        << kReportDashLine << "\nlist of loaded textures (" << record.textures.size() << ")\n"
        << kReportDashLine;
    uint64_t textureBytes = 0;
    for (const auto& [name, texture] : record.textures)
    {
        // Left alignment stays set on the stream, so it is switched back for the numbers, while
        // setw holds for one output only and is repeated. A name longer than 65 characters is not
        // cut and pushes its columns to the right.
        out << "\n.." << std::left << std::setw(65) << WideToNarrow(ShownTextureName(name))
            << std::right << " (" << std::setw(3) << texture.m_uiCount << "|" << std::setw(3)
            << texture.m_uiMaxReferences << "| loaded: " << std::setw(3) << texture.m_uiCount
            << "| size: " << std::setw(5) << texture.m_uiBytes / 1024 << "kB )";
        // Sums whole bytes and divides once at the end: three textures of 700 bytes are listed
        // with 0 kB each, yet the sum shows 2 kB.
        textureBytes += texture.m_uiBytes;
    }
    out << "\nSum of Textures:  " << std::setw(10) << textureBytes / 1024 << " kB";

    // 9. and 10. The frame line and the profiling results.
    WString profiling;
    Profiler::ProfilingResults(profiling);
    out << "\n"
        << WideToNarrow(m_pkSources->GetFrameInfoText()) << "\n\nother Profilers:\n"
        << WideToNarrow(profiling) << "\n";
    // Widened again because WriteReport takes wide text and does the final narrowing and line ends
    // for both reports.
    return NarrowToWide(out.str());
}
