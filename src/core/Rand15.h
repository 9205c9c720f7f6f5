#pragma once
// The C library's small generator in the form the game relies on: a linear
// congruential sequence that hands out 15-bit numbers (0 to 32767). It is
// deterministic for a seed, so a recorded game draws the same numbers again.

#include "core/Singleton.h"

#include <cstdint>

class Rand15
{
public:
    static constexpr uint32_t kMax = 32767;

    Rand15() = default;
    virtual ~Rand15() = default;
    Rand15(const Rand15&) = delete;
    Rand15& operator=(const Rand15&) = delete;

    void Seed(uint32_t seed) { m_state = seed; }
    uint32_t GetState() const { return m_state; }
    // The next number of the sequence, 0 to kMax.
    uint32_t Next();

private:
    uint32_t m_state = 1; // the C library's start when nobody seeds it
};

inline Rand15& RAND15()
{
    return Singleton<Rand15>::Instance();
}
