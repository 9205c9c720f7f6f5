#pragma once
// The socket library's byte-order helper: a 32-bit value from host order to network order
// (most significant byte first).
#include <cstdint>

namespace winsock {

uint32_t htonl(uint32_t hostLong);

} // namespace winsock
