/*
 * Drives a timed benchmark from one countdown. Enter loads the location, by default reference.loc,
 * and shows the panels; from then on Tick does the work, comparing the countdown with fixed marks
 * to switch the AI, reset the statistics, write the reports and quit. The report names depend on
 * the AI setting that Tick has made just before.
 */
#include "game/states/StatePerfTest.h"

#include "ai/AITime.h"
#include "app/Application.h"
#include "core/StringConvert.h"
#include "core/files/PathHelpers.h"
#include "game/links/DeveloperStatesLink.h"
#include "game/links/GameServices.h"
#include "game/links/ScreensLink.h"
#include "game/states/LocationState.h"
#include "game/states/StateDebug.h"

#include <climits>
#include <cstdio>

namespace {
// The countdown's marks: the statistics start, the first reports, the AI
// starts, the last reports and the end.
constexpr int32_t kWarmedUp = 2510;
// A run spans 1000 ticks between its marks: 2510 to 1510 without AI, 1010 to 10 with it. The 500
// ticks before each run let the game settle and are cleared by the statistics reset.
constexpr int32_t kFirstReports = 1510;
constexpr int32_t kAIStarts = 1010;
constexpr int32_t kLastReports = 10;

constexpr const char* kPerfTestScreens[] = {"GuiFrontend",  "GuiFrontMenuBuildoptions",
                                            "GuiFrontMenu", "GuiRadarMap",
                                            "GuiNewsMenu",  "GuiDeposit",
                                            "GuiTradeShop"};
} // namespace

void StatePerfTest::SetLocation(const WString& name)
{
    m_locationName = StateDebug::LocationWithExtension(name);
}

void StatePerfTest::Enter(const String& /*previous*/)
{
    if (m_locationName.empty())
    {
        SetLocation(u"reference.loc");
    }
    LoadBarLink* loadBar = LocationState::LoadBarOrQuit(kSource);
    LocationState::Step(loadBar, u"LoadingLocation");
    StateDebug::LoadFromFirstLevelFolder(m_locationName);
    AITIME().ticksPerTimerEvent = 0;
    if (ScreensLink* screens = GAMESERVICES().screens)
    {
        for (const char* screen : kPerfTestScreens)
        {
            screens->ShowScreen(screen);
        }
        screens->BringLoadBarToFront();
    }
}

void StatePerfTest::Leave(const String& /*next*/, bool /*flag*/)
{
    StateDebug::SaveProfile(kSource);
}

WString StatePerfTest::ReportName(const WString& location, bool aiRunning, const std::tm& local)
{
    WString baseName;
    GetFileBaseName(baseName, location, true);
    char stamp[48];
    // tm_year counts from 1900 and tm_mon from 0, so 100 and 0 print as 2000 and 01.
    std::snprintf(stamp, sizeof(stamp), "%d_%02d_%02d_%02d%02d%02d.log", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return baseName + (aiRunning ? u"_wiAI_" : u"_noAI_") + NarrowToWide(stamp);
}

void StatePerfTest::WriteReports()
{
    const std::time_t now = s_clock ? s_clock() : std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // One name serves both reports, so their time stamps match and the prefix alone tells them
    // apart.
    const WString name = ReportName(m_locationName, AITIME().ticksPerTimerEvent != 0, local);
    if (DeveloperStatesLink* developer = GAMESERVICES().developer)
    {
        developer->DumpTextures(u"PerfTestRun_" + name);
        developer->DumpMemory(u"MemTestRun_" + name);
    }
}

void StatePerfTest::Tick()
{
    const int32_t c = s_countdown;
    int32_t& aiSteps = AITIME().ticksPerTimerEvent;
    // The AI setting is renewed on each tick before a report can be written. It is 0 while c is
    // above 1010, so the tick at 1010 is the first with AI; a nonzero value found from then on is
    // kept.
    if (c > kAIStarts)
    {
        aiSteps = 0;
    }
    else if (aiSteps == 0)
    {
        aiSteps = 1;
    }
    DeveloperStatesLink* developer = GAMESERVICES().developer;
    if (c == kWarmedUp && developer)
    {
        developer->ToggleFramerateView();
    }
    // The marks are tested for equality, so each acts on a single tick. A SetCountdown call that
    // jumps past a mark skips its action.
    if (c == kWarmedUp || c == kAIStarts)
    {
        if (developer)
        {
            developer->ResetStatistics();
            developer->ResetRoundTripStatistics();
        }
    }
    else if (c == kFirstReports || c == kLastReports)
    {
        WriteReports();
        if (c == kLastReports)
        {
            if (Application* application = GetApplication())
            {
                application->QuitDialog(false, false, false);
            }
        }
    }
    // Below the int's range the countdown stays where it is instead of wrapping
    // into a second run.
    if (s_countdown > INT32_MIN)
    {
        --s_countdown;
    }
}
