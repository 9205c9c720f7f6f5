#pragma once
// The saved form of a path: the position count, each position as x, y and cell, then the two
// fractions of precise advancing; every field 32 bits, least significant byte first. A saved
// path is read back only from exactly as many bytes as its count asks for.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/pathfinding/search/Path.h"

namespace pathfinding {

class PathCodec
{
public:
    struct Decoded
    {
        std::vector<cPosition> positions;
        float fractionX = 0.0f;
        float fractionY = 0.0f;
    };

    static std::string Encode(const Path& path);
    // Nothing when the bytes are not exactly one saved path or a fraction lies outside [0, 1).
    static std::optional<Decoded> Decode(const uint8_t* bytes, size_t size);
};

} // namespace pathfinding
