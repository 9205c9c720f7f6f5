#include "SoakVisitors.h"
#include "SoakPark.h"

#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "support/FixtureRecords.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {
// The digest of the visitors' soak below. When a change of behaviour is meant,
// renew it with the digest the failing comparison prints:
//   tests/controllers/data/soak_visitors.digest
std::string StoredVisitorSoakDigest()
{
    std::ifstream file(std::string(TOLVENAR_TEST_DATA) + "/soak_visitors.digest");
    std::string digest;
    file >> digest;
    return digest;
}

constexpr int32_t kSoakVisitorCount = 24;
constexpr int32_t kSoakVisitorSteps = 20000;
// A visitor keeps this many values at most in each of its lists.
constexpr size_t kListBound = 200;
} // namespace

TEST(SoakVisitors, TwentyThousandStepsGiveTheStoredDigestOnEveryRun)
{
    UseFixtureRecords();
    SoakSettings settings;
    settings.walkers = 0;
    std::vector<std::string> digests;
    for (int run = 0; run < 2; ++run)
    {
        SoakPark park(settings);
        ASSERT_TRUE(park.IsReady());
        SoakVisitors visitors(park, kSoakVisitorCount);
        ASSERT_EQ(visitors.Visitors().size(), size_t(kSoakVisitorCount));
        park.Run(kSoakVisitorSteps);
        // The visitors took part: they went places and used what the park offers.
        int present = 0;
        int moved = 0;
        for (const uint32_t id : visitors.Visitors())
        {
            GameObjectPtr visitor = GAMEOBJECTMANAGER().FindObject(id);
            if (!visitor)
            {
                continue;
            }
            ++present;
            moved += visitor->GetVariable<int64_t>(VISITTIME) > 0 ? 1 : 0;
            // What grows with every update stays bounded.
            if (const auto* history =
                    visitor->FindVariableQuiet<STDvector<float>>(LISTSATISFACTION))
            {
                EXPECT_LE(history->size(), kListBound);
            }
            // Satisfaction and the diversity the kiosk lowers stay within 0 to 1.
            const float satisfaction = visitor->GetVariable<float>(SATISFACTION);
            EXPECT_TRUE(satisfaction >= 0.0f && satisfaction <= 1.0f) << satisfaction;
            for (const HashKey key : {SATDIVERSITYDRINK, SATDIVERSITYSHOPPING})
            {
                const float diversity = visitor->GetVariable<float>(key);
                EXPECT_TRUE(diversity >= 0.5f && diversity <= 1.0f) << diversity;
            }
        }
        EXPECT_GT(present, 0);
        EXPECT_EQ(moved, present);
        // Drinks were bought and drunk at the kiosk, which wore down; what was
        // bought there is noted as a thin choice, within the blog's size.
        GameObjectPtr kiosk = GAMEOBJECTMANAGER().FindObject(visitors.Facilities().front());
        ASSERT_TRUE(kiosk);
        EXPECT_GT(kiosk->GetVariable<float>(DECAY), 0.0f);
        const auto& notes = kiosk->GetVariable<STDvector<String>>(BLOGTEXTLABELLIST);
        EXPECT_LE(notes.size(), 5u);
        for (const String& note : notes)
        {
            EXPECT_TRUE(note == "diversitydrink" || note == "diversityshopping") << note;
        }
        // The entrance, full at the start, noted it in one entry however often it did.
        GameObjectPtr home = GAMEOBJECTMANAGER().FindObject(visitors.Home());
        ASSERT_TRUE(home);
        EXPECT_EQ(home->GetVariable<STDvector<String>>(BLOGTEXTLABELLIST),
                  STDvector<String>{String("parkfull")});
        digests.push_back(park.Digest());
    }
    EXPECT_EQ(digests[0], digests[1]);
    EXPECT_EQ(digests[0], StoredVisitorSoakDigest());
}
