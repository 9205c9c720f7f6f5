#pragma once
// The settings a campaign mission or free-play map starts with.

#include <cstdint>

struct MissionStartOptions
{
    bool unlimitedCreditLine = false;
    bool unlockedFacilities = false;
    bool lockedParkLevel = false;
    bool marketAnimalsEnabled = false;
    bool marketStaffEnabled = false;
    bool disposalEnabled = true;
    // Use the deposit and park level below instead of the level's own.
    bool overrideDeposit = false;
    bool overrideParkLevel = false;
    int64_t deposit = -1;
    int32_t parkLevel = -1;
};
