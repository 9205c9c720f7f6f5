/*
 * Checks how values that are asked for by name are read as text from the game's global state. A
 * name starts with its kind, such as "sum:", "value:" or "income:", and the rest picks the folder,
 * record or account. The tests first fill the shared object manager or the park services where the
 * value needs it, then read through one ScriptGameValues, which answers false to a name it
 * refuses. The fixture empties the object manager afterwards, so that no object enters a later
 * test's sums.
 */
#include "game/ScriptGameValues.h"
#include "economy/Statistic.h"
#include "objects/AnimCode.h"
#include "objects/GameObjectManager.h"
#include "objects/variables/VariableTypes.h"
#include "park/ParkServices.h"
#include "support/CapturedLog.h"
#include "support/FakeParkServices.h"
#include "support/FixtureRecords.h"
#include "support/InstalledBank.h"
#include "support/InstalledService.h"

#include <gtest/gtest.h>

#include <string>

namespace {
class ScriptGameValuesTest : public ::testing::Test
{
protected:
    ~ScriptGameValuesTest() override { GAMEOBJECTMANAGER().RemoveAllObjects(); }

    static GameObjectPtr Add(const char16_t* folder, uint32_t id)
    {
        return GAMEOBJECTMANAGER().RegisterObject(folder, u"record", id);
    }
    std::string Read(std::string_view name) const
    {
        // A refused read leaves this text standing, so it cannot pass for a real value in the
        // comparison that follows.
        std::string value = "unread";
        EXPECT_TRUE(values.ReadValue(name, value)) << name;
        return value;
    }

    ScriptGameValues values;
};
} // namespace

TEST_F(ScriptGameValuesTest, SumsAVariableOverTheObjectsOfOneFolder)
{
    // The folder is "Animal" here and "animal" for the pony, yet both enter the same sum: case
    // does not matter.
    GameObjectPtr goat = Add(u"Animal", 101);
    goat->AddVariable<float>("satgrain", 0.25f);
    // Set, not added: the program's variable schema (left installed by other tests) may
    // already have given every object its position.
    goat->AddVariable<NiPoint3>("translation", NiPoint3());
    goat->GetVariableByName<NiPoint3>("translation") = NiPoint3(1.0f, 2.0f, 0.5f);
    goat->AddVariable<STDvector<uint32_t>>("listgrain", STDvector<uint32_t>{7, 8});
    GameObjectPtr pony = Add(u"animal", 102);
    pony->AddVariable<float>("satgrain", 0.5f);
    pony->AddVariable<NiPoint3>("translation", NiPoint3());
    pony->GetVariableByName<NiPoint3>("translation") = NiPoint3(10.0f, 20.0f, 0.0f);
    pony->AddVariable<uint32_t>("listgrain", 1);
    // Riders on a vehicle's seats: a count list sums its entries.
    goat->AddVariable<STDvector<int32_t>>("mountnodecountlist", STDvector<int32_t>{1, 0, 2});
    pony->AddVariable<STDvector<int32_t>>("mountnodecountlist", STDvector<int32_t>{0, 1});
    // Another folder's objects do not count.
    GameObjectPtr trough = Add(u"animaldevice", 103);
    // This folder's name begins with "animal", so a match by prefix would push the animals' sum
    // from 0.75 to 100.75.
    trough->AddVariable<float>("satgrain", 100.0f);

    // The translation adds all coordinates: 1 + 2 + 0.5 + 10 + 20 = 33.5. The id list gives its 2
    // entries plus the pony's value 1, so 3; the count lists give 1 + 0 + 2 + 0 + 1 = 4. An
    // unknown folder or variable sums to 0 and is not refused.
    const struct
    {
        const char* name;
        const char* sum;
    } cases[] = {
        {"sum:animal:satgrain", "0.75"},
        {"sum:animal:translation", "33.5"},
        // An id list counts its entries, a number its value.
        {"sum:animal:listgrain", "3"},
        {"sum:animal:mountnodecountlist", "4"},
        {"sum:animaldevice:satgrain", "100"},
        {"sum:plant:satgrain", "0"},
        {"sum:animal:nameneverseen", "0"},
    };
    for (const auto& test : cases)
    {
        EXPECT_EQ(Read(test.name), test.sum) << test.name;
    }
    std::string value;
    // A name without its variable part is refused, unlike an unknown variable.
    EXPECT_FALSE(values.ReadValue("sum:animal", value));
}

TEST_F(ScriptGameValuesTest, ReadsAVariableOfTheFirstObjectOfARecordByItsId)
{
    // Registered first but with the higher id, so the value 2 of object 11 shows that the id
    // decides, not the order.
    GameObjectPtr later = Add(u"vehicle", 12);
    later->AddVariable<int32_t>("movestate", 3);
    later->AddVariable<AnimCode>("targetanim", ANIM_STAND);
    GameObjectPtr first = Add(u"vehicle", 11);
    first->AddVariable<int32_t>("movestate", 2);
    // An animation reads as its code.
    first->AddVariable<AnimCode>("targetanim", ANIM_WALK);

    EXPECT_EQ(Read("value:record.movestate"), "2");
    EXPECT_EQ(Read("value:record.targetanim"), "114");
    std::string value;
    EXPECT_FALSE(values.ReadValue("value:record.nameneverseen", value));
    EXPECT_FALSE(values.ReadValue("value:nosuchrecord.movestate", value));
}

TEST_F(ScriptGameValuesTest, TheVisitorCountComesFromTheStatisticsAndIsRefusedWithoutThem)
{
    std::string value;
    ASSERT_EQ(PARKSERVICES().statistics, nullptr);
    EXPECT_FALSE(values.ReadValue("visitors", value));
    ParkCallLog calls;
    FakeStatistic statistics(calls);
    statistics.visitors = 42;
    // The slot points at a local object, so it has to be emptied again before the test returns.
    PARKSERVICES().statistics = &statistics;
    EXPECT_EQ(Read("visitors"), "42");
    PARKSERVICES().statistics = nullptr;
}

TEST_F(ScriptGameValuesTest, ReadsAnAccountsIncomeFromTheMonthsRecordAndRefusesAnUnknownAccount)
{
    CapturedLog log;
    UseFixtureRecords();
    InstalledBank bank;
    ASSERT_TRUE(bank.Init());
    bank.Reset();
    InstalledService<Statistic, &ParkServices::statistics> statistic;
    bank.Book("shop", 7, 1.0f, false, false);
    statistic.UpdateMonth(true);
    EXPECT_EQ(Read("income:shop"), "7");
    EXPECT_EQ(Read("income:ride"), "0");
    // A sale after the day's update shows only once the record is refreshed.
    bank.Book("shop", 5, 1.0f, false, false);
    EXPECT_EQ(Read("income:shop"), "7");
    statistic.UpdateMonth(true);
    EXPECT_EQ(Read("income:shop"), "12");

    std::string value;
    EXPECT_FALSE(values.ReadValue("income:souvenirs", value));
    EXPECT_TRUE(log.HasConsole("income: the economy has no account named souvenirs"));
    statistic.Reset();
}

TEST_F(ScriptGameValuesTest, RefusesAGroundHeightAtAMalformedPoint)
{
    // A point needs two whole numbers with a comma between them and nothing after; a refused name
    // also leaves the caller's string untouched.
    for (const char* name : {"height:", "height:3750", "height:3750,", "height:,1600",
                             "height:3750,1600x", "height:37.5,1600", "height:3750;1600"})
    {
        std::string value = "unread";
        EXPECT_FALSE(values.ReadValue(name, value)) << name;
        EXPECT_EQ(value, "unread") << name;
    }
}
