/*
 * Checks winsock::htonl by its bytes in memory, so the test reads the same on little-endian and
 * big-endian hosts.
 */
#include "platform/winsock/Winsock.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(Winsock, HtonlPutsTheMostSignificantByteFirstInMemory)
{
    const uint32_t network = winsock::htonl(0x01020304u);
    unsigned char bytes[4];
    std::memcpy(bytes, &network, sizeof bytes);
    EXPECT_EQ(bytes[0], 0x01);
    EXPECT_EQ(bytes[1], 0x02);
    EXPECT_EQ(bytes[2], 0x03);
    EXPECT_EQ(bytes[3], 0x04);
}
