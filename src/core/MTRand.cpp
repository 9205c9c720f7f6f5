/*
 * Keeps 624 state words and hands them out one by one in tempered form; when none are left, Refill
 * renews them all in place. Every way of seeding ends in Refill, so a full set is ready
 * afterwards. Between calls m_next + m_left equals kN, which LoadState restores from the saved
 * count alone.
 */
#include "core/MTRand.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <string>

namespace {
constexpr int kN = MTRand::kStateSize;
constexpr int kM = 397;
constexpr uint32_t kMatrix = 0x9908b0dfu;

uint32_t Twist(uint32_t u, uint32_t v)
{
    // Joins the top bit of u to the low 31 bits of v, so the lowest bit of v is also the one
    // shifted out.
    const uint32_t mixed = (u & 0x80000000u) | (v & 0x7fffffffu);
    return (mixed >> 1) ^ ((v & 1u) ? kMatrix : 0u);
}

// h = h * 257 + byte over the bytes in memory order.
template <typename T> uint32_t HashBytes(const T& value)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    uint32_t h = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
    {
        h = h * 257u + bytes[i];
    }
    return h;
}

// Makes two seedings within the same second and clock tick differ.
std::atomic<uint32_t> g_seedCounter{0};

// One unsigned decimal number of at most 32 bits, after white space.
bool ReadWord(std::istream& in, uint32_t& value)
{
    std::string token;
    if (!(in >> token))
    {
        return false;
    }
    const char* end = token.data() + token.size();
    const auto [ptr, ec] = std::from_chars(token.data(), end, value);
    // Refuses a token with anything after the digits, such as "12x", and one too large for 32
    // bits.
    return ec == std::errc() && ptr == end;
}
} // namespace

MTRand::MTRand()
{
    SeedRandomly();
}

void MTRand::InitState(uint32_t s)
{
    m_state[0] = s;
    for (int i = 1; i < kN; ++i)
    {
        m_state[i] = 1812433253u * (m_state[i - 1] ^ (m_state[i - 1] >> 30)) + uint32_t(i);
    }
}

void MTRand::Seed(uint32_t s)
{
    InitState(s);
    Refill();
}

void MTRand::SeedByArray(const uint32_t* key, size_t count)
{
    InitState(19650218u);
    int i = 1;
    size_t j = 0;
    // Runs at least once per state word and once per key word; a shorter key is repeated. With a
    // count of 0 the key is never read and may be null.
    for (size_t k = std::max<size_t>(kN, count); k > 0; --k)
    {
        m_state[i] = (m_state[i] ^ ((m_state[i - 1] ^ (m_state[i - 1] >> 30)) * 1664525u)) +
                     (count ? key[j] : 0u) + uint32_t(j);
        ++i;
        ++j;
        if (i >= kN)
        {
            // Word 0 takes over the last word, so that the next step at index 1 still mixes in its
            // predecessor.
            m_state[0] = m_state[kN - 1];
            i = 1;
        }
        if (j >= count)
        {
            j = 0;
        }
    }
    for (int k = kN - 1; k > 0; --k)
    {
        m_state[i] =
            (m_state[i] ^ ((m_state[i - 1] ^ (m_state[i - 1] >> 30)) * 1566083941u)) - uint32_t(i);
        ++i;
        if (i >= kN)
        {
            m_state[0] = m_state[kN - 1];
            i = 1;
        }
    }
    // A set bit keeps the state from being all zero, from which the generator would yield only
    // zeros.
    m_state[0] = 0x80000000u;
    Refill();
}

void MTRand::SeedRandomly()
{
    if (FILE* urandom = std::fopen("/dev/urandom", "rb"))
    {
        std::array<uint32_t, kN> key{};
        const size_t read = std::fread(key.data(), sizeof(uint32_t), kN, urandom);
        std::fclose(urandom);
        if (read == size_t(kN))
        {
            SeedByArray(key.data(), kN);
            return;
        }
    }
    // Reached when the device cannot be opened or gives fewer than 624 words.
    const int64_t now = int64_t(std::time(nullptr));
    const uint32_t ticks = uint32_t(std::clock());
    Seed((HashBytes(now) + g_seedCounter.fetch_add(1)) ^ HashBytes(ticks));
}

void MTRand::Refill()
{
    int k = 0;
    for (; k < kN - kM; ++k)
    {
        m_state[k] = m_state[k + kM] ^ Twist(m_state[k], m_state[k + 1]);
    }
    // From k = 227 on, k + 397 runs past the end and wraps to k - 227, a word this pass has
    // already renewed. The order of the loops is thus part of the sequence.
    for (; k < kN - 1; ++k)
    {
        m_state[k] = m_state[k + kM - kN] ^ Twist(m_state[k], m_state[k + 1]);
    }
    m_state[kN - 1] = m_state[kM - 1] ^ Twist(m_state[kN - 1], m_state[0]);
    m_next = 0;
    m_left = kN;
}

uint32_t MTRand::NextUInt32()
{
    if (m_left == 0)
    {
        Refill();
    }
    uint32_t y = m_state[m_next++];
    --m_left;
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    return y ^ (y >> 18);
}

uint32_t MTRand::NextUpTo(uint32_t n)
{
    // Sets every bit below the highest one of n: for 5 the mask is 7, and draws of 6 or 7 are
    // repeated. One call may therefore use up several numbers of the sequence, and even n = 0 uses
    // one.
    uint32_t mask = n;
    mask |= mask >> 1;
    mask |= mask >> 2;
    mask |= mask >> 4;
    mask |= mask >> 8;
    mask |= mask >> 16;
    uint32_t value;
    do
    {
        value = NextUInt32() & mask;
    } while (value > n);
    return value;
}

double MTRand::NextReal(const double& n)
{
    return double(NextUInt32()) * (1.0 / 4294967295.0) * n;
}

double MTRand::NextRealBetween(const double& hi, const double& lo)
{
    return lo + (hi - lo) * double(NextUInt32()) / 4294967295.0;
}

void MTRand::SaveState(std::ostream& out) const
{
    for (uint32_t word : m_state)
    {
        out << word << '\t';
    }
    out << m_left;
}

bool MTRand::LoadState(std::istream& in)
{
    // Read into a local array first, so a refusal halfway leaves the generator as it was.
    std::array<uint32_t, kN> state{};
    for (uint32_t& word : state)
    {
        if (!ReadWord(in, word))
        {
            return false;
        }
    }
    uint32_t left = 0;
    if (!ReadWord(in, left) || left > uint32_t(kN))
    {
        return false;
    }
    m_state = state;
    m_left = int32_t(left);
    // A count of 0 puts m_next at the end, and the next draw refills before reading.
    m_next = kN - m_left;
    return true;
}
