#pragma once
// A mark that takes a new value on every change of what it stands for, unique across all
// marks of the program: a value kept beside something read from the terrain tells whether the
// terrain may have changed since, even when the terrain was destroyed and made again.

#include <atomic>
#include <cstdint>

class TerrainGeneration
{
public:
    TerrainGeneration() { Advance(); }

    void Advance() { m_value = s_last.fetch_add(1, std::memory_order_relaxed) + 1; }
    uint64_t Value() const { return m_value; }

private:
    static inline std::atomic<uint64_t> s_last{0};
    uint64_t m_value = 0;
};
