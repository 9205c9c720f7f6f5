/*
 * Fills the item and disease tables from the fixture records and reads them back through their
 * getters. Items are found by a folder and record name joined with a backslash, diseases by a bare
 * name. A failed lookup differs between the two: the item getters leave the caller's variable as
 * it was, while the disease getters clear it.
 */
#include "actors/ItemTable.h"
#include "actors/visitor/DiseaseTable.h"
#include "ai/codes/NeedCodes.h"
#include "support/FixtureRecords.h"

#include <gtest/gtest.h>

namespace {
class ParameterTables : public ::testing::Test
{
protected:
    // Both tables are filled for each test after the fixture records are selected and the need
    // codes built, so a test may clear them without affecting another.
    ParameterTables()
    {
        UseFixtureRecords();
        NeedCodes::Build();
        items.Fill();
        diseases.Fill();
    }
    ~ParameterTables() override { NeedCodes::Release(); }

    ItemTable items;
    DiseaseTable diseases;
};
} // namespace

TEST_F(ParameterTables, ItemRowsAreKeyedByFolderAndRecordWithTheirColumns)
{
    // The data service lower-cases record names; the key keeps the folder.
    int32_t value = -1;
    ASSERT_TRUE(items.GetItemMaxFee("item\\lemonade", value));
    EXPECT_EQ(value, 12);
    ASSERT_TRUE(items.GetItemDefaultFee("item\\lemonade", value));
    EXPECT_EQ(value, 8);
    EXPECT_EQ(items.GetItemDefaultFee("item\\lemonade"), 8);
    ASSERT_TRUE(items.GetItemPrice("item\\lemonade", value));
    EXPECT_EQ(value, 3);
    ASSERT_TRUE(items.GetItemMaintenance("item\\lemonade", value));
    EXPECT_EQ(value, 2);
    float attractiveness = 0.0f;
    ASSERT_TRUE(items.GetItemAttractiveness("item\\lemonade", attractiveness));
    EXPECT_FLOAT_EQ(attractiveness, 3.5f);
    EXPECT_EQ(items.GetTextOrEmpty("item\\lemonade"), u"lemonade");
    EXPECT_TRUE(items.IsItemCooling("item\\lemonade"));
    EXPECT_FALSE(items.IsItemWarming("item\\lemonade"));
    EXPECT_EQ(items.GetItemFolder("item\\lemonade"), u"item");

    // The same record name in another folder is a row of its own.
    ASSERT_TRUE(items.GetItemPrice("misc\\lemonade", value));
    EXPECT_EQ(value, 40);
    EXPECT_TRUE(items.IsItemWarming("misc\\lemonade"));
    EXPECT_TRUE(items.IsItemRoofing("misc\\lemonade"));
    EXPECT_FALSE(items.IsItemCooling("misc\\lemonade"));

    // Only the folder "visitor" marks its rows.
    EXPECT_TRUE(items.IsVisitorItem("visitor\\hat"));
    EXPECT_FALSE(items.IsVisitorItem("item\\lemonade"));
    EXPECT_TRUE(items.IsItemRegistered("upgrade\\neon"));
}

// An item may offer several needs, and the lowest code wins: 37 before 39 for the lemonade. The
// call also returns true for a row that offers nothing, so callers must compare the need with
// NEED_NONE.
TEST_F(ParameterTables, TheOfferNeedIsTheLowestOfferedCodeOfAnyType)
{
    const struct
    {
        const char* key;
        NeedCode need;
    } cases[] = {
        {"item\\lemonade", NEED_DRINK}, // drink (37) and ride (39) offered
        {"visitor\\hat", NEED_EAT},     // the eat offer stored as an integer
        {"misc\\lemonade", NEED_NONE},
        {"upgrade\\neon", NEED_NONE},
    };
    for (const auto& entry : cases)
    {
        // Starts from a code that no case expects, so NEED_NONE in the result was written by the
        // call.
        NeedCode need = NEED_RUN;
        EXPECT_TRUE(items.GetItemNeedCode(entry.key, need)) << entry.key;
        EXPECT_EQ(need, entry.need) << entry.key;
    }
}

TEST_F(ParameterTables, AKeyWithoutARowHasNoneOfTheFigures)
{
    // The key is case-sensitive and needs its folder.
    for (const char* key : {"Item\\lemonade", "lemonade", "service\\lemonade", ""})
    {
        // These start values must survive each failed call. The getters that return their result
        // directly have no such signal and give 0 or an empty text instead.
        int32_t value = 77;
        float attractiveness = 7.0f;
        NeedCode need = NEED_RUN;
        EXPECT_FALSE(items.GetItemMaxFee(key, value)) << key;
        EXPECT_FALSE(items.GetItemPrice(key, value)) << key;
        EXPECT_FALSE(items.GetItemMaintenance(key, value)) << key;
        EXPECT_FALSE(items.GetItemAttractiveness(key, attractiveness)) << key;
        EXPECT_FALSE(items.GetItemNeedCode(key, need)) << key;
        EXPECT_EQ(value, 77) << key;
        EXPECT_EQ(attractiveness, 7.0f) << key;
        EXPECT_EQ(need, NEED_RUN) << key;
        EXPECT_EQ(items.GetItemDefaultFee(key), 0) << key;
        EXPECT_TRUE(items.GetTextOrEmpty(key).empty()) << key;
        EXPECT_TRUE(items.GetItemFolder(key).empty()) << key;
        EXPECT_FALSE(items.IsItemRegistered(key)) << key;
    }
}

// A disease gets a row only if its record names a cure, which is why the row count is 1 although
// itch has a scale.
TEST_F(ParameterTables, OnlyDiseasesWithACureHaveRows)
{
    String cure = "stale";
    float scale = 9.0f;
    ASSERT_TRUE(diseases.GetDiseaseCure("flu", cure));
    EXPECT_EQ(cure, "severedisease");
    ASSERT_TRUE(diseases.GetDiseaseScaleNeedRest("flu", scale));
    EXPECT_FLOAT_EQ(scale, 1.5f);

    // itch has a scale but no cure: no row, and the outs are cleared.
    EXPECT_FALSE(diseases.GetDiseaseCure("itch", cure));
    EXPECT_TRUE(cure.empty());
    EXPECT_FALSE(diseases.GetDiseaseScaleNeedRest("itch", scale));
    EXPECT_EQ(scale, 0.0f);
    EXPECT_EQ(diseases.GetRowCount(), 1u);
}

// Rows that the other tests find after filling must be gone once the tables are cleared.
TEST_F(ParameterTables, ClearingEmptiesTheTables)
{
    items.Clear();
    diseases.Clear();
    EXPECT_FALSE(items.IsItemRegistered("item\\lemonade"));
    String cure;
    EXPECT_FALSE(diseases.GetDiseaseCure("flu", cure));
}
