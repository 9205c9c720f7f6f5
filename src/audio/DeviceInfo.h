#pragma once
// What the enumeration found out about one OpenAL output device.

#include <cstdint>
#include <string>

struct DeviceInfo
{
    std::string name;
    uint32_t sourceCount = 0; // how many sources it could create, at most 512
    uint32_t eaxFlags = 0;    // bits 0 to 3: "EAX2.0" to "EAX5.0"
    uint32_t eaxEmulatedFlags = 0;
    int32_t majorVersion = 0;
    int32_t minorVersion = 0;
    bool isDefault = false;
};
