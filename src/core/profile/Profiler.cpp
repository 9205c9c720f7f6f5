/*
 * Collects timing figures in function-local statics and formats them as a text report. Scopes feed
 * the timer table and the named profiles, while FrameTick turns successive counter readings into a
 * frame count and a total of seconds. Both rest on ReadCounter and CounterFrequency, which
 * SetCounter replaces together. ProfilingResults then divides the profile totals by calls and by
 * frames, so its per-frame columns make sense when profiles and frame counters were reset at the
 * same moment, as ResetProfiler does. Nothing here takes a lock.
 */
#include "core/profile/Profiler.h"

#include "core/StringConvert.h"
#include "core/threads/ThreadManager.h"
#include "platform/win32/Timing.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <unordered_map>
#include <vector>

namespace {
// The position in this list is the timer's index, so the order must agree with the constants in
// Profiler: index 108 is kAppDraw and names "App_Draw", index 127 is kOnIdle and names "OnIdle".
// Inserting or removing an entry in the middle shifts every later timer.
constexpr const char* kTimerNames[Profiler::kTimerCount] = {
    "GSys_UpdateTimeStd",
    "GSys_UpdateTimeMirror",
    "GSys_DrawTimeMirror",
    "GSys_Draw",
    "GSys_DrawInternal",
    "GSys_DrawHighlight",
    "GSys_PostProcessTime",
    "GSys_PostProcess_DepthOfField",
    "GSys_PostProcess_Blooming",
    "GSys_PostProcess_VolumeLight",
    "GSys_SwapTime",
    "GSys_FrameRateUpdateTime",
    "GSys_ShadowTexUpdateTime",
    "GSys_ClearBufferTime",
    "GSys_BatchRenderOpaqueObjs",
    "GSys_BatchRenderAlphaObjs",
    "GSys_DrawOpaqueObjParts",
    "GSys_DrawAlphaObjParts",
    "GSys_DrawAlphaSorterObjs",
    "GSys_DrawTimeObjsShadow",
    "GSys_DrawTimeSingleShadow",
    "GSys_UpdTimeSingleShadowGeom",
    "GSys_DrawTimeParticles",
    "GSys_DrawTimeLayerGeom",
    "GSys_DrawTimeIndications",
    "GSys_DrawTimeWeatherPS",
    "GSys_DrawTimeSD",
    "GSys_DrawTimeGroundViewer",
    "GSys_UpdateTimeDeepSeaBubbles",
    "GSys_DrawTimeDeepSeaBubbles",
    "GSys_UpdateTimeWaterFallParticles",
    "GSys_DrawTimeWaterFallParticles",
    "GSys_DrawTimeMirrorWater",
    "GSys_DrawTimeRenderTexture",
    "GSys_DrawTimeGUIPaint",
    "GSys_DrawTimeGUIGraphicSystem",
    "GSys_DrawTimeExtAreaSkyBox",
    "GSys_DrawTimeExtArea",
    "GSys_DrawTimeExtAreaMultiPanorama",
    "GSys_DrawTimeTerrainObject",
    "GSys_DrawTimeStartFrame",
    "GSys_DrawDebugGraphic",
    "GSys_UpdateTimeGroundViewer",
    "GSys_UpdateTimeDeepSeaVolumes",
    "GSys_UpdateTimeBBSys",
    "GSys_UpdateTimeSingleBB",
    "GSys_UpdateTimeGrass",
    "GSys_UpdateTimeGrass_GetCells",
    "GSys_UpdateTimeGrass_CreateNodes",
    "GSys_UpdateTimeGrass_Sort",
    "GSys_UpdateTimeGrass_UpdateGeomtrie",
    "GSys_UpdateTimePlantSystem",
    "GSys_DrawTimeGrass",
    "GSys_DrawTimeBBSysObjs",
    "GSys_DrawTimeBBSysTex",
    "GSys_UpdateTimeGraphicObjs",
    "GSys_UpdateTimeGetMouseGroundTranslation",
    "GSys_UpdateTimeFocus",
    "GSys_DrawTimeSingleNIF",
    "GSys_DrawTimeSingleKFM",
    "GSys_DrawTimeAllNIFs",
    "GSys_DrawTimeAllKFMs",
    "GSys_DrawTimeAlphaObjSingleNIF",
    "GSys_DrawTimeAlphaObjSingleKFM",
    "GSys_DrawTimeAlphaObjAllNIFs",
    "GSys_DrawTimeAlphaObjAllKFMs",
    "GSys_DrawTimeAllSPTs",
    "GSys_DrawTimeAllSPTBranches",
    "GSys_DrawTimeAllSPTFronds",
    "GSys_DrawTimeAllSPTLeaves",
    "GSys_UpdateTimeSingleNIF",
    "GSys_UpdateTimeSingleKFM",
    "GSys_UpdateTimeSingleSPT",
    "GSys_UpdateTimeAllNIFs",
    "GSys_UpdateTimeAllKFMs",
    "GSys_UpdateTimeAllSPTs",
    "GSys_DrawCreateDrawList",
    "GSys_Add",
    "GUI_Draw",
    "GUI_Test",
    "ColSys_SetPositionTime",
    "ColSys_IsCollidingTime",
    "ColSys_IsCollidingToTime",
    "ColSys_FindPathTime",
    "ColSys_FindPathAwayTime",
    "ColSys_FindClosestUnobstructedPointTime",
    "ColSys_SmoothPathTime",
    "ColSys_MoveTime",
    "ColSys_MoveToTime",
    "ColSys_PathNavigateTime",
    "ColSys_FirstCollisionToTime",
    "ColSys_AdvanceAlongPathWithPrecisionTime",
    "ColSys_UpdateCollisionPreprocessForTime",
    "ColSys_UpdatePathfindingPreprocessForTime",
    "ColSys_Add",
    "ColSys_Get3DPath",
    "WaterSim_IntegrationStep",
    "AISys_Update",
    "AISys_TerraformSysUpdateIntegration",
    "AISys_TerrainUpdateIntegration",
    "AISys_PlantSysUpdate",
    "",
    "AISys_CtrlUpdate",
    "AISys_StatisticDayUpdate",
    "AISys_EcoSimUpdate",
    "AISys_GameObjectivesUpdate",
    "EventSys_Update",
    "EventSys_Callback",
    "App_Draw",
    "App_Update",
    "",
    "",
    "",
    "UpdateMirrorTex1",
    "UpdateMirrorTex2",
    "UpdateMirrorTex3",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "Terrain_Notify",
    "Timer_Update",
    "OnIdle",
    "MouseLPress_MarkGroundCell",
    "MouseLPress_UnMarkGroundCell",
    "MouseLPress_GetFrontObject",
    "MouseLPress_ObjectInfoSetGround",
    "MouseLPress_PlaceBuildObject",
    "MouseLPress_Deselect",
    "MouseLPress_SelectObject",
    "SelObj_Deselect",
    "SelObj_ReportSelectedObject",
    "SelObj_SetActiveSurfaceAttribute",
    "SelObj_UpdateInfluenceArea",
    "SelObj_SetObject",
    "SelObj_QURMBrowser_SetGameObject",
    "SelObj_QURMList_SetGameObject",
    "Font_DrawTextToTexture",
    "Font_DrawText",
    "Font_ConvertTexture",
    "ObjectAction_GetFrontObject",
    "Inventory_EquipItem",
    "Inventory_UnequipItem",
    "Inventory_AddItem",
    "Inventory_RemoveItem",
    "AppGameObject_ActivateGameObject",
    "AppGameObject_DeactivateGameObject",
    "AppGameObject_AddGameObject",
    "AppGameObject_RemoveGameObject",
    "NetConnection_Update",
    "NetConnection_SendNetMessage",
    "ObjectDatabase_SaveAvatar",
    "ObjectDatabase_LoadAvatar",
    "ObjectDatabase_ThreadUpdate",
    "ObjectDatabase_LoadAvatarThreaded",
    "ObjectDatabase_OnLoadAvatar",
    "ObjectDatabase_OnLoadAvatarInternal",
    "ObjectDatabase_OnLoadAvatarList",
    "ObjectDatabase_SaveAvatarThreaded",
    "ObjectDatabase_SaveObjectThreaded",
    "ObjectDatabase_ExecuteSQLCommand",
    "ObjectService_Update",
    "ObjectService_LocationServiceManager_Update",
    "ObjectService_LocationServiceManager_OnMessageToForward",
    "ObjectService_LocationServiceManager_OnObjectServiceConnectLocationService",
    "ObjectService_LocationServiceManager_OnObjectServiceDisconnectLocationService",
    "ObjectService_LocationServiceManager_OnClientEnterLocation",
    "ObjectService_LocationServiceManager_SendNetMessage",
    "ObjectService_ClientManager_Update",
    "ObjectService_ClientManager_OnObjectServiceEnterLocation",
    "ObjectService_ClientManager_OnObjectServiceLeaveLocation",
    "ObjectService_ClientManager_OnObjectServiceConnectUser",
    "ObjectService_ClientManager_OnObjectServiceDisconnectUser",
    "ObjectService_ClientManager_OnMessageToForward",
    "ObjectService_ClientManager_SendNetMessage",
    "ObjectService_ClientManager_SendLocationListToClient",
    "ObjectService_ClientManager_CheckMessageValidity",
    "LoginService_Update",
    "LoginService_ClientLoginManager_OnLoginServiceLoginRequest",
    "Temp1",
    "Temp2",
    "Temp3",
    "Temp4",
    "Temp5",
    "Temp6",
    "Temp7",
    "Temp8",
    "Temp9",
    "Temp10",
};

constexpr const char* kProfileDashLine =
    "----------------------------------------------------------------------\n";
// With the "P: " in front of it, a name fills 3 + 42 = 45 characters, the width ProfileTableHeader
// gives its first column. Change both together.
constexpr size_t kProfileNameWidth = 42;
constexpr size_t kProfileRowsPerHeader = 20;

// h = h × 5 + c over the UTF-16 units, in 32-bit arithmetic.
struct ProfileNameHash
{
    using is_transparent = void;
    // For "ab" this gives 97 × 5 + 98 = 583, and long names wrap modulo 2^32. Together with
    // std::equal_to<>, the is_transparent mark lets the table be searched with a view, without
    // building a WString.
    size_t operator()(std::u16string_view name) const
    {
        uint32_t hash = 0;
        for (const char16_t unit : name)
        {
            hash = hash * 5u + unit;
        }
        return hash;
    }
};

using ProfileTable =
    std::unordered_map<WString, Profiler::NamedProfile, ProfileNameHash, std::equal_to<>>;

// The default values are the state after a reset: ResetProfiler assigns a fresh object, so a new
// counter added here is reset with the others as long as it has an initialiser.
struct FrameCounters
{
    uint32_t frames = 0;
    double frameSeconds = 0.0;
    int64_t lastReading = 0;
    bool firstTick = true;
    uint32_t eventUpdates = 0;
    double burnedMilliseconds = 0.0;
};

// Being a local static, the object is built at the first call, so code running during static
// initialisation can use it too.
FrameCounters& ProfilerCounters()
{
    static FrameCounters counters;
    return counters;
}

// Starts with at least 64 buckets. Growth rehashes the table but leaves its elements where they
// are, so pointers to a profile survive the insertion of others.
ProfileTable& ProfilerProfiles()
{
    static ProfileTable table(64);
    return table;
}

int64_t PlatformCounter()
{
    LARGE_INTEGER value;
    QueryPerformanceCounter(&value);
    return value.QuadPart;
}

int64_t PlatformFrequency()
{
    LARGE_INTEGER value;
    QueryPerformanceFrequency(&value);
    return value.QuadPart;
}

// Returns the stored pointer by reference, as SetCounter assigns through it.
Profiler::CounterReader& ProfilerCounterReader()
{
    static Profiler::CounterReader reader = &PlatformCounter;
    return reader;
}

// The platform is asked once and the answer kept, because the performance counter's frequency is
// fixed while the system runs.
int64_t& ProfilerFrequency()
{
    static int64_t frequency = PlatformFrequency();
    return frequency;
}

// Divides, answering 0 where the divisor is not above 0.
double ProfilerRatio(double value, double divisor)
{
    return divisor > 0.0 ? value / divisor : 0.0;
}

// The worker threads and the main thread; asking never starts the thread manager.
uint32_t ProfilerThreadCount()
{
    return (Singleton<ThreadManager>::Exists() ? THREADMANAGER().GetWorkerCount() : 0) + 1;
}

void AppendProfileRow(WString& text, std::u16string_view name,
                      const Profiler::NamedProfile& profile, uint32_t frames)
{
    // A name over 42 characters keeps its first 40 and gets "..", which makes exactly 42 again.
    // Two long names that differ after the 40th character therefore look alike in the report,
    // though they remain separate profiles.
    WString shown(name.size() > kProfileNameWidth ? name.substr(0, kProfileNameWidth - 2) : name);
    if (name.size() > kProfileNameWidth)
    {
        shown += u"..";
    }
    // Pads short names with spaces; a shortened one already has the full width.
    shown.resize(kProfileNameWidth, u' ');
    text += u"P: ";
    text += shown;

    // Calls per frame in whole hundredths, cut off rather than rounded: 3 calls in 7 frames give
    // 42, shown as 0.42. For 31 calls in 30 frames the value is 103, and the extra "0" below makes
    // it 1.03 instead of 1.3.
    const uint32_t hundredths =
        frames == 0 ? 0 : static_cast<uint32_t>(std::trunc(profile.count * 100.0 / frames));
    OStringStream row;
    // std::setw holds for the next insertion alone, so it is repeated for each figure. The widths
    // and separators add up to those of ProfileTableHeader: "| ", 12 digits and a space make its
    // 15.
    row << " - " << ' ' << std::setw(7) << profile.count << "| " << std::setw(4) << hundredths / 100
        << '.' << (hundredths % 100 < 10 ? "0" : "") << hundredths % 100 << " | " << std::setw(12)
        << ProfilerRatio(profile.total, static_cast<double>(profile.count)) * 1000.0 << " | "
        << std::setw(12) << ProfilerRatio(profile.total, frames) * 1000.0 << " | " << std::setw(12)
        << profile.max * 1000.0 << " | " << std::setw(12) << profile.last * 1000.0 << '\n';
    text += NarrowToWide(row.str());
}
} // namespace

void Profiler::SetCounter(CounterReader reader, int64_t frequency)
{
    // Reader and frequency change as a pair, since ticks of one counter mean nothing at another's
    // rate. A null reader ignores the frequency passed in, and a frequency of 0 or less falls back
    // to the platform's. The last frame reading is not touched here, so ResetProfiler has to
    // follow if frames were already ticking, or the next difference would mix two counters.
    ProfilerCounterReader() = reader ? reader : &PlatformCounter;
    ProfilerFrequency() = reader && frequency > 0 ? frequency : PlatformFrequency();
}

int64_t Profiler::ReadCounter()
{
    return ProfilerCounterReader()();
}

int64_t Profiler::CounterFrequency()
{
    return ProfilerFrequency();
}

void Profiler::FrameTick()
{
    FrameCounters& counters = ProfilerCounters();
    const int64_t reading = ReadCounter();
    // Ticks mark the ends of frames, so three ticks make two frames. At 1000 ticks per second,
    // readings of 5000, 5016 and 5050 give frames = 2 and frameSeconds = 0.016 + 0.034 = 0.050.
    if (counters.firstTick)
    {
        counters.firstTick = false;
    }
    else
    {
        ++counters.frames;
        counters.frameSeconds += static_cast<double>(reading - counters.lastReading) /
                                 static_cast<double>(CounterFrequency());
    }
    // Stored on the first tick as well, as the next one measures from it.
    counters.lastReading = reading;
}

void Profiler::ResetProfiler()
{
    // The entries stay in the table with zeroed figures, so a pointer from FindProfile remains
    // valid and the names still appear in the report with 0 calls.
    for (auto& [name, profile] : ProfilerProfiles())
    {
        profile = NamedProfile();
    }
    // This also clears the event updates and the burned milliseconds, and sets firstTick, so the
    // time between the reset and the next tick is not counted.
    ProfilerCounters() = FrameCounters();
}

void Profiler::ClearTimers()
{
    for (ProfileTimer& timer : Timers())
    {
        timer.Clear();
    }
}

void Profiler::RemoveProfiles()
{
    // Destroys the entries, so pointers obtained from FindProfile must not be used afterwards.
    ProfilerProfiles().clear();
}

std::array<ProfileTimer, Profiler::kTimerCount>& Profiler::Timers()
{
    // The names are filled in once, when the table is first asked for. ClearTimers leaves them
    // alone, so they need no second pass.
    static std::array<ProfileTimer, kTimerCount> timers = [] {
        std::array<ProfileTimer, kTimerCount> named;
        for (uint32_t i = 0; i < kTimerCount; ++i)
        {
            named[i].name = kTimerNames[i];
        }
        return named;
    }();
    return timers;
}

void Profiler::AddProfileTime(std::u16string_view name, double seconds)
{
    ProfileTable& table = ProfilerProfiles();
    // Searching with the view first means that a WString is built just for a name not seen before.
    // Names match unit by unit, so a different case makes a separate profile.
    auto found = table.find(name);
    if (found == table.end())
    {
        found = table.emplace(WString(name), NamedProfile()).first;
    }
    NamedProfile& profile = found->second;
    profile.last = seconds;
    profile.max = std::max(profile.max, seconds);
    profile.total += seconds;
    ++profile.count;
}

// Null for a name that has no entry. The pointer refers into the table: later measurements show
// through it, and RemoveProfiles ends its life.
const Profiler::NamedProfile* Profiler::FindProfile(std::u16string_view name)
{
    const ProfileTable& table = ProfilerProfiles();
    const auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

void Profiler::AddBurnedMilliseconds(double milliseconds)
{
    ProfilerCounters().burnedMilliseconds += milliseconds;
}

double Profiler::GetBurnedMilliseconds()
{
    return ProfilerCounters().burnedMilliseconds;
}

void Profiler::CountEventUpdate()
{
    ++ProfilerCounters().eventUpdates;
}

uint32_t Profiler::GetEventUpdates()
{
    return ProfilerCounters().eventUpdates;
}

uint32_t Profiler::GetFrameCount()
{
    return ProfilerCounters().frames;
}

double Profiler::GetFrameSeconds()
{
    return ProfilerCounters().frameSeconds;
}

void Profiler::WriteTimerLine(std::ostream& stream, const ProfileTimer& timer)
{
    // Seconds are printed as milliseconds: a max of 0.25 and an average of 0.125 appear as "250 /
    // 125 ms".
    stream << timer.name << ":\n\t\t\t\t" << timer.max * 1000.0f << " / "
           << TimerAverage(timer) * 1000.0f << " ms\n";
}

void Profiler::ProfileTableHeader(WString& text)
{
    OStringStream header;
    // std::left stays in force for the whole stream, whereas each width covers one heading. The
    // widths have to match what AppendProfileRow writes, or the columns drift apart.
    header << std::left << std::setw(45) << "Profile Name"
           << " - " << std::setw(8) << "# Calls" << std::setw(10) << "| #/Frame" << std::setw(15)
           << "| Average (ms)" << std::setw(15) << "|Avg/Frame(ms)" << std::setw(15) << "| Max (ms)"
           << std::setw(15) << "| Last (ms)" << '\n';
    text += NarrowToWide(header.str());
}

void Profiler::ProfilingResults(WString& text)
{
    const FrameCounters& counters = ProfilerCounters();
    // As a double, so that the quotients below are not integer divisions.
    const double frames = counters.frames;
    OStringStream summary;
    // With 60 frames in 2 seconds the summary shows 30 fps and 33.3333 ms per frame. The burned
    // time is held in milliseconds already and so is not multiplied by 1000. Before any frame is
    // counted, ProfilerRatio turns the three averages into 0.
    summary << kProfileDashLine << "Profiling results (" << 30 << " FPS wanted)"
            << " - up to " << std::setw(2) << ProfilerThreadCount() << " Threads are running\n"
            << " - #Frames     :" << std::setw(10) << counters.frames << '\n'
            << " - avg Fps     :" << std::setw(10) << ProfilerRatio(frames, counters.frameSeconds)
            << '\n'
            << " - avg ms/Frame:" << std::setw(10)
            << ProfilerRatio(counters.frameSeconds, frames) * 1000.0 << '\n'
            << " - burned ms/F :" << std::setw(10)
            << ProfilerRatio(counters.burnedMilliseconds, frames) << '\n'
            << kProfileDashLine;
    // Assigns, so earlier contents of text are lost; the header and the rows below append.
    text = NarrowToWide(summary.str());
    ProfileTableHeader(text);

    // The table has no useful order, so the names are sorted apart from it. The views point at the
    // table's own keys, which is sound as long as nothing removes profiles before the loop ends.
    // The order follows UTF-16 units, which puts "B" before "a".
    std::vector<std::u16string_view> names;
    names.reserve(ProfilerProfiles().size());
    for (const auto& [name, profile] : ProfilerProfiles())
    {
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    for (size_t row = 0; row < names.size(); ++row)
    {
        // Repeats the heading before rows 20, 40 and so on. Row 0 is left out because the heading
        // has just been written.
        if (row != 0 && row % kProfileRowsPerHeader == 0)
        {
            text += u"\n";
            ProfileTableHeader(text);
        }
        // The lookup cannot give null here, as each name was taken from the table itself.
        AppendProfileRow(text, names[row], *FindProfile(names[row]), counters.frames);
    }
}
