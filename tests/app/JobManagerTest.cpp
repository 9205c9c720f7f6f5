/*
 * Drives JobManager with counting jobs through the tick counter of EventSystem and checks when
 * jobs are stepped and deleted. A job writes its id and the current tick into a shared Journal on
 * each Step, and its id again when it is destroyed. The fixture builds a new event system and
 * manager for each test, and Ticks moves both forward.
 */
#include "app/events/JobManager.h"
#include "EventTestSupport.h"

#include <gtest/gtest.h>

namespace {
struct Journal
{
    std::vector<std::pair<int, uint32_t>> steps;
    std::vector<int> deleted;
};

class CountingJob : public Job
{
public:
    CountingJob(int id, Journal& journal, int stepsToFinish, uint32_t interval)
        : m_id(id), m_journal(journal), m_left(stepsToFinish)
    {
        m_interval = interval;
    }
    ~CountingJob() override { m_journal.deleted.push_back(m_id); }
    bool Step() override
    {
        m_journal.steps.emplace_back(m_id, EVENTSYSTEM().GetTicks());
        // Counts down before comparing, so stepsToFinish must be at least 1; a job given 3 returns
        // true on its third call.
        return --m_left == 0;
    }

private:
    int m_id;
    Journal& m_journal;
    int m_left;
};

class JobManagerTest : public ::testing::Test
{
protected:
    JobManagerTest() : events(FreshEventSystem())
    {
        Singleton<JobManager>::Destroy();
        JobManager::Initialize();
    }
    ~JobManagerTest() override
    {
        // Jobs still queued are deleted here and write to the journal, so this has to happen while
        // the fixture's members still exist.
        Singleton<JobManager>::Destroy();
        Singleton<EventSystem>::Destroy();
    }

    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            // m_frame carries on between calls, so time keeps rising in steps of 0.02 s across
            // several Ticks calls in one test.
            events.Update(static_cast<float>(m_frame++) * 0.02f);
        }
    }

    std::vector<uint32_t> TicksOf(int id) const
    {
        std::vector<uint32_t> ticks;
        for (const auto& [job, tick] : journal.steps)
        {
            if (job == id)
            {
                ticks.push_back(tick);
            }
        }
        return ticks;
    }

    EventSystem& events;
    Journal journal;
    int m_frame = 0;
};
} // namespace

TEST_F(JobManagerTest, IntervalCountsFromTheQueuedTick)
{
    events.SetTicks(99);
    JOBMANAGER().QueueJob(std::make_unique<CountingJob>(1, journal, 3, 3));
    // Runs ticks 100 to 111: the first step falls at 99 + 3 = 102, and nothing may follow the
    // third at 108.
    Ticks(12);
    EXPECT_EQ(TicksOf(1), (std::vector<uint32_t>{102, 105, 108}));
    EXPECT_EQ(journal.deleted, std::vector<int>{1});
    EXPECT_EQ(JOBMANAGER().GetJobCount(), 0u);
}

TEST_F(JobManagerTest, IntervalAcrossTheTickWrap)
{
    events.SetTicks(EventSystem::kTickWrap - 3);
    JOBMANAGER().QueueJob(std::make_unique<CountingJob>(1, journal, 2, 2));
    Ticks(6);
    // The counter goes from kTickWrap - 1 to 0, so two ticks after the first step is tick 1.
    EXPECT_EQ(TicksOf(1), (std::vector<uint32_t>{EventSystem::kTickWrap - 1, 1}));
}

TEST_F(JobManagerTest, FinishedJobsAreRemovedWithoutSkippingTheirNeighbours)
{
    JOBMANAGER().QueueJob(std::make_unique<CountingJob>(1, journal, 1, 0));
    // A null job is dropped and not counted: only job 3 is left after the first tick.
    JOBMANAGER().QueueJob(nullptr);
    JOBMANAGER().QueueJob(std::make_unique<CountingJob>(2, journal, 1, 1));
    JOBMANAGER().QueueJob(std::make_unique<CountingJob>(3, journal, 2, 0));
    JOBMANAGER().QueueJob(std::make_unique<CountingJob>(4, journal, 1, 0));
    Ticks(1);
    EXPECT_EQ(TicksOf(1).size(), 1u);
    EXPECT_EQ(TicksOf(2).size(), 1u);
    EXPECT_EQ(TicksOf(3).size(), 1u);
    EXPECT_EQ(TicksOf(4).size(), 1u);
    EXPECT_EQ(journal.deleted, (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(JOBMANAGER().GetJobCount(), 1u);
    Ticks(3);
    EXPECT_EQ(TicksOf(1).size(), 1u);
    EXPECT_EQ(journal.deleted, (std::vector<int>{1, 2, 4, 3}));
}

TEST_F(JobManagerTest, ASecondStartStepsEachJobOnceATick)
{
    // The fixture has already initialized the manager; being hooked to the tick twice would give 4
    // steps here instead of 2.
    JobManager::Initialize();
    JOBMANAGER().QueueJob(std::make_unique<CountingJob>(1, journal, 3, 0));
    Ticks(2);
    EXPECT_EQ(TicksOf(1).size(), 2u);
}
