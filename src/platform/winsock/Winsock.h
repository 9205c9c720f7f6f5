#pragma once
// The socket library as the online services call it, over POSIX sockets: byte order, IPv4
// address parsing and formatting, and non-blocking TCP sockets with a poll. Sockets are the
// POSIX descriptors; INVALID_SOCKET and SOCKET_ERROR mark failures as the socket library does.
#include <cstdint>

namespace winsock {

using SOCKET = int;
inline constexpr SOCKET INVALID_SOCKET = -1;
inline constexpr int SOCKET_ERROR = -1;
inline constexpr uint32_t INADDR_NONE = 0xFFFFFFFFu;

// An IPv4 address in network order, as inet_addr returns it.
struct in_addr
{
    uint32_t s_addr = 0;
};

uint32_t htonl(uint32_t hostLong);
uint16_t htons(uint16_t hostShort);
uint16_t ntohs(uint16_t netShort);

// The dotted address in network order; INADDR_NONE for a text that is no dotted address (names
// are not resolved).
uint32_t inet_addr(const char* text);
// The dotted text of the address, in a buffer of the calling thread that the next call reuses.
const char* inet_ntoa(in_addr address);

// A non-blocking TCP socket bound to the address and port (network orders), listening when
// asked; port 0 picks a free one. INVALID_SOCKET on failure.
SOCKET OpenListener(uint32_t address, uint16_t port);
// A non-blocking TCP socket whose connection to the address and port has been started.
SOCKET OpenConnection(uint32_t address, uint16_t port);
// The next pending connection as a non-blocking socket, or INVALID_SOCKET; the peer's address
// (network order) and port (host order).
SOCKET accept(SOCKET listener, uint32_t& address, uint16_t& port);
// The local port of a bound socket (host order), 0 on failure.
uint16_t GetLocalPort(SOCKET socket);
// Bytes sent or received; 0 from recv is an orderly close; SOCKET_ERROR with WouldBlock()
// set when nothing can move now.
int send(SOCKET socket, const uint8_t* bytes, int count);
int recv(SOCKET socket, uint8_t* bytes, int count);
bool WouldBlock();
int closesocket(SOCKET socket);

inline constexpr short POLLRDNORM = 0x040;
inline constexpr short POLLWRNORM = 0x100;
inline constexpr short POLLERR = 0x008;
inline constexpr short POLLHUP = 0x010;

struct WSAPOLLFD
{
    SOCKET fd = INVALID_SOCKET;
    short events = 0;
    short revents = 0;
};

// Waits up to timeout milliseconds for the events; the count of ready sockets or SOCKET_ERROR.
int WSAPoll(WSAPOLLFD* fds, unsigned long count, int timeout);

} // namespace winsock
