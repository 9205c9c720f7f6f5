/*
 * Takes a counter reading at construction and hands the elapsed seconds to Profiler at
 * destruction.
 */
#include "core/profile/ProfileScope.h"

#include "core/profile/Profiler.h"

ProfileScope::ProfileScope(uint32_t timerIndex)
    : m_timer(timerIndex), m_start(Profiler::ReadCounter())
{
}

ProfileScope::ProfileScope(std::u16string_view profileName)
    : m_profile(profileName), m_start(Profiler::ReadCounter())
{
}

ProfileScope::~ProfileScope()
{
    const double seconds = Elapsed();
    // The name is tested first, since a named scope leaves m_timer at 0. Its text must outlive the
    // scope, which holds just a view.
    if (!m_profile.empty())
    {
        Profiler::AddProfileTime(m_profile, seconds);
    }
    else if (m_timer < Profiler::kTimerCount)
    {
        Profiler::Timer(m_timer).Add(seconds);
    }
}

double ProfileScope::Elapsed() const
{
    return static_cast<double>(Profiler::ReadCounter() - m_start) /
           static_cast<double>(Profiler::CounterFrequency());
}
