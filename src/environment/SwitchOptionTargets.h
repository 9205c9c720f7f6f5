#pragma once
// Option targets that are on-off switches of one service: each switch says how
// to read it and how to set it. Every other option goes on to the next targets.

#include "environment/ForwardingOptionTargets.h"

#include <functional>
#include <utility>
#include <vector>

struct OptionSwitch
{
    OptionTarget target;
    std::function<bool()> get;
    std::function<void(bool on)> set;
};

class SwitchOptionTargets : public ForwardingOptionTargets
{
public:
    SwitchOptionTargets(std::vector<OptionSwitch> switches, OptionTargets* next)
        : ForwardingOptionTargets(next), m_kSwitches(std::move(switches))
    {
    }

    // Any value but 0 switches on.
    bool Set(OptionTarget target, double value) override;
    // 1 for on, 0 for off.
    double Get(OptionTarget target) const override;

private:
    const OptionSwitch* Find(OptionTarget target) const;

    std::vector<OptionSwitch> m_kSwitches;
};
