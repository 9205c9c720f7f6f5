#pragma once
// The bytes a stream holds, for comparing wire images in the tests.
#include "online/transport/BitStream.h"
#include "online/transport/NetStream.h"

#include <cstdint>
#include <vector>

inline std::vector<uint8_t> WireBytes(const NetStream& stream)
{
    int32_t bits = 0;
    return stream.GetStream()->CopyOut(bits);
}
