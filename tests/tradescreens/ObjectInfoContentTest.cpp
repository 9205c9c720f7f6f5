/*
 * Checks what the object information panels have to say about an object without opening a panel:
 * the tests give an object a handful of variables, ask the content classes for a header, a page
 * list, page rows or a message, and compare the result with plain values. The fixture's texts read
 * "section:key", so an expected value such as "global:costs" proves which key was looked up. The
 * fixture also sets 100 ticks to a day, on which the age row depends. Objects registered by a test
 * are removed again in the fixture's TearDown.
 */
#include "ObjectInfoFixture.h"
#include "ReportingActorController.h"

#include "ai/AISystemImpl.h"
#include "economy/MessageSystem.h"

#include "objects/Keywords.h"
#include "objects/variables/HashKeyCache.h"
#include "park/ParkServices.h"
#include "support/InstalledService.h"
#include "tradescreens/objectinfo/ObjectInfoHeader.h"
#include "tradescreens/objectinfo/ObjectInfoNumbers.h"
#include "tradescreens/objectinfo/ObjectInfoPageBody.h"
#include "tradescreens/objectinfo/ObjectInfoPages.h"
#include "tradescreens/objectinfo/ObjectInfoValueRows.h"
#include "tradescreens/objectinfo/TradeShopBuildMessage.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

using objectinfotest::ObjectInfoFixture;
using ObjectSetup = std::function<void(GameObject&)>;

// The mode does not settle the pages by itself, the kind passed beside it counts too: an animal
// with mode 1 gets pages {1, 2} for kind 0 but {5, 2} for kind 1.
constexpr uint32_t kBuildMenu = 1;
constexpr uint32_t kMarket = 2;

void Flag(GameObject& object, const char* name)
{
    object.AddVariable<bool>(name, true);
}

// Returns a setup instead of running one, so it can stand in a case table or be called inside a
// larger setup, as in Tool("waytool", 8)(o). The lambda keeps only the pointer to the name, so
// pass a string literal or something else that outlives the setup.
ObjectSetup Tool(const char* tool, int32_t price)
{
    return [tool, price](GameObject& o) {
        o.AddVariable<String>("buildtool", String(tool));
        o.AddVariable<int32_t>("price", price);
    };
}

class ObjectInfoContentTest : public ObjectInfoFixture
{
protected:
    // Sets just these three context fields; tests that need groundCell or canRename fill a Context
    // themselves. A costLength of 0 means that no length is planned, and a way then shows its
    // price per cell.
    ObjectInfoHeader Header(const GameObjectPtr& object, int32_t kind, uint32_t mode,
                            float costLength = 0.0f)
    {
        ObjectInfoHeader::Context context;
        context.kind = kind;
        context.mode = mode;
        context.costLength = costLength;
        return ObjectInfoHeader::Compute(*object, context);
    }
};

// Whole vectors are compared, so a page in the wrong place fails just like a missing one.
TEST_F(ObjectInfoContentTest, EachKindOfObjectOffersItsPagesInTabOrder)
{
    const auto animal = [](GameObject& o) { Flag(o, "animal"); };
    const auto visitor = [](GameObject& o) { Flag(o, "visitor"); };
    const auto staff = [](GameObject& o) { Flag(o, "staff"); };
    // A count of 0 and an empty list are enough for pages {7, 4, 11, 10}: the variables have to
    // exist, but no visitor or entry does.
    const auto ride = [](GameObject& o) {
        Flag(o, "ride");
        o.AddVariable<int32_t>("maintenance", 10);
        o.AddVariable<int32_t>("interactorcount", 0);
        o.AddVariable<STDvector<String>>("blogtextlabellist", {});
    };
    const auto entrance = [](GameObject& o) {
        o.AddVariable<int32_t>("fee", 5);
        o.AddVariable<String>("accounttype", String("entrance"));
    };
    const struct
    {
        const char* name;
        ObjectSetup setup;
        int32_t kind;
        uint32_t mode;
        // May be empty, as for staff in the market; Choose then answers with page 1.
        std::vector<int32_t> pages;
    } cases[] = {
        {"animal", animal, 0, 1, {1, 2}},
        {"animal in the build menu", animal, 1, kBuildMenu, {5, 2}},
        {"visitor", visitor, 0, 1, {1, 14, 9, 8, 12, 13}},
        {"staff", staff, 0, 1, {1}},
        {"staff in the market", staff, 1, kMarket, {}},
        {"ride with guest book and visitors", ride, 0, 1, {7, 4, 11, 10}},
        {"ride in the build menu", ride, 1, 16, {5}},
        {"entrance", entrance, 0, 1, {4, 11}},
    };
    for (const auto& c : cases)
    {
        // All cases share one expectation, so the trace is what names the failing case.
        SCOPED_TRACE(c.name);
        const GameObjectPtr object = Make(c.setup);
        EXPECT_EQ(ObjectInfoPages::Build(*object, false, c.kind, c.mode), c.pages);
    }
}

// The requested page wins only if it is both listed and usable. With {14, 9}, page 4 is not listed
// and page 9 is refused by the predicate in the third call, so both end at the first entry, 14. An
// empty list has no first entry and gives page 1.
TEST_F(ObjectInfoContentTest, AnUnlistedOrUnusableRequestFallsBackToTheFirstPageOrToOne)
{
    const auto usable = [](int32_t) { return true; };
    EXPECT_EQ(ObjectInfoPages::Choose(9, {14, 9}, usable), 9);
    EXPECT_EQ(ObjectInfoPages::Choose(4, {14, 9}, usable), 14);
    EXPECT_EQ(ObjectInfoPages::Choose(9, {14, 9}, [](int32_t page) { return page != 9; }), 14);
    EXPECT_EQ(ObjectInfoPages::Choose(0, {}, usable), 1);
}

// For length-priced tools the value is price times length, so 12 * 7.5 shows 90 under the label
// for a total. Without a length the price per cell stands alone. The ground tool and the bench
// ignore the length of 4 they are given and keep their plain prices, 3 and 40.
TEST_F(ObjectInfoContentTest, TheBuildMenuHeaderShowsThePriceForThePlannedLength)
{
    // NaN and infinity are told apart: NaN counts as no length and leaves the price per cell,
    // while an infinite length keeps the label of a total but has no value to show. The product
    // 2000000000 * 1e30 ends in the same empty value instead of an overflowed number.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        const char* name;
        ObjectSetup setup;
        float length;
        const char16_t* label;
        const char16_t* value;
    } cases[] = {
        {"fence over 7.5 cells", Tool("fencetool", 12), 7.5f, u"global:costs", u"90"},
        {"way without a length", Tool("waytool", 8), 0.0f, u"global:costs_per_cell", u"8"},
        {"gate without a length",
         [](GameObject& o) {
             // The gate variable is false and still turns the price per cell into a price for the
             // piece, so here its presence counts and not its value.
             Tool("waytool", 8)(o);
             o.AddVariable<bool>("gate", false);
         },
         0.0f, u"global:costs", u"8"},
        {"ground tool", Tool("groundtool", 3), 4.0f, u"global:costs_per_cell", u"3"},
        {"bench", Tool("objecttool", 40), 4.0f, u"global:costs", u"40"},
        {"rail of an endless length", Tool("railtool", 5), INFINITY, u"global:costs", u""},
        {"rail of no number", Tool("railtool", 5), nan, u"global:costs_per_cell", u"5"},
        {"price beyond 64 bits", Tool("railtool", 2000000000), 1e30f, u"global:costs", u""},
        {"staff",
         [](GameObject& o) {
             Flag(o, "staff");
             o.AddVariable<int32_t>("salary", 700);
         },
         0.0f, u"global:salary", u"700"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const ObjectInfoHeader header = Header(Make(c.setup), 1, kBuildMenu, c.length);
        EXPECT_EQ(header.feeLabel, c.label);
        EXPECT_EQ(header.feeValue, c.value);
        // Holds for the staff case too: in the build menu the header has neither a sales value nor
        // a satisfaction bar, whatever the object is.
        EXPECT_TRUE(header.salesValue.empty());
        EXPECT_FALSE(header.satisfaction.shown);
    }
}

TEST_F(ObjectInfoContentTest, TheHeaderBarsFollowTheKindOfObject)
{
    const struct
    {
        const char* name;
        ObjectSetup setup;
        bool satisfactionShown;
        bool warn;
        const char16_t* satisfactionLabel;
        bool attractivenessShown;
        float value;
        float second;
    } cases[] = {
        {"visitor without a level",
         [](GameObject& o) {
             // At 0.1 the visitor lies below the 0.3 that makes a building warn, yet no warning is
             // expected: the visitor's bar differs in more than its label.
             Flag(o, "visitor");
             o.AddVariable<float>("satisfaction", 0.1f);
         },
         true, false, u"objectinfo:rapture", true, 0.2f, 0.2f},
        {"building below the threshold",
         [](GameObject& o) { o.AddVariable<float>("satisfaction", 0.3f); }, true, true,
         u"objectinfo:satisfaction", false, 0.0f, 0.0f},
        {"building at the threshold",
         [](GameObject& o) { o.AddVariable<float>("satisfaction", 0.5f); }, true, false,
         u"objectinfo:satisfaction", false, 0.0f, 0.0f},
        {"staff with two of four skills",
         [](GameObject& o) {
             // Only finished skills count for the first value. Two entries of 1.0 give 0.4 and the
             // list of four gives 0.8, a fifth of the bar for each; the entry at 0.4 adds nothing.
             // The next case shows that a list of one skill hides the bar.
             Flag(o, "staff");
             o.AddVariable<STDvector<float>>("skillprogresslist", {1.0f, 0.4f, 1.0f, 0.0f});
         },
         true, false, u"objectinfo:satwork", true, 0.4f, 0.8f},
        {"staff with one skill",
         [](GameObject& o) {
             Flag(o, "staff");
             o.AddVariable<STDvector<float>>("skillprogresslist", {1.0f});
         },
         true, false, u"objectinfo:satwork", false, 0.0f, 0.0f},
        {"half empty feeder",
         [](GameObject& o) {
             Flag(o, "feeder");
             o.AddVariable<float>("decay", 0.25f);
         },
         true, false, u"global:filllevel", false, 0.0f, 0.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const ObjectInfoHeader header = Header(Make(c.setup), 0, 1);
        EXPECT_EQ(header.satisfaction.shown, c.satisfactionShown);
        EXPECT_EQ(header.satisfaction.warn, c.warn);
        EXPECT_EQ(header.satisfaction.label, c.satisfactionLabel);
        EXPECT_EQ(header.attractiveness.shown, c.attractivenessShown);
        EXPECT_FLOAT_EQ(header.attractiveness.value, c.value);
        EXPECT_FLOAT_EQ(header.attractiveness.second, c.second);
        // A shown bar carries its caption: the layout's text is only the key.
        EXPECT_EQ(header.attractiveness.label,
                  c.attractivenessShown ? u"objectinfo:attractiveness" : u"");
    }
}

// Three separate conditions each hide the rename button: the object's waste variable, a context
// for a ground cell, and a context that forbids renaming. The same bench is used for the last two,
// so the object itself cannot be the cause.
TEST_F(ObjectInfoContentTest, WasteAndGroundCellsCannotBeRenamed)
{
    const GameObjectPtr bench =
        Make([](GameObject& o) { o.AddVariable<WString>("objectname", WString(u"Bench")); });
    const GameObjectPtr waste = Make([](GameObject& o) { Flag(o, "waste"); });
    EXPECT_TRUE(Header(bench, 0, 1).renameVisible);
    EXPECT_EQ(Header(bench, 0, 1).name, u"Bench");
    EXPECT_FALSE(Header(waste, 0, 1).renameVisible);
    ObjectInfoHeader::Context cell;
    cell.groundCell = true;
    EXPECT_FALSE(ObjectInfoHeader::Compute(*bench, cell).renameVisible);
    // A cell is named by its surface; the ground's own section lists its texture files.
    const GameObjectPtr grass = GAMEOBJECTMANAGER().RegisterObject(u"ground", u"gras", 0);
    EXPECT_EQ(ObjectInfoHeader::Compute(*grass, cell).name, u"groundsurface:gras");
    ObjectInfoHeader::Context tradeShop;
    tradeShop.canRename = false;
    EXPECT_FALSE(ObjectInfoHeader::Compute(*bench, tradeShop).renameVisible);
}

// Only the largest unit that fits is kept and the rest is dropped: 400 days are 1 year, 45 days 1
// month. Since 720 days make 2 years, a year cannot be longer than 360 days here. The unit key is
// singular for a count of 1 and plural otherwise, zero included.
TEST_F(ObjectInfoContentTest, AnAgeCountsWholeYearsMonthsOrDaysAndNeedsADayLength)
{
    const struct
    {
        int64_t days;
        int64_t count;
        std::u16string unit;
    } cases[] = {
        {400, 1, u"year"}, {720, 2, u"years"}, {45, 1, u"month"}, {1, 1, u"day"}, {0, 0, u"days"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.days);
        // Adding 99 of 100 ticks picks the last tick of the day, so any rounding up would show: 0
        // * 100 + 99 must still be 0 days.
        const auto age = objectinfo::AgeFromTicks(c.days * 100 + 99, 100);
        ASSERT_TRUE(age);
        EXPECT_EQ(age->count, c.count);
        EXPECT_EQ(age->unitKey, c.unit);
    }
    // A day length of 0 gives no age at all instead of a division by zero.
    EXPECT_FALSE(objectinfo::AgeFromTicks(500, 0));
}

TEST_F(ObjectInfoContentTest, PagesPickTheirLayoutAndSendAnimalsAndBuildingsToTheirPages)
{
    const GameObjectPtr animal = Make([](GameObject& o) {
        Flag(o, "animal");
        // 400 days at the fixture's 100 ticks each, which the age page turns into one year.
        o.AddVariable<int64_t>("lifecount", 400 * 100);
    });
    EXPECT_EQ(ObjectInfoPageBody::Fill(*animal, 4, true, false).switchToPage, 1);
    const ObjectInfoPageBody agePage = ObjectInfoPageBody::Fill(*animal, 2, true, false);
    ASSERT_EQ(agePage.rows.size(), 1u);
    EXPECT_EQ(agePage.rows[0].value, u"1 global:year");

    const GameObjectPtr shop = Make([](GameObject& o) {
        o.AddVariable<int32_t>("maintenance", 400);
        o.AddVariable<int32_t>("income", 250);
    });
    EXPECT_EQ(ObjectInfoPageBody::Fill(*shop, 4, true, false).layout, 2);
    EXPECT_EQ(ObjectInfoPageBody::Fill(*shop, 10, true, false).layout, 1);
    // Page 10 is not for a building like this one: the body names page 4 as the page to go to
    // instead.
    EXPECT_EQ(ObjectInfoPageBody::Fill(*shop, 10, true, false).switchToPage, 4);
    EXPECT_TRUE(ObjectInfoPageBody::Fill(*shop, 4, true, true).rows.empty());
}

// The first row holds the headings, followed by income, maintenance and their difference. The
// month gives 250 - 400 = -150, so a loss has to keep its sign.
TEST_F(ObjectInfoContentTest, TheAccountTableShowsTheProfitOfTheMonthAndOfTheTotals)
{
    const GameObjectPtr shop = Make([](GameObject& o) {
        o.AddVariable<int32_t>("maintenance", 400);
        o.AddVariable<int32_t>("income", 250);
        // Both totals go through the table as 64-bit numbers: 6000000000 and the profit of
        // 5000000000 do not fit into 32 bits.
        o.AddVariable<int64_t>("incometotal", int64_t(6000000000));
        o.AddVariable<int64_t>("maintenancetotal", int64_t(1000000000));
    });
    const ObjectInfoRows rows = ObjectInfoPageBody::Fill(*shop, 4, true, false).rows;
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].columns[1], u"global:Month");
    EXPECT_EQ(rows[1].columns, (std::array<WString, 3>{u"global:income", u"250", u"6000000000"}));
    EXPECT_EQ(rows[2].columns,
              (std::array<WString, 3>{u"global:maintenance", u"400", u"1000000000"}));
    EXPECT_EQ(rows[3].columns, (std::array<WString, 3>{u"global:profit", u"-150", u"5000000000"}));
}

// 12.34 is shown as 12.3. A maximum of 0 or infinity is no measurement, so its row stays but reads
// as unknown.
TEST_F(ObjectInfoContentTest, RideValuesAreRoundedToATenthAndAnUnmeasuredMaximumIsUnknown)
{
    const GameObjectPtr ride = Make([](GameObject& o) {
        Flag(o, "ride");
        o.AddVariable<float>("mountedvelocity", 12.34f);
        o.AddVariable<float>("maxmountedvelocity", 0.0f);
        o.AddVariable<float>("maxmountedacceleration", INFINITY);
        o.AddVariable<float>("decay", 0.25f);
    });
    ObjectInfoRows rows;
    // AddRideValues is called directly here, so the test itself selects the folder for the labels
    // and units.
    LANGUAGE().SelectFolder(u"global");
    objectinfo::AddRideValues(*ride, false, rows);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].value, u"12.3 global:velocityunit");
    EXPECT_EQ(rows[1].label, u"global:maxmountedvelocity");
    EXPECT_EQ(rows[1].value, u"global:unknown");

    const ObjectInfoRows performance = ObjectInfoPageBody::Fill(*ride, 10, true, false).rows;
    ASSERT_EQ(performance.size(), 2u);
    EXPECT_EQ(performance[0].value, u"global:unknown");
    EXPECT_EQ(performance[1].kind, ObjectInfoRow::Kind::Bar);
    // The bar shows what is left, not what is lost: 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(performance[1].barValue, 0.75f);
}

// The decay bar belongs to page 10 and the velocity text to page 13; a vehicle gets the velocity
// on page 10 as well, below the bar. Only the row kinds are compared, so both their order and
// their number count.
TEST_F(ObjectInfoContentTest, ServicesShowDecayOnTheirPerformancePageAndRideValuesWhereTheyDrive)
{
    using Kind = ObjectInfoRow::Kind;
    const struct
    {
        const char* name;
        bool vehicle;
        int32_t page;
        std::vector<Kind> kinds;
    } cases[] = {
        {"shop, performance", false, 10, {Kind::Bar}},
        {"vehicle, performance", true, 10, {Kind::Bar, Kind::Text}},
        {"shop, ride values", false, 13, {Kind::Text}},
        {"shop, another page", false, 12, {}},
    };
    for (const auto& c : cases)
    {
        const GameObjectPtr service = Make([&c](GameObject& o) {
            Flag(o, "service");
            if (c.vehicle)
            {
                Flag(o, "vehicle");
            }
            o.AddVariable<float>("mountedvelocity", 12.34f);
            o.AddVariable<float>("decay", 0.25f);
        });
        const ObjectInfoRows rows = ObjectInfoPageBody::Fill(*service, c.page, true, false).rows;
        std::vector<Kind> kinds;
        for (const ObjectInfoRow& row : rows)
        {
            kinds.push_back(row.kind);
        }
        EXPECT_EQ(kinds, c.kinds) << c.name;
    }
}

// Code 0 means that nothing refuses the building, and the text then explains how to build with the
// object's tool. Codes 1 to 11 name a refusal; 12 lies past the table and gives an empty text.
TEST_F(ObjectInfoContentTest, TheBuildMessageNamesTheRefusalOrHowToBuild)
{
    const GameObjectPtr bench = Make(Tool("objecttool", 40));
    const GameObjectPtr rail = Make([](GameObject& o) {
        Tool("railtool", 5)(o);
        o.AddVariable<float>("maxtracklength", 200.0f);
    });
    const GameObjectPtr collider =
        Make([](GameObject& o) { o.AddVariable<WString>("objectname", WString(u"Old oak")); });
    using tradeshopinfo::BuildMessage;
    EXPECT_EQ(BuildMessage(*bench, 1, 0, 0.0f), u"localmessage:buildonground");
    EXPECT_EQ(BuildMessage(*bench, 11, 0, 0.0f), u"localmessage:watertoodeep");
    EXPECT_EQ(BuildMessage(*bench, 12, 0, 0.0f), u"");
    // The collider's name replaces the placeholder in the fixture's text. An id that no object
    // holds gives an empty message, not one with the placeholder left in it.
    EXPECT_EQ(BuildMessage(*bench, 6, collider->id, 0.0f), u"blocked by Old oak");
    EXPECT_EQ(BuildMessage(*bench, 6, collider->id + 100, 0.0f), u"");
    EXPECT_EQ(BuildMessage(*bench, 0, 0, 0.0f), u"localmessage:buildobjectrotatehelp");
    EXPECT_EQ(BuildMessage(*rail, 0, 0, 42.5f),
              u"localmessage:buildrailhelp\nglobal:railtracklength 42.5 / 200 global:lengthunit");
    // Walks the table to its last code, so a refusal added without a key would show up as a null
    // pointer.
    for (int32_t code = 1; code <= 11; ++code)
    {
        EXPECT_NE(tradeshopinfo::RefusalKey(code), nullptr) << code;
    }
}

TEST_F(ObjectInfoContentTest, PageOneHasTheHoldingControllerPostTheMessagesAfresh)
{
    InstalledService<MessageSystem, &ParkServices::messages> messages;
    StatusReports reports;
    AISYSTEM().AddController("reportingai", new ReportingActorController(reports), 0);
    const GameObjectPtr visitor = Make([](GameObject& o) { Flag(o, "visitor"); });
    const GameObjectPtr unheld = Make([](GameObject& o) { Flag(o, "visitor"); });
    // Has to match the name given to AddController, since this is what ties the visitor to that
    // controller. The second visitor stays without one for comparison.
    visitor->controllerName = "reportingai";
    messages.PostMessage(u"watertoodeep", visitor->id);
    messages.PostMessage(u"watertoodeep", unheld->id);

    EXPECT_EQ(ObjectInfoPageBody::Fill(*visitor, 1, true, false).freeText,
              u"localmessage:buildonground\n");
    // The old message was replaced because the controller was asked exactly once, and for this
    // visitor.
    EXPECT_EQ(reports, (StatusReports{{visitor->id, 4}}));
    // Without a controller holding it the object keeps the messages it has.
    EXPECT_EQ(ObjectInfoPageBody::Fill(*unheld, 1, true, false).freeText,
              u"localmessage:watertoodeep\n");
    EXPECT_EQ(reports.size(), 1u);

    messages.ClearLocalMessages();
    // The controller writes into the local reports, so the AI system must be gone before this test
    // returns.
    Singleton<AISystemImpl>::Destroy();
}

} // namespace
