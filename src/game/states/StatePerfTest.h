#pragma once
// "perftest": an unattended performance test. It loads a location, shows the
// in-game panels and then, tick by tick, measures 1000 ticks without AI and
// 1000 with AI, writes a performance and a memory report after each run and
// quits. The countdown is program-wide and never reset: a second visit goes
// on where the first stopped.

#include "app/ApplicationState.h"
#include "core/Singleton.h"
#include "core/Strings.h"

#include <cstdint>
#include <ctime>
#include <functional>

class StatePerfTest : public ApplicationState
{
public:
    static constexpr char16_t kSource[] = u"Source\\StatePerfTest";
    static constexpr int32_t kStartCountdown = 3010;

    StatePerfTest() : ApplicationState("perftest") {}
    void Enter(const String& previous) override;
    void Leave(const String& next, bool flag) override;
    void Tick() override;
    void SetLocation(const WString& name) override;
    const WString& GetLocationName() const { return m_locationName; }

    static int32_t GetCountdown() { return s_countdown; }
    static void SetCountdown(int32_t countdown) { s_countdown = countdown; }
    // The local time the report names use; the system clock unless replaced.
    static void SetClock(std::function<std::time_t()> clock) { s_clock = std::move(clock); }

    // "<base name>_<noAI_|wiAI_><yyyy>_<MM>_<dd>_<hhmmss>.log".
    static WString ReportName(const WString& location, bool aiRunning, const std::tm& local);

private:
    void WriteReports();

    WString m_locationName;
    static inline int32_t s_countdown = kStartCountdown;
    static inline std::function<std::time_t()> s_clock;
};

inline StatePerfTest& STATEPERFTEST()
{
    return Singleton<StatePerfTest>::Instance();
}
