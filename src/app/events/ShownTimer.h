#pragma once
// A timer callback of the event system that a window or panel registers when
// it is shown and removes when it is hidden, under one fixed name; it is
// removed with its owner at the latest.

#include "app/events/EventCallback.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class ShownTimer
{
public:
    explicit ShownTimer(std::string_view name) : m_name(name) {}
    ~ShownTimer();
    ShownTimer(const ShownTimer&) = delete;
    ShownTimer& operator=(const ShownTimer&) = delete;

    // Registers the callback every interval ticks at the priority, unless it already is.
    void Start(std::unique_ptr<EventCallback> callback, uint16_t interval, uint16_t priority);
    void Stop();
    bool IsRunning() const { return m_running; }
    const std::string& GetName() const { return m_name; }

    // The event system's tick count for the period (the period over the tick length,
    // truncated), at least 1 and at most the largest interval a callback takes.
    static uint16_t TicksIn(float seconds);

private:
    std::string m_name;
    bool m_running = false;
};
