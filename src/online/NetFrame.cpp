/*
 * Reads and writes length-prefixed frames: length, kind, id and route, with the numbers in
 * little-endian order, then the payload. Parse judges the front of a byte buffer and Append adds
 * one frame to the end of another.
 */
#include "online/NetFrame.h"

namespace {

uint32_t FrameLittle32(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
           uint32_t(bytes[3]) << 24;
}

void AppendFrameLittle32(std::vector<uint8_t>& bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
    {
        bytes.push_back(uint8_t(value >> (8 * i)));
    }
}

} // namespace

NetFrame::Read NetFrame::Parse(std::span<const uint8_t> bytes, NetFrame& frame)
{
    if (bytes.size() < 4)
    {
        return Read::Incomplete;
    }
    frame.length = FrameLittle32(bytes.data());
    // Checked before waiting for more bytes, so an impossible length is Bad at once; the lower
    // bound also keeps the payload size below from wrapping.
    if (frame.length < kHeaderBytes - 4 || frame.length > kMaxBytes)
    {
        return Read::Bad;
    }
    if (bytes.size() < frame.Size())
    {
        return Read::Incomplete;
    }
    frame.kind = bytes[4];
    frame.id = bytes[5];
    frame.route = FrameLittle32(bytes.data() + 6);
    // The payload is a view into the caller's bytes, not a copy.
    frame.payload = bytes.subspan(kHeaderBytes, frame.length - (kHeaderBytes - 4));
    return Read::Whole;
}

bool NetFrame::Append(std::vector<uint8_t>& out, uint8_t kind, uint8_t id, uint32_t route,
                      std::span<const uint8_t> payload)
{
    // The length leaves out its own four bytes.
    const size_t length = kHeaderBytes - 4 + payload.size();
    if (length > kMaxBytes)
    {
        return false;
    }
    AppendFrameLittle32(out, uint32_t(length));
    out.push_back(kind);
    out.push_back(id);
    AppendFrameLittle32(out, route);
    out.insert(out.end(), payload.begin(), payload.end());
    return true;
}
