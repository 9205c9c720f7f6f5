// The built program started by the run command, headless, on the shipped
// data and the generated tree: each run goes from a new process through
// start-up to the first frame, and the harness quits after it. On the test
// level the counter "level_load_ms" is the state change into the level as
// the program logs it ("State - changed state/location in # s").
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {
namespace fs = std::filesystem;

// Runs the command once; false when it failed.
bool RunOnce(const std::string& arguments, const fs::path& logs)
{
    fs::remove_all(logs);
    const std::string command = "TOLVENAR_PROGRAM='" + std::string(TOLVENAR_PROGRAM) +
                                "' TOLVENAR_RUN_LOGS='" + logs.string() + "' '" +
                                TOLVENAR_SOURCE_DIR + "/scripts/run' " + arguments +
                                " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// The seconds of the last state change the console log reports; negative without one.
double LoggedStateChange(const fs::path& logs)
{
    std::ifstream in(logs / "console.log");
    std::ostringstream text;
    text << in.rdbuf();
    const std::string log = text.str();
    const std::regex change(R"(State - changed state/location in ([0-9.eE+-]+) s)");
    double seconds = -1.0;
    for (auto it = std::sregex_iterator(log.begin(), log.end(), change);
         it != std::sregex_iterator(); ++it)
    {
        seconds = std::stod((*it)[1].str());
    }
    return seconds;
}

void Run(benchmark::State& state, const std::string& arguments, bool level)
{
    const fs::path logs = fs::temp_directory_path() / "tolvenar-bench-run-logs";
    double loadSeconds = 0.0;
    for (auto _ : state)
    {
        if (!RunOnce(arguments, logs))
        {
            state.SkipWithError("the run failed");
            break;
        }
        loadSeconds += LoggedStateChange(logs);
    }
    if (level && state.iterations() > 0)
    {
        state.counters["level_load_ms"] = 1000.0 * loadSeconds / state.iterations();
    }
    fs::remove_all(logs);
}

void ColdStartToFirstFrame(benchmark::State& state)
{
    Run(state, "--headless --frames 1", false);
}

void ColdStartOnTheTestLevel(benchmark::State& state)
{
    Run(state, "--headless --frames 1 --level small", true);
}

// A player's second start: the user's folder is kept, so the effects compiled
// by the first start come from its shader cache.
void WarmStartToFirstFrame(benchmark::State& state)
{
    const fs::path user = fs::temp_directory_path() / "tolvenar-bench-run-user";
    fs::remove_all(user);
    const std::string arguments = "--headless --frames 1 --userdata '" + user.string() + "'";
    if (!RunOnce(arguments, fs::temp_directory_path() / "tolvenar-bench-run-logs"))
    {
        state.SkipWithError("the first run failed");
        return;
    }
    Run(state, arguments, false);
    fs::remove_all(user);
}

BENCHMARK(ColdStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(ColdStartOnTheTestLevel)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(WarmStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
} // namespace
