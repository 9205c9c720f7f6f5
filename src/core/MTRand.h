#pragma once
// The program's one random generator: the 32-bit Mersenne Twister MT19937 with
// the reference seeding procedures. Its state can be written to and read back
// from a profile, so a run can continue the same sequence.

#include "core/Singleton.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>

class MTRand
{
public:
    static constexpr int kStateSize = 624;

    // Seeds itself from the system's entropy, or from time and clock.
    MTRand();
    virtual ~MTRand() = default;
    MTRand(const MTRand&) = delete;
    MTRand& operator=(const MTRand&) = delete;

    uint32_t NextUInt32();
    // Uniform in 0..n inclusive, by rejection over the smallest covering bit mask.
    uint32_t NextUpTo(uint32_t n);
    // Uniform in 0..n inclusive.
    double NextReal(const double& n);
    // Uniform in lo..hi inclusive.
    double NextRealBetween(const double& hi, const double& lo);

    void Seed(uint32_t s);
    void SeedByArray(const uint32_t* key, size_t count);
    void SeedRandomly();

    // The 624 state words, each followed by a tab, then the count of words not
    // yet handed out.
    void SaveState(std::ostream& out) const;
    // Reads a state written by SaveState. A text that does not hold 625
    // numbers of the right range is refused and the current state kept.
    bool LoadState(std::istream& in);

private:
    void Refill();
    void InitState(uint32_t s);

    std::array<uint32_t, kStateSize> m_state{};
    int m_next = 0; // index of the next word to temper and hand out
    int32_t m_left = 0;
};

inline MTRand& MTRAND()
{
    return Singleton<MTRand>::Instance();
}
