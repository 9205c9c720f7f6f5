/*
 * Runs RunServiceSteps() over small step tables, with a scripted starter in place of real
 * services. The starter looks up the outcome by service name and notes the call, while CapturedLog
 * collects the lines by kind. Together they show which steps ran, where each failure was logged
 * and what ended the run.
 */
#include "app/ServiceSteps.h"

#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Starts the named steps with the outcome the test gives them, noting which ran.
struct ScriptedStarts
{
    std::map<std::string, StepStart> outcomes;
    std::vector<std::string> ran;

    StepStart operator()(const ServiceStep& step)
    {
        ran.emplace_back(step.service);
        const auto found = outcomes.find(step.service);
        // A service without an entry starts normally, so a test names only the steps that go
        // wrong.
        return found == outcomes.end() ? StepStart::Started : found->second;
    }
};

using Lines = std::vector<std::string>;

TEST(ServiceStepsTest, FailuresAreLoggedByTheirKindAndOnlyEndingOnesStop)
{
    // The flag before the last text decides whether a failure ends the start: A and B fail without
    // it and the run goes on, D fails with it and E is never reached.
    const ServiceStep steps[] = {
        {"Init A", nullptr, "A", "A failed", StepFailureLog::Debug, false, "A done"},
        {nullptr, nullptr, "B", "B failed", StepFailureLog::Console, false, nullptr},
        {nullptr, nullptr, "C", nullptr, StepFailureLog::None, true, "C done"},
        {"Init D", nullptr, "D", "D failed", StepFailureLog::Error, true, "D done"},
        {"Init E", nullptr, "E", "E failed", StepFailureLog::Error, true, "E done"},
    };
    CapturedLog log;
    ScriptedStarts starts{
        .outcomes = {{"A", StepStart::Failed}, {"B", StepStart::Failed}, {"D", StepStart::Failed}}};

    // The reference makes the calls land in this object; a copy would keep the list of run steps
    // to itself.
    EXPECT_FALSE(RunServiceSteps(steps, u"Source\\Test", std::ref(starts)));

    EXPECT_EQ(starts.ran, (Lines{"A", "B", "C", "D"}));
    EXPECT_EQ(log.debugs, (Lines{"A failed"}));
    // "A done" appears although A failed, since its failure does not end the run. D ends it and
    // gets no closing line.
    EXPECT_EQ(log.console, (Lines{"Init A", "A done", "B failed", "C done", "Init D"}));
    EXPECT_EQ(log.errors, (Lines{"D failed"}));
}

TEST(ServiceStepsTest, AnAbandonedStepEndsTheStartWithoutLoggingItsFailure)
{
    // A's failure would not end the start, but an abandoned step does so regardless of that flag.
    const ServiceStep steps[] = {
        {"Init A", nullptr, "A", "A failed", StepFailureLog::Error, false, "A done"},
        {"Init B", nullptr, "B", nullptr, StepFailureLog::None, false, nullptr},
    };
    CapturedLog log;
    ScriptedStarts starts{.outcomes = {{"A", StepStart::Abandoned}}};

    EXPECT_FALSE(RunServiceSteps(steps, u"Source\\Test", std::ref(starts)));

    EXPECT_EQ(starts.ran, (Lines{"A"}));
    EXPECT_EQ(log.console, (Lines{"Init A"}));
    EXPECT_TRUE(log.errors.empty());
    EXPECT_TRUE(RunServiceSteps(steps, u"Source\\Test",
                                [](const ServiceStep&) { return StepStart::Started; }));
}

} // namespace
