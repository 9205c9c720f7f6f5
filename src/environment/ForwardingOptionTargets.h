#pragma once
// A link in the chain of option targets: a subclass takes the options of its
// own service and hands every other one, and the feature bits, on to the next
// targets. Without next targets an option it does not know is accepted and
// reads as 0, and there are no features.

#include "app/options/OptionTargets.h"

class ForwardingOptionTargets : public OptionTargets
{
public:
    explicit ForwardingOptionTargets(OptionTargets* next) : m_pkNext(next) {}

    bool Set(OptionTarget target, double value) override;
    double Get(OptionTarget target) const override;
    uint32_t GetAvailableFeatures() const override;
    uint32_t GetEnabledFeatures() const override;
    void SetEnabledFeatures(uint32_t bits) override;

private:
    OptionTargets* m_pkNext;
};
