#pragma once
// The choices the player makes when starting a level.

struct LevelOptions
{
    bool unlimitedCreditLine = false;
    bool unlockedFacilities = false;
    bool lockedParkLevel = false;
    bool globalMarketAnimalsEnabled = false;
    bool globalMarketStaffEnabled = false;
    bool disposalEnabled = true;
};
