#include "environment/TerrainLevelData.h"

#include "core/XMLDocument.h"
#include "support/CapturedLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>

namespace {

// A terrain section of 3 x 3 cells as a file would hold it; the tests change
// one piece at a time.
struct Section
{
    std::optional<int64_t> aiCount = 120;
    std::optional<uint32_t> labelCount = 3;
    std::vector<WString> labels = {u"sand", u"grass", u"lava"};
    bool ground = true;
    int32_t tiles = 1;
    int32_t cellsPerTileSide = 3;
    float cellSize = 10.0f;
    std::optional<int32_t> cellCount = 9;
    std::vector<float> heights = std::vector<float>(9, 0.5f);
    std::vector<int32_t> surfaces = {0, 1, 2, 0, 1, 2, 0, 1, 2};
    std::vector<float> snow = std::vector<float>(9, 0.25f);
    std::optional<uint32_t> maxId = 500;
    std::optional<uint32_t> date = 65793;
};

class TerrainLevelDataTest : public ::testing::Test
{
protected:
    // Writes the section to a file and reads it back into m_kData.
    bool Read(const Section& section)
    {
        const WString path = platform::FromHostPath((m_kFolder.Path() / "park.xml").string());
        {
            XMLDocument written;
            EXPECT_TRUE(written.Open(path, XMLDocument::kCreate));
            Write(written, section);
            EXPECT_TRUE(written.Close());
        }
        XMLDocument document;
        EXPECT_TRUE(document.Open(path, XMLDocument::kRead));
        return m_kData.Read(document, m_kSurfaceNames);
    }

    static void Write(XMLDocument& document, const Section& section)
    {
        if (section.aiCount)
        {
            document.Parameter("aicount", *section.aiCount);
        }
        document.OpenTag("idxsurfacetable");
        if (section.labelCount)
        {
            document.Parameter("numsurfacelabels", XMLUInt{*section.labelCount});
        }
        for (size_t i = 0; i < section.labels.size(); ++i)
        {
            document.Parameter(i < 10 ? "surface0" + std::to_string(i)
                                      : "surface" + std::to_string(i),
                               section.labels[i]);
        }
        document.CloseTag();
        if (section.ground)
        {
            document.OpenTag("ground");
            document.Parameter("numtiles", section.tiles);
            document.Parameter("numcellspertileside", section.cellsPerTileSide);
            document.Parameter("cellsize", section.cellSize);
            if (section.cellCount)
            {
                document.Parameter("numcells", *section.cellCount);
            }
            WriteArray(document, "gh", section.heights);
            WriteArray(document, "st", section.surfaces);
            WriteArray(document, "sw", section.snow);
            document.CloseTag();
        }
        if (section.maxId)
        {
            document.OpenTag("terrain");
            document.Parameter("maxid", *section.maxId);
            document.CloseTag();
        }
        if (section.date)
        {
            document.Parameter("date", *section.date);
        }
    }

    template <typename T>
    static void WriteArray(XMLDocument& document, const char* name, const std::vector<T>& values)
    {
        if (document.OpenVector<T>(name))
        {
            for (const T value : values)
            {
                document.AddElement(value);
            }
        }
    }

    TempFolder m_kFolder;
    // The current list: stored names in another order, "lava" unknown.
    std::vector<WString> m_kSurfaceNames = {u"grass", u"sand", u"rock"};
    TerrainLevelData m_kData;
};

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
    Section section;
    section.surfaces = {0, 1, 2, 99, -1, 1, 0, 1, 0};
    CapturedLog log;
    ASSERT_TRUE(Read(section));
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(m_kData.aiCount, 120);
    EXPECT_EQ(m_kData.CellsPerSide(), 3);
    EXPECT_EQ(m_kData.maxId, 500u);
    EXPECT_EQ(m_kData.date, 65793u);
    EXPECT_TRUE(m_kData.heights.present);
    EXPECT_FALSE(m_kData.decay.present);
    // sand (0) is now 1, grass (1) is now 0, unknown lava and indices
    // outside the table become 0.
    EXPECT_EQ(m_kData.surfaces.values, (std::vector<int32_t>{1, 0, 0, 0, 0, 0, 1, 0, 1}));
    EXPECT_EQ(log.debugs.size(), 1u);
}

TEST_F(TerrainLevelDataTest, ShortArraysFillTheLastCellsAndLongOnesGiveTheirFirstN)
{
    Section section;
    section.snow = {0.1f, 0.2f};
    section.heights = std::vector<float>(12, 1.0f);
    section.heights[8] = 2.0f;
    ASSERT_TRUE(Read(section));
    EXPECT_EQ(Cells(m_kData.snow, 9),
              (std::vector<std::pair<int32_t, float>>{{7, 0.1f}, {8, 0.2f}}));
    const auto heights = Cells(m_kData.heights, 9);
    ASSERT_EQ(heights.size(), 9u);
    EXPECT_EQ(heights.back(), (std::pair<int32_t, float>{8, 2.0f}));
}

TEST_F(TerrainLevelDataTest, AHugeLabelCountReadsOnlyTheNamesThatCanExist)
{
    Section section;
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
    const std::pair<const char*, std::function<void(Section&)>> cases[] = {
        {"numcells off by one", [](Section& s) { s.cellCount = 10; }},
        {"numcells missing", [](Section& s) { s.cellCount.reset(); }},
        {"numtiles 100000", [](Section& s) { s.tiles = 100000; }},
        {"one cell per tile side", [](Section& s) { s.cellsPerTileSide = 1; }},
        {"cell size 0", [](Section& s) { s.cellSize = 0.0f; }},
        {"NaN height", [nan](Section& s) { s.heights[4] = nan; }},
        {"infinite snow", [](Section& s) { s.snow[0] = std::numeric_limits<float>::infinity(); }},
        {"aicount -1", [](Section& s) { s.aiCount = -1; }},
        {"month 13", [](Section& s) { s.date = 1 * 65536 + 13 * 256 + 1; }},
        {"day 0", [](Section& s) { s.date = 1 * 65536 + 1 * 256; }},
        {"reserved maxid", [](Section& s) { s.maxId = 0xFFFFFFF0u; }},
        {"no ground", [](Section& s) { s.ground = false; }},
        {"no label count", [](Section& s) { s.labelCount.reset(); }},
    };
    for (const auto& [name, change] : cases)
    {
        Section section;
        change(section);
        CapturedLog log;
        EXPECT_FALSE(Read(section)) << name;
        EXPECT_FALSE(log.errors.empty()) << name;
    }
}
