#include "EconomyFixtures.h"

#include "actors/ItemTable.h"
#include "ai/codes/NeedCodes.h"
#include "core/StringConvert.h"
#include "core/records/DataImpl.h"
#include "economy/EcoSimImpl.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "parkdata/AppGameObject.h"
#include "support/FakeParkServices.h"
#include "support/InstalledService.h"
#include "support/ShippedRecords.h"

#include "core/Strings.h"

#include <algorithm>

// The shops and facilities of the game's own data tree, made as the game makes
// them and visited by a visitor with money: every record's goods and fees are
// ones that the economy's purchase rules accept and that earn the park money.
namespace {

bool AddApplicationVariables(GameObject& object)
{
    return AppGameObject::AddApplicationVariables(&object);
}

class ShippedShopsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(records.IsLoaded());
        ASSERT_TRUE(NeedCodes::Build());
        GameObject::SetVariableHook(&AddApplicationVariables);
        table.Fill();
        PARKSERVICES().items = &table;
        fakes.statistics.visitorSatisfaction = 1.0f;
        ASSERT_TRUE(eco.Init());
        SetVariable<int32_t>(*visitor, "money", 100);
        SetVariable<int32_t>(*visitor, "moneyexpensed", 0);
    }
    void TearDown() override
    {
        GAMEOBJECTMANAGER().RemoveAllObjects();
        GameObject::SetVariableHook(nullptr);
    }

    // The facilities of the "service" folder that the test of the list takes.
    template <typename Test> void ForEachFacility(Test test)
    {
        size_t tested = 0;
        for (const WString& name : DATA().GetFolderMap().at(u"service"))
        {
            const GameObjectPtr facility = AppGameObject::CreateObject(
                name, u"service", NiPoint3(10.0f, 10.0f, 0.0f), 0.0f, false, 0, 0, 0);
            ASSERT_TRUE(facility) << WideToNarrow(name);
            SetVariable<int32_t>(*visitor, "money", 100);
            tested += test(WideToNarrow(name), facility) ? 1 : 0;
        }
        EXPECT_GE(tested, 2u);
    }

    int32_t Money() const { return visitor->GetVariable<int32_t>(MONEY); }

    ShippedRecords records;
    FakeParkServices fakes;
    InstalledService<ItemTable, &ParkServices::itemTable> table;
    EcoSimImpl eco;
    GameObjectPtr visitor = MakeEconomyObject(1);
};

TEST_F(ShippedShopsTest, EveryShopSellsItsFirstGoodsToAVisitorAtAProfit)
{
    ForEachFacility([this](const String& name, const GameObjectPtr& shop) {
        const auto* items = shop->FindVariableQuiet<STDvector<String>>(PROVIDEITEMLIST);
        if (!items)
        {
            return false;
        }
        const String& item = items->front();
        int32_t price = 0;
        NeedCode need = NEED_NONE;
        EXPECT_TRUE(table.GetItemPrice(item, price)) << name << ": " << item;
        EXPECT_TRUE(table.GetItemNeedCode(item, need)) << name << ": " << item;
        const int32_t fee = shop->GetVariable<STDvector<int32_t>>(PROVIDEITEMFEELIST).front();
        EXPECT_GT(fee, price) << name << ": " << item << " is sold below its price";
        EXPECT_TRUE(eco.CanVisitFacility(visitor, shop, need, false)) << name;

        const int64_t deposit = eco.GetDeposit();
        EXPECT_TRUE(eco.BuyItem(visitor, shop, 0)) << name;
        EXPECT_EQ(Money(), 100 - fee) << name;
        EXPECT_EQ(shop->GetVariable<int32_t>(INCOME), fee) << name;
        EXPECT_EQ(eco.GetDeposit() - deposit, fee - price) << name;
        // Only the first goods are on offer until the player opens the others.
        if (items->size() > 1)
        {
            EXPECT_FALSE(eco.BuyItem(visitor, shop, 1)) << name;
        }
        return true;
    });
}

TEST_F(ShippedShopsTest, EveryFacilityWithAFeeChargesItsDefaultFee)
{
    ForEachFacility([this](const String& name, const GameObjectPtr& facility) {
        const int32_t* fee = facility->FindVariableQuiet<int32_t>(FEE);
        if (!fee)
        {
            return false;
        }
        EXPECT_GT(*fee, 0) << name;
        EXPECT_FALSE(eco.IsFeeOverpriced(visitor, facility, false)) << name;
        const int64_t deposit = eco.GetDeposit();
        EXPECT_TRUE(eco.PayFacilityFee(visitor, facility)) << name;
        EXPECT_EQ(Money(), 100 - *fee) << name;
        EXPECT_EQ(eco.GetDeposit() - deposit, *fee) << name;
        return true;
    });
}

TEST_F(ShippedShopsTest, EveryCostAndTakingOfAShippedObjectIsBookedOnAnAccount)
{
    // The month's upkeep and salaries and a visitor's fees are booked on the account an
    // object names; one the economy does not have moves the deposit and shows in no row of
    // the finance table.
    const StringList& accounts = eco.GetAccountTypes();
    ASSERT_FALSE(accounts.empty());
    size_t booked = 0;
    for (const auto& [folder, names] : DATA().GetFolderMap())
    {
        if (folder == u"." || folder == u"item")
        {
            continue;
        }
        for (const WString& name : names)
        {
            const GameObjectPtr object = AppGameObject::CreateObject(
                name, folder, NiPoint3(10.0f, 10.0f, 0.0f), 0.0f, false, 0, 0, 0);
            if (!object ||
                !(object->HasVariable<int32_t>(MAINTENANCE) || object->HasVariable<int32_t>(FEE) ||
                  object->HasVariable<STDvector<int32_t>>(PROVIDEITEMFEELIST) ||
                  object->HasVariable<int32_t>(BASESALARY)))
            {
                continue;
            }
            ++booked;
            const String* account = object->FindVariableQuiet<String>(ACCOUNTTYPE);
            EXPECT_TRUE(account && std::ranges::find(accounts, *account) != accounts.end())
                << WideToNarrow(folder) << "\\" << WideToNarrow(name) << ": "
                << (account ? *account : String("no account"));
        }
    }
    EXPECT_GE(booked, 10u);
}

} // namespace
