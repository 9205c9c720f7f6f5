// Replay regression: every recording of tests/game/data/replays replays, twice
// in one process, to the golden digest of digests.txt. replay_digest renews a
// golden when a change is meant to change the replayed world.
#include "ReplaySession.h"

#include "ai/terrain/TerrainImpl.h"
#include "app/WorkingFolder.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "parkdata/AppGameObject.h"
#include "support/CapturedLog.h"
#include "support/FixtureRecords.h"
#include "support/UserFolderTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace {

class ReplayRegressionTest : public ::testing::Test
{
protected:
    ReplayRegressionTest()
    {
        UseFixtureRecords();
        AppGameObject::Initialize();
        EXPECT_TRUE(BuildUserFolderTree());
    }

    WorkingFolder m_folder;
    CapturedLog m_log;
    const std::filesystem::path m_replays = std::filesystem::path(TOLVENAR_TEST_DATA) / "replays";
};

TEST_F(ReplayRegressionTest, EachRecordingReplaysToItsGoldenDigestTwice)
{
    std::ifstream goldens(m_replays / "digests.txt");
    ASSERT_TRUE(goldens) << "digests.txt is missing";
    ReplaySession session(m_replays);
    std::string line;
    size_t played = 0;
    while (std::getline(goldens, line))
    {
        std::istringstream fields(line);
        std::string recording;
        std::string golden;
        if (!(fields >> recording >> golden) || recording.front() == '#')
        {
            continue;
        }
        for (int run = 1; run <= 2; ++run)
        {
            const String digest = session.Play(recording);
            EXPECT_EQ(std::string(digest.data(), digest.size()), golden)
                << recording << ", run " << run;
        }
        ++played;
    }
    // The input recordings, the game recording and the build-mode recording.
    EXPECT_EQ(played, 4u);
}

// The build-mode recording does each thing it stands for: a crate placed and a turned one,
// a fence segment, raised ground, a painted way, and the first crate deleted, brought back
// by undo and deleted again by redo.
TEST_F(ReplayRegressionTest, TheBuildRecordingBuildsEditsTheGroundDeletesUndoesAndRedoes)
{
    ReplaySession session(m_replays);
    bool inspected = false;
    const String digest = session.Play("build.events", [&session, &inspected] {
        inspected = true;
        std::map<WString, std::vector<GameObjectPtr>> byRecord;
        for (const auto& [id, object] : GAMEOBJECTMANAGER().GetObjects())
        {
            byRecord[object->recordName].push_back(object);
        }
        // The turned crate stands where the last click put it.
        ASSERT_EQ(byRecord[u"crate"].size(), 1u);
        const GameObjectPtr& crate = byRecord[u"crate"].front();
        EXPECT_NEAR(crate->GetVariable<NiPoint3>(TRANSLATION).x, 700.0f, 1.0f);
        EXPECT_GT(std::fabs(crate->GetVariable<NiPoint3>(ROTATION).z), 0.1f);
        // The segment from x 300 to 700: a post every 200 with walls between.
        EXPECT_EQ(byRecord[u"paling_j"].size(), 3u);
        EXPECT_EQ(byRecord[u"paling_f"].size(), 2u);

        const auto side = BuildReplayPark::kTiles * (BuildReplayPark::kVerticesPerTile - 1) + 1;
        const auto cell = [](float x, float y) {
            return int32_t(x / BuildReplayPark::kCellSize) +
                   int32_t(y / BuildReplayPark::kCellSize) * side;
        };
        TerrainImpl& terrain = TERRAIN();
        EXPECT_GT(terrain.GetVertexHeight(cell(1200.0f, 1200.0f)), 0.0f) << "the raised ground";
        EXPECT_EQ(terrain.GetVertexHeight(cell(200.0f, 200.0f)), 0.0f);
        int32_t wayCells = 0;
        for (int32_t i = 0; i < side * side; ++i)
        {
            wayCells += terrain.GetGroundGrid().Surfaces().GetCell(i).baseSurface ==
                        BuildReplayPark::kGravelSurface;
        }
        EXPECT_GT(wayCells, 0) << "the painted way";

        // The first crate: placed, sold, its sale undone, sold again.
        const std::vector<std::string> fees =
            session.ParkCalls().Starting("EcoSim::BookObjectFee ");
        ASSERT_FALSE(fees.empty());
        const std::string first = fees.front().substr(0, fees.front().find(' ', 22) + 1);
        EXPECT_EQ(
            std::count_if(fees.begin(), fees.end(),
                          [&first](const std::string& fee) { return fee.starts_with(first); }),
            4)
            << first;
    });
    EXPECT_TRUE(inspected);
    EXPECT_FALSE(digest.empty());
}

} // namespace
