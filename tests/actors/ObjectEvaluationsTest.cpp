/*
 * Rates game objects, sums their upkeep, edits their blogs and judges their needs, then compares
 * each result with a worked figure. Objects are built variable by variable, while the figures of
 * items and upgrades come from an item table filled afresh for each test. Lists describing the
 * same things run parallel by index, and several tests shorten or drop one to pin what then
 * happens. Need codes and the date outlive a single test, so the fixture releases them.
 */
#include "actors/actor/ObjectEvaluations.h"
#include "actors/ItemTable.h"
#include "ai/CDateImpl.h"
#include "ai/codes/NeedCodes.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "support/CapturedLog.h"
#include "support/FixtureRecords.h"
#include "support/InstalledService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

namespace {
class ObjectEvaluationsTest : public ::testing::Test
{
protected:
    // The fixture records are selected before Fill, so that the table takes its figures from them.
    ObjectEvaluationsTest()
    {
        UseFixtureRecords();
        NeedCodes::Build();
        items.Fill();
    }
    ~ObjectEvaluationsTest() override
    {
        NeedCodes::Release();
        // The date is a singleton, so the ticks per day set by one test would otherwise carry over
        // into the next.
        Singleton<CDateImpl>::Destroy();
    }

    // The figures the evaluations read, in their slot.
    InstalledService<ItemTable, &ParkServices::itemTable> items;

    static GameObjectPtr MakeThing(std::initializer_list<float> attractiveness = {})
    {
        GameObjectPtr object(new GameObject(u"thing", u"test"));
        for (const float value : attractiveness)
        {
            object->AddVariable<float>("attractiveness", value);
        }
        return object;
    }

    // The two lists pair up by index: open[i] tells whether keys[i] is in use now. Call it once
    // per object, since it adds the variables rather than replacing them.
    static void SetUpgrades(GameObject& object, const STDvector<String>& keys,
                            const STDvector<bool>& open)
    {
        object.AddVariable<STDvector<String>>("upgradelist", keys);
        object.AddVariable<STDvector<bool>>("upgradeopenlist", open);
    }

    // One blog entry is spread over five parallel lists, with the same index in each. The size is
    // the number of entries kept, not the number present at the start.
    static GameObjectPtr MakeBlog(uint32_t size)
    {
        GameObjectPtr object = MakeThing();
        object->AddVariable<bool>("blog", true);
        object->AddVariable<uint32_t>("blogsize", size);
        object->AddVariable<STDvector<String>>("blogtextlabellist", {});
        object->AddVariable<STDvector<WString>>("blogtextsubstitutionlist", {});
        object->AddVariable<STDvector<WString>>("blogauthorlist", {});
        object->AddVariable<STDvector<float>>("blogsatisfactionlist", {});
        object->AddVariable<STDvector<uint32_t>>("bloglevellist", {});
        return object;
    }

    static std::vector<WString> Authors(GameObject& object)
    {
        return object.GetVariable<STDvector<WString>>(BLOGAUTHORLIST);
    }
};
} // namespace

// The current value is cut down to a quarter step and capped at 5, the potential to a whole
// number: 4.99 gives 4.75 and 4.0, so neither rounds up to 5.
TEST_F(ObjectEvaluationsTest, AttractivenessOfPlainObjectsAndStaff)
{
    const struct
    {
        const char* name;
        float base;
        float current;
        float potential;
    } cases[] = {{"quarter steps", 3.3f, 3.25f, 3.0f},
                 {"capped", 7.0f, 5.0f, 5.0f},
                 {"almost five", 4.99f, 4.75f, 4.0f}};
    for (const auto& entry : cases)
    {
        const GameObjectPtr object = MakeThing({entry.base});
        EXPECT_FLOAT_EQ(GetAttractiveness(object), entry.current) << entry.name;
        EXPECT_FLOAT_EQ(GetPotentialAttractiveness(object), entry.potential) << entry.name;
    }
    EXPECT_EQ(GetAttractiveness(MakeThing()), 0.0f) << "no ATTRACTIVENESS";
    EXPECT_EQ(GetAttractiveness(nullptr), 0.0f);

    const GameObjectPtr staff = MakeThing({4.0f});
    staff->AddVariable<bool>("staff", true);
    // For staff the skill list decides and the object's own 4.0 does not show: two entries give
    // 1.0, and a single one gives 0.
    staff->AddVariable<STDvector<float>>("skillprogresslist", {1.0f, 0.5f});
    EXPECT_FLOAT_EQ(GetAttractiveness(staff), 1.0f);
    staff->GetVariable<STDvector<float>>(SKILLPROGRESSLIST) = {1.0f};
    EXPECT_FLOAT_EQ(GetAttractiveness(staff), 0.0f);
}

// An open item replaces the bar's own 1.0: lemonade is rated 3.5 in the table and counts as 3.0.
// The second key has neither a row nor an open flag, and it leaves the result unchanged.
TEST_F(ObjectEvaluationsTest, OfferedItemsRateTheObject)
{
    const GameObjectPtr bar = MakeThing({1.0f});
    bar->AddVariable<float>("offerdrink", 1.0f);
    bar->AddVariable<STDvector<String>>("provideitemlist", {"item\\lemonade", "unknown\\item"});
    bar->AddVariable<STDvector<bool>>("provideitemopenlist", {true});
    EXPECT_FLOAT_EQ(GetOfferAttractiveness(bar, NEED_DRINK), 3.0f);
    EXPECT_FLOAT_EQ(GetOfferAttractiveness(bar, NEED_EAT), 0.0f);
    EXPECT_FLOAT_EQ(GetAttractiveness(bar), 3.0f);
    EXPECT_FLOAT_EQ(GetNeedAttractiveness(bar, NEED_DRINK), 3.0f);

    // Closed: every offer is 0, so the object keeps its own attractiveness;
    // the potential still counts the closed item.
    bar->GetVariable<STDvector<bool>>(PROVIDEITEMOPENLIST) = {false};
    EXPECT_FLOAT_EQ(GetOfferAttractiveness(bar, NEED_DRINK), 0.0f);
    EXPECT_FLOAT_EQ(GetAttractiveness(bar), 1.0f);
    EXPECT_FLOAT_EQ(GetPotentialOfferAttractiveness(bar, NEED_DRINK), 3.0f);
    EXPECT_FLOAT_EQ(GetPotentialNeedAttractiveness(bar, NEED_DRINK), 3.0f);

    // Upgrades outrank the items, now and potentially.
    SetUpgrades(*bar, {"upgrade\\neon"}, {true});
    EXPECT_FLOAT_EQ(GetAttractiveness(bar), 4.5f);
    EXPECT_FLOAT_EQ(GetNeedAttractiveness(bar, NEED_DRINK), 4.5f);
    // The current value keeps the 4.5 of the upgrade, whereas the potential drops the fraction.
    EXPECT_FLOAT_EQ(GetPotentialAttractiveness(bar), 4.0f);
    EXPECT_FLOAT_EQ(GetPotentialNeedAttractiveness(bar, NEED_DRINK), 4.0f);
}

// Upgrades are compared by their whole part, yet the winner keeps its fraction. 2.5 and 2.7 both
// count as 2, so the earlier one stays, while 4.5 counts as 4 and wins.
TEST_F(ObjectEvaluationsTest, UpgradesTakeTheFirstBestWholeNumberAndNeverAnUnusableValue)
{
    ItemTable::Row notANumber;
    notANumber.attractiveness = std::numeric_limits<float>::quiet_NaN();
    items.SetRow("upgrade\\notanumber", notANumber);
    float huge = 0.0f;
    ASSERT_TRUE(items.GetItemAttractiveness("upgrade\\huge", huge));
    // The case needs a figure beyond 32-bit range, because converting such a float to a 32-bit
    // integer is undefined in C++. The assertion keeps a change of the records from quietly making
    // the case pointless.
    ASSERT_GT(huge, 4294967296.0f);
    const struct
    {
        const char* name;
        STDvector<String> upgrades;
        float current;
    } cases[] = {
        {"2.5 then 2.7 keeps 2.5", {"upgrade\\low", "upgrade\\middle"}, 2.5f},
        {"the best upgrade", {"upgrade\\low", "upgrade\\neon"}, 4.5f},
        {"negative, huge and not a number lose to the base",
         {"upgrade\\negative", "upgrade\\huge", "upgrade\\notanumber"},
         2.0f},
        {"and never beat a rated one",
         {"upgrade\\low", "upgrade\\negative", "upgrade\\huge", "upgrade\\notanumber"},
         2.5f},
    };
    for (const auto& entry : cases)
    {
        const GameObjectPtr object = MakeThing({2.0f});
        SetUpgrades(*object, entry.upgrades, STDvector<bool>(entry.upgrades.size(), true));
        EXPECT_FLOAT_EQ(GetAttractiveness(object), entry.current) << entry.name;
    }

    // An empty upgrade list falls back for the current value only.
    const GameObjectPtr plain = MakeThing({2.0f});
    // The lists exist but hold nothing. The current value returns to the base 2.0, while the
    // potential is 0 and ignores the base.
    SetUpgrades(*plain, {}, {});
    EXPECT_FLOAT_EQ(GetAttractiveness(plain), 2.0f);
    EXPECT_FLOAT_EQ(GetPotentialAttractiveness(plain), 0.0f);

    // A closed upgrade counts for the potential only.
    const GameObjectPtr closed = MakeThing({2.0f});
    SetUpgrades(*closed, {"upgrade\\neon"}, {false});
    EXPECT_FLOAT_EQ(GetAttractiveness(closed), 2.0f);
    EXPECT_FLOAT_EQ(GetPotentialAttractiveness(closed), 4.0f);
}

// All cases start from 4.0. Decay 0.75 halves a plant's value and 0.2 leaves it whole.
// Satisfaction 0.75 gives 4.0 * 0.75 = 3.0, but 0.1 gives 2.0 instead of 0.4, so the loss stops at
// half.
TEST_F(ObjectEvaluationsTest, NeedAttractivenessFollowsTheCondition)
{
    const struct
    {
        const char* name;
        bool plant;
        float decay;
        float satisfaction;
        float expected;
    } cases[] = {{"withered plant", true, 0.75f, -1.0f, 2.0f},
                 {"fresh plant", true, 0.2f, -1.0f, 4.0f},
                 {"worn object", false, -1.0f, 0.1f, 2.0f},
                 {"well-kept object", false, -1.0f, 0.75f, 3.0f}};
    for (const auto& entry : cases)
    {
        const GameObjectPtr object = MakeThing({4.0f});
        object->AddVariable<bool>("plant", entry.plant);
        // A negative figure in the table means that the object gets no such variable at all.
        if (entry.decay >= 0.0f)
        {
            object->AddVariable<float>("decay", entry.decay);
        }
        if (entry.satisfaction >= 0.0f)
        {
            object->AddVariable<float>("satisfaction", entry.satisfaction);
        }
        EXPECT_FLOAT_EQ(GetNeedAttractiveness(object, NEED_EAT), entry.expected) << entry.name;
    }
}

// The sum is the shop's own 10, 2 for the one open lemonade and 5 for the neon upgrade. The closed
// item, the item without a flag and the upgrade without a row add nothing.
TEST_F(ObjectEvaluationsTest, MaintenanceAddsTheOpenItemsAndUpgrades)
{
    const GameObjectPtr shop = MakeThing();
    shop->AddVariable<int32_t>("maintenance", 10);
    // The third item has no open flag: the open list is shorter.
    shop->AddVariable<STDvector<String>>("provideitemlist",
                                         {"item\\lemonade", "item\\lemonade", "item\\lemonade"});
    shop->AddVariable<STDvector<bool>>("provideitemopenlist", {true, false});
    SetUpgrades(*shop, {"upgrade\\neon", "unknown\\upgrade"}, {true, true});
    EXPECT_EQ(GetMaintenance(shop), 10 + 2 + 5);
    // Without this variable the shop counted as open. Once it is false, even the shop's own 10 is
    // dropped.
    shop->AddVariable<bool>("open", false);
    EXPECT_EQ(GetMaintenance(shop), 0);
}

TEST_F(ObjectEvaluationsTest, TheBlogKeepsOneEntryPerAuthorAndTheNewestEntries)
{
    const GameObjectPtr object = MakeBlog(3);
    for (const char16_t* author : {u"A", u"B", u"C", u"D"})
    {
        AddBlogEntry(object, "good", u"", author, 0.5f, 1);
    }
    EXPECT_EQ(Authors(*object), (std::vector<WString>{u"B", u"C", u"D"}));

    // C already has an entry at index 1, so the new text overwrites it there and the order of
    // authors stays.
    AddBlogEntry(object, "bad", u"x", u"C", 0.1f, 2);
    EXPECT_EQ(Authors(*object), (std::vector<WString>{u"B", u"C", u"D"}));
    EXPECT_EQ(object->GetVariable<STDvector<String>>(BLOGTEXTLABELLIST)[1], "bad");
    EXPECT_EQ(object->GetVariable<STDvector<uint32_t>>(BLOGLEVELLIST)[1], 2u);

    // Lists saved longer than the blog holds shrink to the newest entries.
    object->GetVariable<uint32_t>(BLOGSIZE) = 2;
    AddBlogEntry(object, "good", u"", u"E", 0.5f, 1);
    EXPECT_EQ(Authors(*object), (std::vector<WString>{u"D", u"E"}));
    for (const size_t size :
         {object->GetVariable<STDvector<String>>(BLOGTEXTLABELLIST).size(),
          object->GetVariable<STDvector<float>>(BLOGSATISFACTIONLIST).size(),
          object->GetVariable<STDvector<WString>>(BLOGTEXTSUBSTITUTIONLIST).size()})
    {
        EXPECT_EQ(size, 2u);
    }

    AddBlogEntryOnce(object, "good", u"", u"F");
    EXPECT_EQ(Authors(*object), (std::vector<WString>{u"D", u"E"})) << "label already there";
    RemoveBlogEntry(object, "good");
    EXPECT_EQ(Authors(*object), (std::vector<WString>{u"E"})) << "the first of the label goes";
    ClearBlog(object);
    EXPECT_TRUE(Authors(*object).empty());
}

// An entry goes into all the lists or into none: with the satisfaction list gone, the label list
// must stay empty too. A blog of size 0 takes no entry either.
TEST_F(ObjectEvaluationsTest, ABlogWithMissingListsIsLeftAlone)
{
    CapturedLog log;
    const GameObjectPtr object = MakeBlog(3);
    object->RemoveVariable<STDvector<float>>(BLOGSATISFACTIONLIST);
    AddBlogEntry(object, "good", u"", u"A", 0.5f, 1);
    EXPECT_TRUE(object->GetVariable<STDvector<String>>(BLOGTEXTLABELLIST).empty());

    const GameObjectPtr sizeless = MakeBlog(0);
    AddBlogEntry(sizeless, "good", u"", u"A", 0.5f, 1);
    EXPECT_TRUE(Authors(*sizeless).empty());
}

TEST_F(ObjectEvaluationsTest, RangeWeights)
{
    const struct
    {
        float value, ramp, low, high, weight;
    } floats[] = {{1.0f, 0.4f, 1.0f, 3.0f, 0.5f},
                  {2.0f, 0.4f, 1.0f, 3.0f, 1.0f},
                  {0.7f, 0.4f, 1.0f, 3.0f, 0.0f},
                  {3.1f, 0.4f, 1.0f, 3.0f, 0.25f},
                  {5.0f, 1.0f, 5.0f, 2.0f, 1.0f}}; // low above high: a point
    for (const auto& entry : floats)
    {
        EXPECT_NEAR(GetRangeWeight(entry.value, entry.ramp, entry.low, entry.high), entry.weight,
                    1e-5f)
            << entry.value;
    }
    // Here the ramp is half the span in whole numbers: for 10 to 30 it is 10 wide, so 11 gives (11
    // - 5) / 10 = 0.6. For 10 to 11 it is 0, hence full weight on the bound. The last case has a
    // span of 4294967295, which does not fit in an int32_t.
    const struct
    {
        int32_t value, low, high;
        float weight;
    } ints[] = {{11, 10, 30, 0.6f}, {3, 10, 30, 0.0f},  {20, 10, 30, 1.0f},
                {34, 10, 30, 0.1f}, {10, 10, 11, 1.0f}, {INT32_MIN, INT32_MIN, INT32_MAX, 0.5f}};
    for (const auto& entry : ints)
    {
        EXPECT_NEAR(GetRangeWeightInt(entry.value, entry.low, entry.high), entry.weight, 1e-5f)
            << entry.value;
    }
}

TEST_F(ObjectEvaluationsTest, TrainingNeedsAndPathFolders)
{
    std::vector<NeedCode> codes{NEED_RUN};
    ASSERT_TRUE(GetTrainingNeedCodes(codes));
    ASSERT_EQ(codes.size(), 19u);
    EXPECT_EQ(codes[1], 250);
    EXPECT_EQ(codes.back(), 274);
    EXPECT_TRUE(IsTrainingNeedCode(static_cast<NeedCode>(265)));
    // 261 and 270 lie between the listed 250 and 274, so a plain range check would wrongly accept
    // them.
    EXPECT_FALSE(IsTrainingNeedCode(static_cast<NeedCode>(261)));
    EXPECT_FALSE(IsTrainingNeedCode(static_cast<NeedCode>(270)));

    WString folder;
    ASSERT_TRUE(GetPathFolder(folder, "C:\\Park\\Data\\Item.ini"));
    EXPECT_EQ(folder, u"c:\\park\\data");
}

// Each accepted code at the edge of a run is tested with its rejected neighbour, such as 16 and 17
// or 68 and 69.
TEST_F(ObjectEvaluationsTest, FoodNeedCodesAtTheirBounds)
{
    // A food need without a level counts as low, so the answer tells whether the code is one.
    const auto isFood = [](int32_t code) {
        GameObjectPtr object(new GameObject(u"animal", u"test"));
        object->AddVariable<STDvector<NeedCode>>("needlist", {static_cast<NeedCode>(code)});
        return AreFoodNeedsLow(object, nullptr, 0.25f);
    };
    for (const int32_t code : {17, 23, 25, 32, 36, 37, 54, 68})
    {
        EXPECT_TRUE(isFood(code)) << code;
    }
    for (const int32_t code : {-1, 0, 16, 24, 33, 35, 38, 53, 69, 500})
    {
        EXPECT_FALSE(isFood(code)) << code;
    }
}

// The answer is true only when every counted food need is at or below the limit: 0.25 passes, but
// an eat value of 0.3 fails despite the low drink value. NEED_REST is no food need and does not
// matter.
TEST_F(ObjectEvaluationsTest, StarvingAndLactation)
{
    GLOBALDATE().SetTicksPerDay(10);
    const auto animal = [](float drink, float eat) {
        GameObjectPtr object(new GameObject(u"animal", u"test"));
        object->AddVariable<STDvector<NeedCode>>("needlist", {NEED_REST, NEED_DRINK, NEED_EAT});
        object->AddVariable<float>("satdrink", drink);
        object->AddVariable<float>("sateat", eat);
        object->AddVariable<int64_t>("lifecount", 0);
        return object;
    };
    NeedCode out = NEED_NONE;
    EXPECT_TRUE(AreFoodNeedsLow(animal(0.2f, 0.25f), &out, 0.25f));
    EXPECT_EQ(out, NEED_EAT) << "the later food need of the list";
    EXPECT_FALSE(AreFoodNeedsLow(animal(0.2f, 0.3f), &out, 0.25f));
    EXPECT_TRUE(AreFoodNeedsLow(animal(0.2f, 0.25f), nullptr, 0.25f));

    // A young animal counts only milk: without it nothing is counted.
    const GameObjectPtr young = animal(0.0f, 0.0f);
    young->AddVariable<int32_t>("durationlactation", 3);
    // Lactation is given in months of 30 days, so at 10 ticks a day three months are 900 ticks. At
    // 899 the animal still lactates and its empty drink and eat values are ignored; at 900 they
    // count and the result turns true.
    young->GetVariable<int64_t>(LIFECOUNT) = 3 * 30 * 10 - 1;
    EXPECT_TRUE(IsLactating(young));
    EXPECT_FALSE(AreFoodNeedsLow(young, &out, 0.25f));
    young->GetVariable<int64_t>(LIFECOUNT) = 3 * 30 * 10;
    EXPECT_FALSE(IsLactating(young));
    EXPECT_TRUE(AreFoodNeedsLow(young, &out, 0.25f));
    EXPECT_FALSE(AreFoodNeedsLow(nullptr, &out, 0.25f));
}
