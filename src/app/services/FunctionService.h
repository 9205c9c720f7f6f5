#pragma once
// A service started and stopped by functions of its area; reset, when
// given, answers the device's reset.
#include "app/ServiceLink.h"

#include <functional>
#include <utility>

class FunctionService final : public ServiceLink
{
public:
    FunctionService(std::function<bool()> start, std::function<void()> stop,
                    std::function<bool(bool)> reset)
        : m_start(std::move(start)), m_stop(std::move(stop)), m_reset(std::move(reset))
    {
    }
    bool Initialize() override { return m_start(); }
    void Shutdown() override
    {
        if (m_stop)
        {
            m_stop();
        }
    }
    bool OnDeviceReset(bool before) override { return !m_reset || m_reset(before); }

private:
    std::function<bool()> m_start;
    std::function<void()> m_stop;
    std::function<bool(bool)> m_reset;
};
