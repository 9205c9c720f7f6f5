// Replay regression: every recording of tests/game/data/replays replays, twice
// in one process, to the golden digest of digests.txt. replay_digest renews a
// golden when a change is meant to change the replayed world.
#include "ReplaySession.h"

#include "app/WorkingFolder.h"
#include "parkdata/AppGameObject.h"
#include "support/CapturedLog.h"
#include "support/FixtureRecords.h"
#include "support/UserFolderTree.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

TEST(ReplayRegressionTest, EachRecordingReplaysToItsGoldenDigestTwice)
{
    UseFixtureRecords();
    AppGameObject::Initialize();
    WorkingFolder folder;
    ASSERT_TRUE(BuildUserFolderTree());
    CapturedLog log;
    const std::filesystem::path replays = std::filesystem::path(TOLVENAR_TEST_DATA) / "replays";
    std::ifstream goldens(replays / "digests.txt");
    ASSERT_TRUE(goldens) << "digests.txt is missing";
    ReplaySession session(replays);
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
    // The input recordings and the game recording.
    EXPECT_EQ(played, 3u);
}

} // namespace
