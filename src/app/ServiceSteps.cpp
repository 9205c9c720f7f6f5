/*
 * Works through a start-up table from top to bottom: the caller's function does the starting,
 * while this code does the logging, counts the load bar and decides whether to go on. Stopping
 * early takes nothing down; the rows before stay started, and the caller learns only that the
 * start ended.
 */
#include "app/ServiceSteps.h"

#include "app/FrameServices.h"
#include "core/ErrorImpl.h"

namespace {

void LogFailure(ErrorImpl& log, const ServiceStep& step)
{
    switch (step.log)
    {
    case StepFailureLog::Error:
        log.Error(step.failure);
        break;
    case StepFailureLog::Debug:
        log.Debug(step.failure);
        break;
    case StepFailureLog::Console:
        log.Console(step.failure);
        break;
    case StepFailureLog::None:
        break;
    }
}

} // namespace

bool RunServiceSteps(std::span<const ServiceStep> steps, std::u16string_view source,
                     const std::function<StepStart(const ServiceStep&)>& start)
{
    for (const ServiceStep& step : steps)
    {
        if (step.before)
        {
            ERRORLOG().At(source, __LINE__).Console(step.before);
        }
        if (step.loadBarKey)
        {
            if (LoadBarLink* loadBar = FRAMESERVICES().GetLoadBar())
            {
                loadBar->Increment(u"", step.loadBarKey);
            }
        }
        const StepStart outcome = start(step);
        if (outcome == StepStart::Abandoned)
        {
            return false;
        }
        if (outcome == StepStart::Failed)
        {
            if (step.failure)
            {
                LogFailure(ERRORLOG().At(source, __LINE__), step);
            }
            // A failure that does not end the start falls through to the after line, so that line
            // shows the step is past, not that it worked.
            if (step.ends)
            {
                return false;
            }
        }
        if (step.after)
        {
            ERRORLOG().At(source, __LINE__).Console(step.after);
        }
    }
    return true;
}
