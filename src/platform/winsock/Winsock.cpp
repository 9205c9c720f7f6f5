/*
 * Wraps POSIX TCP sockets in winsock-style calls that never block by themselves; only WSAPoll
 * waits. OpenListener and OpenConnection both build on NewSocket and MakeAddress, and a caller
 * then polls, accepts, sends and receives on the plain descriptor until closesocket. Failures
 * leave their cause in errno, which WouldBlock reads, so ask it before another system call.
 * Winsock.h must stay ahead of the system headers: they define names such as POLLERR and
 * INADDR_NONE as macros, which would break its declarations.
 */
#include "platform/winsock/Winsock.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <bit>
#include <vector>

// Optimised builds define the byte-order functions as macros; ours carry the same names.
#undef htonl
#undef htons
#undef ntohl
#undef ntohs

namespace winsock {

namespace {

bool MakeNonBlocking(int fd)
{
    // The current flags are read first so that O_NONBLOCK is added to them rather than replacing
    // them.
    const int flags = ::fcntl(fd, F_GETFL, 0);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

sockaddr_in MakeAddress(uint32_t address, uint16_t port)
{
    sockaddr_in socketAddress{};
    socketAddress.sin_family = AF_INET;
    // Address and port are stored as given, so both must already be in network order.
    socketAddress.sin_addr.s_addr = address;
    socketAddress.sin_port = port;
    return socketAddress;
}

SOCKET NewSocket()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
    {
        return INVALID_SOCKET;
    }
    if (!MakeNonBlocking(fd))
    {
        ::close(fd);
        return INVALID_SOCKET;
    }
    // Turns off Nagle's algorithm so small messages go out at once; a failure here is ignored and
    // the socket still used.
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return fd;
}

} // namespace

uint32_t htonl(uint32_t hostLong)
{
    if constexpr (std::endian::native == std::endian::big)
    {
        return hostLong;
    }
    // On a little-endian machine 0x01020304 becomes 0x04030201, which lies in memory as 01 02 03
    // 04.
    return (hostLong >> 24) | ((hostLong >> 8) & 0xFF00u) | ((hostLong << 8) & 0xFF0000u) |
           (hostLong << 24);
}

uint16_t htons(uint16_t hostShort)
{
    if constexpr (std::endian::native == std::endian::big)
    {
        return hostShort;
    }
    return uint16_t((hostShort >> 8) | (hostShort << 8));
}

uint16_t ntohs(uint16_t netShort)
{
    // Swapping two bytes is its own inverse, so one function serves both directions: 0x1F90 gives
    // 0x901F and back.
    return htons(netShort);
}

uint32_t inet_addr(const char* text)
{
    ::in_addr address{};
    if (!text || ::inet_pton(AF_INET, text, &address) != 1)
    {
        return INADDR_NONE;
    }
    return address.s_addr;
}

const char* inet_ntoa(in_addr address)
{
    thread_local char text[16];
    const uint32_t host = address.s_addr;
    // Network order puts the first part at the lowest address, so the bytes print in order without
    // a swap on any machine.
    const auto* bytes = reinterpret_cast<const uint8_t*>(&host);
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", bytes[0], bytes[1], bytes[2], bytes[3]);
    return text;
}

SOCKET OpenListener(uint32_t address, uint16_t port)
{
    const SOCKET fd = NewSocket();
    if (fd == INVALID_SOCKET)
    {
        return INVALID_SOCKET;
    }
    // Lets the listener bind again while old connections on the port are still in TIME_WAIT.
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    const sockaddr_in socketAddress = MakeAddress(address, port);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&socketAddress), sizeof socketAddress) != 0 ||
        ::listen(fd, 16) != 0)
    {
        ::close(fd);
        return INVALID_SOCKET;
    }
    return fd;
}

SOCKET OpenConnection(uint32_t address, uint16_t port)
{
    const SOCKET fd = NewSocket();
    if (fd == INVALID_SOCKET)
    {
        return INVALID_SOCKET;
    }
    const sockaddr_in socketAddress = MakeAddress(address, port);
    // A non-blocking connect normally reports EINPROGRESS, which counts as started; its outcome
    // shows up later through WSAPoll.
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&socketAddress), sizeof socketAddress) !=
            0 &&
        errno != EINPROGRESS)
    {
        ::close(fd);
        return INVALID_SOCKET;
    }
    return fd;
}

SOCKET accept(SOCKET listener, uint32_t& address, uint16_t& port)
{
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    // Linux does not pass the listener's non-blocking mode on to accepted sockets, so it is
    // requested here.
    const int fd = ::accept4(listener, reinterpret_cast<sockaddr*>(&peer), &length,
                             SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0)
    {
        return INVALID_SOCKET;
    }
    address = peer.sin_addr.s_addr;
    port = ntohs(peer.sin_port);
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return fd;
}

uint16_t GetLocalPort(SOCKET socket)
{
    sockaddr_in socketAddress{};
    socklen_t length = sizeof socketAddress;
    if (::getsockname(socket, reinterpret_cast<sockaddr*>(&socketAddress), &length) != 0)
    {
        return 0;
    }
    // For a listener opened on port 0 this is the port the system picked.
    return ntohs(socketAddress.sin_port);
}

int send(SOCKET socket, const uint8_t* bytes, int count)
{
    // Without MSG_NOSIGNAL, sending to a closed connection would raise SIGPIPE, which ends the
    // process by default. Fewer than count bytes may be taken; the caller sends the rest.
    const ssize_t sent = ::send(socket, bytes, size_t(count), MSG_NOSIGNAL);
    return sent < 0 ? SOCKET_ERROR : int(sent);
}

int recv(SOCKET socket, uint8_t* bytes, int count)
{
    const ssize_t received = ::recv(socket, bytes, size_t(count), 0);
    return received < 0 ? SOCKET_ERROR : int(received);
}

bool WouldBlock()
{
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINPROGRESS || errno == EINTR;
}

int closesocket(SOCKET socket)
{
    return ::close(socket);
}

int WSAPoll(WSAPOLLFD* fds, unsigned long count, int timeout)
{
    std::vector<pollfd> polled(count);
    for (unsigned long i = 0; i < count; ++i)
    {
        // poll ignores negative descriptors, so an INVALID_SOCKET entry comes back with no events.
        polled[i].fd = fds[i].fd;
        polled[i].events = short(((fds[i].events & POLLRDNORM) ? POLLIN : 0) |
                                 ((fds[i].events & POLLWRNORM) ? POLLOUT : 0));
    }
    const int ready = ::poll(polled.data(), nfds_t(count), timeout);
    if (ready < 0)
    {
        return SOCKET_ERROR;
    }
    for (unsigned long i = 0; i < count; ++i)
    {
        const short got = polled[i].revents;
        fds[i].revents =
            short(((got & POLLIN) ? POLLRDNORM : 0) | ((got & POLLOUT) ? POLLWRNORM : 0) |
                  ((got & POLLERR) ? POLLERR : 0) | ((got & POLLHUP) ? POLLHUP : 0));
    }
    return ready;
}

} // namespace winsock
