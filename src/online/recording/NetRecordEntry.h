#pragma once
// One received message of a network session recording, and the recording's file form:
//   header: the 4 bytes "TNRC", 32-bit version 1;
//   entries: 32-bit poll number, 32-bit sender address (as the message holds it), 16-bit sender
//   port, 8-bit message id, 32-bit payload length (1 to kMaxPayload), then the payload: the
//   message's header and body as WriteHeader writes them to a plain stream.
// Every number is little-endian. The poll number counts the connection's polls since the file
// was opened: a replay delivers the message at the same poll.

#include <cstddef>
#include <cstdint>
#include <vector>

struct NetRecordEntry
{
    static constexpr uint8_t kMagic[4] = {'T', 'N', 'R', 'C'};
    static constexpr uint32_t kVersion = 1;
    static constexpr size_t kFileHeaderBytes = 8;
    static constexpr size_t kEntryHeaderBytes = 15;
    // As large as the transport's frames may carry.
    static constexpr uint32_t kMaxPayload = 1u << 20;

    uint32_t poll = 0;
    uint32_t address = 0;
    uint16_t port = 0;
    uint8_t id = 0;
    std::vector<uint8_t> payload;
};
