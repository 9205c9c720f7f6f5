#pragma once
// The per-location rules of the running game, stored in the "locationsettings"
// tag of level files and save games: credit line, unlocked facilities, hidden
// build categories, random quests and the level the save was started from.
// The economy, build menu, market, quest and statistics services read them.

#include "core/Strings.h"
#include "park/level/LevelSettingsLink.h"
#include "park/online/LocationSection.h"

#include <cstdint>

class XMLDocument;

struct StartSettings
{
    LevelOptions options;
    bool depositGiven = false;
    bool parkLevelGiven = false;
    int64_t deposit = 0;
    int32_t parkLevel = 0;
};

class LevelSettings : public LocationSection, public LevelSettingsLink, public LevelRules
{
public:
    // Reset, then the values of the document's "locationsettings" when it has
    // them; always true. A location source that would leave the level folders
    // is refused with a log entry.
    bool Load(XMLDocument& document);
    bool Load(XMLDocument& document, int32_t version) override;
    // False when a write failed.
    bool Save(XMLDocument& document) override;
    void Reset() override;
    bool IsUnlimitedCreditLine() const override { return options.unlimitedCreditLine; }
    bool IsParkLevelLocked() const override { return options.lockedParkLevel; }
    MarketSettings GetMarketSettings() const override
    {
        return {options.globalMarketAnimalsEnabled, options.globalMarketStaffEnabled,
                options.disposalEnabled, animalSellFactor};
    }
    void SetFlag(Flag flag, bool value) override;
    LevelRules& Rules() override { return *this; }
    void SetDefaultLocationSource() override;
    // The options of a level file; false without "locationsettings" or
    // "disposalenabled".
    static bool ReadOptions(XMLDocument& document, LevelOptions& options);
    // Writes the start settings into the save file at savePath, with the level
    // file's name as location source; false when a string is empty, a needed
    // tag is missing or the file cannot be written (the file then stays as it
    // was).
    static bool WriteStartSettings(const WString& savePath, const WString& locationSource,
                                   const StartSettings& settings, bool compress);
};
