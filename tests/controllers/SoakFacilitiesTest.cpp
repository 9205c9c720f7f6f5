#include "SoakFacilities.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "support/FixtureRecords.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {
// The ctest entry runs 5,000 AI steps: 20,000 take about a minute and a half
// under the sanitizers. The digest is the one this run gives; renew it when a
// change of behaviour is meant (the failure message prints the new one).
constexpr int32_t kFacilitySoakSteps = 5000;

std::string StoredFacilityDigest()
{
    std::ifstream file(std::string(TOLVENAR_TEST_DATA) + "/soak_facilities.digest");
    std::string digest;
    file >> digest;
    return digest;
}

uint32_t CountRecord(const char16_t* record)
{
    STDvector<uint32_t> ids;
    GAMEOBJECTMANAGER().CollectObjectIdsByName(ids, u"actor", record);
    return static_cast<uint32_t>(ids.size());
}
} // namespace

TEST(SoakFacilities, DoorsEmittersPlantsAircraftAndBoatsGiveEqualDigestsFromOneSeed)
{
    UseFixtureRecords();
    SoakSettings park;
    park.walkers = 10;
    FacilitySettings facilities;
    std::vector<std::string> digests;
    for (int run = 0; run < 2; ++run)
    {
        SoakFacilities soak(park, facilities);
        ASSERT_TRUE(soak.IsReady());
        soak.Run(kFacilitySoakSteps);
        // The facilities worked: dung was dropped (no more than the kind's maximum
        // per emitter allows), a plant dried out, and an aircraft took off.
        const uint32_t dung = CountRecord(u"dung");
        EXPECT_GT(dung, 0u);
        EXPECT_LE(dung, 8u);
        bool dried = false;
        for (const uint32_t id : soak.Plants())
        {
            dried =
                dried || GAMEOBJECTMANAGER().FindObject(id)->GetVariable<float>(DEHYDRATION) > 0.0f;
        }
        EXPECT_TRUE(dried);
        bool flew = false;
        for (const uint32_t id : soak.Aircraft())
        {
            flew =
                flew ||
                GAMEOBJECTMANAGER().FindObject(id)->GetVariable<NiPoint3>(TRANSLATION).z > 100.0f ||
                GAMEOBJECTMANAGER().FindObject(id)->GetVariable<int32_t>(MOVESTATE) != 0;
        }
        EXPECT_TRUE(flew);
        // A boat left the dock and went cruising.
        bool sailed = false;
        for (const uint32_t id : soak.Boats())
        {
            const GameObjectPtr boat = GAMEOBJECTMANAGER().FindObject(id);
            sailed = sailed || (boat->GetFlag(ACTIVE) && !boat->GetFlag(INDOOR));
        }
        EXPECT_TRUE(sailed);
        digests.push_back(soak.Digest());
    }
    EXPECT_EQ(digests[0], digests[1]);
    EXPECT_EQ(digests[0], StoredFacilityDigest()) << "new digest: " << digests[0];
}
