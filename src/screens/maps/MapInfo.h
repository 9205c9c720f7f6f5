#pragma once
// The summary of one free-play level behind a row of the map selection: its
// file name, what the player's progress gives it, and the values the player
// may change before starting (start credits, park level, two settings), read
// once from the level file or from the player's saved game of it.

#include "core/Strings.h"

#include <cstdint>
#include <string_view>
#include <vector>

class GuiTexture;
class LevelList;
class XMLDocument;

class MapInfo
{
public:
    static constexpr uint32_t kUnlimitedCreditLine = 0x1;
    static constexpr uint32_t kUnlockedFacilities = 0x2;
    static constexpr uint32_t kParkLevelChanged = 0x400;
    static constexpr uint32_t kCreditsChanged = 0x800;

    MapInfo(WString fileName, WString extension, bool unlocked, bool savedGame, bool solved);

    // One summary per non-empty name, in list order, with the list's flags.
    static std::vector<MapInfo> BuildList(const StringList& names, LevelList& list);

    // Reads the summary from the saved game or the level file; false when
    // neither can be found, opened or accepted.
    bool Read();
    // Reads the values of an open level document; false when it is refused.
    bool ReadDocument(XMLDocument& document);
    // The saved game's thumbnail, else the first "levelshots" picture of the data roots.
    GuiTexture* LoadLevelShot() const;

    WString fileName;
    WString extension;
    int32_t numTiles = 0;
    int64_t startCredits = 0;
    int64_t levelCredits = 0;
    int32_t parkLevel = 1;
    int32_t levelParkLevel = 1;
    bool loaded = false;
    uint32_t flags = 0;
    bool unlocked = false;
    bool savedGame = false;
    bool solved = false;

private:
    WString SavedGamePath() const;
    void ReadParkLevel(XMLDocument& document);
};
