#pragma once
// The transport of the online roles over TCP. Every message travels in a frame (NetFrame)
// whose payload is the message's header and body as WriteHeader writes them to a plain stream.
// A host listens and greets each new link with a hello of 16 random bytes, its nonce of the
// link's login. Until the host marks a link logged in, it takes only login requests and pings
// from it, drops it at any other message and after the login time; avatars enter and leave by the
// host's word only. A link that sends a bad frame, stays silent too long or lets too much pile up
// unsent is dropped with a log entry; a dropped link reaches the connection's handler as
// NetworkConnectionLost carrying the peer's address.

#include "core/Strings.h"
#include "online/transport/MessageTransport.h"
#include "online/transport/NetFrame.h"
#include "online/transport/NetPeer.h"

#include <functional>
#include <list>
#include <memory>
#include <span>

class NetTransport final : public MessageTransport
{
public:
    static constexpr char kLogSource[] = "Source\\NetTransport";
    using FrameKind = NetFrame::Kind;

    struct Limits
    {
        int maxPeers = 64;
        int64_t connectMs = 3000;
        int64_t loginMs = 10000;
        int64_t silenceMs = 10000;
        size_t maxUnsentBytes = 4u << 20;
    };

    // A chat frame: the peer's address and port, the route and the text bytes.
    using ChatHandler = std::function<void(uint32_t, uint16_t, uint32_t, std::span<const uint8_t>)>;

    NetTransport() = default;
    explicit NetTransport(const Limits& limits) : m_limits(limits) {}
    ~NetTransport() override;

    // Host side: listens on the address and port (network order address, host order port);
    // port 0 takes a free one.
    bool Listen(uint32_t address, uint16_t port);
    uint16_t GetListenPort() const;
    // From now on the peer's location-service messages carry the user id as their sender,
    // whatever the peer wrote there.
    void MarkLoggedIn(uint32_t address, uint16_t port, uint32_t userId);
    // Sends what is queued for the peer, then closes its link.
    void CloseAfterSending(uint32_t address, uint16_t port);
    size_t GetPeerCount() const;
    // The memory held for the links' received and unsent bytes.
    size_t GetBufferedBytes() const;
    // Calls visit(address, port) for each open link.
    template <typename F> void ForEachPeer(F&& visit) const
    {
        for (const NetPeer& peer : m_peers)
        {
            if (!peer.closed)
            {
                visit(peer.address, peer.port);
            }
        }
    }

    // MessageTransport. Connect waits at most the connect time for the link to open; the
    // hello follows with the host's next poll.
    bool Connect(uint32_t address, uint16_t port) override;
    bool GetHello(uint32_t address, uint16_t port, LoginNonce& hello) override;
    bool GetLoginChallenge(uint32_t address, uint16_t port, LoginChallenge& challenge) override;
    bool GetLoginSignature(uint32_t address, uint16_t port, LoginDigest& signature) override;
    bool Send(NetMessage& message) override;
    void Disconnect() override;
    void Poll(NetConnection& connection) override;

    bool SendFrame(uint32_t address, uint16_t port, FrameKind kind, uint8_t id, uint32_t route,
                   std::span<const uint8_t> payload);
    void SetChatHandler(ChatHandler handler) { m_chatHandler = std::move(handler); }

private:
    NetPeer* FindPeer(uint32_t address, uint16_t port);
    const NetPeer* FindPeer(uint32_t address, uint16_t port) const;
    // A login value of the peer at the address; false before it came.
    template <class T>
    bool GetLoginValue(uint32_t address, uint16_t port, std::optional<T> NetPeer::*field,
                       T& value) const
    {
        const NetPeer* peer = FindPeer(address, port);
        if (!peer || !(peer->*field))
        {
            return false;
        }
        value = *(peer->*field);
        return true;
    }
    // A new link over an open socket, last heard of now.
    NetPeer& AddPeer(winsock::SOCKET socket, uint32_t address, uint16_t port, int64_t now);
    void Accept(int64_t now);
    // Reads what arrived; false when the peer closed or failed.
    bool Receive(NetPeer& peer);
    void Flush(NetPeer& peer);
    // Hands every whole frame to the connection; false at a bad frame.
    bool TakeFrames(NetPeer& peer, NetConnection& connection);
    bool TakeFrame(NetPeer& peer, const NetFrame& frame, NetConnection& connection);
    bool TakeMessage(NetPeer& peer, uint8_t id, std::span<const uint8_t> payload,
                     NetConnection& connection);
    void Drop(NetPeer& peer, const String& reason);
    // Removes closed peers and tells the connection of each.
    void Reap(NetConnection& connection);
    // Waits (bounded) until the link is open; false when it did not open.
    bool AwaitOpen(NetPeer& peer, int64_t deadline);

    Limits m_limits;
    bool m_isHost = false;
    winsock::SOCKET m_listener = winsock::INVALID_SOCKET;
    uint32_t m_listenAddress = 0;
    std::list<NetPeer> m_peers;
    ChatHandler m_chatHandler;
};
