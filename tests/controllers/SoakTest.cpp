#include "SoakPark.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "support/FixtureRecords.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {
// The digest of the soak below, written by soak_digest (renew it when a change
// of behaviour is meant: soak_digest 50 3000 1 > tests/controllers/data/soak.digest).
std::string StoredSoakDigest()
{
    std::ifstream file(std::string(TOLVENAR_TEST_DATA) + "/soak.digest");
    std::string digest;
    file >> digest;
    return digest;
}
} // namespace

TEST(Soak, FiftyWalkersGiveTheStoredDigestOnEveryRun)
{
    UseFixtureRecords();
    SoakSettings settings;
    settings.walkers = 50;
    std::vector<std::string> digests;
    for (int run = 0; run < 2; ++run)
    {
        SoakPark park(settings);
        ASSERT_TRUE(park.IsReady());
        std::vector<NiPoint3> starts;
        for (const uint32_t id : park.Walkers())
        {
            starts.push_back(
                GAMEOBJECTMANAGER().FindObject(id)->GetVariable<NiPoint3>(TRANSLATION));
        }
        park.Run(3000);
        // The walkers went places: each was sent on, and most stand elsewhere now.
        EXPECT_GT(park.TargetsChosen(), settings.walkers);
        int moved = 0;
        for (size_t walker = 0; walker < starts.size(); ++walker)
        {
            const NiPoint3 now = GAMEOBJECTMANAGER()
                                     .FindObject(park.Walkers()[walker])
                                     ->GetVariable<NiPoint3>(TRANSLATION);
            moved += now.x != starts[walker].x || now.y != starts[walker].y ? 1 : 0;
        }
        EXPECT_GT(moved, settings.walkers / 2);
        digests.push_back(park.Digest());
    }
    EXPECT_EQ(digests[0], digests[1]);
    EXPECT_EQ(digests[0], StoredSoakDigest());
}
