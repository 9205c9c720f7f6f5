#pragma once
// Keeps the pending jobs in the order they were queued and steps them from
// the timer callback "JobManager::Update". The manager owns a queued job and
// deletes it when it is done.

#include "app/events/EventData.h"
#include "app/events/Job.h"
#include "core/Singleton.h"

#include <list>
#include <memory>

class JobManager
{
public:
    JobManager() = default;
    virtual ~JobManager() = default;

    // Registers the timer callback; always true.
    static bool Initialize();
    // The timer callback; always false, so later timer callbacks still run.
    static bool Update(const EventData& event);

    // Takes the job; its start tick is the event system's tick count now.
    void QueueJob(std::unique_ptr<Job> job);
    size_t GetJobCount() const { return m_jobs.size(); }

private:
    void StepJobs();

    std::list<std::unique_ptr<Job>> m_jobs;
};

inline JobManager& JOBMANAGER()
{
    return Singleton<JobManager>::Instance();
}
