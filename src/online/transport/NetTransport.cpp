/*
 * Runs the online roles' links over non-blocking sockets, with one Poll call doing the periodic
 * work. Poll accepts new links on a host, then for each open peer reads bytes into its received
 * buffer, cuts them into frames, hands messages to the connection, flushes unsent bytes and checks
 * the time limits. Sending appends a frame to the peer's unsent buffer and tries the socket at
 * once; what does not fit waits for a later Poll. A link that ends is only marked closed, and its
 * entry stays in the list until Reap at the end of Poll, so references held further up the call
 * chain remain valid.
 */
#include "online/transport/NetTransport.h"

#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "online/messages/NetMessage.h"
#include "online/messages/NetMessageFactory.h"
#include "online/messages/NetworkConnectionLost.h"
#include "online/messages/locationservice/LocationServiceNetMessage.h"
#include "online/transport/AddressText.h"
#include "online/transport/NetConnection.h"
#include "online/transport/NetFrame.h"
#include "online/transport/NetStream.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <span>
#include <vector>

namespace {

// The most one recv call takes, 65536 bytes; Receive keeps a buffer of this size on the stack.
constexpr int kReceiveChunk = 64 * 1024;

// Steady time, so setting the system clock neither trips nor stretches the connect, login and
// silence limits.
int64_t TransportNowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

String PeerText(const NetPeer& peer)
{
    return AddressPortToText(peer.address, peer.port);
}

// The fixed extent N puts the length check on the caller: TakeLoginValue compares the payload's
// size before it forms such a span.
template <size_t N> std::array<uint8_t, N> CopyBytes(std::span<const uint8_t, N> bytes)
{
    std::array<uint8_t, N> copy{};
    std::copy(bytes.begin(), bytes.end(), copy.begin());
    return copy;
}

// A login value comes once a link, at its one size; false for a second one or a wrong size.
template <class T, size_t N>
bool TakeLoginValue(std::optional<T>& slot, std::span<const uint8_t> payload,
                    T (*decode)(std::span<const uint8_t, N>))
{
    if (slot || payload.size() != N)
    {
        return false;
    }
    // first<N>() needs at least N bytes, which the size test above has established.
    slot = decode(payload.first<N>());
    return true;
}

} // namespace

NetTransport::~NetTransport()
{
    // Disconnect closes the peers' sockets but leaves their entries, so the list is cleared after
    // it. The listener is not Disconnect's business and is closed separately.
    Disconnect();
    m_peers.clear();
    if (m_listener != winsock::INVALID_SOCKET)
    {
        winsock::closesocket(m_listener);
    }
}

bool NetTransport::Listen(uint32_t address, uint16_t port)
{
    // The port is turned to network order here and nowhere kept that way; the address arrives in
    // network order already.
    m_listener = winsock::OpenListener(address, winsock::htons(port));
    // The role follows from the outcome: when listening fails, the object goes on as a client, and
    // Poll never touches the listener.
    m_isHost = m_listener != winsock::INVALID_SOCKET;
    m_listenAddress = address;
    if (!m_isHost)
    {
        ERRORLOG()
            .At(kLogSource, __LINE__)
            .Error("Could not listen on #", AddressPortToText(address, port));
    }
    return m_isHost;
}

uint16_t NetTransport::GetListenPort() const
{
    // Asked of the socket rather than remembered, so a Listen on port 0 yields the port really
    // taken.
    return m_isHost ? winsock::GetLocalPort(m_listener) : 0;
}

NetPeer* NetTransport::FindPeer(uint32_t address, uint16_t port)
{
    for (NetPeer& peer : m_peers)
    {
        // Closed entries are skipped, so a new link to the same address can stand beside an old
        // one that waits for Reap, and the new one is found.
        if (!peer.closed && peer.address == address && peer.port == port)
        {
            return &peer;
        }
    }
    return nullptr;
}

const NetPeer* NetTransport::FindPeer(uint32_t address, uint16_t port) const
{
    return const_cast<NetTransport*>(this)->FindPeer(address, port);
}

size_t NetTransport::GetBufferedBytes() const
{
    size_t bytes = 0;
    for (const NetPeer& peer : m_peers)
    {
        // Capacity and not size: memory a buffer keeps after its bytes are erased counts too.
        bytes += peer.received.capacity() + peer.unsent.capacity();
    }
    return bytes;
}

size_t NetTransport::GetPeerCount() const
{
    return size_t(std::count_if(m_peers.begin(), m_peers.end(),
                                [](const NetPeer& peer) { return !peer.closed; }));
}

// Opens the login gates in TakeMessage and TakeFrame and ends the login time limit in Poll.
// Without an open link at that address nothing happens.
void NetTransport::MarkLoggedIn(uint32_t address, uint16_t port, uint32_t userId)
{
    if (NetPeer* peer = FindPeer(address, port))
    {
        peer->loggedIn = true;
        peer->userId = userId;
    }
}

void NetTransport::CloseAfterSending(uint32_t address, uint16_t port)
{
    if (NetPeer* peer = FindPeer(address, port))
    {
        // Set before Flush, which closes the link at once if the queue empties; otherwise a later
        // Flush from Poll does it. From here on SendFrame refuses new frames for this peer.
        peer->closeWhenSent = true;
        Flush(*peer);
    }
}

bool NetTransport::Connect(uint32_t address, uint16_t port)
{
    if (FindPeer(address, port))
    {
        // An open link is used again, so calling Connect twice does not open a second socket.
        return true;
    }
    if (m_isHost)
    {
        // A host is linked to itself: its own services answer at its address.
        return address == m_listenAddress && port == GetListenPort();
    }
    const winsock::SOCKET socket = winsock::OpenConnection(address, winsock::htons(port));
    if (socket == winsock::INVALID_SOCKET)
    {
        return false;
    }
    const int64_t now = TransportNowMs();
    NetPeer& peer = AddPeer(socket, address, port, now);
    // The limit counts from the moment before the peer was added: with connectMs at 3000, the wait
    // ends 3000 ms after now. This blocks the calling thread, unlike Poll.
    if (!AwaitOpen(peer, now + m_limits.connectMs))
    {
        Drop(peer, "not connected within the connect time");
        // The caller learns of the failure from the return value, so Reap removes this entry
        // without dispatching NetworkConnectionLost.
        peer.quiet = true;
        return false;
    }
    return true;
}

NetPeer& NetTransport::AddPeer(winsock::SOCKET socket, uint32_t address, uint16_t port, int64_t now)
{
    // Relies on m_peers being a list: adding here leaves references to other peers intact, even
    // when a handler connects while Poll walks the list.
    NetPeer& peer = m_peers.emplace_back();
    peer.socket = socket;
    peer.address = address;
    peer.port = port;
    peer.openedMs = now;
    peer.lastHeardMs = now;
    return peer;
}

bool NetTransport::AwaitOpen(NetPeer& peer, int64_t deadline)
{
    for (;;)
    {
        const int64_t left = deadline - TransportNowMs();
        if (left <= 0)
        {
            return false;
        }
        winsock::WSAPOLLFD polled{peer.socket, winsock::POLLWRNORM, 0};
        // Waits in slices of at most 100 ms and looks at the deadline after each; with 40 ms left
        // the last slice is 40 ms.
        if (winsock::WSAPoll(&polled, 1, int(std::min<int64_t>(left, 100))) > 0)
        {
            // A refused connection also wakes the poll, so an event alone does not prove that the
            // link is open; the error and hang-up bits decide.
            return (polled.revents & (winsock::POLLERR | winsock::POLLHUP)) == 0;
        }
    }
}

// On a client this is the value from the host's frame; on a host it is the one Accept stored for
// the link, so both ends read the same bytes.
bool NetTransport::GetHello(uint32_t address, uint16_t port, LoginNonce& hello)
{
    return GetLoginValue(address, port, &NetPeer::hello, hello);
}

bool NetTransport::GetLoginChallenge(uint32_t address, uint16_t port, LoginChallenge& challenge)
{
    return GetLoginValue(address, port, &NetPeer::challenge, challenge);
}

bool NetTransport::GetLoginSignature(uint32_t address, uint16_t port, LoginDigest& signature)
{
    return GetLoginValue(address, port, &NetPeer::signature, signature);
}

bool NetTransport::Send(NetMessage& message)
{
    NetStream stream(std::make_unique<BitStream>());
    message.WriteHeader(stream);
    int32_t bits = 0;
    const std::vector<uint8_t> payload = stream.GetStream()->CopyOut(bits);
    return SendFrame(message.destinationAddress, message.destinationPort, NetFrame::kMessage,
                     message.messageId, 0, payload);
}

// True means the frame was queued, not that it was delivered. False comes for an unknown or
// closing peer, for a full queue, which also drops the link, and for a frame Append refuses, which
// leaves the link open.
bool NetTransport::SendFrame(uint32_t address, uint16_t port, FrameKind kind, uint8_t id,
                             uint32_t route, std::span<const uint8_t> payload)
{
    NetPeer* peer = FindPeer(address, port);
    if (!peer || peer->closeWhenSent)
    {
        return false;
    }
    // Counts the new frame with its header before it is queued. With the default 4194304 bytes, a
    // frame that fills the queue exactly still passes and one byte more drops the peer.
    if (peer->unsent.size() + NetFrame::kHeaderBytes + payload.size() > m_limits.maxUnsentBytes)
    {
        Drop(*peer, "too much data unsent");
        return false;
    }
    if (!NetFrame::Append(peer->unsent, kind, id, route, payload))
    {
        ERRORLOG()
            .At(kLogSource, __LINE__)
            .Console("Frame of # bytes to # is over the limit, not sent", uint64_t(payload.size()),
                     PeerText(*peer));
        return false;
    }
    Flush(*peer);
    return true;
}

void NetTransport::Flush(NetPeer& peer)
{
    while (!peer.closed && !peer.unsent.empty())
    {
        // Offers at most 1048576 bytes a call, which also keeps the size within int. The socket
        // may take fewer, so just the sent part is erased and the loop offers the rest.
        const int sent = winsock::send(peer.socket, peer.unsent.data(),
                                       int(std::min<size_t>(peer.unsent.size(), 1u << 20)));
        if (sent == winsock::SOCKET_ERROR)
        {
            if (!winsock::WouldBlock())
            {
                Drop(peer, "sending failed");
            }
            // A full socket buffer is no failure: the bytes stay queued, and Poll flushes them
            // again.
            return;
        }
        peer.unsent.erase(peer.unsent.begin(), peer.unsent.begin() + sent);
    }
    if (!peer.closed && peer.closeWhenSent && peer.unsent.empty())
    {
        // A requested close, so it skips Drop and its log entry. Reap still reports the link as
        // lost, since quiet is not set.
        winsock::closesocket(peer.socket);
        peer.closed = true;
    }
}

bool NetTransport::Receive(NetPeer& peer)
{
    uint8_t chunk[kReceiveChunk];
    for (;;)
    {
        const int received = winsock::recv(peer.socket, chunk, kReceiveChunk);
        if (received == 0)
        {
            // Noted and not dropped here, so that Poll can still hand over the frames that arrived
            // before the peer closed.
            peer.remoteClosed = true;
            return true;
        }
        if (received == winsock::SOCKET_ERROR)
        {
            if (winsock::WouldBlock())
            {
                return true;
            }
            Drop(peer, "receiving failed");
            return false;
        }
        peer.lastHeardMs = TransportNowMs();
        peer.received.insert(peer.received.end(), chunk, chunk + received);
        // One whole frame and the next header at most are kept before framing.
        if (peer.received.size() > NetFrame::kMaxBytes + 2 * NetFrame::kHeaderBytes)
        {
            // The remainder waits in the socket for the next Poll, so a peer that sends without
            // pause cannot hold this loop or grow the buffer without end.
            return true;
        }
    }
}

bool NetTransport::TakeFrames(NetPeer& peer, NetConnection& connection)
{
    size_t offset = 0;
    NetFrame frame;
    // Tested before each frame because a handler run by the last one may have closed this link,
    // for instance through Disconnect.
    while (!peer.closed)
    {
        const std::span<const uint8_t> rest =
            std::span<const uint8_t>(peer.received).subspan(offset);
        const NetFrame::Read read = NetFrame::Parse(rest, frame);
        if (read == NetFrame::Read::Incomplete)
        {
            break;
        }
        if (read == NetFrame::Read::Bad)
        {
            Drop(peer, "a frame length of " + ToString(frame.length));
            return false;
        }
        offset += frame.Size();
        if (!TakeFrame(peer, frame, connection))
        {
            Drop(peer, "a bad frame of kind " + ToString(uint32_t(frame.kind)) + ", id " +
                           ToString(uint32_t(frame.id)));
            return false;
        }
    }
    // The used bytes go in one erase after the loop, so many small frames do not shift the buffer
    // each time. A partial frame moves to the front and is completed by later reads.
    peer.received.erase(peer.received.begin(), peer.received.begin() + ptrdiff_t(offset));
    return true;
}

// False makes TakeFrames drop the link, so it is kept for breaches of the protocol: an unknown
// kind, a login value sent to a host or sent twice, or chat before login.
bool NetTransport::TakeFrame(NetPeer& peer, const NetFrame& frame, NetConnection& connection)
{
    switch (frame.kind)
    {
    // Each comes once a link, from the host only.
    case NetFrame::kHello:
        return !m_isHost &&
               TakeLoginValue(peer.hello, frame.payload, &CopyBytes<std::tuple_size_v<LoginNonce>>);
    case NetFrame::kLoginChallenge:
        return !m_isHost && TakeLoginValue(peer.challenge, frame.payload, &LoginChallenge::Decode);
    case NetFrame::kLoginSignature:
        return !m_isHost && TakeLoginValue(peer.signature, frame.payload,
                                           &CopyBytes<std::tuple_size_v<LoginDigest>>);
    case NetFrame::kMessage:
        return TakeMessage(peer, frame.id, frame.payload, connection);
    case NetFrame::kChat:
        if (m_isHost && !peer.loggedIn)
        {
            return false;
        }
        if (m_chatHandler)
        {
            m_chatHandler(peer.address, peer.port, frame.route, frame.payload);
        }
        // Without a handler the chat frame is swallowed and the link stays.
        return true;
    default:
        return false;
    }
}

bool NetTransport::TakeMessage(NetPeer& peer, uint8_t id, std::span<const uint8_t> payload,
                               NetConnection& connection)
{
    // The id byte comes first, or after the timestamp prefix (its tag and 32 bits).
    const bool idFirst = !payload.empty() && payload[0] == id;
    // The tag is byte 0 and the 32 bits are bytes 1 to 4, so the id sits at index 5 and the
    // payload needs at least 6 bytes.
    const bool idAfterTimestamp =
        payload.size() > 5 && payload[0] == MID_NETWORK_TIMESTAMP && payload[5] == id;
    if (id >= MID_NUM_IDS || !(idFirst || idAfterTimestamp))
    {
        return false;
    }
    // This test comes before the one for host-made messages: a client sending
    // MID_LOCATIONSERVICE_ENTERAVATAR before login loses its link, while after login it loses just
    // the message.
    if (m_isHost && !peer.loggedIn && id != MID_LOGINSERVICE_LOGINREQUEST && id != MID_NETWORK_PING)
    {
        ERRORLOG()
            .At(kLogSource, __LINE__)
            .Console("Refused # from # before login", MessageIdName(id), PeerText(peer));
        // A client logs in before anything else: this peer is not following the protocol.
        return false;
    }
    // Avatars enter and leave by the host, a lost connection is the transport's own finding,
    // and a recorded object update comes back from a game recording only (reading it stores
    // its values into the object, past every owner's check): no peer may send these.
    if (id == MID_LOCATIONSERVICE_ENTERAVATAR || id == MID_LOCATIONSERVICE_LEAVEAVATAR ||
        id == MID_NETWORK_CONNECTIONLOST || id == MID_RECORD_UPDATEGAMEOBJECT)
    {
        ERRORLOG()
            .At(kLogSource, __LINE__)
            .Console("Refused # from #: made here, never taken from a peer", MessageIdName(id),
                     PeerText(peer));
        return true;
    }
    BitStream bits(payload.data(), int32_t(payload.size()));
    NetStream stream(bits);
    std::unique_ptr<NetMessage> message = NetMessageFactory::Create(id, stream);
    if (!message)
    {
        // A message this role does not take, or one that does not read: the message goes,
        // the link stays.
        ERRORLOG()
            .At(kLogSource, __LINE__)
            .Console("Unreadable # from #, dropped", MessageIdName(id), PeerText(peer));
        return true;
    }
    // Set before Dispatch, so that handlers see the link's own address and can answer to it.
    message->address = peer.address;
    message->port = peer.port;
    if (auto* fromClient = dynamic_cast<LocationServiceNetMessage*>(message.get());
        fromClient && m_isHost)
    {
        // Overwrites whatever sender the message was read with. On a client the host's value
        // stands, as the host may speak for other users.
        fromClient->roleId = peer.userId;
    }
    connection.Dispatch(*message);
    return true;
}

void NetTransport::Drop(NetPeer& peer, const String& reason)
{
    // The first reason wins: a second call neither logs again nor closes the socket twice.
    if (peer.closed)
    {
        return;
    }
    ERRORLOG()
        .At(kLogSource, __LINE__)
        .Console("Connection to # dropped: #", PeerText(peer), reason);
    winsock::closesocket(peer.socket);
    peer.closed = true;
    peer.loggedIn = false;
}

void NetTransport::Reap(NetConnection& connection)
{
    std::vector<std::pair<uint32_t, uint16_t>> lost;
    for (auto it = m_peers.begin(); it != m_peers.end();)
    {
        if (!it->closed)
        {
            ++it;
            continue;
        }
        if (!it->quiet)
        {
            lost.emplace_back(it->address, it->port);
        }
        it = m_peers.erase(it);
    }
    // Dispatched after the list is finished with, since a handler may connect again or disconnect
    // and so change the list.
    for (const auto& [address, port] : lost)
    {
        NetworkConnectionLost message;
        message.address = address;
        message.port = port;
        connection.Dispatch(message);
    }
}

void NetTransport::Disconnect()
{
    // The peers leave the list at the next poll, as a handler may be running over them.
    for (NetPeer& peer : m_peers)
    {
        if (!peer.closed)
        {
            winsock::closesocket(peer.socket);
            peer.closed = true;
        }
        // Set on links that were already closed too, so no loss is reported for a link that the
        // caller ends on purpose.
        peer.quiet = true;
    }
}

void NetTransport::Accept(int64_t now)
{
    for (;;)
    {
        uint32_t address = 0;
        uint16_t port = 0;
        const winsock::SOCKET socket = winsock::accept(m_listener, address, port);
        if (socket == winsock::INVALID_SOCKET)
        {
            return;
        }
        // Counts open links alone, so a closed entry gives up its place before Reap removes it.
        // With maxPeers at 64, the 65th open link is closed straight away.
        if (GetPeerCount() >= size_t(m_limits.maxPeers))
        {
            ERRORLOG()
                .At(kLogSource, __LINE__)
                .Console("Connection from # refused: # clients connected",
                         AddressPortToText(address, port), m_limits.maxPeers);
            winsock::closesocket(socket);
            continue;
        }
        NetPeer& peer = AddPeer(socket, address, port, now);
        LoginNonce hello{};
        if (!FillLoginRandom(hello))
        {
            Drop(peer, "no random hello");
            continue;
        }
        // Kept with the peer, so the host can later look up through GetHello the very nonce it
        // sent on this link.
        peer.hello = hello;
        SendFrame(address, port, NetFrame::kHello, 0, 0, hello);
    }
}

void NetTransport::Poll(NetConnection& connection)
{
    const int64_t now = TransportNowMs();
    std::vector<winsock::WSAPOLLFD> polled;
    if (m_isHost)
    {
        // The listener must be the first entry, because the accept test below reads polled[0].
        polled.push_back({m_listener, winsock::POLLRDNORM, 0});
    }
    for (const NetPeer& peer : m_peers)
    {
        // Room to write is asked for just while bytes wait; an idle socket is nearly always
        // writable.
        polled.push_back(
            {peer.socket,
             short(winsock::POLLRDNORM | (peer.unsent.empty() ? 0 : winsock::POLLWRNORM)), 0});
    }
    if (!polled.empty())
    {
        // A timeout of 0 looks without waiting, so the caller sets the pace of Poll.
        winsock::WSAPoll(polled.data(), polled.size(), 0);
    }
    if (m_isHost && (polled[0].revents & winsock::POLLRDNORM))
    {
        Accept(now);
    }
    for (NetPeer& peer : m_peers)
    {
        if (peer.closed)
        {
            continue;
        }
        if (Receive(peer))
        {
            TakeFrames(peer, connection);
        }
        if (peer.remoteClosed)
        {
            // Comes after TakeFrames, so a last message sent right before closing is still
            // dispatched.
            Drop(peer, "closed by the peer");
        }
        Flush(peer);
        if (peer.closed)
        {
            continue;
        }
        // With silenceMs at 10000, a gap of exactly 10000 ms passes and 10001 drops the link.
        // Receive may set lastHeardMs later than now, which gives a small negative gap and passes.
        if (now - peer.lastHeardMs > m_limits.silenceMs)
        {
            Drop(peer, "silent for " + ToString(now - peer.lastHeardMs) + " ms");
        }
        else if (m_isHost && !peer.loggedIn && now - peer.openedMs > m_limits.loginMs)
        {
            // Measured from openedMs, which pings do not renew: a client that pings but does not
            // log in is still dropped.
            Drop(peer, "no login in time");
        }
    }
    Reap(connection);
}
