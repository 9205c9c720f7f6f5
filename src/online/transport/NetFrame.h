#pragma once
// The frame every transported message, hello and chat line travels in:
//   32-bit length of what follows (little-endian, 6 to kMaxBytes), 8-bit kind, 8-bit message
//   id, 32-bit route, then the payload.

#include <cstdint>
#include <span>
#include <vector>

struct NetFrame
{
    static constexpr uint32_t kMaxBytes = 1u << 20;
    static constexpr uint32_t kHeaderBytes = 10;

    enum Kind : uint8_t
    {
        kHello = 0,
        kMessage = 1,
        kChat = 2,
        // Host to client during a login: the account's salt and count, then the host's
        // signature before the login data (see LoginProof.h).
        kLoginChallenge = 3,
        kLoginSignature = 4,
    };
    enum class Read
    {
        Incomplete,
        Bad,
        Whole,
    };

    // The frame at the start of the bytes. Bad for a length outside the bounds, whatever
    // follows; the payload points into the bytes.
    static Read Parse(std::span<const uint8_t> bytes, NetFrame& frame);
    // Appends a frame; false, appending nothing, when the payload is over the limit.
    static bool Append(std::vector<uint8_t>& out, uint8_t kind, uint8_t id, uint32_t route,
                       std::span<const uint8_t> payload);

    uint32_t length = 0;
    uint8_t kind = 0;
    uint8_t id = 0;
    uint32_t route = 0;
    std::span<const uint8_t> payload;

    // The bytes the whole frame takes.
    size_t Size() const { return 4 + size_t(length); }
};
