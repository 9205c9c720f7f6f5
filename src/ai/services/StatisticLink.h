#pragma once
// The park figures of the statistics that price judgements read.

#include <cstdint>

class StatisticLink
{
public:
    virtual ~StatisticLink() = default;

    // The average satisfaction of the park's visitors.
    virtual float GetVisitorSatisfaction() const = 0;
    // The park value as an integer.
    virtual int32_t GetParkValue() const = 0;
};
