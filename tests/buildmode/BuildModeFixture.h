#pragma once
// The park of the build-mode tests: the 9 x 9 vertex collision park of the AI
// tests (real collision system), park objects made through the game's creation
// rules, recording fakes of the neighbour services, the real undo, terraform and build
// systems installed for the park, and a ledger in place of the bank so that
// tests can follow the deposit through placements, removals and undo.

#include "ai/collision/CollisionFixture.h"
#include "parkdata/CreationFixture.h"

#include "buildmode/BuildModeServices.h"
#include "buildmode/BuildSystemImpl.h"
#include "buildmode/CSnapSystemImpl.h"
#include "buildmode/CUndoSystemImpl.h"
#include "buildmode/TerraformSystem.h"
#include "buildmode/tools/CBuildToolsImpl.h"
#include "objects/variables/HashKeyCache.h"
#include "park/ParkServices.h"
#include "park/economy/EcoSimLink.h"
#include "support/FakeBuildModeServices.h"
#include "support/InstalledService.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// A bank whose deposit follows every booking: an object's "price" is paid
// when expense and swapValues differ, its "sellvalue" when they are equal.
class LedgerEcoSim : public EcoSimLink
{
public:
    int64_t deposit = 100000;
    std::set<String> blocked;
    std::vector<std::string> bookings;

    int32_t GetSalary(const GameObject&) const override { return 0; }
    void Book(const String& account, int32_t amount, float factor, bool expense,
              bool /*reverse*/) override
    {
        const int64_t value = int64_t(float(amount) * factor + 0.5f);
        deposit += expense ? -value : value;
        bookings.push_back(std::string(account) + (expense ? " -" : " +") + std::to_string(value));
    }
    void BookObjectFee(GameObject& object, const String& account, bool expense, bool swapValues,
                       float factor) override
    {
        const char* name = expense != swapValues ? "price" : "sellvalue";
        const int32_t* value = object.FindVariableQuiet<int32_t>(HashKeyCache::LookupOrAdd(name));
        Book(account, value ? *value : 0, factor, expense, false);
    }
    bool IsAccountBlocked(const String& account) const override
    {
        return blocked.contains(account);
    }
    void UpdateDay() override {}
    int64_t GetDeposit() const override { return deposit; }
    void SetDeposit(int64_t value) override { deposit = value; }
    void Reset() override { deposit = 0; }
    const StringList& GetAccountTypes() const override { return m_accounts; }
    const Totals& GetIncomeTotals() const override { return m_totals; }
    const Totals& GetOutgoTotals() const override { return m_totals; }
    float GetInterestRate() const override { return 0.0f; }
    bool PayFacilityFee(const GameObjectPtr&, const GameObjectPtr&) override { return false; }
    bool PayEntranceFee(const GameObjectPtr&, const GameObjectPtr&) override { return false; }
    bool IsAttractiveEnough(const GameObjectPtr&, const GameObjectPtr&, NeedCode, bool) override
    {
        return true;
    }
    bool CanVisitFacility(const GameObjectPtr&, const GameObjectPtr&, NeedCode, bool) override
    {
        return true;
    }
    bool CanEnterPark(const GameObjectPtr&, const GameObjectPtr&, bool) override { return true; }
    bool CanUseItem(const GameObjectPtr&, const GameObjectPtr&, uint32_t, NeedCode) override
    {
        return true;
    }
    bool CanAffordItem(const GameObjectPtr&, const GameObjectPtr&, uint32_t, bool) override
    {
        return true;
    }
    bool BuyItem(const GameObjectPtr&, const GameObjectPtr&, uint32_t) override { return false; }
    void ResetAccounts() override {}

private:
    StringList m_accounts;
    Totals m_totals;
};

class BuildModeFixture : public CreationFixtureOn<CollisionFixture>
{
protected:
    BuildModeFixture()
    {
        for (const auto& type : {"price", "sellvalue"})
        {
            DATA().AddDataType<int32_t>(type);
        }
        System().GetQueryCallBack().budget = -1;
        Singleton<CSnapSystemImpl>::Destroy();
        PARKSERVICES().ecoSim = &ledger;
        BuildModeServices& services = BUILDMODESERVICES();
        services.tradeShopInfo = &tradeShopInfo;
        services.picks = &picks;
        services.focus = &focus;
        services.quantity = &quantity;
        terraform.SetGroundUpdates(&groundUpdates);
        terraform.LoadSettings();
        Record(u"crate", [](GameObject& o) {
            GroundObstacle(o);
            o.AddVariable<int32_t>("price", 500);
            o.AddVariable<int32_t>("sellvalue", 200);
        });
    }
    ~BuildModeFixture() override
    {
        GAMEOBJECTMANAGER().RemoveAllObjects();
        BUILDMODESERVICES() = BuildModeServices();
        Singleton<CSnapSystemImpl>::Destroy();
    }

    // The parameters of a ground-fixed obstacle (of size 40 x 40 x 50 unless given) that
    // visitors walk round.
    static void GroundObstacle(GameObject& o, const NiPoint3& size = NiPoint3(40.0f, 40.0f, 50.0f))
    {
        o.AddVariable<bool>("obstacle", true);
        o.AddVariable<bool>("groundfixed", true);
        o.AddVariable<String>("collisiontype", String("standard"));
        o.AddVariable<STDvector<String>>("collisioncontextadd",
                                         {String("visitor"), String("standard")});
        o.AddVariable<NiPoint3>("size", size);
    }

    // A record's object created and activated at (x, y) with the heading.
    static GameObjectPtr PlaceAt(const std::u16string& record, float x, float y,
                                 float heading = 0.0f)
    {
        GameObjectPtr object = AppGameObject::CreateObject(
            WString(record), WString(u"fixture"), NiPoint3(x, y, 0.0f), heading, true, 0, 0, 0);
        EXPECT_TRUE(object) << std::string(record.begin(), record.end());
        return object;
    }

    // The object of the record of the folder "fixture" in hand at the pick point, as the
    // build menu chooses it.
    GameObjectPtr InHand(const std::u16string& record, float x, float y)
    {
        picks.ground = NiPoint3(x, y, 0.0f);
        build.SetBuildFolder(u"fixture");
        EXPECT_TRUE(build.StartPlacing(WString(record), 0));
        return Find(build.GetCurrentObjectId());
    }

    // Sets the object's variable, adding it when the object lacks it.
    template <typename T>
    static void SetValue(const GameObjectPtr& object, const char* name, const T& value)
    {
        const HashKey key = HashKeyCache::LookupOrAdd(name);
        if (object->HasVariable<T>(key))
        {
            object->GetVariable<T>(key) = value;
        }
        else
        {
            object->AddVariable<T>(name, value);
        }
    }
    static void SetPoint(const GameObjectPtr& object, const char* name, const NiPoint3& value)
    {
        SetValue(object, name, value);
    }

    LedgerEcoSim ledger;
    FakeTradeShopInfo tradeShopInfo;
    FakeBuildPicks picks;
    FakeBuildFocus focus;
    FakeBuildQuantity quantity;
    FakeGroundUpdates groundUpdates;
    InstalledService<CUndoSystemImpl, &ParkServices::undo> undo;
    InstalledService<TerraformSystem, &ParkServices::terraform> terraform;
    InstalledService<CBuildToolsImpl, &BuildModeServices::tools> tools;
    InstalledService<BuildSystemImpl, &ParkServices::build> build;
};
