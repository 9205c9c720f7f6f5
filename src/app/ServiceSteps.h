#pragma once
// A start-up written as a table: each row starts one service, logs what it
// does around it, and says how a failure is logged and whether it ends the
// start. The application's world services and the game's own services both
// start this way.

#include <functional>
#include <span>
#include <string_view>

// How a step's failure is logged.
enum class StepFailureLog
{
    Error,
    Debug,
    Console,
    None
};

struct ServiceStep
{
    // Console line before the step; null for none.
    const char* before;
    // The load bar's key counted before the step; null for none.
    const char16_t* loadBarKey;
    // The service's name; null for a step the caller starts by itself.
    const char* service;
    // Logged when the step fails; null for nothing.
    const char* failure;
    StepFailureLog log;
    // Whether a failure ends the start-up.
    bool ends;
    // Console line once the step is past; null for none.
    const char* after = nullptr;
};

// What starting one step came to.
enum class StepStart
{
    Started,
    Failed,
    // Ends the start-up at once, with nothing more logged.
    Abandoned
};

// Runs the steps in order, logging under the source's name; start brings up
// one step. False when a step ended the start-up.
bool RunServiceSteps(std::span<const ServiceStep> steps, std::u16string_view source,
                     const std::function<StepStart(const ServiceStep&)>& start);
