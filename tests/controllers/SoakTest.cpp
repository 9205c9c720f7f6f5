#include "SoakPark.h"
#include "app/EventSystem.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "support/CapturedLog.h"
#include "support/FixtureRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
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

TEST(Soak, BadMotionValuesEndTheStepLogged)
{
    UseFixtureRecords();
    SoakSettings settings;
    settings.walkers = 3;
    SoakPark park(settings);
    ASSERT_TRUE(park.IsReady());
    park.Run(5);
    const auto walker = [&](size_t index) {
        return GAMEOBJECTMANAGER().FindObject(park.Walkers()[index]);
    };
    CapturedLog log;
    walker(0)->GetVariable<float>(TARGETDIR) = std::numeric_limits<float>::infinity();
    walker(1)->GetVariable<NiPoint3>(ROTATION).z = std::numeric_limits<float>::quiet_NaN();
    walker(2)->GetVariable<float>(NAVIGATIONDELAY) = 1.0e9f;
    park.Run(2);
    walker(2)->GetVariable<float>(NAVIGATIONDELAY) = 0.1f;
    EVENTSYSTEM().SetTimerInterval(0.0f);
    park.Run(2);
    EXPECT_TRUE(std::isfinite(walker(1)->GetVariable<NiPoint3>(ROTATION).z));
    EXPECT_EQ(walker(2)->GetVariable<float>(NAVIGATIONDELAY), 0.0f);
    for (const char* entry : {"motion step of object 1000 refused: targetdir is not finite",
                              "motion step of object 1001 refused: rotation is not finite",
                              "NAVIGATIONDELAY 1e+09 of \"walker\" needs 5e+10 steps: 250 run",
                              "NAVIGATIONDELAY 0.1 of \"walker\" at tick length 0 refused"})
    {
        EXPECT_NE(std::find(log.debugs.begin(), log.debugs.end(), entry), log.debugs.end())
            << entry;
    }
}
