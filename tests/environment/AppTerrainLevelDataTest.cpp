/*
 * Saves the game terrain into a park file, loads it back and checks that cells, sizes, counters
 * and date survive, that stored surfaces are matched by name and that bad sections are refused.
 * The helpers share one file, park.xml: Saved and LoadSection both write it anew, and Load reads
 * whatever was written last. Tests therefore save first, then alter the world, and only then load.
 */
#include "AppTerrainFixture.h"
#include "TerrainSectionFile.h"

#include "ai/AITime.h"
#include "ai/CDateImpl.h"
#include "ai/terrain/TerrainClock.h"
#include "ai/terrain/TerrainImpl.h"
#include "app/events/EventSystem.h"
#include "core/xml/XMLDocument.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

namespace {

// The fixture's world with a file to write sections into.
class AppTerrainLevelData : public AppTerrainFixture
{
protected:
    WString Path() const
    {
        return WString(platform::FromHostPath((m_kFolder.Path() / "park.xml").string()));
    }
    // The file's text after the game terrain saved its section into it.
    std::string Saved()
    {
        XMLDocument document;
        EXPECT_TRUE(document.Open(Path(), XMLDocument::kCreate));
        EXPECT_TRUE(terrain->Save(document));
        // The document is closed before the file is read, so that the whole text has been written
        // by then.
        EXPECT_TRUE(document.Close());
        // Binary mode keeps the bytes as they are, since the texts of two saves are compared in
        // full.
        std::ifstream in(m_kFolder.Path() / "park.xml", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool Load()
    {
        XMLDocument document;
        EXPECT_TRUE(document.Open(Path(), XMLDocument::kRead));
        // The result is handed back unchecked because some tests expect the load to be refused.
        return terrain->Load(document, 0);
    }
    bool LoadSection(const TerrainSection& section)
    {
        XMLDocument written;
        EXPECT_TRUE(written.Open(Path(), XMLDocument::kCreate));
        WriteTerrainSection(written, section);
        EXPECT_TRUE(written.Close());
        return Load();
    }
    static float& Height(int32_t cell) { return TERRAIN().GetGroundGrid().Heights().GetCell(cell); }

    TempFolder m_kFolder;
};

} // namespace

TEST_F(AppTerrainLevelData, SaveThenLoadRestoresCellsSizesIdsClockAndDate)
{
    MakeTerrain(2, 5);
    Height(0) = 1.0f;
    Cell(10) = SurfaceData{kWet, kWet, 0.5f, 0.0f, 0, 0.0f, 0, 0.75f, 0.25f};
    Cell(11).flags = SurfaceData::kBorder;
    GameObjectManager::SetIdCounter(777);
    GLOBALDATE().SetDate(1, 1, 1);
    AITIME().SetCount(4321);
    const std::string saved = Saved();
    // 1.0 as its four bytes in memory order; 1/1/1 as year, month and day.
    EXPECT_NE(saved.find(">0000803f"), std::string::npos);
    // 65793 is 65536 + 256 + 1, so each of the three ones of the date sits in a byte of its own.
    EXPECT_NE(saved.find(">65793<"), std::string::npos);

    // Size, counters and date are all changed before the load, so a load that restored nothing
    // would be noticed. The terrain shrinks from 9 to 5 cells a side and has to grow back.
    MakeTerrain(1, 5, kSoil);
    GameObjectManager::SetIdCounter(5);
    AITIME().SetCount(0);
    GLOBALDATE().SetDate(7, 7, 7);
    ASSERT_TRUE(Load());

    EXPECT_EQ(TERRAIN().GetVerticesPerSide(), 9);
    EXPECT_EQ(TERRAIN().GetCellSize(), 1.0f);
    EXPECT_EQ(Height(0), 1.0f);
    EXPECT_EQ(Cell(10).baseSurface, kWet);
    EXPECT_EQ(Cell(10).surfaceValue, 0.5f);
    EXPECT_EQ(Cell(10).surfaceProperty, 0.75f);
    EXPECT_EQ(Cell(10).value4, 0.25f);
    // Read cells are marked; a border cell is blocked with a full overlay.
    EXPECT_EQ(Cell(10).flags & SurfaceData::kModifiable, SurfaceData::kModifiable);
    EXPECT_EQ(Cell(11).flags & SurfaceData::kExterior, SurfaceData::kExterior);
    EXPECT_EQ(Cell(11).exteriorWeight, 1.0f);
    EXPECT_EQ(GameObjectManager::GetIdCounter(), 777u);
    EXPECT_EQ(AITIME().GetCount(), 4321);
    EXPECT_EQ(GLOBALDATE().GetStoredDate(), 65793u);
    EXPECT_TRUE(terrain->IsReady());
}

TEST_F(AppTerrainLevelData, TheTerrainClockFollowsTheRunTimeThroughALoad)
{
    // The program's terrain clock: a loaded level's tick count does not set
    // the terrain's fixed-step clock back to the level's time.
    AITime::SetTerrainClock(&TerrainClock::SetLastStepTime);
    MakeTerrain(2, 5);
    AITIME().SetCount(10);
    Saved();
    // The loop below raises the run count by 50, while the load sets the level's count back to 10;
    // the terrain clock has to match the former.
    const int64_t runTicks = AITIME().GetRunCount() + 50;
    for (int i = 0; i < 50; ++i)
    {
        AITIME().IncCount();
    }
    // No run time is negative, so the value checked below can only come from the load.
    TERRAIN().SetLastStepTime(-1.0);
    const bool loaded = Load();
    // The hook is static and would outlast this test, so it is removed before the assertion that
    // may end the test early.
    AITime::SetTerrainClock(nullptr);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(AITIME().GetCount(), 10);
    EXPECT_FLOAT_EQ(static_cast<float>(TERRAIN().GetLastStepTime()),
                    static_cast<float>(runTicks) * EVENTSYSTEM().GetTimerInterval());
}

TEST_F(AppTerrainLevelData, StoredSurfacesFollowTheirNamesAndShortArraysFillTheLastCells)
{
    MakeTerrain(1, 5);
    TerrainSection section;
    section.labels = {u"wet", u"soil", u"lava"};
    section.surfaces = {0, 1, 2, 99, 0, 1, 0, 1, 0};
    section.snow = {0.125f, 0.5f};
    ASSERT_TRUE(LoadSection(section));

    // A stored number is an index into the section's labels: 0 is "wet" and becomes 15, 1 is
    // "soil" and becomes 4. The unknown "lava" and the index 99, which has no label, both fall
    // back to surface 0.
    const int32_t expected[] = {kWet, kSoil, 0, 0, kWet, kSoil, kWet, kSoil, kWet};
    for (int32_t cell = 0; cell < 9; ++cell)
    {
        EXPECT_EQ(Cell(cell).baseSurface, expected[cell]) << cell;
        EXPECT_EQ(Cell(cell).shownSurface, expected[cell]) << cell;
    }
    EXPECT_EQ(Cell(6).surfaceValue, 0.0f);
    // Two snow values for nine cells begin at cell 9 - 2 = 7, and the cells before it get 0.
    EXPECT_EQ(Cell(7).surfaceValue, 0.125f);
    EXPECT_EQ(Cell(8).surfaceValue, 0.5f);
}

TEST_F(AppTerrainLevelData, ARefusedSectionLeavesTheParkAsItWas)
{
    MakeTerrain(2, 5);
    Cell(3).surfaceValue = 0.5f;
    GameObjectManager::SetIdCounter(777);
    const std::string before = Saved();
    // Each change spoils one value of an otherwise fresh section, so a refusal points to that
    // value.
    const std::pair<const char*, std::function<void(TerrainSection&)>> cases[] = {
        {"numcells off by one", [](TerrainSection& s) { s.cellCount = 10; }},
        {"numtiles 100000", [](TerrainSection& s) { s.tiles = 100000; }},
        {"NaN height",
         [](TerrainSection& s) { s.heights[0] = std::numeric_limits<float>::quiet_NaN(); }},
        {"aicount -1", [](TerrainSection& s) { s.aiCount = -1; }},
    };
    for (const auto& [name, change] : cases)
    {
        TerrainSection section;
        change(section);
        EXPECT_FALSE(LoadSection(section)) << name;
        // The park has 81 cells and the section 9, so even a partly applied load would alter the
        // saved text. Saving also replaces the refused file.
        EXPECT_EQ(Saved(), before) << name;
    }
    // Nothing was reset on the way.
    EXPECT_TRUE(services.log.Starting("BuildSystem::Reset").empty());
    EXPECT_TRUE(terrain->IsReady());
}

TEST_F(AppTerrainLevelData, ASaveThatCannotWriteAnArrayFails)
{
    MakeTerrain(1, 5);
    // The document already holds a value named like the surface array.
    XMLDocument document;
    ASSERT_TRUE(document.Open(Path(), XMLDocument::kCreate));
    ASSERT_TRUE(document.OpenTag("ground"));
    document.Parameter("st", 1);
    document.CloseTag();
    // The clash inside "ground" has to come back as false, not as a file that silently lacks its
    // surfaces.
    EXPECT_FALSE(terrain->Save(document));
    document.Discard();
}
