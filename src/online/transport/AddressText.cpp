/*
 * Turns a network-order IPv4 address into dotted text through inet_ntoa, with a colon and the port
 * if wanted.
 */
#include "online/transport/AddressText.h"

#include "core/StringConvert.h"
#include "platform/winsock/Winsock.h"

String AddressToText(uint32_t address)
{
    return winsock::inet_ntoa(winsock::in_addr{address});
}

String AddressPortToText(uint32_t address, uint16_t port)
{
    return AddressToText(address) + ":" + ToString(port);
}
