#pragma once
// The settings of the current level that the park economy reads, and their
// values for the game above it.

#include "park/level/LevelRules.h"

class LevelSettingsLink
{
public:
    virtual ~LevelSettingsLink() = default;

    // The level's settings of the animal market.
    struct MarketSettings
    {
        bool animalsEnabled = false;
        bool staffEnabled = false;
        bool disposalEnabled = true;
        float sellFactor = 1.0f;
    };

    // While set, no account blocks and bookings run no blocking pass.
    virtual bool IsUnlimitedCreditLine() const = 0;
    // While set, the park level does not rise at a month's end.
    virtual bool IsParkLevelLocked() const = 0;
    virtual MarketSettings GetMarketSettings() const = 0;

    // The switches that quest commands change during a level.
    enum class Flag
    {
        marketAnimals,
        marketStaff,
        disposal,
        lockedParkLevel
    };
    virtual void SetFlag(Flag flag, bool value) = 0;

    virtual LevelRules& Rules() = 0;
    // Back to the values of a level without settings.
    virtual void Reset() = 0;
    // The current location state's file as "<base name>.loc", lower case;
    // unchanged outside location states.
    virtual void SetDefaultLocationSource() = 0;
};
