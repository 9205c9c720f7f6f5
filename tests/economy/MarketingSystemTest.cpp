/*
 * Checks the list of marketing campaigns: adding and removing by name, the fading of a campaign's
 * strength with age, and saving and loading. Each campaign is a game object whose life count in
 * ticks gives its age, and GetStrength works from that alone. The last test writes its XML by hand
 * to feed Load with lists that don't match their stated size.
 */
#include "EconomyFixtures.h"

#include "ai/CDateImpl.h"
#include "economy/market/MarketingSystem.h"
#include "objects/Keywords.h"

namespace {
class MarketingSystemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseFixtureRecords();
        // The tests write ages in ticks, so the length of a day must be fixed: one month is 30 *
        // 500 = 15000 ticks.
        ASSERT_TRUE(GLOBALDATE().SetTicksPerDay(500));
    }

    WStringList Names(const MarketingSystem& system) const
    {
        WStringList names;
        for (size_t i = 0; i < system.GetCount(); ++i)
        {
            names.push_back(system.GetAction(i)->recordName);
        }
        return names;
    }

    // Returns a reference so that a test can set the age, and adds the life count at 0 when the
    // record brings none.
    static int64_t& Age(const GameObjectPtr& action)
    {
        if (!action->HasVariable<int64_t>(LIFECOUNT))
        {
            action->AddVariable<int64_t>("lifecount", 0);
        }
        return action->GetVariable<int64_t>(LIFECOUNT);
    }

    MarketingSystem marketing;
};

TEST_F(MarketingSystemTest, EachRecordRunsOnceInTheOrderAdded)
{
    marketing.Add(u"radio");
    marketing.Add(u"poster");
    marketing.Add(u"radio");
    EXPECT_EQ(Names(marketing), (WStringList{u"radio", u"poster"}));
    // Find answers with a position, and with the count of the list when there is no such name, so
    // a result must be compared with GetCount() before it is used.
    EXPECT_EQ(marketing.Find(u"poster"), 1u);
    EXPECT_EQ(marketing.Find(u"Poster"), marketing.GetCount()) << "case counts";
    marketing.Remove(0);
    EXPECT_EQ(Names(marketing), WStringList{u"poster"});
}

TEST_F(MarketingSystemTest, StrengthFadesOverTheDurationAndStaysAtZero)
{
    marketing.Add(u"radio");
    marketing.Add(u"poster");
    // Called for the side effect only: both campaigns now have a life count for AgeOneMonth to
    // advance.
    Age(marketing.GetAction(0));
    Age(marketing.GetAction(1));
    // The radio campaign lasts three months and loses a third each month. The fifth value checks
    // that the strength does not turn negative after that.
    const float expected[] = {1.0f, 2.0f / 3.0f, 1.0f / 3.0f, 0.0f, 0.0f};
    for (size_t month = 0; month < std::size(expected); ++month)
    {
        EXPECT_NEAR(MarketingSystem::GetStrength(*marketing.GetAction(0)), expected[month], 1e-6)
            << month;
        EXPECT_EQ(MarketingSystem::GetStrength(*marketing.GetAction(1)), 1.0f) << "no duration";
        marketing.AgeOneMonth();
    }
    // Ageing goes on after the campaign has expired: five passes of 15000 ticks each.
    EXPECT_EQ(Age(marketing.GetAction(0)), 5 * 30 * 500);
}

TEST_F(MarketingSystemTest, ARoundTripKeepsTheNamesAndTheirAges)
{
    marketing.Add(u"radio");
    marketing.Add(u"poster");
    Age(marketing.GetAction(0)) = 3 * 30 * 500;
    MarketingSystem loaded;
    RoundTrip(marketing, loaded);
    EXPECT_EQ(Names(loaded), Names(marketing));
    EXPECT_EQ(MarketingSystem::GetStrength(*loaded.GetAction(0)), 0.0f)
        << "an expired campaign stays expired";
}

TEST_F(MarketingSystemTest, DuplicateAndMissingNamesAreAddedOnce)
{
    // Writes a list by hand and loads it into the shared member. As the calls follow each other
    // without a reset, each result also shows that Load replaces the former list. The size is
    // independent of the names, which may have gaps.
    const auto load = [this](uint32_t size, std::vector<std::pair<std::string, WString>> names,
                             bool lifecount) {
        RoundTrip(
            [&](XMLDocument& out) {
                out.OpenTag("marketinglist");
                out.Parameter("size", size);
                for (const auto& [tag, name] : names)
                {
                    out.Parameter(tag, WString(name));
                }
                if (lifecount)
                {
                    out.OpenTag("lifecount");
                    out.Parameter("0", int64_t{45000});
                }
            },
            [this](XMLDocument& in) { EXPECT_TRUE(marketing.Load(in, 0)); });
        return Names(marketing);
    };
    EXPECT_EQ(load(3, {{"0", u"radio"}, {"1", u"poster"}, {"2", u"radio"}}, false),
              (WStringList{u"radio", u"poster"}));
    // Entries 1 and 2 are missing and read as empty names. Like other repeated names they are
    // added once, hence a single empty one between the two others.
    EXPECT_EQ(load(4, {{"0", u"radio"}, {"3", u"poster"}}, false),
              (WStringList{u"radio", u"", u"poster"}));
    // A huge size with one name gives the same as a small one would: the name and one empty entry.
    // A size of 0 reads nothing, even though an entry exists.
    EXPECT_EQ(load(2147483647u, {{"0", u"radio"}}, true), (WStringList{u"radio", u""}));
    EXPECT_EQ(load(0, {{"0", u"radio"}}, false), WStringList{});
}
} // namespace
