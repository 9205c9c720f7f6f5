#pragma once
// Measures the time from its construction to its destruction into one timer
// of the profiler's table, or into a named profile. Allocates nothing for a
// timer; a named profile allocates its entry on first use. An index past the
// table measures nothing.

#include <cstdint>
#include <string_view>

class ProfileScope
{
public:
    explicit ProfileScope(uint32_t timerIndex);
    explicit ProfileScope(std::u16string_view profileName);
    ~ProfileScope();
    ProfileScope(const ProfileScope&) = delete;
    ProfileScope& operator=(const ProfileScope&) = delete;

    // Seconds since construction.
    double Elapsed() const;

private:
    uint32_t m_timer = 0;
    std::u16string_view m_profile;
    int64_t m_start = 0;
};
