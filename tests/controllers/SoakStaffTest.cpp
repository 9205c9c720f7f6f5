#include "SoakStaff.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "support/FixtureRecords.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {
// The stored digest of the staff soak. When a change of behaviour is meant,
// the failing test prints the new digest to store in data/soak_staff.digest.
std::string StoredStaffSoakDigest()
{
    std::ifstream file(std::string(TOLVENAR_TEST_DATA) + "/soak_staff.digest");
    std::string digest;
    file >> digest;
    return digest;
}
} // namespace

TEST(SoakStaff, StaffAndTheAvatarGiveTheStoredDigestOnEveryRunWithBoundedQueues)
{
    UseFixtureRecords();
    std::vector<std::string> digests;
    for (int run = 0; run < 2; ++run)
    {
        SoakStaff soak(1);
        ASSERT_TRUE(soak.IsReady());
        soak.Run(20000);
        // The staff kept up with the wear: litter was picked up, rides repaired.
        EXPECT_GT(soak.LitterDropped() - soak.LitterLying(), 0);
        EXPECT_GT(soak.Repairs(), 0);
        // A report repeated on every update keeps one entry per object.
        EXPECT_LE(soak.LongestLocalQueue(), 2u);
        EXPECT_EQ(GAMEOBJECTMANAGER().FindObject(800)->GetVariable<WString>(
                      INDICATIONOBJECTVISUALISATION),
                  WString(u"staffhome_hut"));
        digests.push_back(soak.Digest());
    }
    EXPECT_EQ(digests[0], digests[1]);
    EXPECT_EQ(digests[0], StoredStaffSoakDigest()) << "new digest: " << digests[0];
}
