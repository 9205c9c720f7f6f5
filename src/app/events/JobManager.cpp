/*
 * Steps the queued jobs from one timer callback: Initialize registers Update for every tick,
 * Update hands over to StepJobs, and the event system's tick count decides which of the jobs are
 * due.
 */
#include "app/events/JobManager.h"

#include "app/events/EventCallback.h"
#include "app/events/EventSystem.h"

bool JobManager::Initialize()
{
    // Once only: a second start of the frame in the same process must not step each job twice.
    EVENTSYSTEM().RemoveCallback(evtTimer, "JobManager::Update");
    EVENTSYSTEM().AddCallback("JobManager::Update",
                              std::make_unique<FunctionCallback1Param>(&JobManager::Update),
                              evtTimer, 0, 0, 1, 0);
    return true;
}

bool JobManager::Update(const EventData&)
{
    JOBMANAGER().StepJobs();
    return false;
}

void JobManager::QueueJob(std::unique_ptr<Job> job)
{
    if (job)
    {
        job->m_startTick = EVENTSYSTEM().GetTicks();
    }
    m_jobs.push_back(std::move(job));
}

void JobManager::StepJobs()
{
    const uint32_t tick = EVENTSYSTEM().GetTicks();
    for (auto it = m_jobs.begin(); it != m_jobs.end();)
    {
        Job* job = it->get();
        if (!job)
        {
            it = m_jobs.erase(it);
            continue;
        }
        if (job->m_interval > 1)
        {
            uint32_t since = tick - job->m_startTick;
            // The tick counter has wrapped since the job was queued. Queued at tick 362879998 and
            // seen at tick 4, since becomes 6, so an interval of 3 steps the job now and an
            // interval of 4 lets it wait.
            if (tick < job->m_startTick)
            {
                since = tick + EventSystem::kTickWrap - job->m_startTick;
            }
            if (since % job->m_interval != 0)
            {
                ++it;
                continue;
            }
        }
        it = job->Step() ? m_jobs.erase(it) : std::next(it);
    }
}
