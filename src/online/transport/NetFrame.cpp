/*
 * Converts between a byte buffer and length-prefixed frames. Parse consumes nothing: the caller
 * advances by Size() and keeps the buffer alive while it uses the payload.
 */
#include "online/transport/NetFrame.h"
#include "online/transport/LittleEndian.h"

NetFrame::Read NetFrame::Parse(std::span<const uint8_t> bytes, NetFrame& frame)
{
    if (bytes.size() < 4)
    {
        return Read::Incomplete;
    }
    frame.length = GetLittleEndian(bytes.data());
    // Tested before waiting for the rest, so a bad length fails as soon as its four bytes are in.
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
    frame.route = GetLittleEndian(bytes.data() + 6);
    // The length excludes its own 4 bytes: 16 leaves 16 - 6 = 10 payload bytes.
    frame.payload = bytes.subspan(kHeaderBytes, frame.length - (kHeaderBytes - 4));
    return Read::Whole;
}

bool NetFrame::Append(std::vector<uint8_t>& out, uint8_t kind, uint8_t id, uint32_t route,
                      std::span<const uint8_t> payload)
{
    const size_t length = kHeaderBytes - 4 + payload.size();
    if (length > kMaxBytes)
    {
        return false;
    }
    const size_t start = out.size();
    // May move the buffer, so the payload must not point into out.
    out.resize(start + kHeaderBytes);
    PutLittleEndian(out.data() + start, uint32_t(length));
    out[start + 4] = kind;
    out[start + 5] = id;
    PutLittleEndian(out.data() + start + 6, route);
    out.insert(out.end(), payload.begin(), payload.end());
    return true;
}
