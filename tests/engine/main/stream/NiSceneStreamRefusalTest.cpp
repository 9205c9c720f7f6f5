/*
 * Feeds broken NIF data to NiSceneStream and checks that each load returns false and hands exactly
 * one message to the report recorder. Most inputs start from one good file made in memory, which a
 * case then damages at a known place; the others are a graph that refers back to itself, a file
 * from the test data folder and a path that does not exist. RecordedReports must be alive while
 * the load runs, since its entries are what the tests compare. Messages start with the file name,
 * or with <memory> for a buffer.
 */
#include "engine/main/RecordedReports.h"
#include "engine/main/TestObjects.h"
#include "engine/main/geometry/particles/NiParticleMeshes.h"
#include "engine/main/geometry/particles/NiParticleMeshesData.h"
#include "engine/main/stream/NiSceneStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {
// The file holds two objects, with link ids 0 and 1, and ends with the link id of its single root.
// The cases below rely on that layout when they aim at the last four bytes.
std::vector<char> SavedNodeWithChild()
{
    NiRefPtr<TestNode> root = new TestNode;
    root->AttachChild(new TestNode);
    NiSceneStream stream;
    stream.AddRoot(root);
    std::unique_ptr<char[]> buffer;
    uint32_t size = 0;
    EXPECT_TRUE(stream.SaveToBuffer(buffer, size));
    return std::vector<char>(buffer.get(), buffer.get() + size);
}

// Overwrites four bytes in place, lowest byte first, so the size of the file stays the same: 99
// becomes 63 00 00 00 in hex. The range from at to at + 3 must lie inside the vector.
void PutU32(std::vector<char>& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
    {
        bytes[at + i] = static_cast<char>(value >> (8 * i));
    }
}

// Particle meshes data whose container a test may set to any node.
class CycleMeshesData : public NiParticleMeshesData
{
public:
    CycleMeshesData()
        : NiParticleMeshesData(1, std::make_unique<NiPoint3[]>(1), nullptr, nullptr, nullptr,
                               nullptr, nullptr)
    {
    }
    void SetContainer(NiNode* node) { m_spParticleMeshes = node; }
};

// A file that cannot be opened gives an empty vector and no error, so callers have to check for
// that.
std::vector<char> ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}
} // namespace

TEST(NiSceneStreamRefusal, EachRefusalIsReportedOnceWithItsReason)
{
    EnsureEngineStarted();
    // The version word follows the header text directly, so this offset lets a case change the
    // version and nothing else.
    const size_t versionAt = std::strlen(NiSceneStream::HeaderText);
    const struct
    {
        const char* name;
        std::function<void(std::vector<char>&)> damage;
        uint32_t error;
        const char* report;
    } cases[] = {
        {"cut", [](std::vector<char>& b) { b.resize(b.size() / 2); }, NiSceneStream::DAMAGED_FILE,
         "<memory>: NIF file is damaged: the data ends too early."},
        {"no header",
         [](std::vector<char>& b) {
             b.assign({'h', 'i', '\n', 0, 0});
         },
         NiSceneStream::NOT_NIF_FILE, "<memory>: Not a NIF file"},
        {"too old", [&](std::vector<char>& b) { PutU32(b, versionAt, V(3, 3, 0, 10)); },
         NiSceneStream::OLDER_VERSION, "<memory>: NIF version is too old."},
        {"too new", [&](std::vector<char>& b) { PutU32(b, versionAt, V(10, 2, 0, 1)); },
         NiSceneStream::LATER_VERSION, "<memory>: Unknown NIF version."},
        {"unknown class",
         [](std::vector<char>& b) {
             const char name[] = "TestNode";
             // The replacement is as long as the old name, so the length stored before it still
             // fits and the load fails on the unknown class, not on shifted data.
             std::search(b.begin(), b.end(), name, name + 8)[0] = 'X';
         },
         NiSceneStream::NO_CREATE_FUNCTION, "<memory>: XestNode: cannot find create function."},
        {"root link past the objects", [](std::vector<char>& b) { PutU32(b, b.size() - 4, 99); },
         NiSceneStream::DAMAGED_FILE,
         "<memory>: NIF file is damaged: a link points past the object list."},
    };
    const std::vector<char> good = SavedNodeWithChild();
    for (const auto& c : cases)
    {
        // Each case damages its own copy, so no damage carries over to the next one.
        std::vector<char> bytes = good;
        c.damage(bytes);
        RecordedReports reports;
        NiSceneStream stream;
        EXPECT_FALSE(stream.LoadFromBuffer(bytes.data(), static_cast<uint32_t>(bytes.size())))
            << c.name;
        EXPECT_EQ(stream.GetLastError(), c.error) << c.name;
        EXPECT_EQ(stream.GetRootCount(), 0u) << c.name;
        // Comparing the whole list catches a second report as well as a missing or wrong one.
        EXPECT_EQ(reports.entries, std::vector<std::string>{c.report}) << c.name;
    }
}

TEST(NiSceneStreamRefusal, LoadsReportNothingAndFileNamesAreReported)
{
    EnsureEngineStarted();
    const std::vector<char> good = SavedNodeWithChild();
    RecordedReports reports;
    NiSceneStream stream;
    EXPECT_TRUE(stream.LoadFromBuffer(good.data(), static_cast<uint32_t>(good.size())));
    EXPECT_FALSE(stream.LoadFile("no_such_folder/scene.nif"));
    // The list holds the failed file load alone, which also proves that the good load before it
    // reported nothing.
    EXPECT_EQ(reports.entries,
              std::vector<std::string>{"no_such_folder/scene.nif: Cannot open file."});
}

TEST(NiSceneStreamRefusal, ParticleMeshesDataHoldingItsOwnDrawerIsRefused)
{
    EnsureEngineStarted();
    // A node whose child draws particle meshes data whose container is that
    // node again: taken, the three would keep each other alive for ever.
    NiRefPtr<NiNode> node = new NiNode;
    NiRefPtr<CycleMeshesData> data = new CycleMeshesData;
    node->AttachChild(new NiParticleMeshes(data));
    // This closes the loop and has to come before the save, so that the bytes contain it.
    data->SetContainer(node);
    NiSceneStream saver;
    saver.AddRoot(node);
    std::unique_ptr<char[]> bytes;
    uint32_t size = 0;
    ASSERT_TRUE(saver.SaveToBuffer(bytes, size));
    // Opens the loop among the test's own objects once the bytes are written; otherwise they would
    // outlive the test and show up as leaks themselves.
    data->ResetContainerNode();

    RecordedReports reports;
    NiSceneStream stream;
    EXPECT_FALSE(stream.LoadFromBuffer(bytes.get(), size));
    EXPECT_EQ(reports.entries,
              std::vector<std::string>{"<memory>: NIF file is damaged: particle meshes "
                                       "are kept inside their own container."});
    // The sanitizer run's leak check sees any object the refusal kept alive.
}

TEST(NiSceneStreamRefusal, ParticleMeshesCycleInAFileDamagedElsewhereLeaksNothing)
{
    EnsureEngineStarted();
    // The same cycle, but a later link of the file is damaged, so the load
    // fails before the data's own check.
    const std::vector<char> bytes =
        ReadWholeFile(std::string(TOLVENAR_TEST_DATA) + "/nif/particle_mesh_cycle.nif");
    // Tells a missing data file apart from a refused load, since empty input would be refused too.
    ASSERT_FALSE(bytes.empty());
    RecordedReports reports;
    NiSceneStream stream;
    EXPECT_FALSE(stream.LoadFromBuffer(bytes.data(), static_cast<uint32_t>(bytes.size())));
    EXPECT_EQ(reports.entries,
              std::vector<std::string>{
                  "<memory>: NIF file is damaged: a link points past the object list."});
}
