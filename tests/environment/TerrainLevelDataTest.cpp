/*
 * Writes terrain sections to a temporary level file, reads them back and checks what is accepted,
 * adjusted or refused. Each test starts from a good 3 x 3 section and changes parts of it before
 * the round trip. A refused section makes Read return false and leaves an error entry, while
 * tolerable oddities only show in the debug log, so the log has to be captured before reading.
 */
#include "environment/terrain/TerrainLevelData.h"

#include "TerrainSectionFile.h"
#include "core/xml/XMLDocument.h"
#include "support/CapturedLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>

namespace {

class TerrainLevelDataTest : public ::testing::Test
{
protected:
    // Writes the section to a file and reads it back into m_kData.
    bool Read(const TerrainSection& section)
    {
        // The file name is the same for every call; opening with kCreate replaces what an earlier
        // call in the same test wrote.
        const WString path(platform::FromHostPath((m_kFolder.Path() / "park.xml").string()));
        {
            // The inner block ends the writing document's life before the file is opened again for
            // reading.
            XMLDocument written;
            EXPECT_TRUE(written.Open(path, XMLDocument::kCreate));
            WriteTerrainSection(written, section);
            EXPECT_TRUE(written.Close());
        }
        XMLDocument document;
        EXPECT_TRUE(document.Open(path, XMLDocument::kRead));
        return m_kData.Read(document, m_kSurfaceNames);
    }

    TempFolder m_kFolder;
    // The current list: stored names in another order, "lava" unknown.
    std::vector<WString> m_kSurfaceNames = {u"grass", u"sand", u"rock"};
    TerrainLevelData m_kData;
};

// Collects the cell index with each value, so a test can check where a value lands and not only
// what it is.
template <typename T>
std::vector<std::pair<int32_t, T>> Cells(const TerrainLevelData::CellArray<T>& array, size_t n)
{
    std::vector<std::pair<int32_t, T>> cells;
    array.ForEachCell(n, [&cells](int32_t cell, T value) { cells.emplace_back(cell, value); });
    return cells;
}

} // namespace

TEST_F(TerrainLevelDataTest, AGoodSectionIsReadWithItsSurfacesRemapped)
{
    TerrainSection section;
    section.surfaces = {0, 1, 2, 99, -1, 1, 0, 1, 0};
    CapturedLog log;
    ASSERT_TRUE(Read(section));
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(m_kData.aiCount, 120);
    // One tile of three cells a side gives 1 x (3 - 1) + 1 = 3.
    EXPECT_EQ(m_kData.CellsPerSide(), 3);
    EXPECT_EQ(m_kData.maxId, 500u);
    EXPECT_EQ(m_kData.date, 65793u);
    EXPECT_TRUE(m_kData.heights.present);
    EXPECT_FALSE(m_kData.decay.present);
    // sand (0) is now 1, grass (1) is now 0, unknown lava and indices
    // outside the table become 0.
    EXPECT_EQ(m_kData.surfaces.values, (std::vector<int32_t>{1, 0, 0, 0, 0, 0, 1, 0, 1}));
    // Replacing unknown surfaces is no error. The whole read leaves one debug entry, not one for
    // each replaced index.
    EXPECT_EQ(log.debugs.size(), 1u);
}

TEST_F(TerrainLevelDataTest, ShortArraysFillTheLastCellsAndLongOnesGiveTheirFirstN)
{
    TerrainSection section;
    section.snow = {0.1f, 0.2f};
    // Twelve values for nine cells: index 8 is the last one used, so the 2.0 placed there must
    // come out as the final cell.
    section.heights = std::vector<float>(12, 1.0f);
    section.heights[8] = 2.0f;
    ASSERT_TRUE(Read(section));
    // Two values for nine cells start at cell 9 - 2 = 7; the cells before it are not visited at
    // all.
    EXPECT_EQ(Cells(m_kData.snow, 9),
              (std::vector<std::pair<int32_t, float>>{{7, 0.1f}, {8, 0.2f}}));
    const auto heights = Cells(m_kData.heights, 9);
    ASSERT_EQ(heights.size(), 9u);
    EXPECT_EQ(heights.back(), (std::pair<int32_t, float>{8, 2.0f}));
}

TEST_F(TerrainLevelDataTest, AHugeLabelCountReadsOnlyTheNamesThatCanExist)
{
    TerrainSection section;
    // The count claims 4294967295 names while the section stores three, so the reader cannot take
    // it as its loop bound.
    section.labelCount = std::numeric_limits<uint32_t>::max();
    section.surfaces = {0, 1, 2, 50, 99, 100, 0, 0, 0};
    CapturedLog log;
    ASSERT_TRUE(Read(section));
    // Missing names count as empty: surface 0; 100 lies beyond every table.
    EXPECT_EQ(m_kData.surfaces.values, (std::vector<int32_t>{1, 0, 0, 0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(log.debugs.size(), 1u);
}

TEST_F(TerrainLevelDataTest, BadSectionsAreRefusedWithAnEntry)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each entry spoils one thing in an otherwise good section, so a failure points at a single
    // check. The cell count, for instance, must equal 3 x 3 = 9, which is why 10 is refused. Dates
    // are packed with the month times 256 plus the day in the low bytes.
    const std::pair<const char*, std::function<void(TerrainSection&)>> cases[] = {
        {"numcells off by one", [](TerrainSection& s) { s.cellCount = 10; }},
        {"numcells missing", [](TerrainSection& s) { s.cellCount.reset(); }},
        {"numtiles 100000", [](TerrainSection& s) { s.tiles = 100000; }},
        {"one cell per tile side", [](TerrainSection& s) { s.cellsPerTileSide = 1; }},
        {"cell size 0", [](TerrainSection& s) { s.cellSize = 0.0f; }},
        {"NaN height", [nan](TerrainSection& s) { s.heights[4] = nan; }},
        {"infinite snow",
         [](TerrainSection& s) { s.snow[0] = std::numeric_limits<float>::infinity(); }},
        {"aicount -1", [](TerrainSection& s) { s.aiCount = -1; }},
        {"month 13", [](TerrainSection& s) { s.date = 1 * 65536 + 13 * 256 + 1; }},
        {"day 0", [](TerrainSection& s) { s.date = 1 * 65536 + 1 * 256; }},
        {"reserved maxid", [](TerrainSection& s) { s.maxId = 0xFFFFFFF0u; }},
        {"no ground", [](TerrainSection& s) { s.ground = false; }},
        {"no label count", [](TerrainSection& s) { s.labelCount.reset(); }},
    };
    for (const auto& [name, change] : cases)
    {
        // A new section and a new log for each case keep an earlier change or error entry from
        // deciding the result. The data object, by contrast, is reused across the cases.
        TerrainSection section;
        change(section);
        CapturedLog log;
        EXPECT_FALSE(Read(section)) << name;
        EXPECT_FALSE(log.errors.empty()) << name;
    }
}
