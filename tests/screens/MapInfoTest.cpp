/*
 * Checks how a level's summary is filled, from XML text in memory, from generated level files on
 * disk and from a level list. The in-memory tests feed small documents to ReadDocument and compare
 * the fields it sets. The file test writes levels, reads them back, changes the start values of
 * one and reads that again, so its blocks depend on their order. The last test builds summaries
 * from names and flags alone, without any level file.
 */
#include "screens/maps/MapInfo.h"
#include "LevelWriter.h"
#include "Levels.h"
#include "core/xml/XMLDocument.h"
#include "economy/MessageSystem.h"
#include "economy/Statistic.h"
#include "game/level/LevelList.h"
#include "game/level/LevelSettings.h"
#include "game/level/LoadSaveImpl.h"
#include "support/InstalledBank.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// One document and the summary expected from it. The numbers are compared for refused files too,
// where they must still be 0 tiles and park level 1.
struct LevelFileCase
{
    const char* name;
    std::string xml;
    bool accepted;
    int32_t numTiles;
    int32_t parkLevel;
};

// Puts the game and version tags in front of the given text. The rest is appended as it stands, so
// it must consist of whole sections.
std::string LevelFile(const std::string& game, int32_t version, const std::string& rest)
{
    return "<game.st>" + game + "</game.st>\n<version.l>" + std::to_string(version) +
           "</version.l>\n" + rest;
}

TEST(MapInfo, LevelFilesAreAcceptedByGameVersionAndGround)
{
    const std::string ground = "<ground>\n <other.l>1</other.l>\n</ground>\n";
    const std::string tiles = "<ground>\n <numtiles.l>16</numtiles.l>\n</ground>\n";
    // Two park levels compete here: 2 directly in the section and 7 in entry 11, the last of
    // twelve counted from 0. The case expects 7. With a size of 0 the section's own value counts,
    // and with twelve months but no entry 11 the level stays at 1.
    const std::string months =
        "<monthdata>\n <monthdatasize.ul>12</monthdatasize.ul>\n"
        " <parklevel.i>2</parklevel.i>\n <11>\n  <parklevel.i>7</parklevel.i>\n"
        " </11>\n</monthdata>\n";
    // Version 3 may leave out numtiles, while version 4 is refused if its ground section lacks it.
    // A version 4 file with no ground section at all is still accepted, as the month cases show,
    // and keeps 0 tiles.
    const LevelFileCase cases[] = {
        {"other game", LevelFile("jyq1", 5, tiles), false, 0, 1},
        {"no version", "<game.st>jyq3</game.st>\n", false, 0, 1},
        {"version 3 without numtiles", LevelFile("jyq2", 3, ground), true, 0, 1},
        {"version 4 without numtiles", LevelFile("jyq3", 4, ground), false, 0, 1},
        {"version 4 with numtiles", LevelFile("qx1", 4, tiles), true, 16, 1},
        {"twelve months", LevelFile("jyq3", 4, months), true, 0, 7},
        {"no months",
         LevelFile("jyq3", 4,
                   "<monthdata>\n <monthdatasize.ul>0</monthdatasize.ul>\n"
                   " <parklevel.i>3</parklevel.i>\n</monthdata>\n"),
         true, 0, 3},
        {"twelve months without the last",
         LevelFile("jyq3", 4,
                   "<monthdata>\n <monthdatasize.ul>12</monthdatasize.ul>\n</monthdata>\n"),
         true, 0, 1},
    };
    for (const LevelFileCase& entry : cases)
    {
        // A new summary for each case keeps values read from one document out of the next.
        MapInfo info(u"park", u".loc", true, false, false);
        XMLDocument document;
        ASSERT_TRUE(document.OpenFromMemory(entry.xml, u"park.loc")) << entry.name;
        EXPECT_EQ(info.ReadDocument(document), entry.accepted) << entry.name;
        EXPECT_EQ(info.loaded, entry.accepted) << entry.name;
        EXPECT_EQ(info.numTiles, entry.numTiles) << entry.name;
        EXPECT_EQ(info.parkLevel, entry.parkLevel) << entry.name;
        EXPECT_EQ(info.levelParkLevel, entry.parkLevel) << entry.name;
    }
}

TEST(MapInfo, CreditsAndSettingsComeFromTheirTags)
{
    MapInfo info(u"park", u".loc", true, false, false);
    XMLDocument document;
    ASSERT_TRUE(document.OpenFromMemory(
        LevelFile("jyq3", 4,
                  "<ecosim>\n <deposit.ll>5000000000</deposit.ll>\n</ecosim>\n"
                  "<locationsettings>\n <unlimitedcreditline.b>0</unlimitedcreditline.b>\n"
                  " <unlockedfacilities.b>1</unlockedfacilities.b>\n"
                  " <disposalenabled.b>1</disposalenabled.b>\n</locationsettings>\n"),
        u"park.loc"));
    ASSERT_TRUE(info.ReadDocument(document));
    // The amount is larger than 32 bits can hold, so a narrower type anywhere on the way would
    // change it.
    EXPECT_EQ(info.startCredits, 5000000000);
    EXPECT_EQ(info.levelCredits, 5000000000);
    // The comparison is for equality, so it also shows that the disposal tag, though set to 1,
    // adds no bit to these flags.
    EXPECT_EQ(info.flags, MapInfo::kUnlockedFacilities);
}

TEST(MapInfo, TheGeneratedLevelsShowTheirGroundAndEconomyAndTakeChangedStartValues)
{
    using gameassets::LevelWriter;
    TempFolder folder;
    // Opens the file and fills the summary in one go. A file that cannot be opened gives false
    // before ReadDocument is reached. The document lives just for the call, so the file is not
    // held open when the start settings are written to it later.
    const auto readSummary = [&folder](MapInfo& info, const std::string& file) {
        XMLDocument document;
        return document.Open(folder.Wide(file), XMLDocument::kRead) && info.ReadDocument(document);
    };
    for (const gameassets::LevelDescription& level : gameassets::ShippedLevels())
    {
        const std::string file = level.name + ".loc";
        ASSERT_TRUE(LevelWriter::Write(level, folder.Host(file).string())) << file;
        MapInfo shipped(NarrowToWide(level.name), u".loc", true, false, false);
        ASSERT_TRUE(readSummary(shipped, file)) << file;
        EXPECT_EQ(shipped.numTiles, level.tiles) << file;
        EXPECT_EQ(shipped.startCredits, level.startCredits) << file;
        EXPECT_EQ(shipped.parkLevel, LevelWriter::kParkLevel) << file;
    }

    // A start with other credits and park level writes them into the level's own tags.
    StartSettings settings;
    // A value travels with its own flag, so both are set for the deposit and for the park level.
    settings.depositGiven = true;
    settings.deposit = LevelWriter::kStartCredits + 10000;
    settings.parkLevelGiven = true;
    settings.parkLevel = 3;
    // This changes the small.loc that the loop above wrote, so the loop must run first and the
    // generated levels must include one named small.
    ASSERT_TRUE(
        LevelSettings::WriteStartSettings(folder.Wide("small.loc"), u"small.loc", settings, false));
    MapInfo started(u"small", u".loc", true, false, false);
    ASSERT_TRUE(readSummary(started, "small.loc"));
    EXPECT_EQ(started.startCredits, settings.deposit);
    EXPECT_EQ(started.parkLevel, 3);

    // The sections the park's load reads are whole: none of their loads fails.
    XMLDocument level;
    ASSERT_TRUE(level.Open(folder.Wide("small.loc"), XMLDocument::kRead));
    InstalledBank bank; // a month's record reads the bank's totals
    Statistic statistics;
    // Both loads read from the same open document, and the park level of 3 has to arrive in the
    // statistics as well as in the summary.
    EXPECT_TRUE(statistics.Load(level, LoadSaveImpl::kFileVersion));
    EXPECT_EQ(statistics.GetParkLevel(), 3);
    EXPECT_TRUE(MessageSystem().Load(level, LoadSaveImpl::kFileVersion));
}

TEST(MapInfo, TheListSplitsNamesAndTakesTheFlagsAsListed)
{
    LevelList list;
    ASSERT_TRUE(list.ReadBytes("jyq3test\nPark.LOC\n"));
    // The list was read with Park.LOC, but its entry is reached in lower case.
    list["jyq3test"].flags = LevelEntry::kAvailable | LevelEntry::kFinished;
    list["park.loc"].flags = LevelEntry::kResettable;
    // Four names go in: one without an extension, an empty one, one in mixed case and one that the
    // list does not hold.
    const std::vector<MapInfo> summaries =
        MapInfo::BuildList({"jyq3test", "", "Park.LOC", "missing.loc"}, list);
    ASSERT_EQ(summaries.size(), 3u) << "the empty name is skipped";
    EXPECT_EQ(summaries[0].fileName, u"jyq3test");
    // A name without an extension gets .loc, while Park.LOC is split at its dot and put in lower
    // case.
    EXPECT_EQ(summaries[0].extension, u".loc");
    EXPECT_TRUE(summaries[0].unlocked && summaries[0].solved && !summaries[0].savedGame);
    EXPECT_EQ(summaries[1].fileName, u"park");
    EXPECT_EQ(summaries[1].extension, u".loc");
    // A name unknown to the list still gets a summary, with these flags off and the park level at
    // 1.
    EXPECT_FALSE(summaries[2].unlocked || summaries[2].solved || summaries[2].savedGame);
    EXPECT_EQ(summaries[2].parkLevel, 1);
}

} // namespace
