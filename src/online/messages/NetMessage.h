#pragma once
// The base of every network message: its id, two address-and-port pairs (the second is the
// destination that a send fills in), an optional timestamp prefix and a delay. On the wire a
// message is the timestamp prefix (only for classes whose constructor sets hasTimestamp), the
// raw id byte, then the body. Whether a reader expects the prefix is decided by its class.

#include "core/Strings.h"
#include "online/messages/MessageIds.h"

#include <cstdint>

class NetStream;

class NetMessage
{
public:
    NetMessage() = default;
    virtual ~NetMessage() = default;
    NetMessage(const NetMessage&) = delete;
    NetMessage& operator=(const NetMessage&) = delete;

    // The header, then the body.
    virtual void WriteHeader(NetStream& stream);
    virtual void WriteBody(NetStream&) {}
    // False at the first failed read, otherwise the body's result. The id read replaces the
    // message's own.
    virtual bool ReadHeader(NetStream& stream);
    virtual bool ReadBody(NetStream&) { return true; }
    // "Type: <name of the id>" and, with a timestamp, "Delay: <delay>", each ending a line.
    virtual String& Dump(String& text);

    // -1 without a timestamp.
    int64_t GetDelay() const { return hasTimestamp ? delay : -1; }

    uint8_t messageId = MID_NUM_IDS;
    uint32_t address = 0;
    uint16_t port = 0;
    uint32_t destinationAddress = 0;
    uint16_t destinationPort = 0;
    uint32_t timestamp = 0;
    uint8_t timestampTag = MID_NETWORK_TIMESTAMP;
    bool hasTimestamp = false;
    int64_t delay = -1;

protected:
    // The timestamp prefix and the id byte, which every header starts with.
    void WritePrefix(NetStream& stream);
    bool ReadPrefix(NetStream& stream);
    // The header of the role messages: the prefix, then the role id.
    void WriteRoleHeader(NetStream& stream, uint32_t roleId);
    bool ReadRoleHeader(NetStream& stream, uint32_t& roleId);
};
