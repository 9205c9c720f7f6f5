/*
 * Runs SoakPark for thousands of steps and compares digests of the resulting world. The walker and
 * animal tests each build the same park twice: equal digests show that a run repeats, and the
 * stored digest shows that behaviour has not changed since it was written. Both also count
 * movement, so that a park standing still cannot pass on equal digests alone. The remaining test
 * feeds broken motion values to running walkers and checks the log and the values left behind.
 */
#include "SoakPark.h"
#include "app/events/EventSystem.h"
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
// The digests of the soaks below, written by soak_digest (renew them when a
// change of behaviour is meant:
//   soak_digest 50 3000 1 > tests/controllers/data/soak.digest
//   soak_digest 0 3000 1 1 100 8 > tests/controllers/data/soak_animals.digest).
std::string StoredSoakDigest(const char* name = "soak.digest")
{
    // Reading stops at white space, so a line end after the digest does not matter. A file that
    // cannot be opened raises no error here; the string just stays empty.
    std::ifstream file(std::string(TOLVENAR_TEST_DATA) + "/" + name);
    std::string digest;
    file >> digest;
    return digest;
}
} // namespace

TEST(Soak, FiftyWalkersGiveTheStoredDigestOnEveryRun)
{
    UseFixtureRecords();
    SoakSettings settings;
    // This and the 3000 steps below have to match the command that wrote soak.digest; a change to
    // either needs a new digest.
    settings.walkers = 50;
    std::vector<std::string> digests;
    for (int run = 0; run < 2; ++run)
    {
        // Built inside the loop, so the first park is destroyed before the second is made. State
        // left over from the first run would show as a difference between the digests.
        SoakPark park(settings);
        ASSERT_TRUE(park.IsReady());
        std::vector<NiPoint3> starts;
        for (const uint32_t id : park.Walkers())
        {
            // Copies of the places, taken before the first step, in the order of Walkers().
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
            // Any difference in x or y counts, however small; height is left out. At least 26 of
            // the 50 walkers must have moved.
            moved += now.x != starts[walker].x || now.y != starts[walker].y ? 1 : 0;
        }
        EXPECT_GT(moved, settings.walkers / 2);
        digests.push_back(park.Digest());
    }
    EXPECT_EQ(digests[0], digests[1]);
    EXPECT_EQ(digests[0], StoredSoakDigest());
}

// Gives three walkers one bad value each, so that each log entry can be traced to its cause.
TEST(Soak, BadMotionValuesEndTheStepLogged)
{
    UseFixtureRecords();
    SoakSettings settings;
    settings.walkers = 3;
    SoakPark park(settings);
    ASSERT_TRUE(park.IsReady());
    park.Run(5);
    // Looks the walker up on each use, so no reference into its variables is held across a run.
    const auto walker = [&](size_t index) {
        return GAMEOBJECTMANAGER().FindObject(park.Walkers()[index]);
    };
    // Created after the five ordinary steps, so that the entries searched below come from the bad
    // values.
    CapturedLog log;
    walker(0)->GetVariable<float>(TARGETDIR) = std::numeric_limits<float>::infinity();
    walker(1)->GetVariable<NiPoint3>(ROTATION).z = std::numeric_limits<float>::quiet_NaN();
    // The expected entry gives the sum: 5e10 steps for a delay of 1e9 means a tick of 0.02. Only
    // 250 of those steps are run, which keeps the update from looping almost without end.
    walker(2)->GetVariable<float>(NAVIGATIONDELAY) = 1.0e9f;
    park.Run(2);
    walker(2)->GetVariable<float>(NAVIGATIONDELAY) = 0.1f;
    // With a tick length of 0, no number of steps would use up the delay of 0.1. The step must
    // refuse it and, as checked below, leave the delay at 0.
    EVENTSYSTEM().SetTimerInterval(0.0f);
    park.Run(2);
    // The NaN must be gone from the object, not merely reported.
    EXPECT_TRUE(std::isfinite(walker(1)->GetVariable<NiPoint3>(ROTATION).z));
    EXPECT_EQ(walker(2)->GetVariable<float>(NAVIGATIONDELAY), 0.0f);
    for (const char* entry : {"motion step of object 1000 refused: targetdir is not finite",
                              "motion step of object 1001 refused: rotation is not finite",
                              "NAVIGATIONDELAY 1e+09 of \"walker\" needs 5e+10 steps: 250 run",
                              "NAVIGATIONDELAY 0.1 of \"walker\" at tick length 0 refused"})
    {
        // Whole entries are compared, so the wording and the number format, such as 1e+09, are
        // part of the test.
        EXPECT_NE(std::find(log.debugs.begin(), log.debugs.end(), entry), log.debugs.end())
            << entry;
    }
}

TEST(Soak, HundredAnimalsWithNeedsGiveTheStoredDigestOnEveryRun)
{
    UseFixtureRecords();
    SoakSettings settings;
    settings.walkers = 0;
    // Animals, troughs, the absence of walkers and the step count match the command that wrote
    // soak_animals.digest.
    settings.animals = 100;
    settings.troughs = 8;
    std::vector<std::string> digests;
    for (int run = 0; run < 2; ++run)
    {
        SoakPark park(settings);
        ASSERT_TRUE(park.IsReady());
        const auto animal = [&](size_t index) {
            return GAMEOBJECTMANAGER().FindObject(park.Animals()[index]);
        };
        std::vector<float> rested;
        std::vector<NiPoint3> starts;
        for (size_t index = 0; index < park.Animals().size(); ++index)
        {
            // The level at the start differs from animal to animal, or may, so tiredness is
            // measured against each one's own value.
            rested.push_back(animal(index)->GetVariableByName<float>("satrest"));
            starts.push_back(animal(index)->GetVariable<NiPoint3>(TRANSLATION));
        }
        park.Run(3000);
        // The animals took part: they listed the troughs near them, tired, and
        // walked off to what they needed.
        int listing = 0;
        int tired = 0;
        int moved = 0;
        for (size_t index = 0; index < park.Animals().size(); ++index)
        {
            GameObjectPtr now = animal(index);
            // An animal missing after the run ends the test here, before it is dereferenced.
            ASSERT_TRUE(now);
            listing += now->GetVariableByName<STDvector<uint32_t>>("listdrink").empty() ? 0 : 1;
            tired += now->GetVariableByName<float>("satrest") < rested[index] ? 1 : 0;
            const NiPoint3 place = now->GetVariable<NiPoint3>(TRANSLATION);
            moved += place.x != starts[index].x || place.y != starts[index].y ? 1 : 0;
        }
        // Each count needs at least 51 of the 100 animals. The three are counted apart, so they
        // need not be the same animals.
        EXPECT_GT(listing, settings.animals / 2);
        EXPECT_GT(tired, settings.animals / 2);
        EXPECT_GT(moved, settings.animals / 2);
        digests.push_back(park.Digest());
    }
    EXPECT_EQ(digests[0], digests[1]);
    EXPECT_EQ(digests[0], StoredSoakDigest("soak_animals.digest"));
}
