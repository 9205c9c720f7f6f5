#pragma once
// A host and one client linked over loopback for the online benchmarks: the host without
// silence or login limits, the client counting the object creations it receives.
#include "CountingHandler.h"
#include "online/messages/NetMessageFactory.h"
#include "online/messages/RoleMessages.h"
#include "online/transport/NetConnection.h"
#include "online/transport/NetTransport.h"
#include "platform/winsock/Winsock.h"

#include <cstdint>
#include <memory>

class LoopbackPair
{
public:
    static uint32_t Address() { return winsock::inet_addr("127.0.0.1"); }

    // Listens, connects the client and waits until the host has taken it in; false when no
    // link could be made.
    bool Open()
    {
        NetMessageFactory::Initialize();
        RegisterClientMessages();
        NetTransport::Limits limits;
        limits.silenceMs = limits.loginMs = int64_t(1) << 40;
        host.SetTransport(std::make_unique<NetTransport>(limits));
        client.SetTransport(std::make_unique<NetTransport>());
        client.SetHandler(MID_CLIENT_CREATELOCATIONOBJECT,
                          std::make_unique<CountingHandler>(received));
        if (!HostTransport().Listen(Address(), 0) ||
            !client.IsConnected(Address(), HostTransport().GetListenPort()))
        {
            return false;
        }
        while (HostTransport().GetPeerCount() == 0)
        {
            host.Poll();
        }
        // The client's address as the host sees it: the one peer it accepted.
        HostTransport().ForEachPeer([this](uint32_t address, uint16_t port) {
            clientAddress = address;
            clientPort = port;
        });
        return true;
    }

    NetTransport& HostTransport() { return static_cast<NetTransport&>(*host.GetTransport()); }

    NetConnection host;
    NetConnection client;
    // The object creations the client has received.
    int64_t received = 0;
    uint32_t clientAddress = 0;
    uint16_t clientPort = 0;
};
