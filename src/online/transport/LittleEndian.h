#pragma once
// 32-bit fields in little-endian byte order, as frames and packed message data carry them.

#include <cstdint>

inline void PutLittleEndian(uint8_t* bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
    {
        bytes[i] = uint8_t(value >> (8 * i));
    }
}

inline uint32_t GetLittleEndian(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
           uint32_t(bytes[3]) << 24;
}
