// Height and surface data of terrain cells.
#include "PackingFixture.h"

#include <bit>
#include <cmath>
#include <limits>

namespace {

class TerrainCells : public PackingFixture
{
protected:
    TerrainCells()
    {
        // One tile of three cells a side gives nine cells, so 0 to 8 are the valid indexes in
        // these tests. A fatal assertion cannot be used in a constructor, hence the expectation.
        EXPECT_TRUE(MakeTerrain(1, 3, 100.0f)); // 3 x 3 heights
    }
    ~TerrainCells() override { Singleton<TerrainImpl>::Destroy(); }

    static GroundGrid& Grid() { return TERRAIN().GetGroundGrid(); }

    // The surface values derive from st so that cells can be told apart: st 7 gives surfaceValue
    // 1.75 and flags 7 << 8. Multiples of 0.25 are exact in a float, so the tests may compare with
    // equality.
    static void SetCell(int32_t cell, float height, int32_t st)
    {
        Grid().Heights().GetCell(cell) = height;
        SurfaceData& s = Grid().Surfaces().GetCell(cell);
        s.baseSurface = st;
        s.surfaceValue = 0.25f * float(st);
        s.flags = uint32_t(st) << 8;
        s.surfaceProperty = 2.0f;
        s.value4 = -1.0f;
        s.value2 = 9.0f; // not transferred
    }
};

TEST_F(TerrainCells, CellsRoundTripInListOrder)
{
    SetCell(4, 30.0f, 3);
    SetCell(8, 50.0f, 7);
    for (const bool packed : {false, true})
    {
        NetStream stream(std::make_unique<BitStream>(), packed);
        ASSERT_TRUE(WriteTerrainCells({8, 4}, stream));
        if (!packed)
        {
            // Two cells of six 32-bit fields make 384 bits. There is no room for indexes, so the
            // reader has to pass the same list in the same order.
            EXPECT_EQ(stream.GetStream()->GetBitsUsed(), 2 * 6 * 32);
        }
        SetCell(4, 0.0f, 0);
        SetCell(8, 0.0f, 0);
        // The writer's value2 was 9; the 1 set here must survive the read, which shows that the
        // field is left alone.
        Grid().Surfaces().GetCell(8).value2 = 1.0f;
        ASSERT_TRUE(ReadTerrainCells({8, 4}, stream)) << packed;
        EXPECT_EQ(Grid().Heights().GetCell(4), 30.0f);
        EXPECT_EQ(Grid().Heights().GetCell(8), 50.0f);
        const SurfaceData& s = Grid().Surfaces().GetCell(8);
        EXPECT_EQ(s.baseSurface, 7);
        EXPECT_EQ(s.surfaceValue, 1.75f);
        EXPECT_EQ(s.flags, 7u << 8);
        EXPECT_EQ(s.surfaceProperty, 2.0f);
        EXPECT_EQ(s.value4, -1.0f);
        EXPECT_EQ(s.value2, 1.0f);
        EXPECT_EQ(Grid().GetHighestHeight(), 50.0f) << "the height range is refreshed";
    }
}

TEST_F(TerrainCells, WritingRefusesAnIndexOutsideTheGrids)
{
    NetStream stream(std::make_unique<BitStream>());
    stream.Write(int32_t(1)); // earlier content goes too
    // Index 9 is one past the last cell. The stream ends up empty, so neither the valid cell 0 nor
    // the value written before remains.
    EXPECT_FALSE(WriteTerrainCells({0, 9}, stream));
    EXPECT_EQ(stream.GetStream()->GetBitsUsed(), 0);
    EXPECT_EQ(log.console, std::vector<std::string>{"invalid cell index detected (9)"});
    EXPECT_FALSE(WriteTerrainCells({-1}, stream));
    // An empty list is no error and writes nothing.
    EXPECT_TRUE(WriteTerrainCells({}, stream));
    EXPECT_EQ(stream.GetStream()->GetBitsUsed(), 0);
}

TEST_F(TerrainCells, ReadingSkipsBadIndexesAndRefusesImpossibleLists)
{
    SetCell(2, 20.0f, 1);
    NetStream stream(std::make_unique<BitStream>());
    ASSERT_TRUE(WriteTerrainCells({2}, stream));
    SetCell(2, 0.0f, 0);
    log.Clear();
    // Index 9 must be passed over without consuming data: the stream holds one cell, and that one
    // belongs to cell 2.
    ASSERT_TRUE(ReadTerrainCells({9, 2}, stream));
    EXPECT_EQ(Grid().Heights().GetCell(2), 20.0f) << "the next index goes on";
    EXPECT_EQ(log.console, std::vector<std::string>{"invalid cell index detected (9)"});

    log.Clear();
    const std::vector<int32_t> tooMany(10, 0);
    // Ten entries cannot fit nine cells, so the list is refused by its size, although each index
    // in it is valid. The log names the list size and two sizes of 9.
    EXPECT_FALSE(ReadTerrainCells(tooMany, stream));
    EXPECT_EQ(log.console, std::vector<std::string>{"inconsistent vector sizes, whats wrong? "
                                                    "(10,9,9)"});
    // The one cell in the stream was consumed above, so nothing is left for cell 0.
    EXPECT_FALSE(ReadTerrainCells({0}, stream)) << "a short stream";
    EXPECT_TRUE(ReadTerrainCells({}, stream));

    log.Clear();
    Singleton<TerrainImpl>::Destroy();
    EXPECT_FALSE(ReadTerrainCells({0}, stream));
    EXPECT_EQ(log.console,
              std::vector<std::string>{"receiving terrain data but no terrain initialized?!"});
}

// The six fields of one cell in plain mode, as any peer can write them.
void WriteHostileCell(NetStream& stream, float height, float surfaceValue = 0.5f,
                      float irrigation = 1.0f, float decay = 0.0f)
{
    // The floats go out as their bit patterns, so NaN and infinity reach the reader unchanged. The
    // order of the six fields has to match what ReadTerrainCells expects.
    stream.WriteRaw(std::bit_cast<uint32_t>(height));
    stream.Write(int32_t(2));
    stream.WriteRaw(std::bit_cast<uint32_t>(surfaceValue));
    stream.Write(uint32_t(0));
    stream.WriteRaw(std::bit_cast<uint32_t>(irrigation));
    stream.WriteRaw(std::bit_cast<uint32_t>(decay));
}

TEST_F(TerrainCells, AHostileBlockIsRefusedWholeAndLogged)
{
    // A constexpr constant passed by value needs no capture, so the lambdas below still convert to
    // the plain function pointer in Case.
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case
    {
        const char* what;
        std::vector<int32_t> cells;
        void (*fill)(NetStream&);
        const char* logged;
    };
    const Case cases[] = {
        {"one cell short",
         {0, 4, 8},
         [](NetStream& s) {
             WriteHostileCell(s, 5.0f);
             WriteHostileCell(s, 6.0f);
         },
         "terrain data refused: the block ends before cell 8 of 3"},
        {"half a cell",
         {0, 4},
         [](NetStream& s) {
             // A whole cell 0, then two of the six fields of cell 4: the block is refused and cell
             // 0 stays unwritten too. The message names the cell index and the length of the list,
             // hence "cell 4 of 2".
             WriteHostileCell(s, 5.0f);
             s.WriteRaw(std::bit_cast<uint32_t>(6.0f));
             s.Write(int32_t(2));
         },
         "terrain data refused: the block ends before cell 4 of 2"},
        {"no data at all",
         {0},
         [](NetStream&) {},
         "terrain data refused: the block ends before cell 0 of 1"},
        {"height NaN",
         {0, 4},
         [](NetStream& s) {
             WriteHostileCell(s, 5.0f);
             WriteHostileCell(s, std::nanf(""));
         },
         "terrain data refused: cell 4 holds a value that is no number"},
        {"height infinite",
         {0, 4, 8},
         [](NetStream& s) {
             WriteHostileCell(s, 5.0f);
             WriteHostileCell(s, 6.0f);
             WriteHostileCell(s, inf);
         },
         "terrain data refused: cell 8 holds a value that is no number"},
        {"surface value infinite",
         {4, 0},
         [](NetStream& s) {
             // The data follows the list {4, 0}, so the bad second record belongs to cell 0, and
             // that index is logged.
             WriteHostileCell(s, 5.0f);
             WriteHostileCell(s, 6.0f, -inf);
         },
         "terrain data refused: cell 0 holds a value that is no number"},
        {"irrigation NaN",
         {0, 4},
         [](NetStream& s) {
             WriteHostileCell(s, 5.0f);
             WriteHostileCell(s, 6.0f, 0.5f, std::nanf(""));
         },
         "terrain data refused: cell 4 holds a value that is no number"},
        {"decay infinite",
         {8, 0},
         [](NetStream& s) {
             // The bad value is in the last field of the first record, and a good record follows
             // it; that one must not be applied either.
             WriteHostileCell(s, 5.0f, 0.5f, 1.0f, inf);
             WriteHostileCell(s, 6.0f);
         },
         "terrain data refused: cell 8 holds a value that is no number"},
    };
    for (const Case& c : cases)
    {
        for (const int32_t cell : {0, 4, 8})
        {
            // Height 1 and surface 1 differ from what the cases write (5 or 6, and 2), so a partly
            // applied block would show.
            SetCell(cell, 1.0f, 1);
        }
        NetStream stream(std::make_unique<BitStream>(), false);
        c.fill(stream);
        log.Clear();
        EXPECT_FALSE(ReadTerrainCells(c.cells, stream)) << c.what;
        // The three cells are checked in each case, whether its list names them or not.
        for (const int32_t cell : {0, 4, 8})
        {
            EXPECT_EQ(Grid().Heights().GetCell(cell), 1.0f) << c.what << ", cell " << cell;
            EXPECT_EQ(Grid().Surfaces().GetCell(cell).baseSurface, 1) << c.what;
        }
        // Comparing the whole log proves that a refusal writes exactly one line.
        EXPECT_EQ(log.console, std::vector<std::string>{c.logged}) << c.what;
    }
}

} // namespace
