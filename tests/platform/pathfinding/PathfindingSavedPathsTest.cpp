// Paths saved through an output stream and loaded back from their bytes.
#include <gtest/gtest.h>

#include <string>

#include "PathfindingTestSupport.h"
#include "platform/pathfinding/PathEngine.h"

namespace pathfinding::test {
namespace {

// Takes paths through their saved byte form and back, then feeds damaged copies to the loader. A
// path found on a small mesh is written by savePath into CollectingStream, and the collected
// string goes, whole or altered, through Load to loadPath. The fixture builds engine, mesh, walker
// and context anew for each test, and its error handler records what the library reports, so a
// test can demand silence or exactly one message.
class CollectingStream : public iOutputStream
{
public:
    // Appends by size, not up to a zero, because the saved data is binary and may hold zero bytes.
    void put(const char* data, uint32_t dataSize) override { bytes.append(data, dataSize); }
    std::string bytes;
};

class PathfindingSavedPaths : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine.setErrorHandler(&errors);
        PartitionedSquare square(250, 4);
        const iFaceVertexMesh* meshes[] = {&square};
        mesh = engine.buildMesh(meshes, 1, nullptr);
        ASSERT_NE(mesh, nullptr);
        const std::vector<int32_t> octagon = Octagon(10);
        walker = engine.newShape(8, octagon.data());
        mesh->preprocessPathfinding(walker, nullptr);
        context = mesh->newContext();
    }

    cPosition At(int32_t x, int32_t y) const { return mesh->positionFor3DPoint(x, y, 100); }

    std::string Save(iPath* path) const
    {
        CollectingStream stream;
        mesh->savePath(path, &stream);
        return stream.bytes;
    }

    // Loads the bytes with the terminating zero that the size counts.
    iPath* Load(std::string bytes) const
    {
        // The parameter is a copy, so the caller's string stays as it was: 36 saved bytes go in as
        // 37.
        bytes.push_back('\0');
        return mesh->loadPath(bytes.data(), uint32_t(bytes.size()));
    }

    RecordingErrorHandler errors;
    PathEngine engine;
    iMesh* mesh = nullptr;
    iShape* walker = nullptr;
    iContext* context = nullptr;
};

TEST_F(PathfindingSavedPaths, LoadingRestoresPositionsAndAdvanceFractions)
{
    iAgent* agent = mesh->placeAgent(walker, At(100, 100));
    iPath* path = agent->findShortestPathTo(context, At(900, 700));
    ASSERT_NE(path, nullptr);
    float fx = 0.0f;
    float fy = 0.0f;
    // Walked straight, the 800 by 600 leg has direction (0.8, 0.6), so 10.5 units cover 8.4 and
    // 6.3: neither is whole, which leaves fractions to save.
    EXPECT_EQ(agent->advanceAlongPathPrecise(path, 10.5f, context, fx, fy), nullptr);
    const std::string bytes = Save(path);
    // A 4-byte count, 12 bytes per position and two 4-byte fractions: two positions make 36.
    EXPECT_EQ(bytes.size(), 12 + 12 * path->size());

    iPath* loaded = Load(bytes);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->size(), path->size());
    for (uint32_t i = 0; i < path->size(); ++i)
    {
        EXPECT_EQ(loaded->position(i), path->position(i)) << "position " << i;
    }
    // The position checks above cannot see the fractions; saving again and comparing all bytes
    // does.
    EXPECT_EQ(Save(loaded), bytes) << "the fractions travel with the positions";
    loaded->destroy();
    path->destroy();
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(PathfindingSavedPaths, DamagedOrForeignBytesAreRefused)
{
    iAgent* agent = mesh->placeAgent(walker, At(100, 100));
    iPath* path = agent->findShortestPathTo(context, At(600, 100));
    ASSERT_NE(path, nullptr);
    const std::string good = Save(path);
    path->destroy();
    // Fixes the offsets used below: count at 0, positions at 4 and 16, fractions at 28 and 32.
    ASSERT_EQ(good.size(), 36u);

    std::string offMesh = good;
    offMesh[4] = char(0xFF); // x of the first position far outside the square
    offMesh[7] = char(0x7F);
    std::string bigCount = good;
    // Sets the high byte of the little-endian count.
    bigCount[3] = char(0x7F);
    std::string wholeFraction = good;
    wholeFraction.replace(28, 4, std::string("\x00\x00\x80\x3F", 4)); // 1.0f
    const struct
    {
        const char* name;
        std::string bytes;
    } cases[] = {{"empty", ""},
                 {"cut short", good.substr(0, good.size() - 1)},
                 {"one byte more", good + "x"},
                 {"count beyond the bytes", bigCount},
                 {"position off the mesh", offMesh},
                 {"fraction of one", wholeFraction}};
    for (const auto& c : cases)
    {
        // Cleared per case, so the single message expected below comes from this load alone.
        errors.messages.clear();
        EXPECT_EQ(Load(c.bytes), nullptr) << c.name;
        EXPECT_EQ(errors.messages.size(), 1u) << c.name;
    }
    EXPECT_EQ(mesh->loadPath(good.data(), uint32_t(good.size())), nullptr)
        << "the last counted byte must be the terminating zero";
}

} // namespace
} // namespace pathfinding::test
