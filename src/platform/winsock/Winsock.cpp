#include "platform/winsock/Winsock.h"

#include <bit>

namespace winsock {

uint32_t htonl(uint32_t hostLong)
{
    if constexpr (std::endian::native == std::endian::big)
    {
        return hostLong;
    }
    return (hostLong >> 24) | ((hostLong >> 8) & 0xFF00u) | ((hostLong << 8) & 0xFF0000u) |
           (hostLong << 24);
}

} // namespace winsock
