#pragma once
// A transport that records what a connection sends (as wire bytes with the destination) and
// delivers messages a test queues, so a manager can be driven without sockets.
#include "WireBytes.h"
#include "online/MessageTransport.h"
#include "online/NetConnection.h"
#include "online/NetMessage.h"
#include "online/NetMessageFactory.h"

#include <memory>
#include <vector>

class FakeTransport final : public MessageTransport
{
public:
    struct Sent
    {
        uint8_t id = 0;
        uint32_t address = 0;
        uint16_t port = 0;
        std::vector<uint8_t> wire;
    };

    // Shared with the test, which keeps a pointer after handing the transport over.
    bool connected = true;
    LoginChallenge hello{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    std::vector<Sent> sent;
    int disconnects = 0;

    bool Connect(uint32_t, uint16_t) override { return connected; }
    bool GetHello(uint32_t, uint16_t, LoginChallenge& out) override
    {
        out = hello;
        return connected;
    }
    bool Send(NetMessage& message) override
    {
        NetStream stream(std::make_unique<BitStream>());
        message.WriteHeader(stream);
        sent.push_back({message.messageId, message.destinationAddress, message.destinationPort,
                        WireBytes(stream)});
        return connected;
    }
    void Disconnect() override { ++disconnects; }
    void Poll(NetConnection&) override {}

    // The sent messages of the id, read back through the factory's create function.
    template <typename T> std::unique_ptr<T> Last(uint8_t id) const
    {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
        {
            if (it->id == id)
            {
                BitStream bits(it->wire.data(), int32_t(it->wire.size()));
                NetStream stream(bits);
                auto message = std::make_unique<T>();
                return message->ReadHeader(stream) ? std::move(message) : nullptr;
            }
        }
        return nullptr;
    }
};
