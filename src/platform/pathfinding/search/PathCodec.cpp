/*
 * Turns a path into a byte string and back. Encode and Decode walk the same field order, so a
 * change to one needs the same change in the other. Decode fills a plain Decoded value and leaves
 * building a Path to its caller.
 */
#include "platform/pathfinding/search/PathCodec.h"

#include "platform/win32/LittleEndian.h"

#include <bit>

namespace pathfinding {

namespace {

constexpr size_t kFieldBytes = 4;
constexpr size_t kPositionBytes = 3 * kFieldBytes;
constexpr size_t kFixedBytes = 3 * kFieldBytes; // count and the two fractions

void PutField(std::string& out, uint32_t value)
{
    // Lowest byte goes first: 0x0102 is written as 02 01 00 00.
    for (int shift = 0; shift < 32; shift += 8)
    {
        out.push_back(char((value >> shift) & 0xFF));
    }
}

uint32_t FieldAt(const uint8_t* bytes)
{
    return platform::LittleEndianU32(bytes);
}

bool IsFraction(float value)
{
    // NaN fails both comparisons, so it is refused as well.
    return value >= 0.0f && value < 1.0f;
}

} // namespace

std::string PathCodec::Encode(const Path& path)
{
    const std::vector<cPosition>& positions = path.Positions();
    std::string out;
    out.reserve(kFixedBytes + kPositionBytes * positions.size());
    PutField(out, uint32_t(positions.size()));
    for (const cPosition& p : positions)
    {
        PutField(out, uint32_t(p.x));
        PutField(out, uint32_t(p.y));
        PutField(out, uint32_t(p.cell));
    }
    // The bits are copied unchanged, so the fractions come back exactly.
    PutField(out, std::bit_cast<uint32_t>(path.fractionX));
    PutField(out, std::bit_cast<uint32_t>(path.fractionY));
    return out;
}

std::optional<PathCodec::Decoded> PathCodec::Decode(const uint8_t* bytes, size_t size)
{
    // With fewer bytes the subtraction below would wrap around, and the count itself might not be
    // readable.
    if (size < kFixedBytes)
    {
        return std::nullopt;
    }
    // A count of 2, for example, asks for exactly 12 + 2 * 12 = 36 bytes.
    const size_t count = FieldAt(bytes);
    // The count is checked against the size before anything is allocated for it.
    if ((size - kFixedBytes) / kPositionBytes != count ||
        (size - kFixedBytes) % kPositionBytes != 0)
    {
        return std::nullopt;
    }
    Decoded decoded;
    decoded.positions.reserve(count);
    const uint8_t* at = bytes + kFieldBytes;
    for (size_t i = 0; i < count; ++i, at += kPositionBytes)
    {
        decoded.positions.push_back({int32_t(FieldAt(at)), int32_t(FieldAt(at + kFieldBytes)),
                                     int32_t(FieldAt(at + 2 * kFieldBytes))});
    }
    // The loop has left the pointer just past the last position, where the fractions begin.
    decoded.fractionX = std::bit_cast<float>(FieldAt(at));
    decoded.fractionY = std::bit_cast<float>(FieldAt(at + kFieldBytes));
    if (!IsFraction(decoded.fractionX) || !IsFraction(decoded.fractionY))
    {
        return std::nullopt;
    }
    return decoded;
}

} // namespace pathfinding
