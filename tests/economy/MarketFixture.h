#pragma once
// Set-up of the animal market tests: a market controller built from the
// fixture records of "animalmarket" and "staffmarket", serving the market
// object, with both kinds of goods supplied and disposal allowed.

#include "ItemFixture.h"

#include "ai/CDateImpl.h"
#include "core/MTRand.h"
#include "economy/market/MarketplaceController.h"

class MarketFixture : public ItemFixture
{
protected:
    static constexpr char16_t kFoalKey[] = u"animalmarket/foal";

    MarketFixture()
    {
        GameObjectManager& manager = GAMEOBJECTMANAGER();
        for (const HashKey flag : {ANIMAL, STAFF})
        {
            manager.AddCategoryFlag(flag);
        }
        EXPECT_TRUE(GLOBALDATE().SetTicksPerDay(10));
        MTRAND().Seed(45);
        controller = new MarketplaceController();
        controller->IncRefCount();
        EXPECT_TRUE(controller->Initialize());
        market = Create(u"market", u"misc");
        controller->AddObjectById(market->id);
        fakes.levelSettings.market = {true, true, true, 1.0f};
        fakes.statistics.parkLevel = 1;
    }
    ~MarketFixture() override
    {
        controller->DecRefCount();
        GAMEOBJECTMANAGER().ClearCategoryFlags();
    }

    STDvector<uint32_t>& Offers() const
    {
        return market->GetVariable<STDvector<uint32_t>>(INVENTORYLIST);
    }
    STDvector<uint32_t>& Sales() const
    {
        return market->GetVariable<STDvector<uint32_t>>(SELLLIST);
    }
    bool& Changed() const { return market->GetVariable<bool>(MARKETCHANGED); }
    // Offers on the list that still exist, of the record.
    size_t CountOffers(std::u16string_view record) const
    {
        size_t count = 0;
        for (const uint32_t id : Offers())
        {
            const GameObjectPtr offer = Find(id);
            count += offer && offer->recordName == record ? 1 : 0;
        }
        return count;
    }

    MarketplaceController* controller = nullptr;
    GameObjectPtr market;
};
