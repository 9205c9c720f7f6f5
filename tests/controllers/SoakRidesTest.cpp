#include "SoakRides.h"
#include "controllers/rails/RailMoveState.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "support/FixtureRecords.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {
// 4,000 steps keep the test short under the sanitizers; soak_rides_digest runs
// the full 20,000 as well. The stored digest is written by it; renew it when a
// change of behaviour is meant:
//   soak_rides_digest 4000 1 > tests/controllers/data/soak_rides.digest
constexpr int32_t kRidesSoakSteps = 4000;

std::string StoredRidesDigest()
{
    std::ifstream file(std::string(TOLVENAR_TEST_DATA) + "/soak_rides.digest");
    std::string digest;
    file >> digest;
    return digest;
}

// Where the vehicle stands along x; the trains start at 800, the coaster at 1750.
float CoveredX(uint32_t id)
{
    return GAMEOBJECTMANAGER().FindObject(id)->GetVariable<NiPoint3>(TRANSLATION).x;
}
} // namespace

TEST(SoakRides, TwoRunsFromOneSeedGiveTheStoredDigest)
{
    UseFixtureRecords();
    std::vector<std::string> digests;
    for (int run = 0; run < 2; ++run)
    {
        SoakRides rides(1);
        ASSERT_TRUE(rides.IsReady());
        rides.Run(kRidesSoakSteps);
        // Both trains are out with their trailers, and the coaster runs.
        for (const uint32_t train : rides.Trains())
        {
            const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(train);
            EXPECT_TRUE(object->GetFlag(ACTIVE)) << train;
            STDvector<uint32_t> trailers;
            CollectLinkedObjectsWithVariable(object, TRAILER, trailers);
            EXPECT_EQ(trailers.size(), 2u) << train;
            EXPECT_NE(CoveredX(train), 800.0f) << train;
        }
        EXPECT_TRUE(GAMEOBJECTMANAGER().FindObject(SoakRides::kCoaster)->GetFlag(ACTIVE));
        EXPECT_NE(CoveredX(SoakRides::kCoaster), 1750.0f);
        digests.push_back(rides.Digest());
    }
    EXPECT_EQ(digests[0], digests[1]);
    EXPECT_EQ(digests[0], StoredRidesDigest());
}
