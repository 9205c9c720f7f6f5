#pragma once
// IPv4 addresses (network order, as inet_addr gives them) as text for log lines and messages.

#include "core/Strings.h"

#include <cstdint>

String AddressToText(uint32_t address);
// "<dotted address>:<port>".
String AddressPortToText(uint32_t address, uint16_t port);
